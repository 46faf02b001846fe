#include "output/form_file_save.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include "platform/editor_text_box.h"
#include <QToolBar>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <fstream>

#include "core/app/text_encoding.h"
#include "output/flight_documents.h"
#include "output/rich_text.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "output/editor_fixture.h"
#include "support/progress_at_once.h"
#include "support/test_paths.h"
#include "support/ui_wait.h"
#include "support/users_locale.h"
#include "support/watchdog.h"

namespace fs = std::filesystem;

namespace {

using editor_test::EditorFixture;
using editor_test::ReadFile;
using editor_test::WriteFile;

// Counts the paint events a widget gets.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
    int count = 0;
};

FlightDocSnapshot ShortRun(const std::string& outA) {
    FlightDocSnapshot r;
    r.Taken = true;
    r.RWYlengthFt = 8000;
    r.Warning = "Weight Not Limited!";
    r.OutputA = outA;
    r.OutputB = "B\r\n";
    return r;
}

TEST(OutputEditor, OpensWithTheDocumentOfTheCallingWindowInAFixedPitchFont) {
    EditorFixture f("editor-open");
    f.s.TODocSnapshot = ShortRun("takeoff results\r\n");
    f.s.LDDocSnapshot = ShortRun("landing results\r\n");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    EXPECT_EQ(w->windowTitle(), "Corvalen Save and Print Form");
    EXPECT_TRUE(w->Text().startsWith("TAKEOFF, For  XQ-BTD   Ed. 3\n"));
    EXPECT_TRUE(w->Text().contains("takeoff results"));
    EXPECT_TRUE(QFontInfo(w->RichTextBox1->document()->defaultFont()).fixedPitch());
    EXPECT_EQ(w->Panel1->text(), "File in Use: ");
    EXPECT_EQ(w->Panel2->text(), "File Type: ");

    // Opened again from another window, an unedited document follows that window.
    EXPECT_EQ(editor.Open("Landing", nullptr), w);
    EXPECT_TRUE(w->Text().contains("landing results"));
    EXPECT_TRUE(f.messages.Shown().empty());

    // An edited one is replaced only when the user agrees.
    w->RichTextBox1->textCursor().insertText("my note ");
    f.messages.QueueAnswer(MessageAnswer::No);
    editor.Open("Takeoff", nullptr);
    EXPECT_TRUE(w->Text().contains("my note"));
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    f.messages.QueueAnswer(MessageAnswer::Yes);
    editor.Open("Takeoff", nullptr);
    EXPECT_FALSE(w->Text().contains("my note"));
    EXPECT_TRUE(w->Text().contains("takeoff results"));
}

// A document rebuilt for another window is a new one: the file saved or opened before is no longer
// the one in use, so the status bar names none and Delete offers nothing. An edited document the
// user keeps stays with its file.
TEST(OutputEditor, ARebuiltDocumentIsInNoFile) {
    struct Case {
        const char* what;
        bool edited;
        MessageAnswer replace;  // to the question about an edited document
        bool rebuilt;
    };
    const Case cases[] = {
        {"unedited", false, MessageAnswer::No, true},
        {"edited, replaced", true, MessageAnswer::Yes, true},
        {"edited, kept", true, MessageAnswer::No, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f(std::string("editor-rebuilt-") + (c.edited ? "edited-" : "") + (c.rebuilt ? "rebuilt" : "kept"));
        f.s.TODocSnapshot = ShortRun("takeoff results\r\n");
        f.s.LDDocSnapshot = ShortRun("landing results\r\n");
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        f.dialogs.QueueAnswer(f.Path("takeoff.txt"));
        w->SaveAs();
        ASSERT_EQ(w->CurrentFileName(), f.Path("takeoff.txt"));
        if (c.edited) w->RichTextBox1->textCursor().insertText("my note ");
        if (c.edited) f.messages.QueueAnswer(c.replace);
        editor.Open("Landing", nullptr);
        EXPECT_EQ(w->Text().contains("landing results"), c.rebuilt);
        if (c.rebuilt) {
            EXPECT_EQ(w->CurrentFileName(), "");
            EXPECT_EQ(w->Panel1->text(), "File in Use: ");
            EXPECT_EQ(w->Panel2->text(), "Type: ");
        } else {
            EXPECT_EQ(w->CurrentFileName(), f.Path("takeoff.txt"));
            EXPECT_EQ(w->Panel1->text(), "File in Use: " + f.Path("takeoff.txt"));
        }
        f.messages.Clear();
        f.messages.QueueAnswer(MessageAnswer::Yes);
        w->Delete();
        EXPECT_EQ(f.messages.Shown().size(), c.rebuilt ? 0u : 1u);
        EXPECT_EQ(fs::exists(f.folder / "takeoff.txt"), c.rebuilt);
    }
}

// The built documents open at their first line, the cursor before it, the first time the editor
// opens from a window and when it is rebuilt for another; the documents are longer than the box
// and short enough to be held in few blocks.
TEST(OutputEditor, DocumentsOpenAtTheirFirstLine) {
    std::string results;
    for (int i = 0; i < 30; ++i) results += "Result line " + std::to_string(i) + "\r\n";
    for (const char* mode : {"Takeoff", "Landing", "WB"}) {
        SCOPED_TRACE(mode);
        EditorFixture f(std::string("editor-first-line-") + mode);
        f.s.TODocSnapshot = ShortRun(results);
        f.s.LDDocSnapshot = ShortRun(results);
        OutputEditor editor(f.s, f.services);
        for (const char* then : {mode, "Takeoff", "Landing"}) {
            SCOPED_TRACE(then);
            FormFileSave* w = editor.Open(then, nullptr);
            ASSERT_TRUE(WaitForWindowExposed(w));
            DeliverQueuedEvents();
            if (std::string(then) != "WB") {
                EXPECT_GT(w->RichTextBox1->verticalScrollBar()->maximum(), 0);
            }
            EXPECT_EQ(w->RichTextBox1->verticalScrollBar()->value(), 0);
            EXPECT_EQ(w->RichTextBox1->cursorForPosition(QPoint(0, 0)).position(), 0);
            EXPECT_EQ(w->RichTextBox1->textCursor().position(), 0);
        }
    }
}

TEST(OutputEditor, LandingDocumentOnlyOnTheFirstPage) {
    EditorFixture f("editor-page");
    f.s.LDDocSnapshot = ShortRun("landing results\r\n");
    f.s.PageNum = 0;
    OutputEditor editor(f.s, f.services);
    EXPECT_EQ(editor.Open("Landing", nullptr)->Text(), "");
}

TEST(OutputEditor, SaveAsWritesPlainTextOrRichTextByTheLastThreeCharacters) {
    struct Case {
        const char* name;
        bool rich;
    };
    const Case cases[] = {{"doc.rtf", true}, {"docrtf", true}, {"doc.RTF", false}, {"doc.txt", false}, {"doc", false}};
    for (const Case& c : cases) {
        EditorFixture f(std::string("editor-save-") + c.name);
        f.s.TODocSnapshot = ShortRun("Temperature 15 \u00BAC\r\n");
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        const QString before = w->Text();
        f.dialogs.QueueAnswer(f.Path(c.name));
        w->SaveAs();
        const std::string bytes = ReadFile(f.folder / c.name);
        EXPECT_EQ(LooksLikeRtf(bytes), c.rich) << c.name;
        if (c.rich) {
            EXPECT_EQ(RtfPlainText(ReadRtf(bytes), "\n"), before.toStdString()) << c.name;
            // Every paragraph keeps the editor's indents.
            for (const RtfParagraph& p : ReadRtf(bytes).Paragraphs) {
                EXPECT_EQ(p.LeftIndentTw, 200) << c.name;
                EXPECT_EQ(p.RightIndentTw, 200) << c.name;
            }
        } else {
            QString crlf = before;
            crlf.replace("\n", "\r\n");
            EXPECT_EQ(bytes, Windows1252FromUtf8(crlf.toStdString() + "\r\n")) << c.name;
            EXPECT_NE(bytes.find("15 \xBA" "C"), std::string::npos) << c.name;
        }
        EXPECT_EQ(w->Text(), before + "     ") << c.name;
        EXPECT_EQ(w->CurrentFileName(), f.Path(c.name));
        EXPECT_EQ(w->Panel1->text(), "File in Use: " + f.Path(c.name));
        EXPECT_TRUE(w->Panel2->text().startsWith("File Type: ")) << c.name;
    }
}

TEST(OutputEditor, SavingTwiceWritesTheFiveBlanksIntoTheSecondFile) {
    EditorFixture f("editor-twice");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->New();
    w->RichTextBox1->setPlainText("abc");
    f.dialogs.QueueAnswer(f.Path("one.txt"));
    f.dialogs.QueueAnswer(f.Path("two.txt"));
    w->SaveAs();
    w->SaveAs();
    EXPECT_EQ(ReadFile(f.folder / "one.txt"), "abc\r\n");
    EXPECT_EQ(ReadFile(f.folder / "two.txt"), "abc     \r\n");
    EXPECT_EQ(w->Text(), "abc          ");
    EXPECT_EQ(f.s.FileTypeText, "Text Document");
}

TEST(OutputEditor, SaveOverAnExistingFileAsksFirst) {
    EditorFixture f("editor-overwrite");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    WriteFile(f.folder / "old.txt", "old content");
    f.dialogs.QueueAnswer(f.Path("old.txt"));
    f.messages.QueueAnswer(MessageAnswer::No);
    w->SaveAs();
    EXPECT_EQ(ReadFile(f.folder / "old.txt"), "old content");
    EXPECT_EQ(w->CurrentFileName(), "");
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_TRUE(f.messages.Shown()[0].text.contains("already exists"));

    f.dialogs.QueueAnswer(f.Path("old.txt"));
    f.messages.QueueAnswer(MessageAnswer::Yes);
    w->SaveAs();
    EXPECT_NE(ReadFile(f.folder / "old.txt"), "old content");
    EXPECT_EQ(w->CurrentFileName(), f.Path("old.txt"));
}

TEST(OutputEditor, AFailedSaveKeepsTheOldFileNameTextAndPanels) {
    EditorFixture f("editor-save-fails");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    f.dialogs.QueueAnswer(f.Path("good.txt"));
    w->SaveAs();
    const QString text = w->Text();
    const QString panel1 = w->Panel1->text();
    fs::create_directory(f.folder / "adir");
    WriteFile(f.folder / "big.rtf", "the old file");
    // The message names the file and the reason the system gave. A file larger than the process may
    // write stands in for a full disk: the system refuses the write itself.
    struct Case {
        const char* bad;
        const char* message;
        rlim_t fileSizeLimit;
    };
    const Case cases[] = {
        {"missing-folder/doc.txt", "The file doc.txt could not be written: No such file or directory.", RLIM_INFINITY},
        {"adir", "The file adir could not be written: Is a directory.", RLIM_INFINITY},
        {"big.rtf", "The file big.rtf could not be written: File too large.", 100},
    };
    for (const Case& c : cases) {
        f.messages.Clear();
        f.dialogs.QueueAnswer(f.Path(c.bad));
        f.messages.QueueAnswer(MessageAnswer::Yes);  // the file exists: the replace question
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        limit.rlim_cur = std::min(c.fileSizeLimit, old.rlim_max);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        w->SaveAs();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
        EXPECT_EQ(w->CurrentFileName(), f.Path("good.txt")) << c.bad;
        EXPECT_EQ(w->Text(), text) << c.bad;
        EXPECT_EQ(w->Panel1->text(), panel1) << c.bad;
        ASSERT_FALSE(f.messages.Shown().empty()) << c.bad;
        EXPECT_EQ(f.messages.Shown().back().text.toStdString(), c.message);
        EXPECT_TRUE(w->RichTextBox1->isVisibleTo(w));
    }
    EXPECT_TRUE(fs::is_directory(f.folder / "adir"));
    EXPECT_EQ(ReadFile(f.folder / "big.rtf"), "the old file");
}

// The editor's messages are the program's own sentences whatever locale the user's desktop gives
// it: the system's reason in English, and sizes written as the program writes numbers, with a
// decimal point (a German or Norwegian desktop writes "160,000001").
TEST(OutputEditor, MessagesKeepTheProgramsLanguageAndNumbersInAnyLocale) {
    for (const char* name : {"de_DE.UTF-8", "nb_NO.UTF-8"}) {
        SCOPED_TRACE(name);
        UsersLocale locale(name);
        if (!locale.ok()) std::printf("the system's error texts not tried in %s: %s\n", name, locale.why().c_str());
        const QLocale oldDefault;
        QLocale::setDefault(QLocale(QString(name).left(5)));
        EditorFixture f("editor-locale");
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        f.dialogs.QueueAnswer(f.Path("missing-folder/doc.txt"));
        w->SaveAs();
        ASSERT_FALSE(f.messages.Shown().empty());
        EXPECT_EQ(f.messages.Shown().back().text.toStdString(),
                  "The file doc.txt could not be written: No such file or directory.");
        // A file a byte larger than the editor opens; sparse, it takes no room on the disk.
        std::ofstream(f.folder / "huge.txt").close();
        fs::resize_file(f.folder / "huge.txt", (std::uintmax_t{160} << 20) + 1);
        f.messages.Clear();
        f.dialogs.QueueAnswer(f.Path("huge.txt"));
        w->Open();
        ASSERT_EQ(f.messages.Shown().size(), 1u);
        EXPECT_EQ(f.messages.Shown()[0].text.toStdString(),
                  "Could not open \"" + f.Path("huge.txt").toStdString() +
                      "\": the file takes 160.000001 MiB, and the editor opens files of at most 160 MiB.");
        QLocale::setDefault(oldDefault);
    }
}

TEST(OutputEditor, OpenReplacesTheDocumentOnlyWhenTheFileIsRead) {
    EditorFixture f("editor-open-file");
    f.s.TODocSnapshot = ShortRun("results\r\n");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    const QString doc = w->Text();

    w->Open();  // cancelled
    EXPECT_EQ(w->Text(), doc);
    EXPECT_TRUE(f.messages.Shown().empty());

    f.dialogs.QueueAnswer(f.Path("missing.txt"));
    w->Open();
    EXPECT_EQ(w->Text(), doc);
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_TRUE(f.messages.Shown()[0].text.contains("missing.txt"));

    WriteFile(f.folder / "theirs.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 First \\b bold\\b0\\par Second \\'ba}");
    f.dialogs.QueueAnswer(f.Path("theirs.rtf"));
    w->Open();
    EXPECT_EQ(w->Text(), "First bold\nSecond \u00BA     ");
    EXPECT_EQ(w->Panel1->text(), "File in Use: " + f.Path("theirs.rtf"));
    EXPECT_EQ(w->Panel2->text(), "File Type: Rich Text Format");

    WriteFile(f.folder / "old.txt", "line \xBA\r\nnext\r\n");
    f.dialogs.QueueAnswer(f.Path("old.txt"));
    w->Open();
    EXPECT_EQ(w->Text(), "line \u00BA\nnext\n     ");

    // UTF-8 with a byte-order mark, as Notepad writes it: UTF-8 without the mark, and a plain-text
    // save keeps its letters in the code page without asking.
    WriteFile(f.folder / "notepad.txt", "\xEF\xBB\xBFNotepad file: Caf\xC3\xA9 r\xC3\xA9sum\xC3\xA9\r\n");
    f.dialogs.QueueAnswer(f.Path("notepad.txt"));
    w->Open();
    EXPECT_EQ(w->Text().toStdString(), "Notepad file: Caf\u00E9 r\u00E9sum\u00E9\n     ");
    f.messages.Clear();
    f.dialogs.QueueAnswer(f.Path("notepad.txt"));
    f.messages.QueueAnswer(MessageAnswer::Yes);  // replace the file
    w->SaveAs();
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_TRUE(f.messages.Shown()[0].text.contains("already exists"));
    EXPECT_EQ(ReadFile(f.folder / "notepad.txt"), "Notepad file: Caf\xE9 r\xE9sum\xE9\r\n     \r\n");
}

// When the editor opens, and after Open and after Save As, opened or saved, cancelled or refused,
// the keyboard is in the text (the box was hidden while the file dialog asked): Ctrl+End and a key
// typed reach the text at once, with no click into it first.
TEST(OutputEditor, TheKeyboardIsInTheTextWhenItOpensAndAfterOpenAndSaveAs) {
    EditorFixture f("editor-focus");
    f.s.TODocSnapshot = ShortRun("results\r\n");
    WriteFile(f.folder / "theirs.txt", "first\r\nlast\r\n");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(WaitForWindowActive(w));
    // Just opened: a blank typed on the first button of the tool bar would run its Open.
    EXPECT_EQ(QApplication::focusWidget(), w->RichTextBox1)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no widget");
    struct Case {
        const char* what;
        QString answer;  // of the file dialog; empty: cancelled
        std::function<void()> command;
    };
    const Case cases[] = {
        {"Open", f.Path("theirs.txt"), [w] { w->Open(); }},
        {"Open, cancelled", {}, [w] { w->Open(); }},
        {"Open of a file that is not there", f.Path("missing.txt"), [w] { w->Open(); }},
        {"Save As", f.Path("saved.txt"), [w] { w->SaveAs(); }},
        {"Save As, cancelled", {}, [w] { w->SaveAs(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->RichTextBox1->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w->RichTextBox1);
        f.dialogs.QueueAnswer(c.answer);
        c.command();
        DeliverQueuedEvents();
        EXPECT_EQ(QApplication::focusWidget(), w->RichTextBox1)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "no widget");
        const QString before = w->Text();
        QTest::keyClick(w->windowHandle(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w->windowHandle(), 'z');
        EXPECT_EQ(w->Text().toStdString(), (before + "z").toStdString());
    }
}

// A long document, over the small-file size of the program's own files, opens again as it was
// saved, as plain text and as rich text.
TEST(OutputEditor, WhatItSavesItOpensAgainAlsoWhenLarge) {
    QString big;
    for (int i = 0; i < 12000; ++i) {
        big += QString("Line %1 of the document: Temperature 15 \u00BAC, 5 \u20AC, Field Elevation...... 5280 ft, {x}\\\n").arg(i);
    }
    big += "last line";
    struct Case {
        const char* name;
        QString opened;  // the text after Open
    };
    // A plain-text file ends in a line break, which comes back as a last empty line.
    const Case cases[] = {{"long.txt", big + "\n     "}, {"long.rtf", big + "     "}};
    for (const Case& c : cases) {
        EditorFixture f(std::string("editor-large-") + c.name);
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        w->New();
        w->RichTextBox1->setPlainText(big);
        f.dialogs.QueueAnswer(f.Path(c.name));
        w->SaveAs();
        ASSERT_GT(fs::file_size(f.folder / c.name), std::uintmax_t{1} << 20) << c.name;
        w->New();
        f.dialogs.QueueAnswer(f.Path(c.name));
        w->Open();
        EXPECT_TRUE(f.messages.Shown().empty()) << c.name << ": " << f.messages.Shown().front().text.toStdString();
        EXPECT_TRUE(w->Text() == c.opened) << c.name << ": " << w->Text().size() << " characters, "
                                           << w->Text().left(80).toStdString();
        EXPECT_EQ(w->CurrentFileName(), f.Path(c.name));
    }
}

// One size cap serves saving and opening: a document the editor saves opens again whole, however
// near the cap it is; one above the cap is not saved, the file on disk stays as it was, and the
// message names the cap. A file above the cap is not opened at all, so no part of it is lost at the
// next save.
TEST(OutputEditor, SavesOnlyWhatItOpensAgainWhole) {
    // Long lines (few paragraphs keep the test quick) of about 4,000 characters. The Western lines
    // write to a byte of a plain-text file and 1.25 bytes of rich text per character of the editor;
    // 16 MiB characters, in any script, fit rich text, and the rich-text cap takes 16 MiB of the
    // characters that rich text spends the most on.
    const QString western = QString("Temperature 15 \u00BAC, 5 \u20AC, ").repeated(166);
    const QString accented = QString("Caf\u00E9 na\u00EFve r\u00E9sum\u00E9 \u00E0 \u00C5land, \u00BA \u00A0").repeated(100);
    const QString cyrillic = QString("\u0421\u044A\u0435\u0448\u044C \u0436\u0435 \u0435\u0449\u0451 \u044D\u0442\u0438\u0445 ").repeated(200);
    const QString japanese = QString("\u6771\u4EAC\u90FD\u306E\u5929\u6C17\u3002\uFF11\u9AD8\u3044").repeated(400);
    constexpr qsizetype SixteenMiB = qsizetype{16} << 20;
    // Lines of the piece, to `characters` in all.
    const auto document = [](const QString& piece, qsizetype characters) {
        QString text;
        text.reserve(characters);
        for (int i = 0; text.size() < characters; ++i) {
            text += QString("Line %1: ").arg(i, 5) + piece;
            text.truncate(std::min(text.size(), characters - 1));
            text += "\n";
        }
        return text;
    };
    struct Case {
        const char* name;
        const QString& piece;
        qsizetype characters;
        bool saved;
    };
    const Case cases[] = {
        {"near.txt", western, 4600 * 4000, true},  // about 18 MB: over the old opening cap
        {"near.rtf", western, 6000 * 4000, true},  // about 30 MB of rich text
        {"over.txt", western, 8800 * 4000, false},  // about 35 MB
        {"western.rtf", accented, SixteenMiB, true},
        {"cyrillic.rtf", cyrillic, SixteenMiB, true},
        {"over.rtf", japanese, SixteenMiB * 3 / 2, false},  // about 24 M characters, 170 MB
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef __SANITIZE_ADDRESS__
        // The sanitizers make the documents of 16 MiB characters and more take minutes each; the
        // plain build tries them.
        if (c.characters >= SixteenMiB) continue;
#endif
        EditorFixture f(std::string("editor-cap-") + c.name);
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        WriteFile(f.folder / c.name, "the old file");
        const QString text = document(c.piece, c.characters);
        w->New();
        w->RichTextBox1->SetText(text);
        f.dialogs.QueueAnswer(f.Path(c.name));
        f.messages.QueueAnswer(MessageAnswer::Yes);  // replace the old file
        w->SaveAs();
        if (!c.saved) {
            EXPECT_EQ(ReadFile(f.folder / c.name), "the old file");
            ASSERT_EQ(f.messages.Shown().size(), 1u);
            EXPECT_TRUE(f.messages.Shown()[0].text.contains(IsRichTextName(c.name) ? "160 MiB" : "32 MiB"))
                << f.messages.Shown()[0].text.toStdString();
            EXPECT_TRUE(f.messages.Shown()[0].text.contains(c.name));
            EXPECT_EQ(w->CurrentFileName(), "");
            EXPECT_TRUE(w->Text() == text);
            continue;
        }
        ASSERT_GT(fs::file_size(f.folder / c.name), std::uintmax_t{16} << 20);
        f.messages.Clear();
        w->New();
        f.dialogs.QueueAnswer(f.Path(c.name));
        w->Open();
        EXPECT_TRUE(f.messages.Shown().empty()) << f.messages.Shown().front().text.toStdString();
        // A plain-text file ends in a line break, which comes back as a last empty line.
        const QString opened = text + (IsRichTextName(c.name) ? "" : "\n") + "     ";
        EXPECT_TRUE(w->Text() == opened) << w->Text().size() << " characters of " << opened.size();
    }

    // Files above the cap, from elsewhere, are refused whole: the document stays.
    EditorFixture f("editor-cap-open");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    const QString before = w->Text();
    const std::string picture(RtfMaxInputBytes, 'a');
    WriteFile(f.folder / "pictures.rtf", "{\\rtf1\\ansi First page\\par{\\pict\\pngblip " + picture + "}Tail\\par}");
    WriteFile(f.folder / "huge.txt", std::string(RtfMaxInputBytes + 1, 'x'));
    for (const char* name : {"pictures.rtf", "huge.txt"}) {
        f.messages.Clear();
        f.dialogs.QueueAnswer(f.Path(name));
        w->Open();
        EXPECT_TRUE(w->Text() == before) << name;
        EXPECT_EQ(w->CurrentFileName(), "") << name;
        ASSERT_EQ(f.messages.Shown().size(), 1u) << name;
        EXPECT_TRUE(f.messages.Shown()[0].text.contains(name)) << f.messages.Shown()[0].text.toStdString();
        EXPECT_TRUE(f.messages.Shown()[0].text.contains("160 MiB")) << f.messages.Shown()[0].text.toStdString();
    }
}

// A file opens only when Save As under its own name writes it back whole: a plain-text file of many
// short lines with LF line ends grows by a byte a line as the editor writes CR LF, and a line or
// paragraph separator inside a line is a line end of the editor's text, which Save writes as CR LF.
// A document that Save would write to exactly the cap opens, one a byte larger is refused, the sizes
// in the unit the file dialog shows with the digits that tell them apart.
TEST(OutputEditor, OpensOnlyWhatItCanSaveBackWhole) {
    constexpr std::size_t Cap = 32u << 20;
    // 64 bytes a line as saved, in as many lines as the editor holds (a separator is a line end)
    constexpr std::size_t Lines = 524287;
    constexpr std::size_t LastChars = 57;
    // Saved: the lines with CR LF, the last line, the five blanks and the closing CR LF.
    static_assert(Lines * 64 + LastChars + 7 == Cap);
    struct Case {
        const char* what;
        std::string lines[2];    // in turn; each saves to 64 bytes
        std::size_t lineChars;  // characters of a line in the editor's text
    };
    const std::string thirty(30, '3');
    const Case cases[] = {
        {"LF line ends", {std::string(62, '6') + "\n", std::string(62, '6') + "\n"}, 63},
        {"line and paragraph separators", {thirty + "\xE2\x80\xA8" + thirty + "\n", thirty + "\xE2\x80\xA9" + thirty + "\n"}, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string lines;
        lines.reserve(Lines * 64 + 64);
        for (std::size_t i = 0; i < Lines; ++i) lines += c.lines[i % 2];
        EditorFixture f("editor-open-cap");
        WriteFile(f.folder / "cap.txt", lines + std::string(LastChars, 'z'));
        WriteFile(f.folder / "over.txt", lines + std::string(LastChars + 1, 'z'));
        lines = std::string();
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        const QString before = w->Text();

        f.dialogs.QueueAnswer(f.Path("over.txt"));
        w->Open();
        ASSERT_EQ(f.messages.Shown().size(), 1u);
        EXPECT_EQ(f.messages.Shown()[0].text.toStdString(), "Could not open \"" + f.Path("over.txt").toStdString() +
                                                  "\": saved again as plain text it would take 32.000001 MiB, and the "
                                                  "editor keeps plain text files of at most 32 MiB.");
        EXPECT_TRUE(w->Text() == before);
        EXPECT_EQ(w->CurrentFileName(), "");

        f.messages.Clear();
        f.dialogs.QueueAnswer(f.Path("cap.txt"));
        w->Open();
        EXPECT_TRUE(f.messages.Shown().empty()) << f.messages.Shown().front().text.toStdString();
        EXPECT_EQ(w->CurrentFileName(), f.Path("cap.txt"));
        EXPECT_EQ(static_cast<std::size_t>(w->Text().size()), Lines * c.lineChars + LastChars + 5);
        f.dialogs.QueueAnswer(f.Path("cap.txt"));
        f.messages.QueueAnswer(MessageAnswer::Yes);  // replace the file
        w->SaveAs();
        EXPECT_EQ(fs::file_size(f.folder / "cap.txt"), Cap);
        // Saved, it holds five blanks more: now above the cap, it is not saved.
        f.messages.Clear();
        f.dialogs.QueueAnswer(f.Path("cap.txt"));
        w->SaveAs();
        ASSERT_EQ(f.messages.Shown().size(), 1u);
        EXPECT_EQ(f.messages.Shown()[0].text.toStdString(), "\"" + f.Path("cap.txt").toStdString() +
                                                  "\" was not saved: as plain text the document would take 32.000005 MiB, and "
                                                  "the editor keeps plain text files of at most 32 MiB.");
        EXPECT_EQ(fs::file_size(f.folder / "cap.txt"), Cap);
    }
}

// Whatever the lines of what it opens, the editor answers as it shows it: the File menu drops down
// and paints, a timer goes on ticking, the end of the document comes into view, a character typed
// there is undone, and Save under the file's own name writes the text back. Each file is one the
// editor once hung on, for minutes or for good, laying out the whole text (many short lines, or line
// separators on one line of the file) or a line of millions of characters; the step has a ceiling
// far beyond what it needs.
TEST(OutputEditor, AnswersWhateverTheLinesOfWhatItOpens) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string shortLines;
    for (int i = 0; i < 600000; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "%08d\r\n", i);
        shortLines += line;
    }
    std::string separators;
    for (int i = 0; i < 1000000; ++i) separators += "\xE2\x80\xA8";
    std::string oneLine;
    for (int i = 0; i < 800000; ++i) oneLine += "Runway 04 ";
    const Case cases[] = {
        {"short-lines.txt", shortLines},
        {"separators.txt", separators},
        {"one-line.txt", oneLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f(std::string("editor-answers-") + c.name);
        WriteFile(f.folder / c.name, c.bytes);
        QString expected = QString::fromStdString(c.bytes);
        NormalizeLineEnds(expected);
        expected += "     ";
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        w->resize(800, 900);
        w->show();
        Watchdog ceiling(std::string("opening and showing ") + c.name, std::chrono::seconds(120));
        f.dialogs.QueueAnswer(f.Path(c.name));
        w->Open();
        ASSERT_TRUE(f.messages.Shown().empty()) << f.messages.Shown().front().text.toStdString();

        QMenu* file = w->menuBar()->actions().front()->menu();
        PaintCount menuPaints(file);
        file->popup(w->mapToGlobal(QPoint(0, 0)));
        EXPECT_TRUE(WaitFor([&] { return menuPaints.count > 0; }));
        // The program goes on answering: a timer of its own keeps ticking.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(10);
        EXPECT_TRUE(WaitFor([&] { return ticks >= 50; }));
        ticker.stop();
        file->hide();

        w->RichTextBox1->moveCursor(QTextCursor::End);
        w->RichTextBox1->ensureCursorVisible();
        EXPECT_TRUE(WaitFor([w] { return w->RichTextBox1->viewport()->rect().contains(w->RichTextBox1->cursorRect()); }));
        QTest::keyClick(w->RichTextBox1, 'z');
        EXPECT_TRUE(w->Text() == expected + "z");
        w->RichTextBox1->undo();
        EXPECT_TRUE(w->Text() == expected) << w->Text().size() << " characters of " << expected.size();

        f.dialogs.QueueAnswer(f.Path(c.name));
        f.messages.QueueAnswer(MessageAnswer::Yes);  // replace the file
        w->SaveAs();
        QString crlf = expected;
        crlf.replace("\n", "\r\n");
        EXPECT_TRUE(ReadFile(f.folder / c.name) == crlf.toStdString() + "\r\n");
        EXPECT_EQ(f.messages.Shown().size(), 1u);  // the replace question alone
    }
}

// A text file with a UTF-16 byte-order mark, as Windows editors save "Unicode", opens as its text in
// either byte order, and a plain-text save asks before it loses what the code page cannot hold; a
// rich-text file that starts with a UTF-8 mark opens without it.
TEST(OutputEditor, OpensUnicodeTextAndMarkedRichText) {
    const QString text = "Caf\u00E9 \u041C\u043E\u0441\u043A\u0432\u0430 \U0001F600\nnext";
    const auto utf16 = [&](bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        QString crlf = text;
        crlf.replace("\n", "\r\n");
        for (QChar c : crlf) {
            const char high = static_cast<char>(c.unicode() >> 8), low = static_cast<char>(c.unicode() & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
        QString opened;
    };
    const Case cases[] = {
        {"little.txt", utf16(false), text + "     "},
        {"big.txt", utf16(true), text + "     "},
        {"odd.txt", std::string("\xFF\xFE" "a\0b", 5), QString("\u00FF\u00FE" "a") + QChar(0) + "b     "},
        {"marked.rtf", "\xEF\xBB\xBF{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Caf\\'e9\\par next}", "Caf\u00E9\nnext     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f(std::string("editor-unicode-") + c.name);
        WriteFile(f.folder / c.name, c.bytes);
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        f.dialogs.QueueAnswer(f.Path(c.name));
        w->Open();
        EXPECT_TRUE(f.messages.Shown().empty());
        EXPECT_EQ(w->Text().toStdString(), c.opened.toStdString());
    }
    // Saved as plain text, the Cyrillic letters and the emoji would go as "?": asked first, No keeps
    // the file as it was.
    EditorFixture f("editor-unicode-save");
    WriteFile(f.folder / "unicode.txt", utf16(false));
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    f.dialogs.QueueAnswer(f.Path("unicode.txt"));
    w->Open();
    f.dialogs.QueueAnswer(f.Path("unicode.txt"));
    f.messages.QueueAnswer(MessageAnswer::No);
    w->SaveAs();
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_TRUE(f.messages.Shown()[0].text.startsWith("This document holds characters that a plain text file cannot keep"));
    EXPECT_EQ(ReadFile(f.folder / "unicode.txt"), utf16(false));
}

// Saving as plain text what Windows-1252 cannot hold asks first; No writes nothing and leaves the
// editor as it was, Yes writes "?" in their place. Rich text keeps every character without a word.
TEST(OutputEditor, PlainTextThatLosesCharactersAsksFirst) {
    const QString question = "This document holds characters that a plain text file cannot keep; they will be saved as "
                             "\"?\".\nSave as plain text anyway? (Rich text keeps them.)";
    struct Case {
        const char* what;
        const char* name;
        QString text;
        MessageAnswer answer;  // to the question, when it is asked
        bool asked;
        const char* written;   // the file's bytes; nullptr: the old file stays
    };
    const Case cases[] = {
        {"Windows-1252 only", "a.txt", "15 \u00BAC 5 \u20AC", MessageAnswer::No, false, "15 \xBA" "C 5 \x80\r\n"},
        {"Cyrillic, No", "b.txt", "\u041C\u043E\u0441\u043A\u0432\u0430", MessageAnswer::No, true, nullptr},
        {"Greek and Polish, Yes", "c.txt", "\u03B1 \u0141\u00F3d\u017A", MessageAnswer::Yes, true, "? ?\xF3" "d?\r\n"},
        {"a character beyond the plane, Yes", "d", "x\U0001F600", MessageAnswer::Yes, true, "x?\r\n"},
        {"rich text", "e.rtf", "\u041C\u043E\u0441\u043A\u0432\u0430", MessageAnswer::No, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f(std::string("editor-lossy-") + c.name);
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        w->New();
        w->RichTextBox1->setPlainText(c.text);
        WriteFile(f.folder / c.name, "the old file");
        f.dialogs.QueueAnswer(f.Path(c.name));
        if (c.asked) f.messages.QueueAnswer(c.answer);
        f.messages.QueueAnswer(MessageAnswer::Yes);  // replace the old file
        w->SaveAs();
        const auto asked = std::count_if(f.messages.Shown().begin(), f.messages.Shown().end(),
                                         [&](const MessageRequest& m) { return m.text == question; });
        EXPECT_EQ(asked, c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(f.messages.Shown()[0].buttons, MessageButtons::YesNo);
            EXPECT_EQ(f.messages.Shown()[0].defaultAnswer, MessageAnswer::No);  // Return keeps the editor
        }
        const std::string file = ReadFile(f.folder / c.name);
        if (c.written == nullptr) {
            EXPECT_EQ(file, "the old file");
            EXPECT_EQ(f.messages.Shown().size(), 1u);  // nothing more: no replace question
            EXPECT_EQ(w->CurrentFileName(), "");
            EXPECT_TRUE(w->Text() == c.text);
        } else if (IsRichTextName(c.name)) {
            EXPECT_EQ(RtfPlainText(ReadRtf(file), "\n"), c.text.toStdString());
        } else {
            EXPECT_EQ(file, c.written);
            EXPECT_EQ(w->CurrentFileName(), f.Path(c.name));
        }
    }
}

// A long open or save shows Qt's progress dialog, moving, with the wait cursor, and the program's
// windows get their events meanwhile: a timer of the test's own goes on firing. (The dialog is told
// to appear at once; on screen it waits half a second.)
TEST(OutputEditor, LongOpensAndSavesShowTheirProgress) {
    EditorFixture f("editor-progress");
    std::string lines;
    for (int i = 0; i < 300000; ++i) lines += "Line " + std::to_string(i) + " of a long file\n";
    WriteFile(f.folder / "long.txt", lines);
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    const ProgressShownAtOnce progressAtOnce;
    struct Seen {
        int ticks = 0;
        std::set<int> values;  // of the visible progress dialog
        bool waitCursor = false;
    };
    Seen seen;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&seen, w] {
        ++seen.ticks;
        for (QProgressDialog* d : w->findChildren<QProgressDialog*>()) {
            if (d->isVisible()) seen.values.insert(d->value());
        }
        seen.waitCursor = seen.waitCursor ||
                          (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    });
    timer.start(0);
    for (const char* command : {"Open", "Save As"}) {
        seen = Seen{};
        f.dialogs.QueueAnswer(f.Path(std::string(command) == "Open" ? "long.txt" : "long.rtf"));
        if (std::string(command) == "Open") {
            w->Open();
        } else {
            w->SaveAs();
        }
        EXPECT_GT(seen.ticks, 0) << command;
        EXPECT_GE(seen.values.size(), 2u) << command;
        EXPECT_TRUE(seen.waitCursor) << command;
    }
    timer.stop();
    EXPECT_TRUE(f.messages.Shown().empty());
    EXPECT_EQ(w->CurrentFileName(), f.Path("long.rtf"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A no-break space is a character of the code page: both formats keep it, at every save.
TEST(OutputEditor, NoBreakSpacesStayInEverySave) {
    EditorFixture f("editor-no-break");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->New();
    w->RichTextBox1->setPlainText("15\u00A0\u00BAC");
    f.dialogs.QueueAnswer(f.Path("a.txt"));
    w->SaveAs();
    EXPECT_EQ(ReadFile(f.folder / "a.txt"), "15\xA0\xBA" "C\r\n");
    for (const char* name : {"b.rtf", "c.rtf"}) {
        f.dialogs.QueueAnswer(f.Path(name));
        w->SaveAs();
        EXPECT_EQ(RtfPlainText(ReadRtf(ReadFile(f.folder / name)), "\n"), "15\u00A0\u00BAC" + std::string(name[0] == 'b' ? 5 : 10, ' '))
            << name;
    }
    EXPECT_TRUE(f.messages.Shown().empty());
}

// A word processor's file in another code page opens with its own letters.
TEST(OutputEditor, OpensRichTextInItsCodePage) {
    EditorFixture f("editor-code-page");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    WriteFile(f.folder / "moscow.rtf",
              "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"
              "{\\listtext\\f1 \\'b7\\tab}\\f0 \\'cc\\'ee\\'f1\\'ea\\'e2\\'e0\\par}");
    f.dialogs.QueueAnswer(f.Path("moscow.rtf"));
    w->Open();
    EXPECT_EQ(w->Text().toStdString(), "\u2022\t\u041C\u043E\u0441\u043A\u0432\u0430     ");
}

TEST(OutputEditor, DeleteAsksNamingTheFileAndClearsOnlyOnSuccess) {
    EditorFixture f("editor-delete");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->Delete();  // no current file: nothing
    EXPECT_TRUE(f.messages.Shown().empty());

    f.dialogs.QueueAnswer(f.Path("doc.txt"));
    w->SaveAs();
    f.messages.QueueAnswer(MessageAnswer::No);
    w->Delete();
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_EQ(f.messages.Shown()[0].title, "Delete File");
    EXPECT_EQ(f.messages.Shown()[0].text, "Are You Sure You Want to Delete this file?\n" + f.Path("doc.txt"));
    EXPECT_TRUE(fs::exists(f.folder / "doc.txt"));

    f.messages.QueueAnswer(MessageAnswer::Yes);
    w->Delete();
    EXPECT_FALSE(fs::exists(f.folder / "doc.txt"));
    EXPECT_EQ(w->Panel1->text(), "File " + f.Path("doc.txt") + " Deleted");
    EXPECT_EQ(w->Panel2->text(), "Type: ");
    EXPECT_EQ(w->CurrentFileName(), "");
    EXPECT_EQ(w->Text(), "");
}

TEST(OutputEditor, PasteInsertsBeforeTheSelectionAndAddsALineBreak) {
    EditorFixture f("editor-paste");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->New();
    w->RichTextBox1->setPlainText("one two");
    QTextCursor c = w->RichTextBox1->textCursor();
    c.setPosition(4);
    c.setPosition(7, QTextCursor::KeepAnchor);
    w->RichTextBox1->setTextCursor(c);
    w->Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "two");
    QApplication::clipboard()->setText("pasted\r\nlines");
    w->RichTextBox1->setTextCursor(c);
    w->Paste();
    EXPECT_EQ(w->Text(), "one pasted\nlines\ntwo\n");
    EXPECT_TRUE(w->Edited());
}

TEST(OutputEditor, PrintsToAPdfAndSaysSoWhenThePrinterFails) {
    EditorFixture f("editor-print");
    f.s.TODocSnapshot = ShortRun("Field Length Limited results\r\n");
    PdfFileTarget pdf(f.Path("out.pdf"));
    f.services.printer = &pdf;
    {
        OutputEditor editor(f.s, f.services);
        editor.Open("Takeoff", nullptr)->Print();
        EXPECT_TRUE(f.messages.Shown().empty());
    }
    EXPECT_EQ(ReadFile(f.folder / "out.pdf").substr(0, 5), "%PDF-");
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const fs::path text = f.folder / "out.txt";
        ASSERT_EQ(std::system(("pdftotext -layout '" + (f.folder / "out.pdf").string() + "' '" + text.string() + "'").c_str()), 0);
        // The PDF text tool spaces words by their place on the page: compare with blanks folded.
        const auto folded = [](const std::string& t) { return std::regex_replace(t, std::regex("[ ]+"), " "); };
        const std::string printed = folded(ReadFile(text));
        for (const char* line : {"TAKEOFF, For XQ-BTD Ed. 3", "Runway Length........ 8000 ft",
                                 "--- Weight Not Limited! ----", "Field Length Limited results"}) {
            EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
        }
    }

    f.services.printer = &f.printer;  // a printer that fails
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    const QString text = w->Text();
    w->Print();
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_EQ(f.messages.Shown()[0].text, "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected");
    EXPECT_EQ(f.messages.Shown()[0].title, "");
    EXPECT_EQ(w->Text(), text);
}

TEST(OutputEditor, WBReportIsWrittenToItsFileAndShownFromMemory) {
    EditorFixture f("editor-wb");
    f.s.WBRampWtLb = 62345.5;
    f.s.WBTOWLb[1] = 62045.49;
    f.services.wbWindow = [] {
        WBReportInput in;
        in.Computed = true;
        in.Seats = {{"Pilot", "170"}};
        in.Fuel = {WBReportStation{"Initial (41300 lb)", "12000"}, WBReportStation{"Taxi Fuel", "300"},
                   WBReportStation{"Trip Fuel", "9000"}};
        return std::optional<WBReportInput>(in);
    };
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("WB", nullptr);
    EXPECT_EQ(f.s.WBRampWtLb, 62346);  // rounded in place
    const std::string file = ReadFile(f.folder / "TempoText.txt");
    EXPECT_EQ(file.substr(0, 23), "Weight & Balance, For  ");
    EXPECT_NE(file.find("Ramp           62346 \r\n"), std::string::npos);
    QString shown = QString::fromStdString(Utf8FromWindows1252(file));
    shown.replace("\r\n", "\n");
    EXPECT_EQ(w->Text(), shown);
    EXPECT_TRUE(f.messages.Shown().empty());
}

TEST(OutputEditor, AnUnwritableReportFileIsSaidAndTheReportStillShown) {
    EditorFixture f("editor-wb-unwritable");
    f.s.AppPath = (f.folder / "no-such-folder").string();
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("WB", nullptr);
    EXPECT_TRUE(w->Text().startsWith("Weight & Balance, For  XQ-BTD"));
    EXPECT_TRUE(w->Text().contains("- NO W&B COMPUTATION: PRESS GO BEFORE PRINTING -"));
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_TRUE(f.messages.Shown()[0].text.contains("TempoText.txt"));
}

TEST(OutputEditor, FileTypeDescriptions) {
    EXPECT_EQ(FileTypeDescription("/a/b.txt"), "Text Document");
    EXPECT_EQ(FileTypeDescription("/a/b.RTF"), "Rich Text Format");
    EXPECT_EQ(FileTypeDescription("/a/dvbh01.hlp"), "Help File");
    EXPECT_EQ(FileTypeDescription("/a/b.doc"), "DOC File");
    EXPECT_EQ(FileTypeDescription("/a/b"), "File");
}

}  // namespace

namespace {

// The editor as a person sees it, with a takeoff document; under a real X server the test script can
// ask for a picture of the screen (Q763_SCREENSHOT_DIR).
TEST(OutputEditor, ShowsItsToolbarDocumentAndStatusBar) {
    EditorFixture f("editor-screen");
    f.s.TODocSnapshot = ShortRun("Takeoff Weight....... 71234 (lb)\r\nV1................... 121 (Kts)\r\n");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(w->Toolbar1->isVisible());
    EXPECT_TRUE(w->RichTextBox1->isVisible());
    EXPECT_GE(w->RichTextBox1->height(), 500);
    EXPECT_TRUE(w->Command6->geometry().right() < w->width());
    if (const char* dir = std::getenv("Q763_SCREENSHOT_DIR")) {
        // On the screen once the window is shown and drawn there.
        EXPECT_TRUE(WaitForWindowExposed(w));
        DeliverQueuedEvents();
        w->screen()->grabWindow(0).save(QString(dir) + "/output-editor.png");
    }
}

// At its smallest the editor still shows every command button of its tool bar whole.
TEST(OutputEditor, AtItsMinimumWidthEveryButtonShowsItsCaption) {
    EditorFixture f("editor-narrow");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->resize(w->minimumSize());
    QApplication::processEvents();
    ASSERT_EQ(w->width(), w->minimumWidth());
    for (QPushButton* b : {w->Command9, w->Command10, w->Command5, w->Command7, w->CommandCopy, w->CommandPaste,
                           w->Command6}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(b->isVisible());
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect label = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        EXPECT_GE(label.width(), b->fontMetrics().horizontalAdvance(b->text()));
        EXPECT_LE(b->mapTo(w, QPoint(b->width(), 0)).x(), w->width());
    }
}

}  // namespace
