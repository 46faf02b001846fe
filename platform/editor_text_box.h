// The output editor's text box: plain text in one font, shown as Qt's plain-text box shows it, which
// lays out only the blocks it shows. So a large text costs the box the blocks on screen, not the
// whole text, and the program answers while a document of millions of lines is shown.
//
// The box keeps a block to a few thousand characters, both ways: short lines go several to a block,
// split by line separators (each block costs the document several microseconds to make), and a line
// longer than a block goes into several, each after the first marked as going on with the line
// (a block is laid out whole, and a line of millions of characters would take seconds at every
// keystroke). The box's text, as the editor copies, saves and prints it, has a line end at every
// line separator and block end, and none where a block goes on with the line. Typing, Return,
// paste, drop and undo keep the marks true: a block that a line end starts is never marked.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextFormat>

#include <functional>
#include <memory>

class QTextBlock;
class QTextCursor;
class QTextDocument;

class EditorTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit EditorTextBox(QWidget* parent = nullptr);

    // A new document with the box's font, margin and block format holding `text` ("\n" line ends),
    // laid out in blocks as above; `done` hears, every million characters or so, how far the fill
    // has come (0 to 1). Not yet shown: ShowDocument puts it in the box.
    std::unique_ptr<QTextDocument> NewDocument(const QString& text, const std::function<void(double)>& done = {}) const;
    // Shows the document in place of the box's own, which goes if it was made by NewDocument.
    void ShowDocument(std::unique_ptr<QTextDocument> doc);

    // The whole text and the selected text, with "\n" at each line end; `done` as for NewDocument.
    QString Text(const std::function<void(double)>& done = {}) const;
    QString SelectedText() const;

    // The most characters a block takes, about: a line end within it is a line separator up to
    // this length, and a longer line goes on in the next block.
    static constexpr int BlockChars = 1024;
    // The block property that marks a block as going on with the line of the block before it.
    static constexpr int GoesOnWithTheLine = QTextFormat::UserProperty + 1;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
};

// The text from position `from` to `to` of a document laid out as the box lays it out, with "\n" at
// each line end; `done` as for NewDocument.
QString EditorTextOf(const QTextDocument& doc, int from, int to, const std::function<void(double)>& done = {});

// The text with every kind of line end (CR LF, CR, LF, line and paragraph separators) as "\n".
void NormalizeLineEnds(QString& text);

// Puts `text` ("\n" line ends) at the cursor, in blocks as the box keeps them (`splitLongLines`) or
// with every line in a block of its own or shared with other short lines, whatever its length (a
// copy for the printer, which wraps long lines itself). `done` as for NewDocument.
void InsertEditorText(QTextCursor& cursor, QStringView text, bool splitLongLines,
                      const std::function<void(double)>& done = {});
