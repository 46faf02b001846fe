#include "output/form_file_save.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QTextCursor>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <fstream>

#include "core/app/text_encoding.h"
#include "output/flight_documents.h"
#include "output/rich_text.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "support/test_paths.h"
#include "support/ui_wait.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// One program state with the editor's services answered by the test.
struct EditorFixture {
    explicit EditorFixture(const std::string& name) : folder(FreshTestFolder(name)) {
        s.AppPath = folder.string();
        s.TailNumber = "XQ-BTD";
        s.EditionNote = "Ed. 3";
        s.PageNum = 1;
        s.MaxRampWtLb = 91400;
        s.MTOWLb = 91000;
        s.MLWLb = 75300;
        s.MZFWLb = 53500;
        services.messages = &messages;
        services.dialogs = &dialogs;
        services.printer = &printer;
        services.today = [] { return std::string("12/16/2026"); };
    }
    QString Path(const std::string& name) const { return QString::fromStdString((folder / name).string()); }

    fs::path folder;
    CalcState s;
    RecordedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    FailingPrintTarget printer;
    EditorServices services;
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
    for (const char* bad : {"missing-folder/doc.txt", "adir"}) {
        f.messages.Clear();
        f.dialogs.QueueAnswer(f.Path(bad));
        f.messages.QueueAnswer(MessageAnswer::Yes);  // "adir" exists: the replace question
        w->SaveAs();
        EXPECT_EQ(w->CurrentFileName(), f.Path("good.txt")) << bad;
        EXPECT_EQ(w->Text(), text) << bad;
        EXPECT_EQ(w->Panel1->text(), panel1) << bad;
        ASSERT_FALSE(f.messages.Shown().empty()) << bad;
        EXPECT_TRUE(f.messages.Shown().back().text.contains("could not", Qt::CaseInsensitive)) << bad;
        EXPECT_TRUE(w->RichTextBox1->isVisibleTo(w));
    }
    EXPECT_TRUE(fs::is_directory(f.folder / "adir"));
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
    // Long lines (few paragraphs keep the test quick) of about 4,000 characters, which write to a
    // byte of a plain-text file and 1.25 bytes of rich text per character of the editor.
    const QString piece = QString("Temperature 15 \u00BAC, 5 \u20AC, ").repeated(166);
    const auto document = [&piece](int lines) {
        QString text;
        text.reserve(lines * (piece.size() + 16));
        for (int i = 0; i < lines; ++i) text += QString("Line %1: ").arg(i, 5) + piece + "\n";
        return text;
    };
    struct Case {
        const char* name;
        int lines;
        bool saved;
    };
    const Case cases[] = {
        {"near.txt", 4600, true},   // about 18 MB: over the old opening cap
        {"near.rtf", 6000, true},   // about 30 MB of rich text
        {"over.txt", 8800, false},  // about 35 MB
        {"over.rtf", 8000, false},  // about 40 MB of rich text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f(std::string("editor-cap-") + c.name);
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        WriteFile(f.folder / c.name, "the old file");
        const QString text = document(c.lines);
        w->New();
        w->RichTextBox1->setPlainText(text);
        f.dialogs.QueueAnswer(f.Path(c.name));
        f.messages.QueueAnswer(MessageAnswer::Yes);  // replace the old file
        w->SaveAs();
        if (!c.saved) {
            EXPECT_EQ(ReadFile(f.folder / c.name), "the old file");
            ASSERT_EQ(f.messages.Shown().size(), 1u);
            EXPECT_TRUE(f.messages.Shown()[0].text.contains("32 MB")) << f.messages.Shown()[0].text.toStdString();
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
        EXPECT_TRUE(f.messages.Shown()[0].text.contains("32 MB")) << f.messages.Shown()[0].text.toStdString();
    }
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
