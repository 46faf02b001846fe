#include "platform/editor_text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// How many characters go in between two reports of a fill's progress.
constexpr qsizetype ProgressChars = qsizetype{1} << 20;

bool IsLineEnd(char16_t c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == 0xFDD0 ||
           c == 0xFDD1;
}

bool GoesOn(const QTextBlock& block) {
    return block.blockFormat().boolProperty(EditorTextBox::GoesOnWithTheLine);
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

void InsertEditorText(QTextCursor& cursor, QStringView text, bool splitLongLines, const std::function<void(double)>& done) {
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
        while (splitLongLines && line.size() > EditorTextBox::BlockChars) {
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
        if (blockChars < EditorTextBox::BlockChars) {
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
    InsertEditorText(cursor, text, true, done);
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
}

QString EditorTextBox::Text(const std::function<void(double)>& done) const {
    return EditorTextOf(*document(), 0, document()->characterCount() - 1, done);
}

QString EditorTextBox::SelectedText() const {
    const QTextCursor cursor = textCursor();
    return EditorTextOf(*document(), cursor.selectionStart(), cursor.selectionEnd());
}

// Return starts a line: the new block is never marked as going on with the line, whatever the block
// it was typed in. (Shift+Return puts in a line separator, a line end inside the block.) Where a line
// goes on in the next block, the break between the two is no character of the text: Backspace after
// it and Delete before it take the character beyond it, as they would in the line.
void EditorTextBox::keyPressEvent(QKeyEvent* e) {
    QTextCursor cursor = textCursor();
    const bool edit = !isReadOnly() && !cursor.hasSelection();
    const bool backspace = e->key() == Qt::Key_Backspace && (e->modifiers() & ~Qt::ShiftModifier) == 0;
    if (!isReadOnly() && e->matches(QKeySequence::InsertParagraphSeparator)) {
        QTextBlockFormat lineStart = cursor.blockFormat();
        lineStart.clearProperty(GoesOnWithTheLine);
        cursor.insertBlock(lineStart);
    } else if (edit && backspace && cursor.atBlockStart() && GoesOn(cursor.block())) {
        cursor.movePosition(QTextCursor::PreviousCharacter);
        cursor.deletePreviousChar();
    } else if (edit && e->matches(QKeySequence::Delete) && cursor.atBlockEnd() && GoesOn(cursor.block().next())) {
        cursor.movePosition(QTextCursor::NextCharacter);
        cursor.deleteChar();
    } else {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
    e->accept();
}

// An input method's text with a line end in it keeps the line end inside the block.
void EditorTextBox::inputMethodEvent(QInputMethodEvent* e) {
    QString commit = e->commitString();
    if (std::none_of(commit.cbegin(), commit.cend(), [](QChar c) { return IsLineEnd(c.unicode()); })) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    NormalizeLineEnds(commit);
    commit.replace(u'\n', QChar::LineSeparator);
    QInputMethodEvent inBlock(e->preeditString(), e->attributes());
    inBlock.setCommitString(commit, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&inBlock);
    e->setAccepted(inBlock.isAccepted());
}

// Pasted or dropped text goes in as the box keeps a document, as one step to undo.
void EditorTextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source->hasText()) return;
    QString text = source->text();
    NormalizeLineEnds(text);
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    InsertEditorText(cursor, text, true);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* EditorTextBox::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(SelectedText());
    return data;
}
