#include "platform/editor_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Row = EditorTextBox::RowChars;

// A line of `n` characters that tells its positions apart: "0123456789" repeated, a letter every ten.
QString Line(int n, char16_t mark = u'a') {
    QString line;
    for (int i = 0; i < n; ++i) line += QChar(i % 10 == 9 ? static_cast<char16_t>(mark + (i / 10) % 26) : u'0' + i % 10);
    return line;
}

QString ShortLines(int count) {
    QString text;
    for (int i = 0; i < count; ++i) text += QString("line %1\n").arg(i);
    return text;
}

struct Box {
    explicit Box(const QString& text) {
        box.resize(600, 400);
        box.ShowDocument(box.NewDocument(text));
    }
    // The cursor at `at` of the text (positions of the document: one more at each block start).
    void PutCursorAt(int at) {
        QTextCursor c = box.textCursor();
        c.setPosition(at);
        box.setTextCursor(c);
    }
    EditorTextBox box;
};

// Whatever the lines, the box gives back the text it was given, and keeps each block to about a
// row's length, however long a line or however many separators on one line.
TEST(EditorTextBox, HoldsAnyTextInBlocksOfAboutARow) {
    const QString high = QString(QChar(0xD83D)), low = QString(QChar(0xDE00));  // U+1F600
    struct Case {
        const char* what;
        QString text;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"one short line", "abc"},
        {"short lines ending in a line end", ShortLines(5000)},
        {"empty lines", QString(3 * Row, u'\n')},
        {"a line of three rows and a bit", Line(3 * Row + 5)},
        {"long lines between short ones", "a\n" + Line(2 * Row) + "\nb\n" + Line(Row + 1) + "\n" + Line(Row) + "\nc"},
        {"a character beyond the first plane across a row's end", Line(Row - 1) + high + low + Line(Row)},
        {"a line of one row after a nearly full block", Line(Row - 3) + "\n" + Line(Row + 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box b(c.text);
        EXPECT_TRUE(b.box.Text() == c.text) << b.box.Text().size() << " characters of " << c.text.size();
        const QTextDocument* doc = b.box.document();
        EXPECT_NE(qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout()), nullptr);
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            EXPECT_LE(block.length(), 2 * Row + 2) << "block " << block.blockNumber();
            const QString t = block.text();
            EXPECT_FALSE(!t.isEmpty() && t.front().isLowSurrogate()) << "block " << block.blockNumber();
        }
    }
    // The line separators of one line of a file are its line ends, and cost blocks like lines.
    QString separators(1000000, QChar::LineSeparator);
    NormalizeLineEnds(separators);
    Box b(separators);
    EXPECT_GT(b.box.document()->blockCount(), 1000000 / (2 * Row));
    EXPECT_EQ(b.box.Text().count(u'\n'), 1000000);
}

TEST(EditorTextBox, LineEndsOfEveryKindBecomeOne) {
    QString text = QString("a\r\nb\rc\nd") + QChar::LineSeparator + "e" + QChar::ParagraphSeparator + "f" + QChar(0xFDD0) +
                   "g" + QChar(0xFDD1) + "h\r\n\r\n";
    NormalizeLineEnds(text);
    EXPECT_EQ(text, "a\nb\nc\nd\ne\nf\ng\nh\n\n");
}

// Editing a long line where it goes on from one block to the next changes the text as it would
// change the line, and undo gives back the text as it was.
TEST(EditorTextBox, EditsAtARowBreakChangeTheLineAsTyped) {
    const QString line = Line(3 * Row);
    const QString text = "first\n" + line + "\nlast";
    const int lineStart = 6;  // of the text; the document has the same position there
    // Position in the document of character `i` of the long line, at a row's start: one break of
    // the document more for each row before it.
    const auto rowStart = [&](int row) { return lineStart + row * Row + row; };
    struct Case {
        const char* what;
        std::function<void(Box&)> edit;
        QString after;
    };
    const std::vector<Case> cases = {
        {"Return at a row's start starts a line there",
         [&](Box& b) {
             b.PutCursorAt(rowStart(1));
             QTest::keyClick(&b.box, Qt::Key_Return);
         },
         "first\n" + line.left(Row) + "\n" + line.mid(Row) + "\nlast"},
        {"Return inside a row that goes on a line",
         [&](Box& b) {
             b.PutCursorAt(rowStart(1) + 7);
             QTest::keyClick(&b.box, Qt::Key_Return);
         },
         "first\n" + line.left(Row + 7) + "\n" + line.mid(Row + 7) + "\nlast"},
        {"Shift+Return puts a line end in",
         [&](Box& b) {
             b.PutCursorAt(rowStart(2) + 1);
             QTest::keyClick(&b.box, Qt::Key_Return, Qt::ShiftModifier);
         },
         "first\n" + line.left(2 * Row + 1) + "\n" + line.mid(2 * Row + 1) + "\nlast"},
        {"Backspace at a row's start takes the character before it",
         [&](Box& b) {
             b.PutCursorAt(rowStart(1));
             QTest::keyClick(&b.box, Qt::Key_Backspace);
         },
         "first\n" + line.left(Row - 1) + line.mid(Row) + "\nlast"},
        {"Delete at a row's end takes the character after it",
         [&](Box& b) {
             b.PutCursorAt(rowStart(1) - 1);
             QTest::keyClick(&b.box, Qt::Key_Delete);
         },
         "first\n" + line.left(Row) + line.mid(Row + 1) + "\nlast"},
        {"Backspace at a line's start joins it to the line before",
         [&](Box& b) {
             b.PutCursorAt(lineStart);
             QTest::keyClick(&b.box, Qt::Key_Backspace);
         },
         "first" + line + "\nlast"},
        {"typing at a row's start",
         [&](Box& b) {
             b.PutCursorAt(rowStart(2));
             QTest::keyClicks(&b.box, "XY");
         },
         "first\n" + line.left(2 * Row) + "XY" + line.mid(2 * Row) + "\nlast"},
        {"a selection over row breaks and a line end, typed over",
         [&](Box& b) {
             QTextCursor c = b.box.textCursor();
             c.setPosition(rowStart(1) + 3);
             c.setPosition(rowStart(3) + 3, QTextCursor::KeepAnchor);  // into "last"
             b.box.setTextCursor(c);
             QTest::keyClicks(&b.box, "Z");
         },
         "first\n" + line.left(Row + 3) + "Z" + "t"},
        {"lines pasted into a row that goes on",
         [&](Box& b) {
             b.PutCursorAt(rowStart(1) + 2);
             QApplication::clipboard()->setText("p1\r\np2\n" + Line(Row + 3, u'A') + "\np4");
             b.box.paste();
         },
         "first\n" + line.left(Row + 2) + "p1\np2\n" + Line(Row + 3, u'A') + "\np4" + line.mid(Row + 2) + "\nlast"},
        {"an input method's text with a line end",
         [&](Box& b) {
             b.PutCursorAt(rowStart(1) + 1);
             QInputMethodEvent e;
             e.setCommitString("i\nj");
             QApplication::sendEvent(&b.box, &e);
         },
         "first\n" + line.left(Row + 1) + "i\nj" + line.mid(Row + 1) + "\nlast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box b(text);
        ASSERT_TRUE(b.box.Text() == text);
        c.edit(b);
        EXPECT_EQ(b.box.Text().toStdString(), c.after.toStdString());
        b.box.undo();
        EXPECT_TRUE(b.box.Text() == text) << b.box.Text().size() << " characters of " << text.size();
        b.box.redo();
        EXPECT_TRUE(b.box.Text() == c.after);
        // Every block stays bounded after the edit, so no keystroke lays out more than a few rows.
        for (QTextBlock block = b.box.document()->begin(); block.isValid(); block = block.next()) {
            EXPECT_LE(block.length(), 3 * Row + 16) << "block " << block.blockNumber();
        }
    }
}

// What is copied, cut or dragged out is the text, without a break where a line goes on.
TEST(EditorTextBox, CopiesTheSelectedText) {
    const QString line = Line(2 * Row + 10);
    Box b("x\n" + line + "\ny");
    QTextCursor c = b.box.textCursor();
    c.setPosition(2 + Row - 5);
    c.setPosition(2 + 2 * Row + 2 + 10 + 2, QTextCursor::KeepAnchor);  // over both row breaks, the line end and "y"
    b.box.setTextCursor(c);
    const QString selected = line.mid(Row - 5) + "\ny";
    EXPECT_TRUE(b.box.SelectedText() == selected) << b.box.SelectedText().toStdString();
    b.box.copy();
    EXPECT_TRUE(QApplication::clipboard()->text() == selected);
    b.box.cut();
    EXPECT_TRUE(QApplication::clipboard()->text() == selected);
    EXPECT_TRUE(b.box.Text() == "x\n" + line.left(Row - 5)) << b.box.Text().toStdString();
}

}  // namespace
