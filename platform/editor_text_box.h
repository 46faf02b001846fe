// The output editor's text box: plain text in one font, shown as Qt's plain-text box shows it, which
// lays out only the blocks it shows. So a large text costs the box the blocks on screen, not the
// whole text, and the program answers while a document of millions of lines is shown.
//
// Each line of up to a row's length (RowChars) is a block of its own, as in Qt's plain-text box
// holding one line a block, so the mouse, the page and line keys and where each line stands are
// that box's own. A longer line goes into blocks of about a thousand characters, each after the
// first marked as going on with the line (a block is laid out whole at every keystroke in it, and a
// screen of rows each a row long would be laid out for every page shown). The box's text, as the
// editor copies, saves and prints it, has a line end at every block end but where a block goes on
// with the line: a block that a line end starts is never marked.
//
// The user never meets that layout. Every edit (keys, paste, drop, cut, input-method text) replaces a
// range of the user's text with a text in one step to undo, and the lines it touches are laid out
// again in the same step: a line of up to a row's length is one block again, and the blocks of a
// longer line stay between half a block and two blocks long, however the edits grew or shrank them.
// The keys move and delete as a plain-text box holding one line a block does: Home and End to the
// line's ends, word moves and word deletes stopping at a line end, one character a press across a
// row break, which is no character and no stop.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextFormat>

#include <functional>
#include <utility>
#include <vector>

class QMenu;
class QTextBlock;
class QTextCursor;
class QTextDocument;

class EditorTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit EditorTextBox(QWidget* parent = nullptr);

    // A new document holding `text` in place of the box's own, filled while shown, a step of 20,000
    // lines or a million characters at a time, after each of which `done` hears how far it has come:
    // the box lays out only what each step adds, and a `done` that lets the windows paint keeps the
    // program answering throughout. No step to undo.
    void SetText(const QString& text, const std::function<void(double)>& done = {});

    // The whole text and the selected text, with "\n" at each line end; `done` as for SetText.
    QString Text(const std::function<void(double)>& done = {}) const;
    QString SelectedText() const;

    // A line longer than a row goes on in blocks of about this length.
    static constexpr int BlockChars = 1024;
    // The longest line shown as one row: a longer line goes on in the next blocks, shown as rows of
    // a block each.
    static constexpr int RowChars = 16384;
    // The most lines a step of SetText adds.
    static constexpr int FillLines = 20000;
    // The block property that marks a block as going on with the line of the block before it.
    static constexpr int GoesOnWithTheLine = QTextFormat::UserProperty + 1;

    // The most lines the text may hold (none until it is set). An edit that would take the text past
    // it, or past the lines it holds where it holds more, is not made, and LineCapRefused says how
    // many lines it would have held.
    void SetLineCap(qsizetype lines) { lineCap_ = lines; }
    // The lines of the text: one more than its line ends.
    qsizetype Lines() const;
    // `text` put in at `at` and `tail` at the end of the whole text, as one step to undo, the
    // selection staying on the text it selects; a large text goes in steps under a progress dialog,
    // as a large paste does. False, and nothing changed, where the line cap refuses it.
    bool InsertAtAndAtTheEnd(int at, QStringView text, QStringView tail);

signals:
    void LineCapRefused(qsizetype lines);

public slots:
    // Cut as the keys cut: the selected text to the clipboard, then out of the text.
    void cut();
    // Undo and redo as the keys and the context menu give them: a large step shows the wait cursor
    // while it goes, and one that would take the text past the line cap is not made.
    void undo();
    void redo();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // An empty document of the box's font and format in place of its own.
    void ShowNewDocument();
    // Replaces the document's range [from, to) with `text` ("\n" line ends) as one step to undo and
    // returns the position after it; `lastStep` keeps the next key typed a step of its own.
    // `pasted` puts a text of lines of a row or less in as the plain box pastes it, so that undo
    // takes back the keys typed after it with it, as there.
    int Replace(int from, int to, QStringView text, bool lastStep = false, bool pasted = false,
                const std::function<void(double)>& done = {});
    // The selection, or the range from the cursor to `to` (a position of the document), replaced.
    // A large paste goes in a step of lines at a time, under a progress dialog, still one step to
    // undo: the box lays out only what each step adds, and the windows paint meanwhile.
    void ReplaceAtCursor(QStringView text, bool pasted = false);
    void RemoveToCursorOr(int to);
    // Sets the cursor to `to`, keeping the anchor or not.
    void MoveTo(int to, bool keepAnchor);
    // Lays the lines an edit of Qt's own touched out again, in the edit's step to undo.
    void Settle();
    void Touched(int position, int removed, int added);
    void Watch(QTextDocument* doc);
    // Whether an edit that takes out the line ends of [from, to) and puts `added` line ends in keeps
    // to the line cap; when not, LineCapRefused says so (once the event at hand is done, `later`).
    bool KeepsToTheLineCap(qsizetype added, int from = 0, int to = 0, bool later = false);
    bool DropKeepsToTheLineCap(QDropEvent* e);
    bool InputMethodKeepsToTheLineCap(QInputMethodEvent* e);
    void UndoOrRedo(bool redo);
    bool UndoOrRedoKey(QKeyEvent* e);
    void RouteUndoAndRedo(QMenu* menu);
    // The large changes of the steps to undo and redo, as the edits make them, and whether the step
    // an undo or redo would take back or do again holds one.
    void Sized(int position, int removed, int added);
    void LargeChange(int from, int to);
    bool LargeStep(bool redo) const;
    // Whether replacing [from, to) with `text` is more than a step of a fill, which Qt's document
    // carries out whole, so that the wait cursor shows while it goes.
    static bool LongEdit(const QTextDocument& doc, int from, int to, QStringView text);

    qsizetype lineCap_ = 0;
    // The large changes, each as the document's count of changes to undo before and after it.
    std::vector<std::pair<int, int>> largeChanges_;
    int knownSteps_ = 0;
    bool replaying_ = false;  // an undo or redo of the box's own

    // Where the document changed since the last settling (positions after the change).
    std::vector<int> touched_;

    // A key typed, or a character taken out by Backspace or Delete, from `from` to `to` replaced as
    // Replace does, joined to the last step to undo where the plain box merges the key into it: a
    // key typed where the last step's text ends, a Backspace or Delete where the last removal was,
    // of a character put in with the one it removed (the plain box merges no others). So undo takes
    // back a run of keys as there, whatever rows the line goes on in. Returns the position after.
    int KeyEdit(int from, int to, QStringView text, bool backspace = false);
    // What the last step to undo was, for a key after it: nothing a key joins, text put in ending
    // at `runAt_`, or a run of removals at `runAt_` (and whether the characters on either side of
    // it were put in with the run's first and last: a Backspace or Delete joins the run only then).
    // Any other step to undo (an edit, an undo or redo) ends a run, and so does an edit since
    // undone (the plain box keeps what it put in, and merges nothing across it).
    enum class Run { None, Typed, Removed };
    void StartRun(Run run, int at);
    Run run_ = Run::None;
    int runAt_ = 0;
    int runSteps_ = -1;  // the document's undo steps after the run's last key
    // The steps to undo added to the document, and their count after the run's last key.
    int stepsAdded_ = 0, runStepsAdded_ = -1;
    bool runJoinsBefore_ = false, runJoinsAfter_ = false;
    // The characters before and at the end of the text put in last (typed or pasted), -1 where
    // none: the plain box keeps a text put in apart from what stood beside it, and merges no
    // removals across its edges.
    int insertedBefore_ = -1, insertedLast_ = -1;
    // Text put in from `from` (a position of the document, or -2 where it goes on with the text put
    // in last) to `end`: a key typed at `end` joins it.
    void PutIn(int from, int end);
    // Set for the next Replace: its step joins the last one.
    bool joinStep_ = false;
    // The time and place of the last double click: a press soon after it near it is a third click.
    qint64 doubleClickMs_ = -1;
    QPoint doubleClickAt_;
};

// The text from position `from` to `to` of a document laid out as the box lays it out, with "\n" at
// each line end; `done` as for SetText.
QString EditorTextOf(const QTextDocument& doc, int from, int to, const std::function<void(double)>& done = {});

// The text with every kind of line end (CR LF, CR, LF, line and paragraph separators) as "\n".
void NormalizeLineEnds(QString& text);

// How the steps of InsertEditorText stand to undo: each a step of its own (as a fill without undo
// has them), all of them one step, or all of them one step with the edit just before them.
enum class FillSteps { OwnSteps, OneStep, JoinedToTheEditBefore };

// Puts `text` ("\n" line ends) at the cursor, in blocks as the box keeps them. `done` as for
// SetText: the document hears of each step, and lays it out, before `done` is called.
void InsertEditorText(QTextCursor& cursor, QStringView text, const std::function<void(double)>& done = {},
                      FillSteps steps = FillSteps::OwnSteps);
