// The output editor's line cap as the user meets it: one count of lines for Open, Save and every
// edit, and the editor's own Paste.
#include "output/form_file_save.h"

#include "output/editor_fixture.h"

#include "platform/editor_text_box.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "support/progress_at_once.h"
#include "support/test_paths.h"
#include "support/ui_wait.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr qsizetype Cap = qsizetype{1} << 20;

using editor_test::EditorFixture;
using editor_test::ReadFile;
using editor_test::WriteFile;

std::string Repeated(const std::string& piece, qsizetype times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (qsizetype i = 0; i < times; ++i) out += piece;
    return out;
}

// Lines are counted as the user counts a file's: a final line end starts no line. A file of as many
// lines as the editor keeps opens, with or without a final line end, and a line more is refused.
// What Save writes (the box's text and a line end) opens again; where the blanks that Open adds after
// a final line end make the document a line longer than Save takes, Save's message says which line
// to remove. (The editor fills its box with such a file in seconds: twice only.)
TEST(OutputEditorLines, OneCountOfLinesServesOpenAndSave) {
    EditorFixture f("editor-lines-count");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    struct Refused {
        const char* what;
        std::string bytes;
    };
    const Refused refused[] = {
        {"a line more than the cap, ending in CR LF", Repeated("0\r\n", Cap + 1)},
        {"a line more, the last without a line end", Repeated("0\r\n", Cap) + "0"},
        {"a line more of empty lines, ending in LF", std::string(Cap + 1, '\n')},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        f.messages.Clear();
        WriteFile(f.folder / "over.txt", c.bytes);
        f.dialogs.QueueAnswer(f.Path("over.txt"));
        w->Open();
        EXPECT_EQ(f.Shown(), "Could not open \"" + f.Path("over.txt").toStdString() +
                                 "\": it holds 1048577 lines, and the editor opens texts of at most 1048576 lines.|");
        EXPECT_EQ(w->CurrentFileName(), "");
    }

    // The cap's lines, the last without a line end: the blanks go at its end.
    f.messages.Clear();
    WriteFile(f.folder / "cap.txt", Repeated("0\r\n", Cap - 1) + "0");
    f.dialogs.QueueAnswer(f.Path("cap.txt"));
    w->Open();
    ASSERT_EQ(f.Shown(), "");
    EXPECT_EQ(w->RichTextBox1->Lines(), Cap);
    f.dialogs.QueueAnswer(f.Path("saved.txt"));
    ASSERT_TRUE(w->SaveAs()) << f.Shown();
    const std::string saved = ReadFile(f.folder / "saved.txt");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), Cap);
    EXPECT_EQ(saved.substr(saved.size() - 8), "0     \r\n");

    // What Save wrote ends in a line end: it opens, the blanks on a line of their own after it, and
    // Save names that line.
    f.dialogs.QueueAnswer(f.Path("saved.txt"));
    w->Open();
    ASSERT_EQ(f.Shown(), "");
    EXPECT_EQ(w->RichTextBox1->Lines(), Cap + 1);
    EXPECT_TRUE(w->Text().endsWith("0     \n     "));
    f.dialogs.QueueAnswer(f.Path("again.txt"));
    EXPECT_FALSE(w->SaveAs());
    EXPECT_EQ(f.Shown(), "\"" + f.Path("again.txt").toStdString() +
                             "\" was not saved: the document holds 1048577 lines, and the editor keeps documents of at most "
                             "1048576 lines.\nRemove its last line, line 1048577, which holds only the five blanks added when "
                             "the file was opened, and save again.|");
    EXPECT_FALSE(fs::exists(f.folder / "again.txt"));
}

// The box's text (by its length and its lines), its steps to undo and redo and its cursor; the text
// itself is compared once, at the end, as it is long.
struct BoxState {
    explicit BoxState(EditorTextBox* box)
        : characters(box->document()->characterCount()), lines(box->Lines()),
          undo(box->document()->availableUndoSteps()), redo(box->document()->availableRedoSteps()),
          anchor(box->textCursor().anchor()), position(box->textCursor().position()) {}
    bool operator==(const BoxState&) const = default;
    qsizetype characters, lines;
    int undo, redo, anchor, position;
};

void Click(EditorTextBox* box, int at) {
    QTextCursor c = box->textCursor();
    c.setPosition(at);
    box->setTextCursor(c);
}

// The action of the context menu the box shows, by its name.
void ContextMenuAction(EditorTextBox* box, const char* name) {
    QContextMenuEvent e(QContextMenuEvent::Keyboard, box->cursorRect().center(), box->mapToGlobal(box->cursorRect().center()));
    QApplication::sendEvent(box, &e);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* action = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String(name)) action = a;
    }
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
    menu->close();
}

// At the cap, every way of editing that would add a line is refused before it changes anything,
// with a message naming the cap: the text, its steps to undo and the cursor stay as they were, so
// Save still writes the whole document. Edits that add no line go in. The text of the cap's lines is
// filled once; the cases build on one another in turn.
TEST(OutputEditorLines, NoEditTakesTheDocumentPastTheCap) {
    EditorFixture f("editor-lines-edits");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    EditorTextBox* box = w->RichTextBox1;
    w->New();
    QString text;
    text.reserve(2 * Cap);
    for (qsizetype i = 0; i < Cap - 1; ++i) text += "0\n";
    text += "0";
    box->SetText(text);
    ASSERT_EQ(box->Lines(), Cap);
    box->setFocus();
    // The box's document is looked up at each use: an editor that fills its box anew makes another.
    const auto end = [box] { return box->document()->characterCount() - 1; };
    const auto key = [box](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(box, k, m); };
    const auto refusedAt = [](qsizetype lines) {
        return "The edit was not made: the document would hold " + std::to_string(lines) +
               " lines, and the editor keeps documents of at most 1048576 lines.|";
    };
    const QString manyLines = QString("line\n").repeated(EditorTextBox::FillLines * 2);
    struct Case {
        const char* what;
        std::function<void()> prepare;  // not a way the user edits
        std::function<void()> edit;
        qsizetype refusedAt;  // the lines the document would have held; 0: the edit goes in
        qsizetype lines;      // after it
    };
    const Case cases[] = {
        {"Return", [&] { Click(box, 1); }, [&] { key(Qt::Key_Return); }, Cap + 1, Cap},
        {"Shift+Return", {}, [&] { key(Qt::Key_Return, Qt::ShiftModifier); }, Cap + 1, Cap},
        {"Ctrl+V", [] { QApplication::clipboard()->setText("A\r\nB"); }, [&] { key(Qt::Key_V, Qt::ControlModifier); },
         Cap + 1, Cap},
        {"Ctrl+V of more lines than a step", [&] { QApplication::clipboard()->setText(manyLines); },
         [&] { key(Qt::Key_V, Qt::ControlModifier); }, Cap + EditorTextBox::FillLines * 2, Cap},
        {"the context menu's Paste", [] { QApplication::clipboard()->setText("A\r\nB"); },
         [&] { ContextMenuAction(box, "edit-paste"); }, Cap + 1, Cap},
        // The clipboard's text, a line end after it and one at the end of the text.
        {"the Paste button", {}, [&] { w->CommandPaste->click(); }, Cap + 3, Cap},
        {"Edit > Paste", {}, [&] { w->menuBar()->actions().at(1)->menu()->actions().at(2)->trigger(); }, Cap + 3, Cap},
        {"a drop of A\\r\\nB",
         {},
         [&] {
             QMimeData data;
             data.setText("A\r\nB");
             // As the window system brings a drop: the box takes the drag as it enters, then the drop.
             const QPoint at = box->cursorRect().center();
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box->viewport(), &enter);
             ASSERT_TRUE(enter.isAccepted());
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box->viewport(), &drop);
             EXPECT_FALSE(drop.isAccepted());
         },
         Cap + 1, Cap},
        {"an input method's commit of x\\ny",
         {},
         [&] {
             QInputMethodEvent e;
             e.setCommitString("x\ny");
             QApplication::sendEvent(box, &e);
         },
         Cap + 1, Cap},
        // Where the text holds a line more than the cap (as Open leaves a file of the cap's lines
        // ending in a line end), an undo back to it after a line went is refused, as an edit to it.
        {"Ctrl+Z back to a line more",
         [&] {
             QTextCursor c(box->document());
             c.setPosition(end());
             c.insertText("\n");
             Click(box, end());
             key(Qt::Key_Backspace);
             ASSERT_EQ(box->Lines(), Cap);
         },
         [&] { key(Qt::Key_Z, Qt::ControlModifier); }, Cap + 1, Cap},
        {"Ctrl+Shift+Z to a line more",
         [&] {
             box->document()->undo();
             box->document()->undo();
             ASSERT_EQ(box->Lines(), Cap);
             ASSERT_TRUE(box->document()->isRedoAvailable());
         },
         [&] { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }, Cap + 1, Cap},
        {"the context menu's Redo", {}, [&] { ContextMenuAction(box, "edit-redo"); }, Cap + 1, Cap},
        // As many line ends in as out.
        {"Ctrl+V over a line end",
         [&] {
             QApplication::clipboard()->setText("A\nB");
             QTextCursor c = box->textCursor();
             c.setPosition(0);
             c.setPosition(3, QTextCursor::KeepAnchor);
             box->setTextCursor(c);
         },
         [&] { key(Qt::Key_V, Qt::ControlModifier); }, 0, Cap},
        {"a line end taken out, then Return", [&] { Click(box, 1); }, [&] {
             key(Qt::Key_Delete);
             key(Qt::Key_Return);
         },
         0, Cap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.prepare) c.prepare();
        f.messages.Clear();
        const BoxState before(box);
        c.edit();
        DeliverQueuedEvents();
        EXPECT_EQ(box->Lines(), c.lines);
        if (c.refusedAt > 0) {
            EXPECT_EQ(f.Shown(), refusedAt(c.refusedAt));
            EXPECT_TRUE(BoxState(box) == before) << "the text or its steps changed";
        } else {
            EXPECT_EQ(f.Shown(), "");
            EXPECT_FALSE(BoxState(box) == before);
        }
    }
    // The text holds the one paste over a line end.
    EXPECT_TRUE(w->Text() == "A\nB" + text.mid(3));
}

// The editor's Paste (its button and the Edit menu) puts the clipboard's text and a line end in
// before the selection, which stays selected, and a line end at the end of the text, as one step to
// undo: a large text in steps under the progress dialog, the program answering between them.
TEST(OutputEditorLines, TheEditorsPasteGoesInStepsAsOneStepToUndo) {
    EditorFixture f("editor-lines-paste");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    EditorTextBox* box = w->RichTextBox1;
    QString pasted;
    for (int i = 0; i < EditorTextBox::FillLines * 3 / 2; ++i) pasted += QString("pasted line %1\n").arg(i);
    const QString before = "one two\nthree";
    const QString after = "one " + pasted + "\n" + "two\nthree\n";
    const ProgressShownAtOnce progressAtOnce;
    struct Case {
        const char* what;
        std::function<void()> paste;
    };
    const Case cases[] = {
        {"the Paste button", [w] { w->CommandPaste->click(); }},
        {"Edit > Paste", [w] { w->menuBar()->actions().at(1)->menu()->actions().at(2)->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.messages.QueueAnswer(MessageAnswer::No);  // the edited document may go
        w->New();
        f.messages.Clear();
        box->SetText(before);
        QTextCursor selection = box->textCursor();
        selection.setPosition(4);
        selection.setPosition(7, QTextCursor::KeepAnchor);
        box->setTextCursor(selection);
        QApplication::clipboard()->setText(pasted);
        int ticks = 0;
        std::set<int> values;  // of the progress dialog shown
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++ticks;
            for (QProgressDialog* d : w->findChildren<QProgressDialog*>()) {
                if (d->isVisible()) values.insert(d->value());
            }
        });
        tick.start(0);
        c.paste();
        tick.stop();
        EXPECT_GT(ticks, 0) << "no events between the steps";
        EXPECT_GE(values.size(), 2u);
        EXPECT_TRUE(box->Text() == after) << box->Text().left(40).toStdString();
        EXPECT_EQ(box->textCursor().selectionStart(), 4 + pasted.size() + 1);
        EXPECT_EQ(EditorTextOf(*box->document(), box->textCursor().selectionStart(), box->textCursor().selectionEnd()), "two");
        EXPECT_TRUE(w->Edited());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(box->Text() == before) << box->Text().left(40).toStdString();
        EXPECT_FALSE(box->document()->isUndoAvailable());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(box->Text() == after);
        EXPECT_EQ(f.Shown(), "");
    }
}

}  // namespace
