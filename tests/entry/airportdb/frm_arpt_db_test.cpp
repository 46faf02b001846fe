#include "entry/airportdb/frm_arpt_db.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "core/app/startup.h"
#include "core/state/number_text.h"
#include "entry/airportdb/airport_fixture.h"
#include "entry/airportdb/airport_lookup.h"
#include "entry/airportdb/airport_records.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "output/flight_documents.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/twips.h"
#include "support/test_paths.h"

namespace {

struct LookupFixture {
    explicit LookupFixture(const std::string& mode, const std::string& folder = "frm_lookup") {
        s.AppPath = FixtureFolder(folder).string();
        s.CurrentMode = mode;
        s.LastArptID = "QXA";
        takeoff = std::make_unique<Form1T>(s, end);
        landing = std::make_unique<Form1L>(s, end);
    }
    // Boxes 1-4 and the airport box of the window CurrentMode names.
    std::vector<QString> Boxes() const {
        if (s.CurrentMode == "Takeoff") {
            return {takeoff->Text1[1]->text(), takeoff->Text1[2]->text(), takeoff->Text1[3]->text(),
                    takeoff->Text1[4]->text(), takeoff->TextInfo[1]->text()};
        }
        return {landing->Text1[1]->text(), landing->Text1[2]->text(), landing->Text1[3]->text(),
                landing->Text1[4]->text(), landing->TextInfo[1]->text()};
    }
    std::unique_ptr<FrmArptDB> Open() { return std::make_unique<FrmArptDB>(s, takeoff.get(), landing.get(), messages); }

    CalcState s;
    ProgramEnd end;
    RecordedMessageBoxes messages;
    std::unique_ptr<Form1T> takeoff;
    std::unique_ptr<Form1L> landing;
};

void Choose(FrmArptDB& w, int place) { emit w.Combo1->activated(place - 1); }

TEST(FrmArptDB, LoadShowsTheLastIdentifierAndTheCaption) {
    LookupFixture f("Takeoff");
    auto w = f.Open();
    EXPECT_EQ(w->Text1->text(), "QXA");
    EXPECT_TRUE(w->windowTitle().startsWith(" Airport Data     "));
    EXPECT_EQ(w->Combo1->placeholderText(), "Select Runway");
    EXPECT_EQ(w->height(), TwipsToPixels(7000));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The runway list's caption shows whole in its text field, and the list stays left of Done.
TEST(FrmArptDB, TheRunwayListCaptionIsNotCut) {
    LookupFixture f("Takeoff");
    auto w = f.Open();
    QStyleOptionComboBox option;
    option.initFrom(w->Combo1);
    const QRect field = w->Combo1->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w->Combo1);
    EXPECT_GE(field.width(), w->Combo1->fontMetrics().horizontalAdvance("Select Runway"));
    EXPECT_LT(w->Combo1->geometry().right(), w->CmndDone->geometry().left());
    EXPECT_EQ(w->Combo1->x(), TwipsToPixels(3300));
}

TEST(FrmArptDB, SearchShowsTheReportWithTheIdentifierHighlighted) {
    LookupFixture f("Takeoff");
    auto w = f.Open();
    w->CmndFind->click();
    QString expected = QString::fromUtf8(QxaReport);
    expected.replace("\r\n", "\n");
    EXPECT_EQ(w->RTBox1->toPlainText().toStdString(), expected.toStdString());
    EXPECT_TRUE(w->RTBox1->isVisible() || !w->isVisible());

    // Only "QXA" of "(QXA)" is bold and blue.
    QTextCursor c(w->RTBox1->document());
    const auto formatAt = [&](int pos) {
        c.setPosition(pos + 1);
        return c.charFormat();
    };
    for (int pos = 20; pos <= 24; ++pos) {
        const bool ident = pos >= 21 && pos <= 23;
        EXPECT_EQ(formatAt(pos).fontWeight() == QFont::Bold, ident) << pos;
        EXPECT_EQ(formatAt(pos).foreground().color() == QColor(0, 0, 255), ident) << pos;
    }
    EXPECT_EQ(w->RTBox1->textCursor().position(), 21);
    EXPECT_FALSE(w->RTBox1->textCursor().hasSelection());
    EXPECT_EQ(f.s.LastArptID, "QXA");
}

TEST(FrmArptDB, IdentifierBoxTakesCapitalsAndDigitsOnly) {
    LookupFixture f("Takeoff");
    auto w = f.Open();
    w->show();
    w->Text1->clear();
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, "k-a s.e9");
    EXPECT_EQ(w->Text1->text(), "KASE9");
    QTest::keyClick(w->Text1, Qt::Key_Backspace);
    EXPECT_EQ(w->Text1->text(), "KASE");
    // An edit the key filter did not see (the box's own edit signal) keeps only what could be typed.
    w->Text1->clear();
    w->Text1->insert("q\"x a");
    emit w->Text1->textEdited(w->Text1->text());
    EXPECT_EQ(w->Text1->text(), "QXA");
    // Enter moves to Search and does not search.
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_TRUE(w->RTBox1->toPlainText().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->CmndFind);
}

TEST(FrmArptDB, ChoosingAnEndFillsTheCallerAndDoneKeepsIt) {
    LookupFixture f("Landing");
    auto w = f.Open();
    w->Text1->setText("QXB");
    w->CmndFind->click();
    ASSERT_EQ(w->Combo1->count(), 6);
    Choose(*w, 3);  // end 1 of runway 2
    EXPECT_EQ(f.Boxes(), (std::vector<QString>{"500", "40", "7000", "0", "QXB - THREE RUNWAYS"}));
    w->Done();
    EXPECT_EQ(f.Boxes(), (std::vector<QString>{"500", "40", "7000", "0", "QXB - THREE RUNWAYS"}));
}

// The results and the warning shown belong to the runway before: a hand-over empties them.
TEST(FrmArptDB, HandingOverAnEndEmptiesTheCallersResults) {
    for (const char* mode : {"Takeoff", "Landing"}) {
        LookupFixture f(mode);
        FormInputWindow& caller = f.s.CurrentMode == "Takeoff" ? static_cast<FormInputWindow&>(*f.takeoff)
                                                                : static_cast<FormInputWindow&>(*f.landing);
        caller.TextOutputA->setPlainText("Max TOW Allowed ... 83884");
        caller.TextOutputB->setPlainText("V1 ... 133");
        caller.LabelWarning->setText("Field Length Limited!");
        auto w = f.Open();
        w->Text1->setText("QXB");
        w->CmndFind->click();
        EXPECT_EQ(caller.LabelWarning->text(), "Field Length Limited!") << mode;  // a search alone keeps them
        Choose(*w, 3);
        EXPECT_EQ(caller.TextOutputA->toPlainText(), "") << mode;
        EXPECT_EQ(caller.TextOutputB->toPlainText(), "") << mode;
        EXPECT_EQ(caller.LabelWarning->text(), "") << mode;
    }
}

TEST(FrmArptDB, CancelPutsBackTheBoxesWhateverPageNumHolds) {
    for (int pageNum : {1, 0}) {
        LookupFixture f("Takeoff");
        f.s.PageNum = static_cast<Integer>(pageNum);
        f.takeoff->Text1[1]->setText("1");
        f.takeoff->Text1[2]->setText("2");
        f.takeoff->Text1[3]->setText("3");
        f.takeoff->Text1[4]->setText("4");
        f.takeoff->TextInfo[1]->setText("mine");
        f.takeoff->Text1[14]->setText("900");
        f.takeoff->Text1[15]->setText("300");
        auto w = f.Open();
        w->Text1->setText("QXA");
        w->CmndFind->click();
        Choose(*w, 1);
        Choose(*w, 2);
        EXPECT_EQ(f.Boxes(), (std::vector<QString>{"7820", "173", "5000", "-1", "QXA - TESTVILLE MUNI"})) << pageNum;
        // Clearway and stopway of the runway typed before never stay with a new runway.
        EXPECT_EQ(f.takeoff->Text1[14]->text(), "0");
        EXPECT_EQ(f.takeoff->Text1[15]->text(), "0");
        w->Cancel();
        EXPECT_EQ(f.Boxes(), (std::vector<QString>{"1", "2", "3", "4", "mine"})) << pageNum;
        EXPECT_EQ(f.takeoff->Text1[14]->text(), "900");
        EXPECT_EQ(f.takeoff->Text1[15]->text(), "300");
    }
}

// Cancel puts back the boxes, and with them the results and the warning of the run on exactly those
// boxes, as the hand-over found them: the texts, their colours, the weight they were computed for
// and the document the output editor builds of them. Done keeps the results emptied.
TEST(FrmArptDB, CancelPutsBackTheResultsAHandOverEmptied) {
    struct Case {
        const char* what;
        void (*leave)(FrmArptDB&);
        bool putBack;
    };
    const Case cases[] = {
        {"Cancel", [](FrmArptDB& w) { w.CmndCancel->click(); }, true},
        {"Escape", [](FrmArptDB& w) { QTest::keyClick(&w, Qt::Key_Escape); }, true},
        {"closed from outside", [](FrmArptDB& w) { w.close(); }, true},
        {"Done", [](FrmArptDB& w) { w.CmndDone->click(); }, false},
    };
    for (const char* mode : {"Takeoff", "Landing"}) {
        for (const Case& c : cases) {
            const std::string where = std::string(mode) + ", " + c.what;
            LookupFixture f(mode);
            SetLimitsAndCounts(f.s);
            const bool takeoff = f.s.CurrentMode == "Takeoff";
            FormInputWindow& caller = takeoff ? static_cast<FormInputWindow&>(*f.takeoff) : *f.landing;
            if (takeoff) f.takeoff->SetUseProposedWeight(false);
            // A run with a warning: a takeoff limited by its runway, a landing longer than its runway.
            const char* typed[] = {"", "1000", "90", takeoff ? "5000" : "3000", "0", "29.92", "15", "0", "0"};
            for (int box = 1; box <= 8; ++box) caller.Box(box)->setText(typed[box]);
            caller.CommandGo1->click();
            const QString resultA = caller.TextOutputA->toPlainText();
            const QString resultB = caller.TextOutputB->toPlainText();
            const QString warning = caller.LabelWarning->text();
            const QColor warningColour = caller.LabelWarning->palette().color(QPalette::WindowText);
            const FlightDocSnapshot document = takeoff ? f.s.TODocSnapshot : f.s.LDDocSnapshot;
            const auto Document = [takeoff](const FlightDocSnapshot& run) {
                return takeoff ? BuildTakeoffDocument({}, run) : BuildLandingDocument({}, run);
            };
            ASSERT_FALSE(resultB.isEmpty()) << where << "\n" << resultA.toStdString();
            ASSERT_FALSE(warning.isEmpty()) << where;
            ASSERT_TRUE(document.Taken) << where;

            auto w = f.Open();
            w->show();
            w->Text1->setText("QXA");
            w->CmndFind->click();
            Choose(*w, 1);
            Choose(*w, 2);
            ASSERT_EQ(caller.TextOutputA->toPlainText(), "") << where;
            c.leave(*w);
            const FlightDocSnapshot& now = takeoff ? f.s.TODocSnapshot : f.s.LDDocSnapshot;
            if (c.putBack) {
                EXPECT_EQ(f.Boxes()[0], "1000") << where;
                EXPECT_EQ(caller.TextOutputA->toPlainText(), resultA) << where;
                EXPECT_EQ(caller.TextOutputB->toPlainText(), resultB) << where;
                EXPECT_EQ(caller.LabelWarning->text(), warning) << where;
                EXPECT_EQ(caller.LabelWarning->palette().color(QPalette::WindowText), warningColour) << where;
                EXPECT_EQ(Document(now), Document(document)) << where;
                // The results still know their weight: another one handed over from W&B empties them.
                caller.TakeHandedOverWeight("61234");
                EXPECT_EQ(caller.TextOutputB->toPlainText(), "") << where;
            } else {
                EXPECT_EQ(f.Boxes()[0], "7820") << where;
                EXPECT_EQ(caller.TextOutputA->toPlainText(), "") << where;
                EXPECT_EQ(caller.TextOutputB->toPlainText(), "") << where;
                EXPECT_EQ(caller.LabelWarning->text(), "") << where;
                EXPECT_EQ(Document(now), Document(FlightDocSnapshot{})) << where;
            }
        }
    }
}

TEST(FrmArptDB, EveryWayOfLeavingClosesTheWindow) {
    // Done, Cancel, Escape and a close from outside each close the shown window, after a search too;
    // all but Done put the caller's boxes back.
    struct Case { const char* what; void (*leave)(FrmArptDB&); bool keeps; };
    const Case cases[] = {
        {"Done", [](FrmArptDB& w) { w.CmndDone->click(); }, true},
        {"Cancel", [](FrmArptDB& w) { w.CmndCancel->click(); }, false},
        {"Escape", [](FrmArptDB& w) { QTest::keyClick(&w, Qt::Key_Escape); }, false},
        {"closed from outside", [](FrmArptDB& w) { w.close(); }, false},
    };
    for (const Case& c : cases) {
        LookupFixture f("Takeoff");
        f.takeoff->TextInfo[1]->setText("mine");
        auto w = f.Open();
        w->show();
        w->Text1->setText("QXA");
        w->CmndFind->click();
        Choose(*w, 1);
        c.leave(*w);
        EXPECT_FALSE(w->isVisible()) << c.what;
        EXPECT_EQ(f.takeoff->TextInfo[1]->text() == "mine", !c.keeps) << c.what;
    }
}

TEST(FrmArptDB, NotFoundAndNoRunwaysAndHeights) {
    LookupFixture f("Takeoff");
    auto w = f.Open();
    w->resize(w->width(), TwipsToPixels(5000));
    w->Text1->setText("NONE");
    w->CmndFind->click();
    EXPECT_EQ(w->RTBox1->toPlainText(), "Database does not contain this item!");
    EXPECT_EQ(w->Combo1->count(), 0);
    EXPECT_EQ(w->height(), TwipsToPixels(5000));  // keeps its height
    const std::vector<QString> before = f.Boxes();
    Choose(*w, 1);
    EXPECT_EQ(f.Boxes(), before);  // nothing handed over

    w->Text1->setText("QXC");
    w->CmndFind->click();
    EXPECT_TRUE(w->RTBox1->toPlainText().contains("\n No Runway Information\n"));
    EXPECT_EQ(w->Combo1->count(), 0);
    EXPECT_EQ(w->height(), TwipsToPixels(7000));

    w->Text1->setText("QXA");
    w->CmndFind->click();
    EXPECT_GE(w->height(), TwipsToPixels(3000));  // down to the work area, never below the floor
    EXPECT_LE(w->height(), TwipsToPixels(w->WorkAreaHeightTwips()));
    EXPECT_GE(w->RTBox1->height(), 0);
    EXPECT_TRUE(f.messages.Shown().empty());
}

TEST(FrmArptDB, AMissingDatabaseGetsAMessageAndAnEmptyResult) {
    LookupFixture f("Takeoff", "frm_lookup_missing");
    std::filesystem::remove(std::filesystem::path(f.s.AppPath) / "Dvbhp1.hlp");
    auto w = f.Open();
    w->CmndFind->click();
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_TRUE(f.messages.Shown()[0].text.contains("could not be read"));
    EXPECT_EQ(w->RTBox1->toPlainText(), "Database does not contain this item!");
    EXPECT_EQ(w->Combo1->count(), 0);
}

// Every runway end of the shipped database that lies below sea level goes from the look-up into
// each input window and through Go: the elevation arrives with its "-", no check refuses it, and the
// charts are read at a pressure altitude of 0 ft.
TEST(FrmArptDB, EndsBelowSeaLevelGoThroughBothRuns) {
    const std::filesystem::path data = SourceFolder() / "data";
    const DatabaseFile airports = ReadDatabaseFile(data / AirportFileName);
    ASSERT_EQ(airports.problem, "");
    std::vector<std::pair<std::string, std::string>> below;  // identifier and elevation
    ForEachLine(airports.bytes, [&below](std::string_view line) {
        RecordFields fields;
        if (DecodeRecordLine(line, AirportFieldCount, RecordKind::Airport, fields) && !fields[13].empty() &&
            fields[13].front() == '-') {
            below.emplace_back(fields[3], fields[13]);
        }
        return true;
    });
    ASSERT_FALSE(below.empty());
    int ends = 0;
    std::vector<std::string> passing;
    for (const char* mode : {"Takeoff", "Landing"}) {
        LookupFixture f(mode);
        f.s.AppPath = data.string();
        SetLimitsAndCounts(f.s);
        const bool takeoff = f.s.CurrentMode == "Takeoff";
        FormInputWindow& window = takeoff ? static_cast<FormInputWindow&>(*f.takeoff) : *f.landing;
        if (takeoff) f.takeoff->SetUseProposedWeight(false);
        for (const auto& [id, elevation] : below) {
            auto w = f.Open();
            w->Text1->setText(QString::fromStdString(id));
            w->CmndFind->click();
            for (int place = 1; place <= w->Combo1->count(); ++place) {
                const std::string where = std::string(mode) + " " + id + " end " + std::to_string(place);
                Choose(*w, place);
                ASSERT_EQ(window.Box(1)->text().toStdString(), elevation) << where;
                // A standard day, calm, and the end's own heading, length and slope.
                window.Box(5)->setText("29.92");
                window.Box(6)->setText("15");
                window.Box(7)->setText("0");
                window.Box(8)->setText("0");
                window.CommandGo1->click();
                const std::string list = window.TextOutputA->toPlainText().toStdString();
                EXPECT_EQ(list.find("Field Elevation"), std::string::npos) << where << "\n" << list;
                if (list.find("Please check") == std::string::npos) {
                    EXPECT_EQ(f.s.PressAltFt, 0) << where;
                    EXPECT_EQ(f.s.FieldElevFt, ParseLenient(elevation)) << where;
                    passing.push_back(where);
                }
                ++ends;
            }
            w->Done();
        }
    }
    // The shipped database holds 28 airports below sea level with 80 runway ends among them; one of
    // them is filed under its chart code as well, so 29 codes open 82 ends.
    EXPECT_EQ(below.size(), 29u);
    EXPECT_EQ(ends, 2 * 82);
    // Most of the ends are computed, in both windows.
    EXPECT_GT(passing.size(), 80u);
}

}  // namespace
