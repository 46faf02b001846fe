/*
 * Drives the Qt configuration editor as a user would, through the W&B window it opens over, then
 * checks the window, the shared CalcState and the configuration files. Editing builds a fresh
 * program folder holding the shipped configuration files and a WBconfigNum.txt naming the
 * configuration in use. It then shows a Form1WB over that state, with message boxes recorded
 * rather than shown. Tests open the editor with Open, type through QTest so each key passes the
 * editor's own filter, and click Done or Cancel. They call Settle before asserting the editor is
 * gone, and compare files as raw bytes or read them back as configuration items.
 */
#include "wb/form_wb_config.h"

#include "core/app/startup.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "support/test_paths.h"
#include "wb/form1wb.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so the CRLF line ends stay in the bytes that tests compare for equality.
std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The W&B window over a program folder holding the shipped configurations, with configuration
// `code` in use and, when asked, the installation's template.
struct Editing {
    // Everything the window reads is in place before it is built: both shipped configuration
    // files, the template only when asked, the number of the configuration in use, and AppPath
    // pointing at the folder.
    explicit Editing(int code = UserDefined, bool withTemplate = false) {
        SetLimitsAndCounts(s);
        folder = FreshTestFolder("form_wb_config");
        for (const char* name : {"WBconfig01.txt", "WBconfig02.txt"}) {
            fs::copy_file(SourceFolder() / "data" / name, folder / name);
        }
        if (withTemplate) fs::copy_file(SourceFolder() / "data" / "WBconfig.txt", folder / "WBconfig.txt");
        // The code is written as text ended by CRLF; with Original the tests expect WBconfig02.txt
        // to be the file in use, otherwise WBconfig01.txt.
        std::ofstream(folder / "WBconfigNum.txt", std::ios::binary) << code << "\r\n";
        s.AppPath = folder.string();
        wb = std::make_unique<Form1WB>(s, messages, end);
        // Shown and given an event pass so that isVisible checks on the window and its boxes mean
        // something; a hidden parent makes every child report invisible.
        wb->show();
        QApplication::processEvents();
    }
    // Opens the editor through the window and returns it; EXPECT is used because gtest's ASSERT
    // cannot return from a function that yields a reference.
    FormWBconfig& Open() {
        wb->OpenWBconfig();
        QApplication::processEvents();
        EXPECT_NE(wb->WBconfigEditor(), nullptr);
        return *wb->WBconfigEditor();
    }
    // Lets a closed editor go.
    static void Settle() {
        QApplication::processEvents();
        // A plain processEvents can leave a deleteLater pending, so deferred deletions are
        // delivered explicitly; only then does WBconfigEditor() report nullptr for an editor
        // closed by Done or Cancel.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void Type(QLineEdit* box, const char* text) {
        // Focus and a full selection first, so the typed keys replace the old text and pass
        // through the editor's key filter as real typing would, unlike setText.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Original maps to WBconfig02.txt and every other code to WBconfig01.txt, matching the files
    // copied in the constructor.
    fs::path ConfigFile(int code) const { return folder / (code == Original ? "WBconfig02.txt" : "WBconfig01.txt"); }

    fs::path folder;
    // The calculation state the window is built over; tests read its counts, BOW and arms directly
    // to see what Enter, Save and Cancel stored.
    CalcState s;
    // Collects the message boxes the window and editor raise, so tests can count and read them
    // with Shown() and reset them with Clear().
    RecordedMessageBoxes messages;
    ProgramEnd end;
    // Declared last so it is destroyed first, before the state, recorder and ProgramEnd it was
    // constructed with.
    std::unique_ptr<Form1WB> wb;
};

TEST(FormWBconfig, OpensOverTheDisabledWindowFilledFromTheConfigurationInUse) {
    // With configuration 1 in use the editor opens over a disabled window at the same position,
    // filled from WBconfig01.txt, with the focus starting in the BOW box.
    Editing e;
    FormWBconfig& ed = e.Open();
    EXPECT_TRUE(ed.isVisible());
    EXPECT_TRUE(ed.isEnabled());
    EXPECT_FALSE(e.wb->isEnabled()) << "the W&B window takes no input while the editor is open";
    EXPECT_EQ(ed.pos(), e.wb->pos());
    EXPECT_EQ(ed.LabelTitle->text(), "Weight & Balance Configuration Setup");
    EXPECT_EQ(ed.TextBOW->text(), "44500");
    EXPECT_EQ(ed.TextBOWarm->text(), "600");
    EXPECT_EQ(ed.Text2->text(), "8");
    EXPECT_EQ(ed.Text1->text(), "2");
    EXPECT_EQ(ed.NameSeat1[1]->text(), "Pilot");
    EXPECT_EQ(ed.TextSeat1[1]->text(), "140");
    // Row labels are padded: seat 1 reads "  1" while two-digit seat 24 reads "24".
    EXPECT_EQ(ed.LabelSeat1[1]->text(), "  1");
    EXPECT_EQ(ed.LabelSeat1[24]->text(), "24");
    // All 24 seat rows and all 10 baggage rows show and are enabled in the editor, whatever count
    // is in use.
    for (int i = 1; i <= 24; ++i) EXPECT_TRUE(ed.NameSeat1[i]->isVisible() && ed.NameSeat1[i]->isEnabled()) << i;
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(ed.TextBagg1[i]->isVisible() && ed.TextBagg1[i]->isEnabled()) << i;
    EXPECT_EQ(QApplication::focusWidget(), ed.TextBOW);
}

TEST(FormWBconfig, SaveWritesTheLayoutAndTheWindowFollowsWithNewRowsAndNoStaleResults) {
    Editing e;
    Form1WB& wb = *e.wb;
    // A Go run with seats and fuel fills the result boxes, which the Save below must clear.
    for (int i = 1; i <= 8; ++i) wb.TextSeat1[i]->setText("170");
    wb.TextFuel[1]->setText("15000");
    wb.TextFuel[2]->setText("300");
    wb.TextFuel[3]->setText("6000");
    wb.CommandGo1->click();
    ASSERT_FALSE(wb.TextTOW->text().isEmpty());

    FormWBconfig& ed = e.Open();
    // Text2 is the seat count and Text1 the baggage-area count; raising them to 10 and 3 makes
    // seats 9 and 10 and baggage area 3 new rows in the window.
    Editing::Type(ed.Text2, "10");
    Editing::Type(ed.Text1, "3");
    Editing::Type(ed.NameSeat1[9], "Jump seat");
    Editing::Type(ed.TextSeat1[9], "200");
    // Double quotes in a name come back as single quotes in the window label.
    Editing::Type(ed.NameSeat1[10], "Divan \"aft\"");
    Editing::Type(ed.TextSeat1[10], "450.5");
    Editing::Type(ed.NameBagg1[3], "Tailcone");
    Editing::Type(ed.TextBagg1[3], "760");
    Editing::Type(ed.TextBOW, "44800");
    ed.CommandDone->click();
    Editing::Settle();

    EXPECT_TRUE(e.messages.Shown().empty());
    EXPECT_EQ(wb.WBconfigEditor(), nullptr) << "the editor is closed";
    EXPECT_TRUE(wb.isEnabled());
    // Window rows follow the saved counts: seats 1 to 10 and baggage areas 1 to 3 are shown, the
    // rest hidden.
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(wb.TextSeat1[i]->isVisible(), i <= 10) << "seat " << i;
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(wb.TextBagg1[i]->isVisible(), i <= 3) << "bagg " << i;
    EXPECT_EQ(wb.LabelSeat1[9]->text(), "Jump seat");
    EXPECT_EQ(wb.LabelSeat1[10]->text(), "Divan 'aft'");
    EXPECT_EQ(wb.LabelBagg1[3]->text(), "Tailcone");
    EXPECT_EQ(wb.TextSeat1[1]->text(), "170") << "the loading stays";
    EXPECT_EQ(wb.TextFuel[3]->text(), "6000");
    EXPECT_EQ(wb.TextBOW->text(), "44800");
    // Results of the earlier run are cleared, since they were computed for the old layout.
    for (QLineEdit* box : {wb.TextRmpW, wb.TextTOW, wb.TextLndW, wb.TextZFW}) {
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    }
    EXPECT_EQ(e.s.NumSeats, 10);
    EXPECT_EQ(e.s.SeatArmIn[10], 450.5);
    EXPECT_EQ(e.s.BOWLb, 44800);
    // The file in use holds the new layout and also the loading typed in the window, such as seat
    // 1's 170 lb.
    const WBConfigItems written = ReadWBConfigItems(FileBytes(e.ConfigFile(UserDefined)));
    EXPECT_EQ(written[WBItem::NumSeats], "10");
    EXPECT_EQ(written[WBItem::SeatArm(9)], "200");
    EXPECT_EQ(written[WBItem::SeatWeight(1)], "170");

    // The next "Go" computes with the new stations.
    wb.TextSeat1[9]->setText("100");
    wb.TextSeat1[10]->setText("0");
    wb.CommandGo1->click();
    // Zero fuel weight: BOW 44800, eight seats at 170 lb, seat 9 at 100 lb and seat 10 at 0, so
    // 44800 + 1360 + 100 = 46260.
    EXPECT_EQ(wb.TextZFW->text(), QString::number(44800 + 8 * 170 + 100));
}

// A configuration saved in the editor or chosen with "&User Defined" replaces the one the last run
// used: the envelope keeps no marker, warning or red legend of that run, as after Clear All Data.
TEST(FormWBconfig, ANewConfigurationLeavesNoMarkOfTheRunBefore) {
    // Two ways of replacing the configuration, each run on its own fresh Editing.
    const struct {
        const char* name;
        std::function<void(Editing&)> change;
    } cases[] = {
        {"editor Save",
         [](Editing& e) {
             e.Open().CommandDone->click();
             Editing::Settle();
         }},
        {"User Defined", [](Editing& e) { e.wb->mnuSelectConfigurationUserDefined->trigger(); }},
    };
    for (const auto& c : cases) {
        Editing e;
        Form1WB& wb = *e.wb;
        wb.TextSeat1[1]->setText("170");
        wb.TextBagg1[2]->setText("3000");  // the tailcone loaded far behind the aft limit
        wb.CommandGo1->click();
        // The ASSERTs confirm the first run really left a warning, a red legend 3 and a zero fuel
        // CG above 45 %MAC, so the checks after the change test a reset and not an untouched
        // window.
        ASSERT_TRUE(wb.LabelWarning->isVisibleTo(&wb)) << c.name;
        ASSERT_EQ(wb.FrameCGenv1->LegendColour(3), QColor(255, 0, 0)) << c.name;
        ASSERT_GT(wb.ZFWpercMAC, 45) << c.name;

        c.change(e);
        EXPECT_TRUE(e.messages.Shown().empty()) << c.name;
        EXPECT_FALSE(wb.LabelWarning->isVisibleTo(&wb)) << c.name;
        // Every legend loses its red colour and its text holds " - " again.
        for (int legend = 1; legend <= 3; ++legend) {
            EXPECT_NE(wb.FrameCGenv1->LegendColour(legend), QColor(255, 0, 0)) << c.name << " " << legend;
            EXPECT_NE(wb.FrameCGenv1->Weights().LegendText[legend].find(" - "), std::string::npos)
                << c.name << " " << legend;
        }
        // All three %MAC values are back at 41.0, the value the reset gives them.
        EXPECT_EQ(wb.TOWpercMAC, 41.0) << c.name;
        EXPECT_EQ(wb.LDWpercMAC, 41.0) << c.name;
        EXPECT_EQ(wb.ZFWpercMAC, 41.0) << c.name;
        for (QLineEdit* box : {wb.TextRmpW, wb.TextTOW, wb.TextLndW, wb.TextZFW}) {
            EXPECT_TRUE(box->text().isEmpty()) << c.name << " " << box->objectName().toStdString();
        }
        EXPECT_EQ(wb.TextBagg1[2]->text(), "3000") << c.name << ": the loading stays";
    }
}

TEST(FormWBconfig, NothingTypedIsLostByOpeningOrCancel) {
    Editing e;
    Form1WB& wb = *e.wb;
    wb.TextSeat1[1]->setText("185");
    // An emptied box checks that opening does not fill it with a value.
    wb.TextSeat1[2]->clear();
    wb.TextFuel[1]->setText("12000");
    const double bow = e.s.BOWLb;
    const int seats = e.s.NumSeats;
    const int baggs = e.s.NumBaggAreas;

    FormWBconfig& ed = e.Open();
    EXPECT_EQ(wb.TextSeat1[1]->text(), "185");
    EXPECT_EQ(wb.TextSeat1[2]->text(), "") << "a box left empty stays empty";
    EXPECT_EQ(wb.TextFuel[1]->text(), "12000");
    // Opening writes the window's loading into the configuration file before the editor shows;
    // this snapshot is what Cancel must leave untouched.
    const std::string saved = FileBytes(e.ConfigFile(UserDefined));
    EXPECT_EQ(ReadWBConfigItems(saved)[WBItem::SeatWeight(1)], "185") << "the loading was written first";

    // Enter in the BOW and count boxes stores into the state at once, before any Save; these are
    // the values Cancel has to put back.
    Editing::Type(ed.TextBOW, "50000");
    QTest::keyClick(ed.TextBOW, Qt::Key_Return);
    Editing::Type(ed.Text2, "20");
    QTest::keyClick(ed.Text2, Qt::Key_Return);
    QTest::keyClick(ed.Text1, Qt::Key_Return);  // stores "2" again and stays
    Editing::Type(ed.Text1, "9");
    QTest::keyClick(ed.Text1, Qt::Key_Return);
    // Enter in the baggage-count box leaves the focus where it is.
    EXPECT_EQ(QApplication::focusWidget(), ed.Text1);
    EXPECT_EQ(e.s.BOWLb, 50000);
    EXPECT_EQ(e.s.NumSeats, 20);
    EXPECT_EQ(e.s.NumBaggAreas, 9);

    ed.CommandCancel->click();
    Editing::Settle();
    EXPECT_EQ(wb.WBconfigEditor(), nullptr);
    EXPECT_TRUE(wb.isEnabled());
    EXPECT_EQ(e.s.BOWLb, bow);
    EXPECT_EQ(e.s.NumSeats, seats);
    EXPECT_EQ(e.s.NumBaggAreas, baggs);
    EXPECT_EQ(FileBytes(e.ConfigFile(UserDefined)), saved) << "Cancel writes nothing";
    EXPECT_EQ(wb.TextSeat1[1]->text(), "185");
    // Visible seat rows follow the restored count again, not the 20 stored by Enter.
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(wb.TextSeat1[i]->isVisible(), i <= seats) << "seat " << i;
}

TEST(FormWBconfig, KeysFilterMoveAndSelect) {
    Editing e;
    FormWBconfig& ed = e.Open();
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* kept;
    };
    // Each case clears the box and types a string; kept is what the key filter lets through.
    // Number boxes drop minus, comma and letters, arms keep minus but not comma or colon, and
    // names keep everything.
    const std::vector<Case> cases = {
        {ed.TextBOW, "-44,5a00.5", "44500.5"},
        {ed.Text2, "-1.5", "1.5"},
        {ed.TextSeat1[3], "-12,5", "-125"},
        {ed.TextBagg1[10], "7:0-", "70-"},
        {ed.NameSeat1[4], "Row 2, \"B\"", "Row 2, \"B\""},
    };
    for (const Case& c : cases) {
        c.box->clear();
        c.box->setFocus();
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(c.box->text().toStdString(), c.kept) << c.box->objectName().toStdString();
    }
    // A known text, so the check below can see the whole name selected after the wrap.
    ed.NameSeat1[1]->setText("Pilot");
    ed.NameSeat1[24]->setFocus();
    // Enter in the last seat name wraps to the first; Down at the last arm stays, Up moves one
    // row, and Enter in the seat count goes to the baggage count.
    QTest::keyClick(ed.NameSeat1[24], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), ed.NameSeat1[1]) << "Enter in the last seat goes round";
    EXPECT_EQ(ed.NameSeat1[1]->selectedText(), "Pilot");
    ed.TextSeat1[24]->setFocus();
    QTest::keyClick(ed.TextSeat1[24], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), ed.TextSeat1[24]);
    QTest::keyClick(ed.TextSeat1[24], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), ed.TextSeat1[23]);
    ed.Text2->setFocus();
    QTest::keyClick(ed.Text2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ed.Text1);
}

TEST(FormWBconfig, ARejectedArmGetsItsMessageAndFocusAndTheEditorStaysOpen) {
    Editing e;
    FormWBconfig& ed = e.Open();
    const std::string before = FileBytes(e.ConfigFile(UserDefined));
    struct Case {
        QLineEdit* box;
        const char* text;
        QString message;
        QString shown;  // the box's text after Save
    };
    // Seat 3's arm "-" is refused with its own message; an empty BOW arm or BOW is refused and its
    // box is shown "0".
    const std::vector<Case> cases = {
        {ed.TextSeat1[3], "-", "Please Correct Arm: Seat 3", "-"},
        {ed.TextBOWarm, "", "Check BOW Arm!", "0"},
        {ed.TextBOW, "", "Check BOW!", "0"},
    };
    for (const Case& c : cases) {
        e.messages.Clear();
        // The cases run in order on one open editor, so each Save meets the boxes the earlier
        // cases left.
        c.box->setText(c.text);
        ed.CommandDone->click();
        QApplication::processEvents();
        ASSERT_EQ(e.messages.Shown().size(), 1u) << c.message.toStdString();
        EXPECT_EQ(e.messages.Shown()[0].text, c.message);
        EXPECT_EQ(QApplication::focusWidget(), c.box) << c.message.toStdString();
        EXPECT_EQ(c.box->text(), c.shown);
        EXPECT_TRUE(ed.isVisible());
        EXPECT_FALSE(e.wb->isEnabled());
        // A refused Save writes nothing: the file keeps the bytes it had after opening.
        EXPECT_EQ(FileBytes(e.ConfigFile(UserDefined)), before) << c.message.toStdString();
        // Seat 3 gets a valid arm so it does not stop the later Saves.
        if (c.box == ed.TextSeat1[3]) c.box->setText("430");
    }
    // The "0" shown is taken by the next Save.
    e.messages.Clear();
    ed.CommandDone->click();
    Editing::Settle();
    EXPECT_TRUE(e.messages.Shown().empty());
    EXPECT_EQ(e.wb->WBconfigEditor(), nullptr);
    EXPECT_EQ(e.s.BOWLb, 0);
}

TEST(FormWBconfig, ConfigurationTwoLocksItsStationsAndTakesCountsByEnterOnly) {
    Editing e(Original);
    FormWBconfig& ed = e.Open();
    // With configuration 2 every station name and arm box is disabled.
    for (int i = 1; i <= 24; ++i) EXPECT_FALSE(ed.NameSeat1[i]->isEnabled() || ed.TextSeat1[i]->isEnabled()) << i;
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(ed.NameBagg1[i]->isEnabled() || ed.TextBagg1[i]->isEnabled()) << i;
    ed.Text1->setFocus();
    // Up from the baggage count moves to the seat count and Down moves back, leaving the focus in
    // Text1.
    QTest::keyClick(ed.Text1, Qt::Key_Up);
    QTest::keyClick(ed.Text2, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), ed.Text1);

    // The seat count 6 is confirmed with Enter and reaches the file; the baggage count 1 is not,
    // so the file keeps 4.
    Editing::Type(ed.Text2, "6");
    QTest::keyClick(ed.Text2, Qt::Key_Return);
    Editing::Type(ed.Text1, "1");  // typed without Enter
    Editing::Type(ed.TextBOWarm, "601");
    ed.CommandDone->click();
    Editing::Settle();
    const WBConfigItems written = ReadWBConfigItems(FileBytes(e.ConfigFile(Original)));
    EXPECT_EQ(written[WBItem::NumSeats], "6");
    EXPECT_EQ(written[WBItem::NumBaggAreas], "4") << "as the file held it";
    EXPECT_EQ(written[WBItem::BOWArm], "601");
    // Seat 1's name comes through unchanged as Pilot.
    EXPECT_EQ(written[WBItem::SeatName(1)], "Pilot");
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(e.wb->TextSeat1[i]->isVisible(), i <= 6) << "seat " << i;
}

TEST(FormWBconfig, OpensWithOrWithoutTheTemplateAndTheFileInUseWins) {
    for (const bool withTemplate : {false, true}) {
        Editing e(UserDefined, withTemplate);
        FormWBconfig& ed = e.Open();
        EXPECT_TRUE(e.messages.Shown().empty());
        // Whether or not WBconfig.txt is present, the editor shows the counts and names of the
        // file in use, WBconfig01.txt, and raises no message.
        EXPECT_EQ(ed.Text2->text(), "8") << withTemplate;
        EXPECT_EQ(ed.NameSeat1[1]->text(), "Pilot") << withTemplate;
        EXPECT_EQ(e.s.NumSeats, 8) << withTemplate;
        // Cancel and Settle close this editor before the next Editing builds another window.
        ed.CommandCancel->click();
        Editing::Settle();
    }
}

TEST(FormWBconfig, ALoadingThatCannotBeWrittenKeepsTheEditorClosed) {
    Editing e;
    e.wb->TextSeat1[1]->setText("185");
    // AppPath is moved to a folder that does not exist after the window is built, so the write of
    // the loading that opening does first has nowhere to go.
    e.s.AppPath = (e.folder / "gone").string();
    e.wb->OpenWBconfig();
    QApplication::processEvents();
    // Exactly one message, naming the file that could not be written; no editor is created, and
    // the window keeps its loading and stays enabled.
    ASSERT_EQ(e.messages.Shown().size(), 1u);
    EXPECT_TRUE(e.messages.Shown()[0].text.contains("WBconfig01.txt")) << e.messages.Shown()[0].text.toStdString();
    EXPECT_EQ(e.wb->WBconfigEditor(), nullptr);
    EXPECT_TRUE(e.wb->isEnabled());
    EXPECT_EQ(e.wb->TextSeat1[1]->text(), "185");
}

TEST(FormWBconfig, AnOpenEditorGoesDownWithTheWindowItIsOver) {
    Editing e;
    e.Open();
    // A QPointer becomes null when the object it tracks is destroyed, which is how the test sees
    // the editor go.
    const QPointer<FormWBconfig> editor = e.wb->WBconfigEditor();
    // Focus sits in an editor box when the window is destroyed.
    editor->TextSeat1[3]->setFocus();
    // Resetting the unique_ptr destroys the window while the editor is still open over it.
    e.wb.reset();
    EXPECT_TRUE(editor.isNull());
}

}  // namespace
