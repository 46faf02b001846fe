#include "platform/editor_text_box.h"
#include "tests/platform/editor_keys_against_plain_box.h"
#include "tests/support/ui_wait.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The length of the blocks a line longer than a row goes on in, and of the longest line shown as one
// row.
constexpr int Row = EditorTextBox::BlockChars;
constexpr int OneRow = EditorTextBox::RowChars;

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
        box.SetText(text);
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
            EXPECT_LE(block.length(), OneRow + Row + 2) << "block " << block.blockNumber();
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
    // A line longer than a row, so that it goes on over blocks.
    const QString line = Line(OneRow + Row);
    const QString text = "first\n" + line + "\nlast";
    const int lineStart = 6;  // of the text; the document has the same position there
    // Position in the document of character `i` of the long line, at a row's start: one break of
    // the document more for each row before it.
    const auto rowStart = [&](int row) { return lineStart + row * Row + row; };
    const int lastStart = lineStart + static_cast<int>(line.size()) + (static_cast<int>(line.size()) - 1) / Row + 1;  // of "last"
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
             c.setPosition(lastStart + 3, QTextCursor::KeepAnchor);  // into "last"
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
        EXPECT_EQ(editor_keys::BoundsBroken(*b.box.document()), "");
    }
}

// What is copied, cut or dragged out is the text, without a break where a line goes on.
TEST(EditorTextBox, CopiesTheSelectedText) {
    const QString line = Line(OneRow + 2 * Row + 10);
    Box b("x\n" + line + "\ny");
    QTextCursor c = b.box.textCursor();
    c.setPosition(2 + Row - 5);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);  // over every row break, the line end and "y"
    b.box.setTextCursor(c);
    const QString selected = line.mid(Row - 5) + "\ny";
    EXPECT_TRUE(b.box.SelectedText() == selected) << b.box.SelectedText().toStdString();
    b.box.copy();
    EXPECT_TRUE(QApplication::clipboard()->text() == selected);
    b.box.cut();
    EXPECT_TRUE(QApplication::clipboard()->text() == selected);
    EXPECT_TRUE(b.box.Text() == "x\n" + line.left(Row - 5)) << b.box.Text().toStdString();
}

// The cases where the way the box holds a text once showed through, each against the plain box
// holding the text one line per block: the same text, cursor and selection after the keys.
TEST(EditorTextBox, KeysAtBlockEdgesDoAsInThePlainBox) {
    using editor_keys::BoxPair;
    const QString longLine = Line(2 * OneRow + 40);
    const QString threeRows = Line(3 * OneRow);
    struct Case {
        const char* what;
        QString text;
        std::function<void(BoxPair&)> keys;
        bool undoesAsThePlainBox = true;
    };
    const std::vector<Case> cases = {
        // A selection removed from a block's start into a later block, by every key that removes one.
        {"Return, Shift+Down, Backspace from a row's start", Line(5000),
         [](BoxPair& p) { p.Place(1025); p.Key(Qt::Key_Return); p.Key(Qt::Key_Down, Qt::ShiftModifier); p.Key(Qt::Key_Backspace); }},
        {"Return at the start, then a cut from the second line into the first row's end", Line(2048) + "\n",
         [](BoxPair& p) { p.Place(0); p.Key(Qt::Key_Return); p.Select(1, 1026); p.Key(Qt::Key_X, Qt::ControlModifier); }},
        {"an input method's text over a selection from a row's start into the third line",
         Line(1025) + "\n" + Line(1023) + "\n" + Line(1023),
         [](BoxPair& p) { p.Select(1024, 1025 + 1 + 1023 + 1 + 500); p.InputMethod("k"); }},
        {"a line's start to inside its second row, typed over", "ab\n" + longLine,
         [](BoxPair& p) { p.Select(3, 3 + OneRow + 7); p.Type("T"); }},
        {"a second row's start into the next line, Delete", longLine + "\nnext line",
         [&](BoxPair& p) { p.Select(OneRow, static_cast<int>(longLine.size()) + 3); p.Key(Qt::Key_Delete); }},
        {"a second row's start into the next line, Shift+Delete", longLine + "\nnext line",
         [&](BoxPair& p) { p.Select(OneRow, static_cast<int>(longLine.size()) + 3); p.Key(Qt::Key_Delete, Qt::ShiftModifier); }},
        {"a second row's start into the next line, Return", longLine + "\nnext line",
         [&](BoxPair& p) { p.Select(OneRow, static_cast<int>(longLine.size()) + 3); p.Key(Qt::Key_Return); }},
        {"a second row's start into the next line, pasted over", longLine + "\nnext line",
         [&](BoxPair& p) { p.Select(OneRow, static_cast<int>(longLine.size()) + 3); p.Paste("p\nq"); }},
        {"a line's start into a third row, Shift+Insert", "x\n" + threeRows,
         [](BoxPair& p) { p.Select(2, 2 + 2 * OneRow + 1); QApplication::clipboard()->setText("s"); p.Key(Qt::Key_Insert, Qt::ShiftModifier); }},
        // Return then Backspace where a row starts.
        {"Return and Backspace at the end of the first row", Line(1025),
         [](BoxPair& p) { p.PlaceAtRowEnd(1024); p.Key(Qt::Key_Right); p.Key(Qt::Key_Return); p.Key(Qt::Key_Backspace); }},
        {"Return and Backspace at a row break", Line(OneRow + 1),
         [](BoxPair& p) { p.PlaceAtRowEnd(OneRow); p.Key(Qt::Key_Right); p.Key(Qt::Key_Return); p.Key(Qt::Key_Backspace); }},
        // Word deletes stop at a line end inside a block.
        {"Ctrl+Backspace on an empty last line", "one bleer\tz\n",
         [](BoxPair& p) { p.Place(12); p.Key(Qt::Key_Backspace, Qt::ControlModifier); }},
        {"Ctrl+Delete at the start of three empty lines", "\n\n\n",
         [](BoxPair& p) { p.Place(0); p.Key(Qt::Key_Delete, Qt::ControlModifier); }},
        {"Ctrl+Delete before a tab and a line end", " sk\t\nuro",
         [](BoxPair& p) { p.Place(1); p.Key(Qt::Key_Delete, Qt::ControlModifier); p.Key(Qt::Key_Delete, Qt::ControlModifier); }},
        {"Ctrl+Right and Ctrl+Left over line ends", "ab cd\n  ef\n\ngh",
         [](BoxPair& p) { p.Place(3); for (int i = 0; i < 4; ++i) p.Key(Qt::Key_Right, Qt::ControlModifier); p.Key(Qt::Key_Left, Qt::ControlModifier); }},
        // A row break is no stop and no character.
        {"Right over a row break", longLine,
         [](BoxPair& p) { p.Place(OneRow - 1); p.Key(Qt::Key_Right); p.Key(Qt::Key_Right); }},
        {"Left over a row break", longLine,
         [](BoxPair& p) { p.Place(OneRow + 1); p.Key(Qt::Key_Left); p.Key(Qt::Key_Left); }},
        {"Shift+Right over a row break, then Delete", longLine,
         [](BoxPair& p) { p.Place(OneRow); p.Key(Qt::Key_Right, Qt::ShiftModifier); p.Key(Qt::Key_Delete); }},
        {"Shift+Left over a row break, then typed over", longLine,
         [](BoxPair& p) { p.Place(OneRow + 1); p.Key(Qt::Key_Left, Qt::ShiftModifier); p.Key(Qt::Key_Left, Qt::ShiftModifier); p.Type("Y"); }},
        {"Ctrl+Delete at a row's end", longLine,
         [](BoxPair& p) { p.PlaceAtRowEnd(OneRow); p.Key(Qt::Key_Delete, Qt::ControlModifier); }},
        {"Shift+Right from a row's end, then typed over", longLine,
         [](BoxPair& p) { p.PlaceAtRowEnd(OneRow); p.Key(Qt::Key_Right, Qt::ShiftModifier); p.Type("R"); }},
        {"Delete at a row's end", longLine,
         [](BoxPair& p) { p.PlaceAtRowEnd(OneRow); p.Key(Qt::Key_Delete); }},
        {"Ctrl+Backspace at a row's start", longLine,
         [](BoxPair& p) { p.Place(OneRow); p.Key(Qt::Key_Backspace, Qt::ControlModifier); }},
        // (Undo takes the two back in one step, as the plain box does, but puts the cursor before
        // the character the Delete took, where the plain box puts it after: the break between them
        // keeps the box's two removals apart within the step.)
        {"Backspace and Delete at a row break", longLine,
         [](BoxPair& p) { p.Place(2 * OneRow); p.Key(Qt::Key_Backspace); p.Key(Qt::Key_Delete); }, false},
        {"an input method replacing four characters before the cursor across a break", longLine,
         [](BoxPair& p) { p.Place(OneRow + 2); p.InputMethod("Q", -4, 4); }},
        // A key typed after a paste is undone with it, as in the plain box.
        {"lines pasted at the text's end, then a key typed", "abc\nwwww",
         [](BoxPair& p) { p.Place(8); p.Paste("x;,-\nay\t_\n;;"); p.Type(u"\U0001F600"_qs); }},
        // Home and End go to the line's ends.
        {"Ctrl+Home, End and typing in a line of 3,000", Line(3000) + "\nnext",
         [](BoxPair& p) { p.Key(Qt::Key_Home, Qt::ControlModifier); p.Key(Qt::Key_End); p.Type("X"); }},
        {"Shift+Home and Delete in a line of 3,000", Line(3000),
         [](BoxPair& p) { p.Place(2500); p.Key(Qt::Key_Home, Qt::ShiftModifier); p.Key(Qt::Key_Delete); }},
        {"Home and End in a line of several rows", "a\n" + longLine + "\nb",
         [](BoxPair& p) { p.Place(2 + OneRow + 50); p.Key(Qt::Key_End); p.Type("E"); p.Key(Qt::Key_Home); p.Type("H"); }},
        {"Shift+End from inside the first row of several", longLine,
         [](BoxPair& p) { p.Place(10); p.Key(Qt::Key_End, Qt::ShiftModifier); p.Key(Qt::Key_X, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxPair p(c.text);
        c.keys(p);
        EXPECT_EQ(p.Differs(), "");
        EXPECT_EQ(editor_keys::BoundsBroken(*p.box.document()), "");
        if (!c.undoesAsThePlainBox) continue;
        p.Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(p.Differs(), "") << "after undo";
    }
}

// A case done on the box and the plain box, both shown: a text and what the user does in it.
struct ShownCase {
    const char* what;
    QString text;
    std::function<void(editor_keys::BoxPair&)> actions;
};

// Each case on a fresh pair of boxes, then `check` on the pair.
void ForEachShownCase(const std::vector<ShownCase>& cases, const std::function<void(editor_keys::BoxPair&)>& check) {
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.what);
        editor_keys::BoxPair p(c.text);
        p.Show();
        c.actions(p);
        check(p);
    }
}

// An input method's preedit is shown, not yet text; after its commit nothing of it is left in the
// box's layout, and the keys after it move and type as in the plain box (a preedit left behind put
// the cursor beyond the document's end, and the next key crashed the program).
TEST(EditorTextBox, InputMethodsDoAsInThePlainBox) {
    using editor_keys::BoxPair;
    const std::vector<ShownCase> cases = {
        {"a preedit and its commit at the end, then keys and typing", "abcdefgh\nxy",
         [](BoxPair& p) {
             p.Key(Qt::Key_End, Qt::ControlModifier);
             p.Preedit("pq");
             p.InputMethod("pq");
             p.Key(Qt::Key_Home, Qt::ControlModifier);
             p.Key(Qt::Key_End);
             p.Key(Qt::Key_Down);
             p.Type("k");
         }},
        {"a preedit and its commit in a line, then typing", "abcdef",
         [](BoxPair& p) { p.Place(3); p.Preedit("p"); p.Preedit("pq"); p.InputMethod("pq"); p.Type("k"); p.Type("x"); }},
        {"a commit before a character beyond the first plane, Right and Delete", u"j\U0001F600kd"_qs,
         [](BoxPair& p) { p.Place(0); p.Preedit("pq"); p.InputMethod("pq"); p.Key(Qt::Key_Right); p.Key(Qt::Key_Delete); }},
        {"a preedit over a selection from a block's start, then its commit",
         QString(1024, u'a') + "\n" + QString(20000, u'b'),
         [](BoxPair& p) { p.Select(3000, 1025); p.Preedit("pq"); p.InputMethod("pq"); }},
        {"a preedit over a selection, given up", "one\ntwo\nthree",
         [](BoxPair& p) { p.Select(2, 9); p.Preedit("pq"); p.InputMethod(""); p.Type("z"); }},
        {"a commit of 40,000 characters over a selection, then keys", "one\ntwo",
         [](BoxPair& p) {
             p.Select(1, 5);
             p.Preedit("k");
             p.InputMethod(QString(40000, u'k'));
             p.Key(Qt::Key_Home);
             p.Type("h");
             p.Key(Qt::Key_Backspace);
         }},
    };
    ForEachShownCase(cases, [](BoxPair& p) {
        EXPECT_EQ(p.Differs(), "");
        EXPECT_FALSE(p.PreeditLeft());
        EXPECT_EQ(editor_keys::BoundsBroken(*p.box.document()), "");
        p.Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(p.Differs(), "") << "after undo";
    });
}

// The mouse selects as in the plain box: a double click the word under the pointer or nothing where
// none is, a triple click (or a click soon after a double click at its place) the line with its line
// end, however the box holds the line; what is typed then replaces just that.
TEST(EditorTextBox, MouseSelectsAsInThePlainBox) {
    using editor_keys::BoxPair;
    using Mouse = BoxPair::Mouse;
    const QString longLine = Line(20000);
    struct Case {
        const char* what;
        QString text;
        int at;  // the character clicked, of the text
        std::function<void(BoxPair&, QPoint)> clicks;
    };
    const std::vector<Case> cases = {
        {"a triple click on a line among short lines", "alpha beta\ngamma delta\nepsilon", 13,
         [](BoxPair& p, QPoint at) { p.MouseAt(Mouse::DoubleClick, at); p.MouseAt(Mouse::Click, at); }},
        {"a click soon after a double click", "alpha beta\ngamma delta\nepsilon", 13,
         [](BoxPair& p, QPoint at) { p.MouseAt(Mouse::DoubleClick, at); p.MouseAt(Mouse::Click, at + QPoint(1, 0)); }},
        {"a triple click on a line longer than a row", "x\n" + longLine + "\ny", 10,
         [](BoxPair& p, QPoint at) { p.MouseAt(Mouse::DoubleClick, at); p.MouseAt(Mouse::Click, at); }},
        {"a double click on an empty line", "abc\n\ndef", 4,
         [](BoxPair& p, QPoint at) { p.MouseAt(Mouse::DoubleClick, at); }},
        {"a double click just past a trailing blank", "abc def ", 8,
         [](BoxPair& p, QPoint at) { p.MouseAt(Mouse::DoubleClick, at + QPoint(3, 0)); }},
        {"a double click on a word", "abc def\nghi", 5,
         [](BoxPair& p, QPoint at) { p.MouseAt(Mouse::DoubleClick, at); }},
        {"a click, then a Shift+click on another line", "abc def\nghi jkl\nmno", 2,
         [](BoxPair& p, QPoint at) { p.MouseAt(Mouse::Click, at); p.MouseAt(Mouse::Click, at + QPoint(20, 36), Qt::ShiftModifier); }},
        {"a drag over a line end", "abc def\nghi jkl\nmno", 5,
         [](BoxPair& p, QPoint at) { p.MouseAt(Mouse::Press, at); p.MouseAt(Mouse::Move, at + QPoint(10, 18)); p.MouseAt(Mouse::Release, at + QPoint(10, 18)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxPair p(c.text);
        p.Show();
        const std::optional<QPoint> at = p.PointOf(c.at);
        ASSERT_TRUE(at.has_value());
        c.clicks(p, *at);
        EXPECT_EQ(p.Differs(), "");
        p.Type("X");
        EXPECT_EQ(p.Differs(), "") << "typed over";
    }
}

// Where a line goes on over rows, a double click selects the word as the plain box selects it in
// the line, across a row break.
TEST(EditorTextBox, DoubleClickSelectsAWordAcrossARowBreak) {
    QString line;
    while (line.size() < 20000) line += "runway 04 left ";
    const QString text = "x\n" + line;
    editor_keys::BoxPair p(text);
    p.Show();
    // (Each on another row, far from the last: no click counts as a third.)
    for (const int u : {2 + Row - 3, 2 + 2 * Row + 2, 2 + 4 * Row, 2 + 7 * Row + 1}) {
        SCOPED_TRACE(u);
        QTextCursor at(p.box.document());
        at.setPosition(editor_keys::DocumentPosition(*p.box.document(), u));
        p.box.setTextCursor(at);
        const QPoint point = p.box.cursorRect(at).center() + QPoint(2, 0);
        const int clicked = editor_keys::TextPosition(*p.box.document(), p.box.cursorForPosition(point).position());
        QTest::mouseDClick(p.box.viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTextCursor word(p.reference.document());
        word.setPosition(clicked);
        word.select(QTextCursor::WordUnderCursor);
        const QTextCursor selected = p.box.textCursor();
        EXPECT_EQ(editor_keys::TextPosition(*p.box.document(), selected.selectionStart()), word.selectionStart());
        EXPECT_EQ(editor_keys::TextPosition(*p.box.document(), selected.selectionEnd()), word.selectionEnd());
    }
}

// Every line stands where the plain box puts it (one line pitch), and the page and line keys land
// where they land there, the column kept beside tabs and short lines.
TEST(EditorTextBox, LinesStandAndMoveAsInThePlainBox) {
    using editor_keys::BoxPair;
    QString hundred;
    for (int i = 0; i < 100; ++i) hundred += QString("line %1 of the text\n").arg(i);
    const std::vector<ShownCase> cases = {
        {"the lines of a text as opened", hundred, [](BoxPair&) {}},
        {"PageDown four times from the top", hundred,
         [](BoxPair& p) { for (int i = 0; i < 4; ++i) p.Key(Qt::Key_PageDown); }},
        {"PageDown, then PageUp twice", hundred,
         [](BoxPair& p) { p.Place(500); p.Key(Qt::Key_PageDown); p.Key(Qt::Key_PageUp); p.Key(Qt::Key_PageUp); }},
        {"one PageDown in 24 lines", ShortLines(24), [](BoxPair& p) { p.Key(Qt::Key_PageDown); }},
        {"Shift+PageDown", hundred, [](BoxPair& p) { p.Place(3); p.Key(Qt::Key_PageDown, Qt::ShiftModifier); }},
        {"Down beside a tab and a short line", "a\tb\nj \n d", [](BoxPair& p) { p.Key(Qt::Key_Right); p.Key(Qt::Key_Down); p.Key(Qt::Key_Down); }},
        {"Up and Down over lines of a row and of a few characters", Line(OneRow) + "\nab\n" + Line(OneRow - 1),
         [](BoxPair& p) { p.Place(9000); p.Key(Qt::Key_Down); p.Key(Qt::Key_Down); p.Key(Qt::Key_Up); p.Key(Qt::Key_Up); }},
    };
    ForEachShownCase(cases, [](BoxPair& p) {
        EXPECT_EQ(p.Differs(), "");
        EXPECT_EQ(p.PlacedApart(), "");
    });
}

// The blocks stay as bounded after any edit as after an open, and a line edited down to a row's
// length or less is one row again: a key costs what it costs in the same text opened afresh.
TEST(EditorTextBox, BlocksStayBoundedWhateverTheEdits) {
    using editor_keys::BoxPair;
    struct Case {
        const char* what;
        QString text;
        std::function<void(BoxPair&)> edits;
    };
    const std::vector<Case> cases = {
        {"six pastes of a line of a row into another", "start " + Line(OneRow) + "\nend",
         [](BoxPair& p) {
             p.Place(100);
             for (int i = 0; i < 6; ++i) p.Paste(Line(OneRow, u'A'));
         }},
        {"Home and Backspace joining lines of 11,609 and 15,231", Line(11609) + "\n" + Line(15231, u'K'),
         [](BoxPair& p) { p.Place(11609 + 1 + 40); p.Key(Qt::Key_Home); p.Key(Qt::Key_Backspace); }},
        {"Delete joining two lines of 16,000", Line(16000) + "\n" + Line(16000, u'J'),
         [](BoxPair& p) { p.Place(16000); p.Key(Qt::Key_Delete); p.Type("x"); }},
        {"a short line and a line of a row, as opened", "ab\n" + Line(OneRow) + "\ncd", [](BoxPair&) {}},
        {"typing at the end of a line of a row", Line(OneRow) + "\nb",
         [](BoxPair& p) { p.Key(Qt::Key_End); p.Type("x"); p.Type("y"); }},
        {"a line of 20,000 with its first 5,000 deleted", Line(20000) + "\nnext",
         [](BoxPair& p) { p.Select(0, 5000); p.Key(Qt::Key_Delete); p.Key(Qt::Key_End); p.Key(Qt::Key_Up); }},
        {"a line of 20,000 shortened by Backspace to a row", Line(OneRow + 3),
         [](BoxPair& p) { p.Key(Qt::Key_End, Qt::ControlModifier); for (int i = 0; i < 3; ++i) p.Key(Qt::Key_Backspace); }},
        {"most of a long line's rows deleted from its middle", "a\n" + Line(5 * OneRow) + "\nb",
         [](BoxPair& p) { p.Select(3 + 1000, 3 + 4 * OneRow); p.Key(Qt::Key_Backspace); p.Key(Qt::Key_Home); p.Type("h"); }},
        {"an input method's commit at a row's end", Line(OneRow),
         [](BoxPair& p) { p.Key(Qt::Key_End); p.Preedit("q"); p.InputMethod("qrs"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxPair p(c.text);
        p.Show();
        c.edits(p);
        EXPECT_EQ(p.Differs(), "");
        EXPECT_EQ(editor_keys::BoundsBroken(*p.box.document()), "");
        EXPECT_LE(editor_keys::LongestBlock(*p.box.document()), OneRow + 2 * Row);
        // Where the edit leaves no line longer than a row, the box shows what the plain box shows.
        if (!editor_keys::HasLineLongerThanARow(p.box.Text())) {
            EXPECT_EQ(p.PlacedApart(), "");
            EXPECT_EQ(p.box.cursorRect().topLeft(), p.reference.cursorRect().topLeft());
        }
        p.Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(p.Differs(), "") << "after undo";
        EXPECT_EQ(editor_keys::BoundsBroken(*p.box.document()), "") << "after undo";
    }
}

// The horizontal scroll keeps the cursor and the line's end in reach after an edit and its undo, as
// the plain box keeps them.
TEST(EditorTextBox, ScrollsAcrossAsThePlainBox) {
    using editor_keys::BoxPair;
    const std::vector<ShownCase> cases = {
        {"typing at the end of a line of 3,000, undo, End", Line(3000) + "\nnext",
         [](BoxPair& p) { p.Key(Qt::Key_End); p.Type("x"); p.Key(Qt::Key_Z, Qt::ControlModifier); p.Key(Qt::Key_Home); p.Key(Qt::Key_End); }},
        {"Backspace at the end of a line of 10,000, undo, End", "a\n" + Line(10000),
         [](BoxPair& p) { p.Key(Qt::Key_End, Qt::ControlModifier); p.Key(Qt::Key_Backspace); p.Key(Qt::Key_Z, Qt::ControlModifier); p.Key(Qt::Key_Home); p.Key(Qt::Key_End); }},
        {"typing at the end of a line of 3,000 among short lines, undo, End", ShortLines(30) + Line(3000) + "\n" + ShortLines(30),
         [](BoxPair& p) { p.Place(30 * 8 + 3000); p.Type("x"); p.Key(Qt::Key_Z, Qt::ControlModifier); p.Key(Qt::Key_End); }},
        {"typing at the end of a line of 3,000 after a short one, undo, End", "ab\n" + Line(3000),
         [](BoxPair& p) { p.Key(Qt::Key_End, Qt::ControlModifier); p.Type("x"); p.Key(Qt::Key_Z, Qt::ControlModifier); p.Key(Qt::Key_End); }},
        {"typing in the middle of a line of 5,000, undo, Home, End", "ab\n" + Line(5000) + "\ncd",
         [](BoxPair& p) { p.Place(2000); p.Type("x"); p.Type("y"); p.Key(Qt::Key_Z, Qt::ControlModifier); p.Key(Qt::Key_Home); p.Key(Qt::Key_End); }},
        {"typing at the end of a line of 1,000 among short lines, undo, End", ShortLines(5) + Line(1000) + "\n" + ShortLines(5),
         [](BoxPair& p) { p.Place(5 * 7 + 1000); p.Type("x"); p.Key(Qt::Key_Z, Qt::ControlModifier); p.Key(Qt::Key_Home); p.Key(Qt::Key_End); }},
        {"Backspace at the end of a line of 1,000 among short lines, undo, End", "ab\n" + Line(1000) + "\ncd\nef",
         [](BoxPair& p) { p.Place(3 + 1000); p.Key(Qt::Key_Backspace); p.Key(Qt::Key_Z, Qt::ControlModifier); p.Key(Qt::Key_Home); p.Key(Qt::Key_End); }},
        {"a line of 1,000 among short lines, End after Down", "ab\n" + Line(1000) + "\ncd\n" + Line(900),
         [](BoxPair& p) { p.Place(0); p.Key(Qt::Key_Down); p.Key(Qt::Key_End); p.Type("y"); p.Key(Qt::Key_Down); p.Key(Qt::Key_Down); p.Key(Qt::Key_End); }},
        {"a paste at the end of a line of a row", Line(OneRow - 10),
         [](BoxPair& p) { p.Key(Qt::Key_End); p.Paste("0123456789"); p.Key(Qt::Key_Home); p.Key(Qt::Key_End); }},
    };
    ForEachShownCase(cases, [](BoxPair& p) {
        EXPECT_EQ(p.Differs(), "");
        EXPECT_EQ(p.ScrolledApart(), "");
    });
}

// After the box's own edits (word deletes, a selection deleted, text over a line going on in rows,
// a drop) the page keys, the undo steps, the preedit and the view are the plain box's: the same
// text, cursor and lines shown, Ctrl+Z taking both back step for step (typed keys in one step where
// the plain box merges them), the preedit drawn where the plain box draws it, and the cursor shown
// where it is shown there.
TEST(EditorTextBox, AfterTheBoxsOwnEditsAllIsAsInThePlainBox) {
    using editor_keys::BoxPair;
    using Mouse = BoxPair::Mouse;
    QString numbered;
    for (int i = 0; i < 100; ++i) numbered += QString("line %1\n").arg(i, 2, 10, QChar(u'0'));
    QString wide;
    for (int i = 0; i < 40; ++i) wide += Line(i % 3 == 0 ? 14800 : 30 + 97 * i) + "\n";
    // A line the input method takes over a row: "long " and a word of 1,040 letters at its start,
    // which goes on over the row break at 1,024.
    const auto longWordAtTheStart = [](BoxPair& p) {
        p.Place(0);
        p.InputMethod("long " + QString(1040, u'w'));
    };
    const std::vector<ShownCase> cases = {
        {"PageDown twice, Ctrl+Backspace, PageDown", numbered,
         [](BoxPair& p) { p.Key(Qt::Key_PageDown); p.Key(Qt::Key_PageDown); p.Key(Qt::Key_Backspace, Qt::ControlModifier); p.Key(Qt::Key_PageDown); }},
        {"PageDown three times, Ctrl+Backspace, PageUp in long lines", wide,
         [](BoxPair& p) {
             for (int i = 0; i < 3; ++i) p.Key(Qt::Key_PageDown);
             p.Key(Qt::Key_Backspace, Qt::ControlModifier);
             p.Key(Qt::Key_PageUp);
         }},
        {"a selection made by Shift+PageUp deleted, Shift+PageDown, Shift+PageUp", numbered,
         [](BoxPair& p) {
             for (int i = 0; i < 3; ++i) p.Key(Qt::Key_PageDown);
             p.Key(Qt::Key_Down);
             p.Key(Qt::Key_PageUp, Qt::ShiftModifier);
             p.Key(Qt::Key_Delete);
             p.Key(Qt::Key_PageDown, Qt::ShiftModifier);
             p.Key(Qt::Key_PageUp, Qt::ShiftModifier);
             p.Key(Qt::Key_PageUp, Qt::ShiftModifier);
         }},
        {"a triple click on a word going on over a row break", Line(OneRow - 1),
         [&](BoxPair& p) {
             longWordAtTheStart(p);
             // Both scrolled to the end of the first row, where both show the word's letters.
             p.Key(Qt::Key_Home);
             QTextCursor rowEnd(p.reference.document());
             rowEnd.setPosition(Row - 30);
             const int x = p.reference.cursorRect(rowEnd).left() + p.reference.horizontalScrollBar()->value() - 500;
             for (QPlainTextEdit* w : {static_cast<QPlainTextEdit*>(&p.box), &p.reference}) w->horizontalScrollBar()->setValue(x);
             const std::optional<QPoint> at = p.PointOf(Row - 30);
             if (!at) return ADD_FAILURE() << "no point where both show the word";
             p.MouseAt(Mouse::DoubleClick, *at);
             p.MouseAt(Mouse::Click, *at);
         }},
        {"a preedit, a click elsewhere, a commit replacing a character", "abcdef\nghijkl",
         [](BoxPair& p) {
             p.Place(2);
             p.Preedit("pq");
             const std::optional<QPoint> at = p.PointOf(11);
             if (!at) return ADD_FAILURE() << "no point where both show the second line";
             p.MouseAt(Mouse::Click, *at);
             p.InputMethod("x", -1, 1);
         }},
        {"a preedit, Return, a commit replacing a character", "abcdef\nghijkl",
         [](BoxPair& p) {
             p.Place(2);
             p.Preedit("pq");
             p.Key(Qt::Key_Return);
             p.InputMethod("x", -1, 1);
         }},
        {"nine keys typed at the start of a line of 16,383", Line(OneRow - 1),
         [](BoxPair& p) { p.Place(0); for (const char* k : {"x", "y", "z", "a", "b", "x", "z", "a", "b"}) p.Type(k); }},
        {"six keys typed at the end of a line of 16,382", Line(OneRow - 2) + "\nnext",
         [](BoxPair& p) { p.Place(OneRow - 2); for (const char* k : {"a", "b", "c", "d", "e", "f"}) p.Type(k); }},
        {"six Backspaces at the end of a line of 16,387", Line(OneRow + 3) + "\nnext",
         [](BoxPair& p) { p.Place(OneRow + 3); for (int i = 0; i < 6; ++i) p.Key(Qt::Key_Backspace); }},
        {"six Deletes at the start of a line of 16,387", "ab\n" + Line(OneRow + 3),
         [](BoxPair& p) { p.Place(3); for (int i = 0; i < 6; ++i) p.Key(Qt::Key_Delete); }},
        {"a Backspace run across a row break", Line(20000),
         [](BoxPair& p) { p.Place(Row + 3); for (int i = 0; i < 6; ++i) p.Key(Qt::Key_Backspace); }},
        {"a key typed, then Backspace over it and the character before", "abc def",
         [](BoxPair& p) { p.Place(3); p.Type("x"); p.Key(Qt::Key_Backspace); p.Key(Qt::Key_Backspace); }},
        {"keys typed, the cursor away and back, more keys", "abc def",
         [](BoxPair& p) { p.Place(3); p.Type("x"); p.Key(Qt::Key_Left); p.Key(Qt::Key_Right); p.Type("y"); p.Place(6); p.Type("z"); }},
        {"a paste into a line shown in rows, then keys typed", Line(20000),
         [](BoxPair& p) { p.Place(100); p.Paste(QString(1100, u'p')); p.Type("k"); p.Type("l"); }},
        {"an input method's commit into a line shown in rows, then keys typed", Line(20000),
         [](BoxPair& p) { p.Place(100); p.InputMethod(QString(1100, u'i')); p.Type("k"); p.Type("l"); }},
        {"a drop into a line shown in rows, then keys typed", Line(20000),
         [](BoxPair& p) {
             if (!p.Drop(QString(1100, u'd'), 50)) return ADD_FAILURE() << "no point to drop on";
             p.Type("k");
             p.Type("l");
         }},
        {"a paste, then keys typed", "abc\ndef",
         [](BoxPair& p) { p.Place(5); p.Paste("pasted\ntext"); p.Type("k"); p.Type("l"); }},
        {"an input method's commit, then keys typed", "abc\ndef",
         [](BoxPair& p) { p.Place(5); p.InputMethod("ij"); p.Type("k"); p.Type("l"); }},
        {"a drop, then keys typed", "abc\ndef ghi",
         [](BoxPair& p) {
             if (!p.Drop("dropped", 6)) return ADD_FAILURE() << "no point to drop on";
             p.Type("k");
             p.Type("l");
         }},
        {"scrolled sideways, Backspace at the text's start", Line(5000) + "\nnext",
         [](BoxPair& p) {
             p.Place(0);
             for (QPlainTextEdit* w : {static_cast<QPlainTextEdit*>(&p.box), &p.reference}) w->horizontalScrollBar()->setValue(33347);
             p.Key(Qt::Key_Backspace);
         }},
        {"scrolled sideways, Ctrl+Backspace at the text's start", Line(5000) + "\nnext",
         [](BoxPair& p) {
             p.Place(0);
             for (QPlainTextEdit* w : {static_cast<QPlainTextEdit*>(&p.box), &p.reference}) w->horizontalScrollBar()->setValue(33347);
             p.Key(Qt::Key_Backspace, Qt::ControlModifier);
         }},
        {"scrolled sideways, Ctrl+Z with nothing to undo", Line(5000) + "\nnext",
         [](BoxPair& p) {
             p.Place(0);
             for (QPlainTextEdit* w : {static_cast<QPlainTextEdit*>(&p.box), &p.reference}) w->horizontalScrollBar()->setValue(33347);
             p.Key(Qt::Key_Z, Qt::ControlModifier);
         }},
        {"scrolled sideways, Ctrl+Shift+Z with nothing to redo", Line(5000) + "\nnext",
         [](BoxPair& p) {
             p.Place(0);
             for (QPlainTextEdit* w : {static_cast<QPlainTextEdit*>(&p.box), &p.reference}) w->horizontalScrollBar()->setValue(33347);
             p.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"a line end dropped into a line of 1,023, then a selection to its end", Line(Row - 1),
         [](BoxPair& p) {
             if (!p.Drop("\r\n", 52)) return ADD_FAILURE() << "no point to drop on";
             p.Select(115, Row);
         }},
    };
    ForEachShownCase(cases, [](BoxPair& p) {
        EXPECT_EQ(p.Differs(), "");
        EXPECT_EQ(p.PreeditsApart(), "");
        const bool rows = editor_keys::HasLineLongerThanARow(p.reference.toPlainText());
        if (!rows) {
            EXPECT_EQ(p.PlacedApart(), "");
        }
        EXPECT_EQ(p.ViewApart(!rows), "");
        EXPECT_EQ(p.UndoneApart(), "");
    });
}

// Dropped text goes in where it lands, laid out as a paste is, in one step to undo.
TEST(EditorTextBox, DroppedTextGoesInWhereItLands) {
    struct DropBox : EditorTextBox {
        using EditorTextBox::dropEvent;
    } box;
    box.resize(600, 400);
    const QString text = "ab\ncd\n" + Line(OneRow + 5);
    box.SetText(text);
    box.show();
    ASSERT_TRUE(WaitForWindowExposed(&box));
    QTextCursor at = box.textCursor();
    at.setPosition(4);  // between "c" and "d"
    const QPoint where = box.cursorRect(at).center() + QPoint(1, 0);
    QMimeData data;
    data.setText("D\r\nE");
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    box.dropEvent(&drop);
    EXPECT_TRUE(box.Text() == "ab\ncD\nEd\n" + Line(OneRow + 5)) << box.Text().left(20).toStdString();
    box.undo();
    EXPECT_TRUE(box.Text() == text);
}

// A line up to a row's length is one block, shown as one row; a longer one goes on in blocks of the
// usual size, and an input method's text goes in as a paste does, in blocks of that size.
TEST(EditorTextBox, KeepsBlocksBoundedWhateverPutsTheTextIn) {
    Box lines(Line(OneRow) + "\n" + Line(OneRow + 1));
    const QTextBlock first = lines.box.document()->firstBlock();
    EXPECT_EQ(first.length(), OneRow + 1);
    EXPECT_EQ(first.next().length(), EditorTextBox::BlockChars + 1);
    EXPECT_TRUE(first.next().next().blockFormat().boolProperty(EditorTextBox::GoesOnWithTheLine));

    QString large;
    while (large.size() < 400000) large += "short line of the text\n";
    Box box("before\nafter");
    box.PutCursorAt(7);
    QInputMethodEvent e;
    e.setCommitString(large);
    QApplication::sendEvent(&box.box, &e);
    EXPECT_TRUE(box.box.Text() == "before\n" + large + "after");
    int longest = 0;
    for (QTextBlock b = box.box.document()->begin(); b.isValid(); b = b.next()) longest = std::max(longest, b.length());
    EXPECT_LE(longest, EditorTextBox::BlockChars + 64);
    EXPECT_GT(box.box.document()->blockCount(), 300);
}

// A paste of many lines goes in a step of lines at a time, the program answering between them
// (a timer ticks), and is still one step to undo and redo, as in the plain box: at a place, over a
// selection, and over one from a line's start into a line shown in rows.
TEST(EditorTextBox, ALargePasteGoesInStepsAndIsOneStepToUndo) {
    using editor_keys::BoxPair;
    struct Case {
        const char* what;
        QString text;
        int anchor, position;
    };
    const QString rows = "ab\n" + Line(OneRow + 3000) + "\ncd";
    const Case cases[] = {
        {"at a place in a line", "ab\ncd", 1, 1},
        {"over a selection", "ab\ncd\nef", 1, 5},
        {"from a line's start into a line shown in rows", rows, 3, 3 + OneRow + 10},
    };
    const QString pasted = ShortLines(EditorTextBox::FillLines * 3 / 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxPair p(c.text);
        p.Select(c.anchor, c.position);
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(0);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&p.box, Qt::Key_V, Qt::ControlModifier);
        tick.stop();
        QTest::keyClick(&p.reference, Qt::Key_V, Qt::ControlModifier);
        EXPECT_GT(ticks, 0) << "no events between the paste's steps";
        EXPECT_EQ(p.Differs(), "");
        p.Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(p.Differs(), "");
        EXPECT_TRUE(p.box.Text() == c.text);
        p.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(p.Differs(), "");
    }
}

// The scroll bar's range counts every line, laid out or not: its end shows the text's end and its
// middle about the middle.
TEST(EditorTextBox, ScrollBarSpansEveryLine) {
    const int count = 300000;
    EditorTextBox box;
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.resize(600, 400);
    box.SetText(ShortLines(count));
    box.show();
    ASSERT_TRUE(WaitForWindowExposed(&box));
    QScrollBar* bar = box.verticalScrollBar();
    ASSERT_TRUE(WaitFor([bar] { return bar->maximum() > 0; }));
    // The line at the top of the box, by the text before it.
    const auto topLine = [&box] {
        const int at = box.cursorForPosition(QPoint(1, 1)).position();
        return static_cast<int>(EditorTextOf(*box.document(), 0, at).count(u'\n'));
    };
    bar->setValue(bar->maximum());
    EXPECT_GE(topLine() + bar->pageStep(), count - 2) << "top line " << topLine() << ", a page of " << bar->pageStep();
    bar->setValue(bar->maximum() / 2);
    EXPECT_NEAR(topLine(), count / 2, count / 50) << box.document()->lineCount() << " lines, bar to " << bar->maximum();
    bar->setValue(0);
    EXPECT_EQ(topLine(), 0);
}

}  // namespace

namespace {

// The editor's box in a window of its own on the desktop, in the editor's font.
struct DesktopBox {
    explicit DesktopBox(const QString& text) {
        QFont f;
        f.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
        f.setStyleHint(QFont::Monospace);
        f.setPointSizeF(9.75);
        box.setFont(f);
        box.setLineWrapMode(QPlainTextEdit::NoWrap);
        box.resize(640, 240);
        box.SetText(text);
        box.show();
        box.activateWindow();
    }
    void Shot(const QString& name) {
        const QString folder = qEnvironmentVariable("Q763_WINDOW_SHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        box.grab().save(folder + "/" + name);
    }
    EditorTextBox box;
};

}  // namespace

// On the desktop, as a user meets them: a triple click selects the line clicked, and an input
// method's composed text, once committed, is the text's and nothing of the preedit stays on the
// screen; the keys after it type where the cursor is. With Q763_WINDOW_SHOTS set, the box is saved
// there as a picture after each.
TEST(OnTheDesktop, TheEditorBoxSelectsALineAndTakesComposedText) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (on_x_server.sh)";
    {
        DesktopBox d("alpha beta\ngamma delta\nepsilon\n" + Line(20000) + "\nlast line");
        ASSERT_TRUE(WaitForWindowExposed(&d.box));
        QTextCursor at(d.box.document());
        at.setPosition(13);  // in "gamma"
        const QPoint p = d.box.cursorRect(at).center() + QPoint(2, 0);
        QTest::mouseDClick(d.box.viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseClick(d.box.viewport(), Qt::LeftButton, Qt::NoModifier, p);
        DeliverQueuedEvents();
        EXPECT_EQ(d.box.textCursor().selectionStart(), 11);
        EXPECT_EQ(d.box.textCursor().selectionEnd(), 23);
        d.Shot("editor-triple-click.png");
    }
    {
        DesktopBox d("abcdefgh\nxy");
        ASSERT_TRUE(WaitForWindowExposed(&d.box));
        QTest::keyClick(&d.box, Qt::Key_End, Qt::ControlModifier);
        QInputMethodEvent preedit("pq", {});
        QApplication::sendEvent(&d.box, &preedit);
        DeliverQueuedEvents();
        d.Shot("editor-preedit.png");
        QInputMethodEvent commit;
        commit.setCommitString("pq");
        QApplication::sendEvent(&d.box, &commit);
        QTest::keyClick(&d.box, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&d.box, Qt::Key_End);
        QTest::keyClick(&d.box, Qt::Key_Down);
        QTest::keyClicks(&d.box, "k");
        DeliverQueuedEvents();
        EXPECT_TRUE(d.box.Text() == "abcdefgh\nxypqk") << d.box.Text().toStdString();
        EXPECT_TRUE(d.box.document()->lastBlock().layout()->preeditAreaText().isEmpty());
        d.Shot("editor-input-method.png");
    }
}
