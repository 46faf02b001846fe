/*
 * Runs the takeoff window as a user would and compares what it shows with RunTakeoff called on the
 * same inputs over a fresh state. FillWindow types the fixed boxes and clicks a known set of
 * options. SameInputs builds the TakeoffInputs those choices stand for, and each test updates both
 * the window and those inputs before pressing Go, so the reference run sees the same thing. The
 * tests cover the control snapshot, a failed check, results with their warning colour in
 * proposed-weight and SID modes, a failure after a good run, and the document snapshot that Go
 * leaves in the state.
 */
#include "entry/forms/form1t.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/app/startup.h"
#include "core/state/codes.h"
#include "core/takeoff/takeoff_run.h"
#include "core/state/flight_doc_snapshot.h"
#include "platform/program_end.h"
#include "support/ui_wait.h"

namespace {

// The tail number shows in result A's "TAKEOFF,  N763T " header.
CalcState StartedState() {
    CalcState s;
    SetLimitsAndCounts(s);
    s.TailNumber = "N763T";
    return s;
}

// Types a text into a box as a user would: the old text selected and replaced.
void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Expected texts carry CR LF; the text boxes show plain LF.
QString Shown(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

QColor TextColourOf(const QWidget* w, QPalette::ColorRole role) { return w->palette().color(role); }

// Boxes 1..15 of a dry 6000 ft runway at 2000 ft, 25 deg C, 5 kt of headwind.
const char* const Boxes[16] = {"", "2000", "360", "6000", "0", "29.92", "25", "360", "5",
                               "", "", "", "", "", "0", "0"};

// Fills the boxes and chooses flaps 20, anti-ice off, anti-skid, ECS and auto spoilers on, dry runway,
// the proposed weight not used.
void FillWindow(Form1T& t) {
    // The proposed-weight box starts ticked, so it is clicked only while ticked, which leaves it
    // unticked whatever it held before.
    if (t.CheckWeight[1]->isChecked()) t.CheckWeight[1]->click();
    for (int box = 1; box <= 15; ++box) {
        // Boxes 11 and 12 are not typed into, and after a run they still hold their designed
        // texts, txt11 and txt12.
        if (box == 11 || box == 12) continue;
        Type(t.Text1[box], Boxes[box]);
    }
    // The first option of each group, except flaps where the second option gives 20 degrees.
    for (QAbstractButton* option : {t.OptionFlaps2, t.OptionEAI1, t.OptionASK1, t.OptionRB1, t.OptionAPR1}) {
        option->click();
    }
    // Combo index and runway-condition code are the same number.
    t.Combo1->setCurrentIndex(Dry);
    Type(t.TextDepth1, "0");
}

TakeoffInputs SameInputs() {
    TakeoffInputs in;
    for (int box = 1; box <= 15; ++box) in.Text1[box] = Boxes[box];
    in.DepthText = "0";
    // The percent SID unit is set here; the remaining fields keep their defaults, which the run
    // tests take to stand for FillWindow's choices.
    in.SIDunitsPct = 1;
    return in;
}

struct Window {
    CalcState s = StartedState();
    ProgramEnd end;
    Form1T t{s, end};
    Window() {
        t.show();
        t.activateWindow();
        EXPECT_TRUE(WaitForWindowActive(&t));
    }
};

TEST(Form1TRun, SnapshotReadsTheControls) {
    Window w;
    Form1T& t = w.t;
    // After filling, every choice is moved off FillWindow's, so the snapshot can only pass by
    // reading the controls as they now stand.
    FillWindow(t);
    t.CheckWeight[1]->click();
    Type(t.Text1[13], "80000");
    t.OptionFlaps1->click();
    t.OptionEAI3->click();
    t.OptionASK2->click();
    t.OptionRB2->click();
    t.OptionAPR2->click();
    t.Combo1->setCurrentIndex(Slush);
    Type(t.TextDepth1, "0.3");
    t.SetObsSIDMode(ObsSIDModeSID);
    // Choosing the ft/nm unit gives SIDunitsPct 0.
    t.ChooseSIDunit(false);

    const TakeoffInputs in = t.Snapshot();
    for (int box = 1; box <= 10; ++box) EXPECT_EQ(in.Text1[box], Boxes[box]) << "box " << box;
    EXPECT_EQ(in.Text1[13], "80000");
    EXPECT_TRUE(in.UseProposedWeight);
    EXPECT_EQ(in.Flaps, Flaps10);
    EXPECT_EQ(in.AntiIce, EAIcowlWing);
    EXPECT_EQ(in.AntiSkid, 0);
    EXPECT_EQ(in.ECS, 0);
    EXPECT_EQ(in.GndSpoilers, 0);
    EXPECT_EQ(in.RunwayCondition, Slush);
    EXPECT_EQ(in.DepthText, "0.3");
    EXPECT_EQ(in.ObsSIDMode, ObsSIDModeSID);
    EXPECT_EQ(in.SIDunitsPct, 0);
}

// With only the runway length missing, the list names that one line.
TEST(Form1TRun, GoWithAFailedCheckShowsTheListInRed) {
    Window w;
    Form1T& t = w.t;
    FillWindow(t);
    Type(t.Text1[3], "");  // no runway length
    // Focus starts on box 5 and must end on box 1 after Go.
    t.Text1[5]->setFocus();
    QTest::mouseClick(t.CommandGo1, Qt::LeftButton);

    const std::string list = "Please check the following:\r\nRunway Length\r\n";
    EXPECT_EQ(t.TextOutputA->toPlainText(), Shown(list));
    EXPECT_EQ(TextColourOf(t.TextOutputA, QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(t.TextOutputB->toPlainText(), "");
    EXPECT_EQ(t.LabelWarning->text(), "");
    // After the failed run the emptied length box and the empty box 9 both show 0.
    EXPECT_EQ(t.Text1[3]->text(), "0");
    EXPECT_EQ(t.Text1[9]->text(), "0");
    EXPECT_EQ(t.Text1[11]->text(), "txt11");
    EXPECT_EQ(t.Text1[12]->text(), "txt12");
    EXPECT_EQ(w.s.TOoutTextA, list);  // line breaks kept for the documents
    EXPECT_TRUE(t.Text1[1]->hasFocus());
}

TEST(Form1TRun, GoShowsTheResultsOfTheRun) {
    struct Case {
        const char* name;
        bool sid;
        const char* warning;
        QColor colour;
    };
    // A 60000 lb proposed weight is not limited and shows in green. SID mode with a 5 percent
    // gradient at box 9 and 8000 at box 10 is SID limited and shows in red.
    for (const Case& c : {Case{"proposed weight", false, "Weight Not Limited!", QColor(0, 128, 0)},
                          Case{"SID", true, "SID Limited!", QColor(255, 0, 0)}}) {
        SCOPED_TRACE(c.name);
        Window w;
        Form1T& t = w.t;
        t.TextOutputA->setPlainText("earlier");
        FillWindow(t);
        TakeoffInputs in = SameInputs();
        // Each change made in the window is mirrored into the inputs of the reference run.
        if (!c.sid) {
            t.CheckWeight[1]->click();
            Type(t.Text1[13], "60000");
            in.UseProposedWeight = true;
            in.Text1[13] = "60000";
        }
        if (c.sid) {
            t.SetObsSIDMode(ObsSIDModeSID);
            Type(t.Text1[9], "5");
            Type(t.Text1[10], "8000");
            in.ObsSIDMode = ObsSIDModeSID;
            in.Text1[9] = "5";
            in.Text1[10] = "8000";
        }
        Type(t.Text1[5], "2992");
        in.Text1[5] = "2992";
        QTest::mouseClick(t.CommandGo1, Qt::LeftButton);

        CalcState plain = StartedState();
        // The reference state takes the window state's flight-path flags, so both runs use the
        // same path.
        plain.UseStdFlightPath = w.s.UseStdFlightPath;
        plain.NonStdFlightPath = w.s.NonStdFlightPath;
        const TakeoffOutcome expected = RunTakeoff(in, plain);
        // A header check, so two empty outputs cannot compare equal.
        ASSERT_EQ(expected.OutputA.rfind("TAKEOFF,  N763T ", 0), 0u);
        EXPECT_EQ(t.TextOutputA->toPlainText(), Shown(expected.OutputA));
        EXPECT_EQ(t.TextOutputB->toPlainText(), Shown(expected.OutputB));
        EXPECT_EQ(TextColourOf(t.TextOutputA, QPalette::Text), QColor(0, 0, 0));
        // The reference run must itself produce the case's warning, so the case really reaches
        // that warning and does not just match the label.
        EXPECT_EQ(expected.Warning, c.warning);
        EXPECT_EQ(t.LabelWarning->text(), c.warning);
        EXPECT_EQ(TextColourOf(t.LabelWarning, QPalette::WindowText), c.colour);
        EXPECT_EQ(t.Text1[5]->text(), "29.92");
        EXPECT_EQ(w.s.TOoutTextA, plain.TOoutTextA);
        EXPECT_EQ(w.s.TOoutTextB, plain.TOoutTextB);
        EXPECT_NE(w.s.TOoutTextB.find("\r\n"), std::string::npos);
        // The weight the run leaves in the state matches as well as the texts.
        EXPECT_EQ(w.s.WeightLb, plain.WeightLb);
        EXPECT_TRUE(t.Text1[1]->hasFocus());
    }
}

TEST(Form1TRun, FailedRunAfterAResultTurnsTheBoxRedAgain) {
    Window w;
    Form1T& t = w.t;
    FillWindow(t);
    // A good run first, so the failure below must turn a black box red.
    QTest::mouseClick(t.CommandGo1, Qt::LeftButton);
    ASSERT_EQ(TextColourOf(t.TextOutputA, QPalette::Text), QColor(0, 0, 0));
    Type(t.Text1[2], "400");
    QTest::mouseClick(t.CommandGo1, Qt::LeftButton);
    // A heading of 400 fails alone, and the list replaces the earlier result.
    EXPECT_EQ(t.TextOutputA->toPlainText(), "Please check the following:\nRunway Heading\n");
    EXPECT_EQ(TextColourOf(t.TextOutputA, QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(t.TextOutputB->toPlainText(), "");
    EXPECT_EQ(t.LabelWarning->text(), "");
    Type(t.Text1[2], "360");
    QTest::mouseClick(t.CommandGo1, Qt::LeftButton);
    EXPECT_EQ(TextColourOf(t.TextOutputA, QPalette::Text), QColor(0, 0, 0));
}

}  // namespace

namespace {

// The takeoff document prints the run it belongs to: after Go the snapshot holds the window's options,
// warning and result texts, and a later change of an option does not reach it until the next Go.
TEST(Form1TGo, LeavesTheSnapshotTheTakeoffDocumentPrints) {
    // The window is never shown here, and Go by a plain click still fills the snapshot.
    CalcState s = StartedState();
    ProgramEnd end;
    Form1T t(s, end);
    FillWindow(t);
    t.CommandGo1->click();
    const FlightDocSnapshot& doc = s.TODocSnapshot;
    ASSERT_TRUE(doc.Taken);
    EXPECT_EQ(QString::fromStdString(doc.Warning), t.LabelWarning->text());
    // The document takes the result lines; the box shows a header line and a blank line above them.
    const QString box = t.TextOutputA->toPlainText();
    EXPECT_TRUE(box.startsWith("TAKEOFF,  ")) << box.toStdString();
    EXPECT_EQ(Shown(doc.OutputA), box.mid(box.indexOf("\n\n") + 2));
    EXPECT_EQ(doc.OutputA, s.TOoutTextA);
    EXPECT_EQ(Shown(doc.OutputB), t.TextOutputB->toPlainText());
    EXPECT_EQ(doc.RWYlengthFt, 6000);
    EXPECT_EQ(doc.OptionLines.front(), "Flaps 20 Deg.");
    t.OptionFlaps1->click();
    // Changing flaps after Go leaves the snapshot's first option line as it was.
    EXPECT_EQ(s.TODocSnapshot.OptionLines.front(), "Flaps 20 Deg.");
}

}  // namespace
