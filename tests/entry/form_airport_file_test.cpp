/*
 * Exercises saving and opening airport files through the Takeoff and Landing windows. A scripted
 * file dialog supplies each chosen path in the order the answers were queued, and recorded message
 * boxes collect every message shown and hand out queued answers. Each test builds a fresh Windows
 * fixture with its own folder from FreshTestFolder and writes .a3c files there, or lets the save
 * code write them. It then checks the boxes, the results, the messages and the files on disk. Each
 * window is passed to every call together with its own AirportFileDialog.
 */
#include "entry/forms/form_airport_file.h"

#include "entry/forms/airport_file.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "support/test_paths.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fixture shared by every test. Members are built in declaration order, so folder, s and end
// already exist when takeoff and landing are constructed from s and end; moving those fields below
// the windows would hand the windows unbuilt objects.
struct Windows {
    Windows() : folder(FreshTestFolder("form-airport-file")), takeoff(s, end), landing(s, end) {}
    // Full path of a file in the test folder, as the QString the scripted dialog answers with.
    QString Name(const char* file) const { return QString::fromStdString((folder / file).string()); }
    // Snapshot of everything an airport file can touch in the Takeoff window: index 0 is the name
    // line and index k is box k, sixteen entries in all.
    std::vector<QString> TakeoffTexts() const {
        std::vector<QString> t{takeoff.TextInfo[1]->text()};
        for (int box = 1; box <= 15; ++box) t.push_back(takeoff.Text1[box]->text());
        return t;
    }
    // The same snapshot for Landing, with boxes 1 to 9, ten entries in all.
    std::vector<QString> LandingTexts() const {
        std::vector<QString> t{landing.TextInfo[1]->text()};
        for (int box = 1; box <= 9; ++box) t.push_back(landing.Text1[box]->text());
        return t;
    }
    fs::path folder;
    CalcState s;
    ProgramEnd end;
    RecordedMessageBoxes messages;
    ScriptedFileDialogs files;
    Form1T takeoff;
    Form1L landing;
    AirportFileDialog takeoffDialog, landingDialog;
};

// Saves a name holding double quotes together with boxes 101 to 115, then changes everything and
// opens the saved file again.
TEST(AirportFileMenus, SaveThenOpenRestoresTheNameAndThirteenBoxesAndNothingElse) {
    Windows w;
    w.takeoff.TextInfo[1]->setText(QString::fromUtf8("Caf\u00e9 Field, \"North\""));
    for (int box = 1; box <= 15; ++box) w.takeoff.Text1[box]->setText(QString::number(100 + box));
    w.files.QueueAnswer(w.Name("field"));  // no extension: the one of the filter is added
    SaveAirportFile(w.takeoff, w.takeoffDialog, w.files, w.messages);
    ASSERT_TRUE(fs::is_regular_file(w.folder / "field.a3c"));
    EXPECT_FALSE(fs::exists(w.folder / "field"));
    ASSERT_EQ(w.files.Requests().size(), 1u);
    EXPECT_EQ(w.files.Requests()[0].kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(w.files.Requests()[0].title, "Save As");
    EXPECT_TRUE(w.files.Requests()[0].filter.startsWith("Airport (*.a3c"));

    // Everything is changed after the save, so any value that comes back must come from the file;
    // the checked weight box shows that state kept outside the file survives the open.
    for (int box = 1; box <= 15; ++box) w.takeoff.Text1[box]->setText("9");
    w.takeoff.TextInfo[1]->setText("other");
    w.takeoff.CheckWeight[1]->setChecked(true);
    w.files.QueueAnswer(w.Name("field.a3c"));
    OpenAirportFile(w.takeoff, w.takeoffDialog, w.files, w.messages);
    EXPECT_EQ(w.files.Requests().back().title, "Open");
    EXPECT_EQ(w.files.Requests().back().folder, w.Name("field.a3c"));  // the dialog starts from the last file
    // The saved name returns with its double quotes turned to single ones; as the hand-written
    // files below show, items in the file are written between double quotes.
    std::vector<QString> expected{QString::fromUtf8("Caf\u00e9 Field, 'North'")};
    // Boxes 1 to 13 come back as 101 to 113, while boxes 14 and 15 keep the 9 typed after the
    // save.
    for (int box = 1; box <= 13; ++box) expected.push_back(QString::number(100 + box));
    expected.push_back("9");  // clearway and stopway are not in the file
    expected.push_back("9");
    EXPECT_EQ(w.TakeoffTexts(), expected);
    EXPECT_TRUE(w.takeoff.CheckWeight[1]->isChecked());
    EXPECT_TRUE(w.messages.Shown().empty());
}

// A seven-line file (a name plus six values) is read into Landing under both PageNum values; boxes
// past the sixth keep what they held.
TEST(AirportFileMenus, LandingTakesTheFirstSevenItemsWhatEverPageNumHolds) {
    for (int pageNum : {0, 1}) {
        Windows w;
        w.s.PageNum = static_cast<Integer>(pageNum);
        // Each item is double-quoted and ends in CR LF; binary mode writes the line endings
        // exactly as given.
        std::ofstream(w.folder / "seven.a3c", std::ios::binary)
            << "\"Short Strip\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n";
        w.landing.Text1[7]->setText("77");
        w.landing.Text1[9]->setText("64000");
        w.files.QueueAnswer(w.Name("seven.a3c"));
        OpenAirportFile(w.landing, w.landingDialog, w.files, w.messages);
        const std::vector<QString> shown = w.LandingTexts();
        // Only the name and boxes 1 to 6 are compared here; boxes 7 and 9 are checked on their own
        // below, to show they kept 77 and 64000.
        EXPECT_EQ(std::vector<QString>(shown.begin(), shown.begin() + 7),
                  (std::vector<QString>{"Short Strip", "1", "2", "3", "4", "5", "6"}))
            << pageNum;
        EXPECT_EQ(w.landing.Text1[7]->text(), "77");
        EXPECT_EQ(w.landing.Text1[9]->text(), "64000");
        EXPECT_TRUE(w.messages.Shown().empty());
    }
}

// For Takeoff, a short file, a missing file, a folder with the airport extension and a Cancel each
// leave the boxes unchanged; the first three each show one message naming the file, and Cancel
// shows none.
TEST(AirportFileMenus, AFileThatCannotServeOrCancelChangesNothing) {
    Windows w;
    std::ofstream(w.folder / "seven.a3c", std::ios::binary)
        << "\"Short Strip\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n";
    // A directory named like an airport file, which the open must refuse.
    fs::create_directory(w.folder / "folder.a3c");
    struct Case {
        const char* file;  // empty: Cancel
        bool message;
    };
    // The snapshots are taken once, so each refused open must leave the boxes exactly as they
    // were, even after the earlier cases.
    const std::vector<QString> takeoffBefore = w.TakeoffTexts();
    const std::vector<QString> landingBefore = w.LandingTexts();
    for (const Case& c : std::vector<Case>{{"seven.a3c", true}, {"missing.a3c", true}, {"folder.a3c", true}, {"", false}}) {
        // Cleared for each case, so the count covers only this open's messages.
        w.messages.Clear();
        w.files.QueueAnswer(*c.file ? w.Name(c.file) : QString());
        OpenAirportFile(w.takeoff, w.takeoffDialog, w.files, w.messages);
        EXPECT_EQ(w.TakeoffTexts(), takeoffBefore) << c.file;
        ASSERT_EQ(w.messages.Shown().size(), c.message ? 1u : 0u) << c.file;
        if (c.message) {
            // The message must name the chosen file, for example seven.a3c.
            EXPECT_TRUE(w.messages.Shown()[0].text.contains(c.file)) << c.file;
        }
    }
    // The seven-item file is left out here because Landing accepts it (see the test above); a
    // missing file and a folder must leave the landing boxes unchanged.
    for (const char* file : {"missing.a3c", "folder.a3c"}) {
        w.files.QueueAnswer(w.Name(file));
        OpenAirportFile(w.landing, w.landingDialog, w.files, w.messages);
        EXPECT_EQ(w.LandingTexts(), landingBefore) << file;
    }
}

// A file opened fills the boxes of another airport: the results and the warning of the airport before
// go. A file that is refused leaves every box and the results as they were.
TEST(AirportFileMenus, OpeningAFileEmptiesTheResultsAndAFileOfOtherDataChangesNothing) {
    Windows w;
    // good.a3c holds a name and thirteen values, the count a takeoff save writes.
    std::ofstream(w.folder / "good.a3c", std::ios::binary)
        << "\"Short Strip\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n"
           "\"8\"\r\n\"9\"\r\n\"10\"\r\n\"txt11\"\r\n\"txt12\"\r\n\"13\"\r\n";
    std::string junk;
    // Fourteen lines of bytes that are not airport data, each ending with its own line number.
    for (int line = 0; line < 14; ++line) junk += "\x8f\x03q$\xa0.-Z" + std::to_string(line) + "\r\n";
    std::ofstream(w.folder / "junk.a3c", std::ios::binary) << junk;
    // Runs the same checks on both windows through their common base, pairing each window with its
    // own dialog.
    for (FormInputWindow* window : {static_cast<FormInputWindow*>(&w.takeoff), static_cast<FormInputWindow*>(&w.landing)}) {
        AirportFileDialog& dialog = window == &w.takeoff ? w.takeoffDialog : w.landingDialog;
        const auto texts = [&] { return window == &w.takeoff ? w.TakeoffTexts() : w.LandingTexts(); };
        // Results and a warning from an earlier run, which a refused file must keep and an
        // accepted one must clear.
        window->TextOutputA->setPlainText("Max TOW Allowed ... 83884");
        window->TextOutputB->setPlainText("V1 ... 133");
        window->LabelWarning->setText("Field Length Limited!");

        w.messages.Clear();
        const std::vector<QString> before = texts();
        w.files.QueueAnswer(w.Name("junk.a3c"));
        OpenAirportFile(*window, dialog, w.files, w.messages);
        EXPECT_EQ(texts(), before);
        ASSERT_EQ(w.messages.Shown().size(), 1u);
        EXPECT_TRUE(w.messages.Shown()[0].text.contains("not a valid airport file"));
        EXPECT_EQ(window->LabelWarning->text(), "Field Length Limited!");

        w.messages.Clear();
        w.files.QueueAnswer(w.Name("good.a3c"));
        // A good file fills the name and the boxes and empties both results panes and the warning
        // line.
        OpenAirportFile(*window, dialog, w.files, w.messages);
        EXPECT_EQ(window->TextInfo[1]->text(), "Short Strip");
        EXPECT_EQ(window->Box(6)->text(), "6");
        EXPECT_TRUE(w.messages.Shown().empty());
        EXPECT_EQ(window->TextOutputA->toPlainText(), "");
        EXPECT_EQ(window->TextOutputB->toPlainText(), "");
        EXPECT_EQ(window->LabelWarning->text(), "");
    }
}

// An existing file is replaced only after a Yes. A No keeps its bytes, and a folder in the file's
// place gives a warning and stays.
TEST(AirportFileMenus, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    Windows w;
    const fs::path file = w.folder / "kept.a3c";
    std::ofstream(file, std::ios::binary) << "old";
    w.files.QueueAnswer(w.Name("kept.a3c"));
    // The overwrite question is answered No, so the file keeps its three bytes, old.
    w.messages.QueueAnswer(MessageAnswer::No);
    SaveAirportFile(w.takeoff, w.takeoffDialog, w.files, w.messages);
    ASSERT_EQ(w.messages.Shown().size(), 1u);
    // A single Yes/No question is asked before anything is written.
    EXPECT_EQ(w.messages.Shown()[0].buttons, MessageButtons::YesNo);
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");

    w.files.QueueAnswer(w.Name("kept.a3c"));
    w.messages.QueueAnswer(MessageAnswer::Yes);
    SaveAirportFile(w.takeoff, w.takeoffDialog, w.files, w.messages);
    // After the Yes, ReadAirportFile with AirportFileItems returns a value, so the file now holds
    // readable airport data.
    EXPECT_TRUE(ReadAirportFile(file, AirportFileItems).has_value());

    // A file that cannot be written is said; a folder in its place stays.
    fs::create_directory(w.folder / "taken.a3c");
    w.messages.Clear();
    w.files.QueueAnswer(w.Name("taken.a3c"));
    w.messages.QueueAnswer(MessageAnswer::Yes);
    SaveAirportFile(w.takeoff, w.takeoffDialog, w.files, w.messages);
    // Two messages are shown: the replace question, answered Yes, then a warning that the write
    // failed.
    ASSERT_EQ(w.messages.Shown().size(), 2u);
    EXPECT_EQ(w.messages.Shown()[1].icon, MessageIcon::Warning);
    EXPECT_TRUE(fs::is_directory(w.folder / "taken.a3c"));
}

}  // namespace
