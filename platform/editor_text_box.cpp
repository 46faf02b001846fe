#include "platform/editor_text_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QResizeEvent>
#include <QTextLayout>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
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

// The rows a block shows before it is laid out: one for each line in it. The box counts its scroll
// range in rows, and a block not yet laid out otherwise counts as one, so that a text of short lines
// would end long before its end.
// (The box does not wrap, so a block laid out has as many rows.)
void CountLines(QTextBlock block, const QTextBlock& end) {
    for (; block.isValid() && block != end; block = block.next()) {
        block.setLineCount(static_cast<int>(block.text().count(QChar::LineSeparator)) + 1);
    }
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
    int upTo = at - block.position();
    for (;;) {
        if (upTo > 0) {
            const int separator = static_cast<int>(block.text().lastIndexOf(QChar::LineSeparator, upTo - 1));
            if (separator >= 0) return block.position() + separator + 1;
        }
        if (!GoesOn(block)) return block.position();
        block = block.previous();
        upTo = block.length() - 1;
    }
}

int LineEnd(const QTextDocument& doc, int at) {
    QTextBlock block = doc.findBlock(at);
    int from = at - block.position();
    for (;;) {
        const int separator = static_cast<int>(block.text().indexOf(QChar::LineSeparator, from));
        if (separator >= 0) return block.position() + separator;
        if (!GoesOn(block.next())) return BlockEnd(block);
        block = block.next();
        from = 0;
    }
}

// Where `at` is a line's start or end, the place of the document right at it (where a row break
// stands beside it, the side of the line end); else -1.
int LineStartAt(const QTextDocument& doc, int at) {
    QTextBlock block = doc.findBlock(at);
    while (at == block.position()) {
        if (!GoesOn(block)) return at;
        block = block.previous();
        at = BlockEnd(block);
    }
    return block.text().at(at - block.position() - 1) == QChar::LineSeparator ? at : -1;
}

int LineEndAt(const QTextDocument& doc, int at) {
    QTextBlock block = doc.findBlock(at);
    while (at == BlockEnd(block)) {
        if (!GoesOn(block.next())) return at;
        block = block.next();
        at = block.position();
    }
    return block.text().at(at - block.position()) == QChar::LineSeparator ? at : -1;
}

// The position up to `count` characters of the line before or after `at`, and whether the line's
// start or end came first; a walk of no more than those characters, however long the line.
std::pair<int, bool> WalkBack(const QTextDocument& doc, int at, int count) {
    QTextBlock block = doc.findBlock(at);
    for (;;) {
        const QString text = block.text();
        const int inBlock = at - block.position();
        const int separator = inBlock > 0 ? static_cast<int>(text.lastIndexOf(QChar::LineSeparator, inBlock - 1)) : -1;
        const int floor = separator >= 0 ? separator + 1 : 0;
        const bool lineStarts = separator >= 0 || !GoesOn(block);
        // The line's start is where it is, not the start of a block that goes on after it, so that
        // one place before it is the line end.
        if (inBlock - floor == count && lineStarts) return {at - count, true};
        if (inBlock - floor > count) return {Canonical(doc, at - count), false};
        if (lineStarts) return {block.position() + floor, true};
        count -= inBlock;
        block = block.previous();
        at = BlockEnd(block);
    }
}

std::pair<int, bool> WalkAhead(const QTextDocument& doc, int at, int count) {
    QTextBlock block = doc.findBlock(at);
    for (;;) {
        const QString text = block.text();
        const int inBlock = at - block.position();
        const int separator = static_cast<int>(text.indexOf(QChar::LineSeparator, inBlock));
        const int ceiling = separator >= 0 ? separator : static_cast<int>(text.size());
        const bool lineEnds = separator >= 0 || !GoesOn(block.next());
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

void InsertEditorText(QTextCursor& cursor, QStringView text, const std::function<void(double)>& done) {
    QTextBlockFormat lineStart = cursor.blockFormat();
    lineStart.clearProperty(EditorTextBox::GoesOnWithTheLine);
    QTextBlockFormat goingOn = lineStart;
    goingOn.setProperty(EditorTextBox::GoesOnWithTheLine, true);

    QString piece;
    const auto put = [&] {
        if (piece.isEmpty()) return;
        cursor.insertText(piece);
        piece.clear();
    };
    qsizetype blockChars = cursor.positionInBlock();
    qsizetype reported = 0;
    const auto report = [&](qsizetype at) {
        if (!done || at - reported < ProgressChars) return;
        put();
        reported = at;
        done(static_cast<double>(at) / static_cast<double>(text.size()));
    };
    for (qsizetype at = 0;;) {
        qsizetype end = text.indexOf(u'\n', at);
        const bool last = end < 0;
        if (last) end = text.size();
        QStringView line = text.mid(at, end - at);
        // A line longer than a row goes on in blocks of the usual size: a screen of rows each as
        // long as a row would be laid out for every page shown.
        while (line.size() > EditorTextBox::BlockChars &&
               (line.size() > EditorTextBox::RowChars || line.size() < end - at)) {
            // Never between the two halves of a character beyond the first plane.
            qsizetype cut = EditorTextBox::BlockChars;
            if (line[cut - 1].isHighSurrogate() && line[cut].isLowSurrogate()) --cut;
            piece += line.left(cut);
            put();
            cursor.insertBlock(goingOn);
            blockChars = 0;
            line = line.mid(cut);
            report(end - line.size());
        }
        piece += line;
        blockChars += line.size();
        if (last) break;
        // A line end at the end of the text starts a block, as Return does: the next character typed
        // is a step of its own to undo, as after any line end.
        if (blockChars < EditorTextBox::BlockChars && end + 1 < text.size()) {
            piece += QChar::LineSeparator;
            ++blockChars;
        } else {
            put();
            cursor.insertBlock(lineStart);
            blockChars = 0;
        }
        at = end + 1;
        report(at);
    }
    put();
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

EditorTextBox::EditorTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

std::unique_ptr<QTextDocument> EditorTextBox::NewDocument(const QString& text, const std::function<void(double)>& done) const {
    const QTextDocument* shown = document();
    auto doc = std::make_unique<QTextDocument>();
    doc->setObjectName("EditorDocument");
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc.get()));
    doc->setDefaultFont(shown->defaultFont());
    doc->setDefaultTextOption(shown->defaultTextOption());
    doc->setDocumentMargin(shown->documentMargin());
    // A filled text is no step to undo.
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc.get());
    cursor.beginEditBlock();
    InsertEditorText(cursor, text, done);
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    return doc;
}

void EditorTextBox::ShowDocument(std::unique_ptr<QTextDocument> doc) {
    QTextDocument* shown = doc.release();
    QTextDocument* old = document();
    const bool made = old->objectName() == "EditorDocument";
    shown->setParent(this);
    setDocument(shown);
    if (made) delete old;
    setTextCursor(QTextCursor(shown));
    // Shown, the document is laid out anew for the box's width.
    CountLines(shown->begin(), QTextBlock());
}

// A new width lays the text out anew, every block counted as one row again until it is laid out; a
// new height alone lays out nothing.
void EditorTextBox::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    if (e->oldSize().width() != e->size().width()) CountLines(document()->begin(), QTextBlock());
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

// What a removal takes and an insertion puts in is the user's text; only the block the range starts
// in needs care: removing from a block's start into a later block leaves the later block's mark on
// what is left (the emptied block goes, not the later one), so the block gets its own back. The
// changes are made in the order the plain box makes them (the removal first, from where the range
// starts), so that undo and redo put the cursor where the plain box puts it.
int EditorTextBox::Replace(int from, int to, QStringView text, bool lastStep) {
    QTextDocument* doc = document();
    if (from > to) std::swap(from, to);
    const QTextBlock first = doc->findBlock(from);
    const bool fromBlockStart = from == first.position() && to > BlockEnd(first);
    const QTextBlockFormat firstFormat = first.blockFormat();
    QTextCursor step(doc);
    step.setPosition(from);
    step.beginEditBlock();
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
    if (fromBlockStart && GoesOn(cursor.block()) != firstFormat.boolProperty(GoesOnWithTheLine)) {
        cursor.setBlockFormat(firstFormat);
        mark = mark || text.isEmpty();
    }
    InsertEditorText(cursor, text);
    if (mark) {
        cursor.insertText(QStringLiteral(" "));
        cursor.deletePreviousChar();
    }
    step.endEditBlock();
    const int end = cursor.position();
    CountLines(doc->findBlock(from), doc->findBlock(end).next());
    return end;
}

void EditorTextBox::ReplaceAtCursor(QStringView text) {
    const QTextCursor cursor = textCursor();
    MoveTo(Canonical(*document(), Replace(cursor.selectionStart(), cursor.selectionEnd(), text)), false);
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

// The keys that move or edit in a line are the box's own, in the line's terms; the others (up and
// down, pages, the document's ends, typing without a selection, undo) are the plain box's, which
// change no mark.
void EditorTextBox::keyPressEvent(QKeyEvent* e) {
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
    const bool selected = cursor.hasSelection();
    const QString typed = e->text();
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
            QTextCursor c(document());
            c.setPosition(end);
            c.deletePreviousChar();
            MoveTo(Canonical(doc, textCursor().position()), false);
        }
    } else if (e->matches(QKeySequence::Delete)) {
        if (selected) {
            ReplaceAtCursor({});
        } else if (const int end = LineEndAt(doc, at); end >= 0) {
            if (end + 1 < doc.characterCount()) MoveTo(Canonical(doc, Replace(end, end + 1, {})), false);
        } else {
            QTextCursor c(document());
            c.setPosition(Canonical(doc, at));
            c.deleteChar();
            MoveTo(Canonical(doc, textCursor().position()), false);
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
    } else if (selected && IsTyped(typed) && !(e->modifiers() & Qt::ControlModifier)) {
        QString text = typed;
        NormalizeLineEnds(text);
        ReplaceAtCursor(text);
    } else {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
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
// (counted in characters of the text from the cursor), as one step to undo.
void EditorTextBox::inputMethodEvent(QInputMethodEvent* e) {
    if (isReadOnly() || (e->commitString().isEmpty() && e->replacementLength() == 0)) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QTextDocument* doc = document();
    const QTextCursor selection = textCursor();
    QTextCursor step(doc);
    step.setPosition(selection.position());
    step.beginEditBlock();
    if (selection.hasSelection()) Replace(selection.selectionStart(), selection.selectionEnd(), {});
    QTextCursor follow(doc);
    follow.setPosition(Canonical(*doc, textCursor().position()));
    const int from = Offset(*doc, follow.position(), e->replacementStart());
    const int to = Offset(*doc, from, e->replacementLength());
    QString commit = e->commitString();
    NormalizeLineEnds(commit);
    // As the plain box types an input method's text: after one with a line end, the next key is a
    // step of its own to undo.
    Replace(from, std::max(from, to), commit, commit.contains(u'\n'));
    step.endEditBlock();
    MoveTo(Canonical(*doc, follow.position()), false);
    if (!e->preeditString().isEmpty() || !e->attributes().isEmpty()) {
        QInputMethodEvent preedit(e->preeditString(), e->attributes());
        QPlainTextEdit::inputMethodEvent(&preedit);
    }
    e->accept();
}

// Pasted or dropped text goes in as the box keeps a document, as one step to undo.
void EditorTextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || source == nullptr || !source->hasText()) return;
    QString text = source->text();
    // An empty text changes nothing, not even the selection.
    if (text.isEmpty()) return;
    NormalizeLineEnds(text);
    ReplaceAtCursor(text);
}

// A drop moves the dragged text out and puts it in where it lands, in one step to undo.
void EditorTextBox::dropEvent(QDropEvent* e) {
    const QMimeData* data = e->mimeData();
    if (isReadOnly() || data == nullptr || !data->hasText()) {
        QPlainTextEdit::dropEvent(e);
        return;
    }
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
    const int end = Replace(at, at, text);
    step.endEditBlock();
    MoveTo(Canonical(*doc, end), false);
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
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}
