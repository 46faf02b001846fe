#include "platform/editor_text_box.h"

#include "platform/wait_cursor.h"
#include "platform/work_progress.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// How many characters go in between two reports of a fill's progress.
constexpr qsizetype ProgressChars = qsizetype{1} << 20;

bool IsLineEnd(char16_t c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == 0xFDD0 ||
           c == 0xFDD1;
}

bool GoesOn(const QTextBlock& block) {
    return block.isValid() && block.blockFormat().boolProperty(EditorTextBox::GoesOnWithTheLine);
}

// The position of a block's end: where its block separator is.
int BlockEnd(const QTextBlock& block) { return block.position() + block.length() - 1; }

// The length of the longest line of `text` ("\n" line ends).
qsizetype LongestLine(QStringView text) {
    qsizetype longest = 0;
    for (qsizetype at = 0; at <= text.size();) {
        qsizetype end = text.indexOf(u'\n', at);
        if (end < 0) end = text.size();
        longest = std::max(longest, end - at);
        at = end + 1;
    }
    return longest;
}

// Where a row break is, one place of the document stands for one place of the text: the start of the
// block that goes on, as a box that wraps the line shows it.
int Canonical(const QTextDocument& doc, int at) {
    QTextBlock block = doc.findBlock(at);
    while (at == BlockEnd(block) && GoesOn(block.next())) {
        block = block.next();
        at = block.position();
    }
    return at;
}

// The start and the end of the line at `at`, as positions of the document.
int LineStart(const QTextDocument& doc, int at) {
    QTextBlock block = doc.findBlock(at);
    while (GoesOn(block)) block = block.previous();
    return block.position();
}

int LineEnd(const QTextDocument& doc, int at) {
    QTextBlock block = doc.findBlock(at);
    while (GoesOn(block.next())) block = block.next();
    return BlockEnd(block);
}

// Where `at` is a line's start or end, the place of the document right at it; else -1.
int LineStartAt(const QTextDocument& doc, int at) {
    const QTextBlock block = doc.findBlock(at);
    return at == block.position() && !GoesOn(block) ? at : -1;
}

int LineEndAt(const QTextDocument& doc, int at) {
    QTextBlock block = doc.findBlock(at);
    // At a row's end, the place is the start of the row that goes on: no line end.
    return at == BlockEnd(block) && !GoesOn(block.next()) ? at : -1;
}

// The position up to `count` characters of the line before or after `at`, and whether the line's
// start or end came first; a walk of no more than those characters, however long the line.
std::pair<int, bool> WalkBack(const QTextDocument& doc, int at, int count) {
    QTextBlock block = doc.findBlock(at);
    for (;;) {
        const int inBlock = at - block.position();
        const bool lineStarts = !GoesOn(block);
        // The line's start is where it is, not the start of a block that goes on after it, so that
        // one place before it is the line end.
        if (inBlock == count && lineStarts) return {at - count, true};
        if (inBlock > count) return {Canonical(doc, at - count), false};
        if (lineStarts) return {block.position(), true};
        count -= inBlock;
        block = block.previous();
        at = BlockEnd(block);
    }
}

std::pair<int, bool> WalkAhead(const QTextDocument& doc, int at, int count) {
    QTextBlock block = doc.findBlock(at);
    for (;;) {
        const int inBlock = at - block.position();
        const int ceiling = block.length() - 1;
        const bool lineEnds = !GoesOn(block.next());
        if (ceiling - inBlock >= count) {
            const bool atEnd = ceiling - inBlock == count && lineEnds;
            return {atEnd ? at + count : Canonical(doc, at + count), atEnd};
        }
        if (lineEnds) return {block.position() + ceiling, true};
        count -= ceiling - inBlock;
        block = block.next();
        at = block.position();
    }
}

// A piece of the line around a position, as the text has it: the keys' moves in the line are found
// in it as a box holding the line as one block finds them.
struct LinePiece {
    QString text;
    int cursor = 0;  // where the position is in `text`
    int at = 0;
    int from = 0, to = 0;  // of the document
    bool fromLineStart = false, toLineEnd = false;

    int Position(const QTextDocument& doc, int offset) const {
        return offset <= cursor ? WalkBack(doc, at, cursor - offset).first : WalkAhead(doc, at, offset - cursor).first;
    }
};

LinePiece PieceAround(const QTextDocument& doc, int at, int reach) {
    LinePiece p;
    p.at = at;
    std::tie(p.from, p.fromLineStart) = WalkBack(doc, at, reach);
    std::tie(p.to, p.toLineEnd) = WalkAhead(doc, at, reach);
    const QString before = EditorTextOf(doc, p.from, at);
    p.text = before + EditorTextOf(doc, at, p.to);
    p.cursor = static_cast<int>(before.size());
    return p;
}

// A key's text that the plain box types: a printable character, a tab, a format character or both
// halves of one beyond the first plane.
bool IsTyped(const QString& text) {
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    return c.isPrint() || c == u'\t' || c.category() == QChar::Other_Format ||
           (c.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

enum class Step { Character, Word };

// Where the cursor goes a character or a word before or after `at`, as in a box of one line a block:
// within the line by the text's own boundaries, and from a line's end or start over its line end.
int StepFrom(const QTextDocument& doc, int at, bool forward, Step step) {
    const QTextLayout::CursorMode mode = step == Step::Word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    for (int reach = 256;; reach *= 4) {
        const LinePiece p = PieceAround(doc, at, reach);
        if (forward && p.cursor == p.text.size() && p.toLineEnd) {
            return p.to + 1 < doc.characterCount() ? Canonical(doc, p.to + 1) : p.to;
        }
        if (!forward && p.cursor == 0 && p.fromLineStart) return p.from > 0 ? p.from - 1 : 0;
        QTextLayout layout(p.text);
        const int to = forward ? layout.nextCursorPosition(p.cursor, mode) : layout.previousCursorPosition(p.cursor, mode);
        const bool atPieceEdge = (to == 0 && !p.fromLineStart) || (to == p.text.size() && !p.toLineEnd);
        if (!atPieceEdge) return p.Position(doc, to);
    }
}

}  // namespace

void NormalizeLineEnds(QString& text) {
    // In place: a CR LF pair becomes one "\n", so the text only ever shrinks; a text without CR is
    // not moved at all.
    qsizetype kept = 0;
    const qsizetype n = text.size();
    QChar* data = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n') continue;
        data[kept++] = IsLineEnd(c) ? QChar(u'\n') : data[i];
    }
    text.truncate(kept);
}

void InsertEditorText(QTextCursor& cursor, QStringView text, const std::function<void(double)>& done, FillSteps steps) {
    QTextBlockFormat lineStart = cursor.blockFormat();
    const bool goesOn = lineStart.boolProperty(EditorTextBox::GoesOnWithTheLine);
    lineStart.clearProperty(EditorTextBox::GoesOnWithTheLine);
    QTextBlockFormat goingOn = lineStart;
    goingOn.setProperty(EditorTextBox::GoesOnWithTheLine, true);

    // Short lines go in many at a time, their line ends with them: each starts a block with the
    // format of the block it is typed in, which from the second line on is a line's start.
    qsizetype pending = 0;  // where the text not yet put in starts
    const auto put = [&](qsizetype to) {
        if (to > pending) cursor.insertText(text.mid(pending, to - pending).toString());
        pending = to;
    };
    qsizetype reported = 0;
    int lines = 0;
    // Each step is an edit of its own to the document: the box hears of it, and lays out what it
    // shows, only at the step's end (a cursor that edits outside one lays its block out at once).
    const auto beginStep = [&cursor](bool joined) { joined ? cursor.joinPreviousEditBlock() : cursor.beginEditBlock(); };
    const auto nextStep = [&] { beginStep(steps != FillSteps::OwnSteps); };
    beginStep(steps == FillSteps::JoinedToTheEditBefore);
    const auto report = [&](qsizetype at) {
        if (!done || (at - reported < ProgressChars && lines < EditorTextBox::FillLines)) return;
        put(at);
        reported = at;
        lines = 0;
        cursor.endEditBlock();
        done(static_cast<double>(at) / static_cast<double>(text.size()));
        nextStep();
    };
    for (qsizetype at = 0;;) {
        qsizetype end = text.indexOf(u'\n', at);
        const bool last = end < 0;
        if (last) end = text.size();
        if (end - at > EditorTextBox::RowChars) {
            // A line longer than a row goes on in blocks of the usual size: a screen of rows each as
            // long as a row would be laid out for every page shown.
            put(at);
            for (qsizetype from = at; end - from > EditorTextBox::BlockChars;) {
                // Never between the two halves of a character beyond the first plane.
                qsizetype cut = from + EditorTextBox::BlockChars;
                if (text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate()) --cut;
                put(cut);
                cursor.insertBlock(goingOn);
                from = cut;
                report(from);
            }
        }
        if (last) break;
        if ((at == 0 && goesOn) || end - at > EditorTextBox::RowChars) {
            // The end of a line put in a block that goes on with a line, and of a long one, start
            // a line's block. (Otherwise the text goes in as the plain box puts it in, in one piece,
            // so that a key typed after it is undone with it as there.)
            put(end);
            cursor.insertBlock(lineStart);
            pending = end + 1;
        }
        at = end + 1;
        ++lines;
        report(at);
    }
    put(text.size());
    cursor.endEditBlock();
    if (done) done(1);
}

QString EditorTextOf(const QTextDocument& doc, int from, int to, const std::function<void(double)>& done) {
    QString text;
    // With room for the few characters the editor adds at the end (five blanks after a save), which
    // then cost no copy of a large text.
    text.reserve(std::max(0, to - from) + 16);
    const QTextBlock first = doc.findBlock(from);
    qsizetype reported = 0;
    for (QTextBlock block = first; block.isValid() && block.position() <= to; block = block.next()) {
        if (block != first && !GoesOn(block)) text += u'\n';
        const int start = std::max(from, block.position());
        const int end = std::min(to, block.position() + block.length() - 1);
        if (end > start) text += QStringView(block.text()).mid(start - block.position(), end - start);
        if (done && text.size() - reported >= ProgressChars) {
            reported = text.size();
            done(static_cast<double>(start - from) / std::max(1, to - from));
        }
    }
    NormalizeLineEnds(text);
    if (done) done(1);
    return text;
}

EditorTextBox::EditorTextBox(QWidget* parent) : QPlainTextEdit(parent) { Watch(document()); }

void EditorTextBox::Watch(QTextDocument* doc) {
    connect(doc, &QTextDocument::contentsChange, this, &EditorTextBox::Touched, Qt::UniqueConnection);
    connect(doc, &QTextDocument::contentsChange, this, &EditorTextBox::Sized, Qt::UniqueConnection);
    largeChanges_.clear();
    knownSteps_ = 0;
    touched_.clear();
    run_ = Run::None;
    insertedBefore_ = insertedLast_ = -1;
    connect(doc, &QTextDocument::undoCommandAdded, this, [this] { ++stepsAdded_; });
}

// An empty document with the box's font, margin and block format, shown in place of the box's own
// (which goes if it was made here), its changes watched.
void EditorTextBox::ShowNewDocument() {
    QTextDocument* old = document();
    auto* doc = new QTextDocument(this);
    doc->setObjectName("EditorDocument");
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    doc->setDefaultFont(old->defaultFont());
    doc->setDefaultTextOption(old->defaultTextOption());
    doc->setDocumentMargin(old->documentMargin());
    const bool made = old->objectName() == "EditorDocument";
    disconnect(old, &QTextDocument::contentsChange, this, &EditorTextBox::Touched);
    setDocument(doc);
    if (made) delete old;
    Watch(doc);
}

// Each step adds its blocks to the document shown, and the box lays out only what a step adds and
// what it shows; a document filled first and then shown is laid out anew whole at once.
void EditorTextBox::SetText(const QString& text, const std::function<void(double)>& done) {
    ShowNewDocument();
    QTextDocument* doc = document();
    doc->setUndoRedoEnabled(false);
    {
        QTextCursor cursor(doc);
        InsertEditorText(cursor, text, done);
    }
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    touched_.clear();
    setTextCursor(QTextCursor(doc));
}

QString EditorTextBox::Text(const std::function<void(double)>& done) const {
    return EditorTextOf(*document(), 0, document()->characterCount() - 1, done);
}

QString EditorTextBox::SelectedText() const {
    const QTextCursor cursor = textCursor();
    return EditorTextOf(*document(), cursor.selectionStart(), cursor.selectionEnd());
}


QMimeData* EditorTextBox::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(SelectedText());
    return data;
}

void EditorTextBox::MoveTo(int to, bool keepAnchor) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(to, keepAnchor ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

namespace {

// The blocks of the line at `at` kept bounded as after an open, around the place an edit touched:
// a line of up to a row's length is one block; the blocks of a longer one are between half a block
// and two blocks long (the line's last may be shorter), and no row break splits a character beyond
// the first plane. Only the blocks at `at` and their neighbours in the line are looked at, and the
// line's length is counted no further than a row, so that an edit in a line of millions of
// characters costs what it costs in a short one. With `apply` false, only whether anything is to
// be laid out again. Returns true when something is (or was) to be.
bool RelayAt(QTextDocument& doc, int at, bool apply) {
    at = std::clamp(at, 0, doc.characterCount() - 1);
    const QTextBlock block = doc.findBlock(at);
    QTextBlock lo = block, hi = block;
    if (GoesOn(lo)) lo = lo.previous();
    if (GoesOn(hi.next())) hi = hi.next();
    // The line's length, counted up to a row and one more.
    int chars = 0;
    for (QTextBlock b = lo;; b = b.next()) {
        chars += b.length() - 1;
        if (b == hi) break;
    }
    QTextBlock first = lo, last = hi;
    while (GoesOn(first) && chars <= EditorTextBox::RowChars) {
        first = first.previous();
        chars += first.length() - 1;
    }
    while (GoesOn(last.next()) && chars <= EditorTextBox::RowChars) {
        last = last.next();
        chars += last.length() - 1;
    }
    const bool oneRow = !GoesOn(first) && !GoesOn(last.next()) && chars <= EditorTextBox::RowChars;
    // The rows to lay out again, and where to break them: every block of a line of one row, or the
    // blocks around `at` of a longer one when one of them is out of its bounds.
    if (oneRow) {
        if (first == last) return false;
        lo = first;
        hi = last;
    } else {
        bool out = false;
        for (QTextBlock b = lo;; b = b.next()) {
            const int n = b.length() - 1;
            const bool lineGoesOn = GoesOn(b.next());
            if (n > 2 * EditorTextBox::BlockChars || (n < EditorTextBox::BlockChars / 2 && lineGoesOn) ||
                n > EditorTextBox::RowChars) {
                out = true;
            }
            if (lineGoesOn && n > 0 && doc.characterAt(BlockEnd(b) - 1).isHighSurrogate() &&
                doc.characterAt(BlockEnd(b) + 1).isLowSurrogate()) {
                out = true;
            }
            if (b == hi) break;
        }
        if (!out) return false;
    }
    if (!apply) return true;

    const int from = lo.position();
    const bool startsLine = !GoesOn(lo);
    QTextBlockFormat goingOn = lo.blockFormat();
    goingOn.setProperty(EditorTextBox::GoesOnWithTheLine, true);
    QTextBlockFormat lineStart = goingOn;
    lineStart.clearProperty(EditorTextBox::GoesOnWithTheLine);
    QString text;
    std::vector<int> breaks;  // the row breaks there now, as positions of the document
    for (QTextBlock b = lo;; b = b.next()) {
        if (b != lo) breaks.push_back(b.position() - 1);
        text += b.text();
        if (b == hi) break;
    }
    // The new breaks: none in a line of one row; else a block at a time, the last block of the
    // rows taking what is left when that is less than half a block.
    std::vector<int> cuts;
    if (!oneRow) {
        const int n = static_cast<int>(text.size());
        for (int c = 0; n - c > EditorTextBox::BlockChars + EditorTextBox::BlockChars / 2;) {
            int cut = c + EditorTextBox::BlockChars;
            if (text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate()) --cut;
            cuts.push_back(cut);
            c = cut;
        }
    }
    QTextCursor cursor(&doc);
    for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    // A row emptied by the edit goes, and the next row's mark stays on what is left.
    cursor.setPosition(from);
    if (GoesOn(cursor.block()) != !startsLine) cursor.setBlockFormat(startsLine ? lineStart : goingOn);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        cursor.setPosition(from + cuts[i] + static_cast<int>(i));
        cursor.insertBlock(goingOn);
    }
    return true;
}

}  // namespace

// What a removal takes and an insertion puts in is the user's text; only the block the range starts
// in needs care: removing from a block's start into a later block leaves the later block's mark on
// what is left (the emptied block goes, not the later one), so the block gets its own back. The
// changes are made in the order the plain box makes them (the removal first, from where the range
// starts), so that undo and redo put the cursor where the plain box puts it. The lines at both ends
// are then laid out again in the same step.
int EditorTextBox::Replace(int from, int to, QStringView text, bool lastStep, bool pasted,
                           const std::function<void(double)>& done) {
    std::optional<WaitCursor> wait;
    if (LongEdit(*document(), from, to, done ? QStringView() : text)) wait.emplace();
    QTextDocument* doc = document();
    if (from > to) std::swap(from, to);
    const QTextBlock first = doc->findBlock(from);
    const bool fromBlockStart = from == first.position() && to > BlockEnd(first);
    const QTextBlockFormat firstFormat = first.blockFormat();
    QTextCursor step(doc);
    step.setPosition(from);
    if (std::exchange(joinStep_, false)) {
        step.joinPreviousEditBlock();
    } else {
        step.beginEditBlock();
    }
    QTextCursor cursor(doc);
    if (to > from) {
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.setPosition(from);
    // A change of a block's format leaves redo no place for the cursor; a character put in and taken
    // out again at the end gives it one, and keeps the next key typed a step of its own to undo.
    bool mark = lastStep;
    bool changedBefore = to > from;
    if (fromBlockStart && GoesOn(cursor.block()) != firstFormat.boolProperty(GoesOnWithTheLine)) {
        cursor.setBlockFormat(firstFormat);
        mark = mark || text.isEmpty();
        changedBefore = true;
    }
    QTextCursor start(doc);
    start.setPosition(from);
    if (done) {
        // In steps, each laid out as it ends: the step begun here ends, and the text's steps join
        // it, or begin the step to undo when nothing was changed before them.
        step.endEditBlock();
        InsertEditorText(cursor, text, done, changedBefore ? FillSteps::JoinedToTheEditBefore : FillSteps::OneStep);
        step.joinPreviousEditBlock();
    } else if (pasted && !GoesOn(cursor.block()) && LongestLine(text) <= RowChars) {
        cursor.insertFragment(QTextDocumentFragment::fromPlainText(text.toString()));
    } else {
        InsertEditorText(cursor, text);
    }
    // Where the edit started is where the text was put in: the cursor there moves with it.
    if (start.position() > from) start.setPosition(from);
    if (RelayAt(*doc, start.position(), true)) mark = true;
    if (RelayAt(*doc, cursor.position(), true)) mark = true;
    if (mark) {
        cursor.insertText(QStringLiteral(" "));
        cursor.deletePreviousChar();
    }
    step.endEditBlock();
    return cursor.position();
}

// Where Qt's own editing changed the text (a key of its own): the lines there laid out again, joined
// to that edit's step to undo. An undo or redo gives back a text as it was laid out. The places of
// the text put in last follow every change.
void EditorTextBox::Touched(int position, int removed, int added) {
    // (A change of as many characters as there were is a preedit or a format shown anew.) Where an
    // edge's character goes, the edge is the character before what went; where all the text put in
    // goes, it has no edges left.
    for (int* at : {&insertedBefore_, &insertedLast_}) {
        if (*at >= position + removed) {
            *at += added - removed;
        } else if (*at >= position && removed != added) {
            *at = position - 1;
        }
    }
    if (insertedLast_ >= 0 && insertedLast_ <= insertedBefore_) insertedBefore_ = insertedLast_ = -1;
    for (int& at : touched_) {
        if (at >= position + removed) {
            at += added - removed;
        } else if (at > position) {
            at = position + added;
        }
    }
    touched_.push_back(position);
    touched_.push_back(position + added);
    constexpr std::size_t Kept = 16;
    if (touched_.size() > Kept) touched_.erase(touched_.begin(), touched_.end() - Kept);
}

void EditorTextBox::Settle() {
    const std::vector<int> points = std::move(touched_);
    touched_.clear();
    QTextDocument* doc = document();
    if (points.empty() || doc->isRedoAvailable()) return;
    if (std::none_of(points.begin(), points.end(), [doc](int at) { return RelayAt(*doc, at, false); })) return;
    std::vector<QTextCursor> at;
    for (int p : points) {
        at.emplace_back(doc);
        at.back().setPosition(std::clamp(p, 0, doc->characterCount() - 1));
    }
    QTextCursor step(doc);
    step.joinPreviousEditBlock();
    for (const QTextCursor& c : at) RelayAt(*doc, c.position(), true);
    // Redo puts the cursor where the last change was: here, where the cursor is.
    QTextCursor mark(doc);
    mark.setPosition(textCursor().position());
    mark.insertText(QStringLiteral(" "));
    mark.deletePreviousChar();
    step.endEditBlock();
    touched_.clear();
    QTextCursor cursor = textCursor();
    const int canonical = Canonical(*doc, cursor.position());
    if (canonical != cursor.position()) MoveTo(canonical, cursor.hasSelection());
}

void EditorTextBox::ReplaceAtCursor(QStringView text, bool pasted) {
    const QTextCursor cursor = textCursor();
    if (!KeepsToTheLineCap(text.count(u'\n'), cursor.selectionStart(), cursor.selectionEnd())) return;
    // The character before the text put in, followed through the edit.
    const int start = cursor.selectionStart();
    QTextCursor before(document());
    before.setPosition(std::max(0, start - 1));
    std::optional<WorkProgress> progress;
    if (pasted && (text.size() > ProgressChars || text.count(u'\n') > FillLines)) progress.emplace(this, "Pasting...");
    const int changesBefore = document()->availableUndoSteps();
    const int end = Replace(cursor.selectionStart(), cursor.selectionEnd(), text, false, pasted,
                            progress ? progress->Part(0, 1) : std::function<void(double)>());
    if (progress) LargeChange(changesBefore, document()->availableUndoSteps());
    MoveTo(Canonical(*document(), end), false);
    touched_.clear();
    // A key typed after text put in (typed over a selection, pasted) joins it, as in the plain box,
    // unless the text ends in a line end.
    if (!text.isEmpty() && text.back() != u'\n') PutIn(start > 0 ? before.position() + 1 : 0, textCursor().position());
}

void EditorTextBox::RemoveToCursorOr(int to) {
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        ReplaceAtCursor({});
    } else if (to != cursor.position()) {
        MoveTo(Canonical(*document(), Replace(cursor.position(), to, {})), false);
    }
}

void EditorTextBox::cut() {
    if (isReadOnly() || !textCursor().hasSelection()) return;
    copy();
    ReplaceAtCursor({});
}

namespace {

// Whether the character at `at` has a next one in its line, in its block or across a row break.
bool HasNextInLine(const QTextDocument& doc, int at) {
    const QTextBlock block = doc.findBlock(at);
    if (at + 1 == BlockEnd(block)) return GoesOn(block.next());
    return at >= block.position() && at + 1 < BlockEnd(block);
}

// The place of the character before `at` in its line (before a row break, the end of the block
// before it), or -1 at a line's start.
int CharacterBefore(const QTextDocument& doc, int at) {
    QTextBlock block = doc.findBlock(at);
    if (at > block.position()) return at - 1;
    if (!GoesOn(block)) return -1;
    block = block.previous();
    return BlockEnd(block) > block.position() ? BlockEnd(block) - 1 : -1;
}

// While it lives with `keep` true, the box's edits and moves of its cursor leave the place on screen
// that the page keys keep for the cursor as it was, as the plain box's own removals do that take its
// cursor along without moving it (Delete, Ctrl+Backspace, a selection made backwards taken out):
// Qt's box forgets that place only when its text cursor tells of a move.
class KeepPagePlace {
public:
    KeepPagePlace(QPlainTextEdit* box, bool keep) : box_(box) {
        if (!keep) return;
        for (QObject* child : box->children()) {
            const QMetaObject* meta = child->metaObject();
            if (!child->isWidgetType() && meta->indexOfSignal("cursorPositionChanged()") >= 0 &&
                meta->indexOfSignal("updateRequest(QRectF)") >= 0) {
                control_ = child;
                break;
            }
        }
        if (control_ != nullptr && !QObject::disconnect(control_, SIGNAL(cursorPositionChanged()), box, SLOT(_q_cursorPositionChanged()))) {
            control_ = nullptr;
        }
    }
    ~KeepPagePlace() {
        if (control_ != nullptr) QObject::connect(control_, SIGNAL(cursorPositionChanged()), box_, SLOT(_q_cursorPositionChanged()));
    }
    KeepPagePlace(const KeepPagePlace&) = delete;
    KeepPagePlace& operator=(const KeepPagePlace&) = delete;

private:
    QPlainTextEdit* box_;
    QObject* control_ = nullptr;
};

}  // namespace

void EditorTextBox::StartRun(Run run, int at) {
    run_ = run;
    runAt_ = Canonical(*document(), at);
    runSteps_ = document()->availableUndoSteps();
    runStepsAdded_ = stepsAdded_;
}

int EditorTextBox::KeyEdit(int from, int to, QStringView text, bool backspace) {
    const QTextDocument& doc = *document();
    const int at = Canonical(doc, textCursor().position());
    const bool removes = text.isEmpty();
    const bool joins = run_ == (removes ? Run::Removed : Run::Typed) && at == runAt_ &&
                       doc.availableUndoSteps() == runSteps_ && stepsAdded_ == runStepsAdded_ &&
                       (!removes || (backspace ? runJoinsBefore_ : runJoinsAfter_));
    // Whether the characters beside what goes out were put in with it, looked at before it goes: in
    // its line, and not on the two sides of the edges of the text put in last.
    const auto together = [&](int c) { return c >= 0 && c != insertedBefore_ && c != insertedLast_ && HasNextInLine(doc, c); };
    const bool joinsBefore = removes && together(CharacterBefore(doc, from));
    const bool joinsAfter = removes && together(to - 1);
    const bool keptBefore = runJoinsBefore_, keptAfter = runJoinsAfter_;
    joinStep_ = joins;
    const int end = Replace(from, to, text);
    if (removes) {
        StartRun(Run::Removed, end);
        // A Backspace leaves the run's last character as it was, a Delete its first.
        runJoinsBefore_ = joins && !backspace ? keptBefore : joinsBefore;
        runJoinsAfter_ = joins && backspace ? keptAfter : joinsAfter;
    } else {
        PutIn(joins ? -2 : end - static_cast<int>(text.size()), end);
    }
    return end;
}

void EditorTextBox::PutIn(int from, int end) {
    const QTextDocument& doc = *document();
    if (from != -2) insertedBefore_ = from > 0 ? CharacterBefore(doc, Canonical(doc, from)) : -1;
    insertedLast_ = CharacterBefore(doc, end);
    StartRun(Run::Typed, end);
}

// The keys that move or edit in a line are the box's own, in the line's terms, and so are typing and
// Backspace and Delete, whose steps to undo join as the plain box merges them; the others (up and
// down, pages, the document's ends) are the plain box's, which change no mark; undo and redo are
// the box's own, held to the line cap.
void EditorTextBox::keyPressEvent(QKeyEvent* e) {
    touched_.clear();
    const QTextDocument& doc = *document();
    const QTextCursor cursor = textCursor();
    const int at = cursor.position();
    struct Move {
        QKeySequence::StandardKey key;
        bool keepAnchor;
        std::function<int()> to;
    };
    const auto step = [&](bool forward, Step kind) { return [&doc, at, forward, kind] { return StepFrom(doc, at, forward, kind); }; };
    const auto lineStart = [&doc, at] { return Canonical(doc, LineStart(doc, at)); };
    const auto lineEnd = [&doc, at] { return LineEnd(doc, at); };
    const Move moves[] = {
        {QKeySequence::MoveToNextChar, false, step(true, Step::Character)},
        {QKeySequence::SelectNextChar, true, step(true, Step::Character)},
        {QKeySequence::MoveToPreviousChar, false, step(false, Step::Character)},
        {QKeySequence::SelectPreviousChar, true, step(false, Step::Character)},
        {QKeySequence::MoveToNextWord, false, step(true, Step::Word)},
        {QKeySequence::SelectNextWord, true, step(true, Step::Word)},
        {QKeySequence::MoveToPreviousWord, false, step(false, Step::Word)},
        {QKeySequence::SelectPreviousWord, true, step(false, Step::Word)},
        {QKeySequence::MoveToStartOfLine, false, lineStart},
        {QKeySequence::SelectStartOfLine, true, lineStart},
        {QKeySequence::MoveToEndOfLine, false, lineEnd},
        {QKeySequence::SelectEndOfLine, true, lineEnd},
    };
    for (const Move& m : moves) {
        if (!e->matches(m.key)) continue;
        // A selection's arrow without Shift goes to the selection's end on its side.
        if (cursor.hasSelection() && !m.keepAnchor && (m.key == QKeySequence::MoveToNextChar || m.key == QKeySequence::MoveToPreviousChar)) {
            MoveTo(m.key == QKeySequence::MoveToNextChar ? cursor.selectionEnd() : cursor.selectionStart(), false);
        } else {
            MoveTo(m.to(), m.keepAnchor);
        }
        e->accept();
        return;
    }
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    if (UndoOrRedoKey(e)) return;
    const bool selected = cursor.hasSelection();
    const QString typed = e->text();
    const bool backwards = cursor.position() < cursor.anchor();
    const bool removes = e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Delete) ||
                         e->matches(QKeySequence::DeleteStartOfWord) || e->matches(QKeySequence::DeleteEndOfWord) ||
                         (e->key() == Qt::Key_Backspace && (e->modifiers() & ~Qt::ShiftModifier) == 0);
    const KeepPagePlace keepPlace(this, removes && (selected ? backwards
                                                             : e->matches(QKeySequence::Delete) ||
                                                                   e->matches(QKeySequence::DeleteStartOfWord)));
    if (e->matches(QKeySequence::Cut)) {
        cut();
    } else if (e->matches(QKeySequence::InsertParagraphSeparator) || e->matches(QKeySequence::InsertLineSeparator)) {
        ReplaceAtCursor(u"\n");
    } else if (e->key() == Qt::Key_Backspace && (e->modifiers() & ~Qt::ShiftModifier) == 0) {
        if (selected) {
            ReplaceAtCursor({});
        } else if (const int start = LineStartAt(doc, at); start >= 0) {
            if (start > 0) MoveTo(Canonical(doc, Replace(start - 1, start, {})), false);
        } else {
            // One character, or both halves of one beyond the first plane, as the plain box takes
            // them: from the end of the block before a row break.
            QTextBlock block = doc.findBlock(at);
            int end = at;
            while (end == block.position() && GoesOn(block)) {
                block = block.previous();
                end = BlockEnd(block);
            }
            const int n = end > 1 && doc.characterAt(end - 1).isLowSurrogate() && doc.characterAt(end - 2).isHighSurrogate() ? 2 : 1;
            MoveTo(Canonical(doc, KeyEdit(end - n, end, {}, true)), false);
        }
    } else if (e->matches(QKeySequence::Delete)) {
        if (selected) {
            ReplaceAtCursor({});
        } else if (const int end = LineEndAt(doc, at); end >= 0) {
            if (end + 1 < doc.characterCount()) MoveTo(Canonical(doc, Replace(end, end + 1, {})), false);
        } else {
            QTextCursor c(document());
            c.setPosition(Canonical(doc, at));
            c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            MoveTo(Canonical(doc, KeyEdit(c.selectionStart(), c.selectionEnd(), {})), false);
        }
    } else if (e->matches(QKeySequence::DeleteStartOfWord)) {
        RemoveToCursorOr(selected ? at : StepFrom(doc, at, false, Step::Word));
    } else if (e->matches(QKeySequence::DeleteEndOfWord)) {
        RemoveToCursorOr(selected ? at : StepFrom(doc, at, true, Step::Word));
    } else if (e->matches(QKeySequence::DeleteEndOfLine)) {
        RemoveToCursorOr(selected ? at : LineEnd(doc, at));
    } else if (e->matches(QKeySequence::DeleteCompleteLine)) {
        MoveTo(Canonical(doc, LineStart(doc, at)), false);
        MoveTo(LineEnd(doc, at), true);
        ReplaceAtCursor({});
    } else if (IsTyped(typed) && !(e->modifiers() & Qt::ControlModifier)) {
        QString text = typed;
        NormalizeLineEnds(text);
        if (selected) {
            ReplaceAtCursor(text);
        } else {
            MoveTo(Canonical(doc, KeyEdit(at, at, text)), false);
        }
    } else {
        QPlainTextEdit::keyPressEvent(e);
        Settle();
        return;
    }
    Settle();
    // The cursor in view after every key the box takes, as after the plain box's (also where the
    // key changed nothing, as Backspace at the text's start).
    ensureCursorVisible();
    e->accept();
}

namespace {

// The position `n` characters of the text after `at` (before it, when `n` is negative), a line end
// counting as one.
int Offset(const QTextDocument& doc, int at, int n) {
    QTextBlock block = doc.findBlock(at);
    if (n >= 0) {
        for (;;) {
            const int room = BlockEnd(block) - at;
            if (n <= room) return Canonical(doc, at + n);
            n -= room;
            const QTextBlock next = block.next();
            if (!next.isValid()) return BlockEnd(block);
            if (!GoesOn(next)) --n;
            block = next;
            at = block.position();
        }
    }
    for (;;) {
        const int room = at - block.position();
        if (-n <= room) return Canonical(doc, at + n);
        n += room;
        const QTextBlock previous = block.previous();
        if (!previous.isValid()) return 0;
        if (!GoesOn(block)) ++n;
        block = previous;
        at = BlockEnd(block);
    }
}

}  // namespace

// An input method's text goes in as a paste does, over the selection and the range it replaces
// (counted in characters of the text from the cursor), as one step to undo. Qt's own input-method
// handling keeps the preedit (the text being composed, not yet the user's) in the layout of the
// cursor's block only: it is taken out there before the box edits and moves, and the new one is set
// where the cursor then is, so that no preedit is ever left in a block's layout after its commit.
void EditorTextBox::inputMethodEvent(QInputMethodEvent* e) {
    if (isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    if (!InputMethodKeepsToTheLineCap(e)) return;
    const auto preeditShown = [this] {
        const QTextBlock block = textCursor().block();
        return block.layout() != nullptr ? block.layout()->preeditAreaText() : QString();
    };
    const bool commits = !e->commitString().isEmpty() || e->replacementLength() != 0;
    const bool composes = e->preeditString() != preeditShown();
    if (!commits && !(composes && textCursor().hasSelection())) {
        // A preedit alone, where there is no selection: Qt's own, which changes no text.
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QTextDocument* doc = document();
    if (!preeditShown().isEmpty()) {
        QInputMethodEvent clear;
        QPlainTextEdit::inputMethodEvent(&clear);
    }
    const QTextCursor selection = textCursor();
    QTextCursor step(doc);
    step.setPosition(selection.position());
    step.beginEditBlock();
    // The step ends with the cursor after the text put in, and the new preedit set there.
    int committedEnd = -1;
    const auto endStep = [&](const QTextCursor& follow) {
        step.endEditBlock();
        MoveTo(Canonical(*doc, follow.position()), false);
        touched_.clear();
        // (Also where the commit joined the cursor's line to one that still shows an older preedit:
        // Qt's box sets the preedit of the block it ends in, which takes that one out.)
        if (!e->preeditString().isEmpty() || !e->attributes().isEmpty() || !preeditShown().isEmpty()) {
            QInputMethodEvent preedit(e->preeditString(), e->attributes());
            QPlainTextEdit::inputMethodEvent(&preedit);
        }
        e->accept();
        // A key typed after the committed text joins it, as in the plain box, unless it holds a
        // line end or the cursor is not at its end (the text went in before it).
        QString committed = e->commitString();
        NormalizeLineEnds(committed);
        if (!committed.isEmpty() && !committed.contains(u'\n') && committedEnd >= 0 &&
            Canonical(*doc, committedEnd) == textCursor().position()) {
            StartRun(Run::Typed, committedEnd);
        }
    };
    const int start = e->replacementStart(), replaced = e->replacementLength();
    QString commit = e->commitString();
    NormalizeLineEnds(commit);
    if (selection.hasSelection() && commits && start <= 0 && start + replaced >= 0) {
        // The selection and the characters replaced around it are one range of the text, which the
        // plain box removes as one (and its undo puts the cursor at that range's end).
        const int from = Offset(*doc, selection.selectionStart(), start);
        const int to = Offset(*doc, selection.selectionEnd(), start + replaced);
        QTextCursor follow(doc);
        committedEnd = Replace(from, to, commit, commit.contains(u'\n'));
        follow.setPosition(committedEnd);
        endStep(follow);
        return;
    }
    if (selection.hasSelection()) Replace(selection.selectionStart(), selection.selectionEnd(), {});
    QTextCursor follow(doc);
    follow.setPosition(Canonical(*doc, textCursor().position()));
    if (commits) {
        const int from = Offset(*doc, follow.position(), start);
        const int to = Offset(*doc, from, replaced);
        // As the plain box types an input method's text: after one with a line end, the next key is
        // a step of its own to undo.
        committedEnd = Replace(from, std::max(from, to), commit, commit.contains(u'\n'));
    }
    endStep(follow);
}

// Pasted or dropped text goes in as the box keeps a document, as one step to undo.
void EditorTextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || source == nullptr || !source->hasText()) return;
    QString text = source->text();
    // An empty text changes nothing, not even the selection.
    if (text.isEmpty()) return;
    NormalizeLineEnds(text);
    ReplaceAtCursor(text, true);
}

// A drop moves the dragged text out and puts it in where it lands, in one step to undo.
void EditorTextBox::dropEvent(QDropEvent* e) {
    const QMimeData* data = e->mimeData();
    if (isReadOnly() || data == nullptr || !data->hasText()) {
        QPlainTextEdit::dropEvent(e);
        return;
    }
    if (!DropKeepsToTheLineCap(e)) return;
    // The drop caret goes as the box's own drop takes it away.
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
    QTextDocument* doc = document();
    QTextCursor target = cursorForPosition(e->position().toPoint());
    const QTextCursor dragged = textCursor();
    QTextCursor step(doc);
    step.setPosition(target.position());
    step.beginEditBlock();
    if (e->dropAction() == Qt::MoveAction && e->source() == viewport() && dragged.hasSelection()) {
        Replace(dragged.selectionStart(), dragged.selectionEnd(), {});
    }
    QString text = data->text();
    NormalizeLineEnds(text);
    const int at = Canonical(*doc, target.position());
    // Put in as a paste is, as the plain box puts a drop in.
    const int end = Replace(at, at, text, false, true);
    // The cursor goes after the text, and is shown, before the step ends, as in the plain box: its
    // line is then laid out before the box hears of the change, so the scroll range keeps the
    // widest line's width as there.
    MoveTo(Canonical(*doc, end), false);
    step.endEditBlock();
    touched_.clear();
    MoveTo(Canonical(*doc, end), false);
    if (!text.isEmpty() && text.back() != u'\n') PutIn(at, end);
    e->acceptProposedAction();
}

// The menu's Cut and Delete take the selection as the keys do.
void EditorTextBox::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu(e->pos());
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-cut")) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &EditorTextBox::cut);
        } else if (action->objectName() == QLatin1String("edit-delete")) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] {
                if (!isReadOnly()) ReplaceAtCursor({});
            });
        }
    }
    RouteUndoAndRedo(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

namespace {

qint64 NowMs() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

// Sets the box's cursor and leaves the view where it was, as the plain box's double click selects a
// word without scrolling to its end (a view that moved between the clicks would make the next click
// of a triple click a press on the selection, which the release then drops).
void SelectInPlace(QPlainTextEdit& box, const QTextCursor& cursor) {
    QScrollBar* across = box.horizontalScrollBar();
    QScrollBar* down = box.verticalScrollBar();
    const int x = across->value(), y = down->value();
    box.setTextCursor(cursor);
    across->setValue(x);
    down->setValue(y);
}

}  // namespace

// A third click soon after a double click near its place selects the line with its line end, as
// Qt's own does a block; where a line goes on over rows, that is every row of it.
void EditorTextBox::mousePressEvent(QMouseEvent* e) {
    const bool third = e->button() == Qt::LeftButton && doubleClickMs_ >= 0 &&
                       NowMs() - doubleClickMs_ < QApplication::doubleClickInterval() &&
                       (e->position().toPoint() - doubleClickAt_).manhattanLength() < QApplication::startDragDistance();
    QPlainTextEdit::mousePressEvent(e);
    if (!third) return;
    doubleClickMs_ = -1;
    const QTextDocument& doc = *document();
    QTextCursor cursor = textCursor();
    const int start = LineStart(doc, cursor.anchor());
    const int end = LineEnd(doc, cursor.anchor());
    if (doc.findBlock(start) == doc.findBlock(end)) return;
    cursor.setPosition(start);
    cursor.setPosition(end + 1 < doc.characterCount() ? end + 1 : end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// A double click selects the word under the pointer as Qt's own does in a block; where a line goes
// on over rows, the word is found in the line's own text, so that a row break cuts no word.
void EditorTextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        doubleClickMs_ = NowMs();
        doubleClickAt_ = e->position().toPoint();
    }
    QPlainTextEdit::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton) return;
    const QTextDocument& doc = *document();
    const int at = cursorForPosition(e->position().toPoint()).position();
    const QTextBlock block = doc.findBlock(at);
    if (!GoesOn(block) && !GoesOn(block.next())) return;
    const LinePiece piece = PieceAround(doc, at, 2 * BlockChars);
    QTextDocument line;
    QTextCursor word(&line);
    word.insertText(piece.text);
    word.setPosition(piece.cursor);
    word.select(QTextCursor::WordUnderCursor);
    QTextCursor cursor = textCursor();
    cursor.setPosition(piece.Position(doc, word.selectionStart()));
    cursor.setPosition(piece.Position(doc, word.selectionEnd()), QTextCursor::KeepAnchor);
    SelectInPlace(*this, cursor);
}

// A new width makes Qt's box lay out every block anew, which takes seconds in a text of millions of
// lines; the box does not wrap, so a block's layout holds whatever the width, and in a text of many
// blocks only the scroll bars follow the new size.
void EditorTextBox::resizeEvent(QResizeEvent* e) {
    constexpr int ManyBlocks = 100000;
    if (e->oldSize().width() == e->size().width() || lineWrapMode() != NoWrap || document()->blockCount() < ManyBlocks) {
        QPlainTextEdit::resizeEvent(e);
        return;
    }
    QMetaObject::invokeMethod(this, "_q_adjustScrollbars", Qt::DirectConnection);
}

// The line cap, and the edits that Qt's document carries out whole.

namespace {

// Whether each block format of a document makes a block go on with the line, by the format's index:
// a document has a few formats, and a block's format is costly to look at a million times.
class GoesOnByFormat {
public:
    bool operator()(const QTextBlock& block) {
        const auto index = static_cast<std::size_t>(block.blockFormatIndex());
        if (index >= known_.size()) known_.resize(index + 1, Unknown);
        if (known_[index] == Unknown) known_[index] = GoesOn(block) ? Yes : No;
        return known_[index] == Yes;
    }

private:
    enum Known : signed char { Unknown, No, Yes };
    std::vector<Known> known_;
};

// The line ends in [from, to) of the document: the blocks that start in it after `from` and start
// a line.
qsizetype LineEndsIn(const QTextDocument& doc, int from, int to) {
    qsizetype ends = 0;
    GoesOnByFormat goesOn;
    for (QTextBlock b = doc.findBlock(from).next(); b.isValid() && b.position() <= to; b = b.next()) {
        if (!goesOn(b)) ++ends;
    }
    return ends;
}

}  // namespace

// The first block starts the first line; every other line starts at a line end.
qsizetype EditorTextBox::Lines() const { return 1 + LineEndsIn(*document(), 0, document()->characterCount()); }

bool EditorTextBox::KeepsToTheLineCap(qsizetype added, int from, int to, bool later) {
    const QTextDocument& doc = *document();
    // The lines are no more than the blocks: away from the cap, nothing is counted.
    if (lineCap_ <= 0 || added <= 0 || doc.blockCount() + added <= lineCap_) return true;
    if (from > to) std::swap(from, to);
    const qsizetype now = Lines();
    const qsizetype after = now + added - LineEndsIn(doc, from, to);
    if (after <= std::max(lineCap_, now)) return true;
    if (later) {
        QMetaObject::invokeMethod(this, [this, after] { emit LineCapRefused(after); }, Qt::QueuedConnection);
    } else {
        emit LineCapRefused(after);
    }
    return false;
}

// A drop moves the dragged text (when it comes from the box) to where it lands: the line ends of
// both count. A refused drop is said once the drop is over, so that the program that sent it is
// not kept waiting on the question.
bool EditorTextBox::DropKeepsToTheLineCap(QDropEvent* e) {
    QString text = e->mimeData()->text();
    NormalizeLineEnds(text);
    const QTextCursor dragged = textCursor();
    const bool moved = e->dropAction() == Qt::MoveAction && e->source() == viewport() && dragged.hasSelection();
    if (KeepsToTheLineCap(text.count(u'\n'), moved ? dragged.selectionStart() : 0, moved ? dragged.selectionEnd() : 0, true)) {
        return true;
    }
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
    e->ignore();
    return false;
}

// An input method's text goes in over the selection. (The characters it replaces beside the cursor
// are a word being composed; their line ends, if any, are not counted, so a commit is refused rather
// than let past the cap.) A refused commit leaves no preedit behind: the input method has ended it.
bool EditorTextBox::InputMethodKeepsToTheLineCap(QInputMethodEvent* e) {
    QString commit = e->commitString();
    NormalizeLineEnds(commit);
    const QTextCursor selection = textCursor();
    if (KeepsToTheLineCap(commit.count(u'\n'), selection.selectionStart(), selection.selectionEnd())) return true;
    const QTextBlock block = textCursor().block();
    if (block.layout() != nullptr && !block.layout()->preeditAreaText().isEmpty()) {
        QInputMethodEvent clear;
        QPlainTextEdit::inputMethodEvent(&clear);
    }
    e->accept();
    return false;
}

bool EditorTextBox::InsertAtAndAtTheEnd(int at, QStringView text, QStringView tail) {
    if (!KeepsToTheLineCap(text.count(u'\n') + tail.count(u'\n'))) return false;
    QTextDocument* doc = document();
    std::optional<WorkProgress> progress;
    if (text.size() > ProgressChars || text.count(u'\n') > FillLines) progress.emplace(this, "Pasting...");
    at = Canonical(*doc, std::clamp(at, 0, doc->characterCount() - 1));
    const int changesBefore = doc->availableUndoSteps();
    Replace(at, at, text, false, true, progress ? progress->Part(0, 0.99) : std::function<void(double)>());
    if (progress) LargeChange(changesBefore, doc->availableUndoSteps());
    // The tail in the same step to undo as the text.
    QTextCursor step(doc);
    step.joinPreviousEditBlock();
    const int end = doc->characterCount() - 1;
    Replace(end, end, tail);
    step.endEditBlock();
    if (progress) progress->Step(1);
    touched_.clear();
    ensureCursorVisible();
    return true;
}

// Qt's steps to undo do not tell what a step puts back before it is done: a step that takes the text
// past the line cap is done and at once taken back, so that the text, its steps and the cursor are
// as they were. A step known to be large shows the wait cursor from its start to its end.
void EditorTextBox::UndoOrRedo(bool redo) {
    QTextDocument* doc = document();
    if (isReadOnly() || (redo ? !doc->isRedoAvailable() : !doc->isUndoAvailable())) return;
    const qsizetype before = lineCap_ > 0 && doc->blockCount() > lineCap_ ? Lines() : 0;
    const QTextCursor cursor = textCursor();
    qsizetype refused = 0;
    {
        std::optional<WaitCursor> wait;
        if (LargeStep(redo)) wait.emplace();
        replaying_ = true;
        redo ? QPlainTextEdit::redo() : QPlainTextEdit::undo();
        if (lineCap_ > 0 && doc->blockCount() > lineCap_) {
            if (const qsizetype after = Lines(); after > std::max(lineCap_, before)) {
                redo ? QPlainTextEdit::undo() : QPlainTextEdit::redo();
                setTextCursor(cursor);
                refused = after;
            }
        }
        replaying_ = false;
        knownSteps_ = doc->availableUndoSteps();
    }
    touched_.clear();
    if (refused > 0) emit LineCapRefused(refused);
}

void EditorTextBox::undo() { UndoOrRedo(false); }

void EditorTextBox::redo() { UndoOrRedo(true); }

bool EditorTextBox::UndoOrRedoKey(QKeyEvent* e) {
    const bool undoKey = e->matches(QKeySequence::Undo), redoKey = e->matches(QKeySequence::Redo);
    if (!undoKey && !redoKey) return false;
    UndoOrRedo(redoKey);
    // As after the plain box's keys, the cursor is shown, also where there was nothing to undo.
    ensureCursorVisible();
    e->accept();
    return true;
}

void EditorTextBox::RouteUndoAndRedo(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        const bool undoAction = action->objectName() == QLatin1String("edit-undo");
        if (!undoAction && action->objectName() != QLatin1String("edit-redo")) continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, undoAction ? &EditorTextBox::undo : &EditorTextBox::redo);
    }
}

// Qt's document tells how many changes there are to undo, not where its steps to undo begin and end:
// each large change is kept as the count before and after it, and a step is taken to hold one
// where that change ends within a few changes of the step's end (the few that an edit joins to its
// step after the text it puts in), or begins where the step begins. A change after an undo drops
// what was left to redo. A change is large when it is more than a step of a fill; a paste in steps
// is one large change.
void EditorTextBox::Sized(int position, int removed, int added) {
    QTextDocument* doc = document();
    if (sender() != doc || replaying_) return;
    const int steps = doc->availableUndoSteps();
    if (!doc->isUndoRedoEnabled() || doc->isRedoAvailable()) {
        knownSteps_ = steps;  // a text replaced without steps, or an undo the box did not make
        return;
    }
    const int from = std::min(knownSteps_, steps);
    knownSteps_ = steps;
    // A character taken out takes out a line at most.
    const qsizetype lines = removed + doc->findBlock(position + added).blockNumber() - doc->findBlock(position).blockNumber();
    if (removed + added > ProgressChars || lines > FillLines) {
        LargeChange(from, steps);
    } else {
        LargeChange(from, from);  // only drops what was left to redo
    }
}

void EditorTextBox::LargeChange(int from, int to) {
    while (!largeChanges_.empty() && largeChanges_.back().second > from) largeChanges_.pop_back();
    if (to > from) largeChanges_.emplace_back(from, to);
}

bool EditorTextBox::LargeStep(bool redo) const {
    constexpr int Joined = 64;  // changes, more than an edit joins after its text
    const int at = document()->availableUndoSteps();
    return std::any_of(largeChanges_.begin(), largeChanges_.end(), [at, redo](const std::pair<int, int>& c) {
        return redo ? c.first >= at && c.first <= at + Joined : c.second <= at && c.second >= at - Joined;
    });
}

bool EditorTextBox::LongEdit(const QTextDocument& doc, int from, int to, QStringView text) {
    if (from > to) std::swap(from, to);
    if (to - from + text.size() > ProgressChars) return true;
    return doc.findBlock(to).blockNumber() - doc.findBlock(from).blockNumber() > FillLines || text.count(u'\n') > FillLines;
}
