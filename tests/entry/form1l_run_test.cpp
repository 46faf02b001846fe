/*
 * Runs the landing window as a user would: text is typed into its boxes with QTest key clicks,
 * options are clicked and Go is pressed. What the window then shows is compared with RunLanding
 * called directly on the same inputs over a freshly started state. Window shows and activates a
 * Form1L over a state with tail number N763L. Fill types boxes 1 to 9 and returns the
 * LandingInputs those texts stand for, so a test can rerun them as the reference. The tests cover
 * the snapshot of the controls, results with warning colours, the red list of failed checks, the
 * off-chart case and the document snapshot left by Go.
 */
#include "entry/forms/form1l.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/app/startup.h"
#include "core/state/codes.h"
#include "landing/landing_run.h"
#include "platform/program_end.h"
#include "support/ui_wait.h"

namespace {

// The tail number set here shows up as the "(N763L) " header of result A.
CalcState StartedState() {
    CalcState s;
    SetLimitsAndCounts(s);
    s.TailNumber = "N763L";
    return s;
}

// Types a text into a box as a user would: the old text selected and replaced.
void Type(QLineEdit* box, const QString& text) {
    // Selecting the old text and deleting it lets the typed keys replace it through the box's own
    // key handling, as a user's edit would.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The state keeps CR LF line breaks, while the text boxes hold plain LF, so expected texts are
// converted before comparing.
QString Shown(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

// Text colour is read from the widget's palette, with the Text role for result boxes and
// WindowText for the warning label.
QColor TextColourOf(const QWidget* w, QPalette::ColorRole role) { return w->palette().color(role); }

// Boxes 1..9: sea level, a 10000 ft runway, standard day, 5 kt of headwind.
const char* const Boxes[10] = {"", "0", "360", "10000", "0", "29.92", "15", "360", "5", ""};

// The form is built over the state and ProgramEnd declared above it, so member order matters.
// Waiting for activation lets the later focus checks mean something.
struct Window {
    CalcState s = StartedState();
    ProgramEnd end;
    Form1L l{s, end};
    Window() {
        l.show();
        l.activateWindow();
        EXPECT_TRUE(WaitForWindowActive(&l));
    }
    // Fills the boxes and chooses anti-ice off, auto spoilers, anti-skid on and the runway condition.
    LandingInputs Fill(int rwyCond, const char* weight, const char* depth = "0") {
        // Index 0 of the box arrays is unused. Box 9 takes the weight under test, and the other
        // boxes take the fixed values, so the returned inputs match what was typed.
        LandingInputs in;
        for (int box = 1; box <= 9; ++box) {
            in.Text1[box] = box == 9 ? weight : Boxes[box];
            Type(l.Text1[box], QString::fromUtf8(in.Text1[box]));
        }
        // Clicks the first option of each group: anti-ice off, auto spoilers and anti-skid on.
        for (QAbstractButton* option : {l.OptionEAI1, l.OptionSPL1, l.OptionASK1}) option->click();
        // The combo index is the runway-condition code itself.
        l.Combo1->setCurrentIndex(rwyCond);
        Type(l.TextDepth1, depth);
        in.RunwayCondition = rwyCond;
        in.DepthText = depth;
        return in;
    }
};

TEST(Form1LRun, SnapshotReadsTheControls) {
    Window w;
    Form1L& l = w.l;
    // Every choice is then moved off Fill's: anti-ice to cowl and wing, spoilers and anti-skid to
    // their second options, giving AntiIce EAIcowlWing with GndSpoilers and AntiSkid 0.
    w.Fill(Slush, "68000", "0.3");
    l.OptionEAI3->click();
    l.OptionSPL2->click();
    l.OptionASK2->click();

    // Snapshot only reads the controls; no run takes place.
    const LandingInputs in = l.Snapshot();
    for (int box = 1; box <= 8; ++box) EXPECT_EQ(in.Text1[box], Boxes[box]) << "box " << box;
    EXPECT_EQ(in.Text1[9], "68000");
    EXPECT_EQ(in.AntiIce, EAIcowlWing);
    EXPECT_EQ(in.GndSpoilers, 0);
    EXPECT_EQ(in.AntiSkid, 0);
    EXPECT_EQ(in.RunwayCondition, Slush);
    EXPECT_EQ(in.DepthText, "0.3");
}

TEST(Form1LRun, GoShowsTheResultsAndTheWarningInItsColour) {
    struct Case {
        const char* name;
        int rwyCond;
        const char* weight;
        const char* depth;
        const char* warning;
        QColor colour;
    };
    // 80000 lb is above the 75300 lb limit and gives the red warning. An empty weight box and
    // standing water give an empty warning in black.
    const Case cases[] = {
        {"dry, above the maximum landing weight", Dry, "80000", "0", "Weight > 75300 lb!", QColor(255, 0, 0)},
        // No warning: the line is empty, in the plain frame it has at first start.
        {"wet, empty weight box", Wet, "", "0", "", QColor(0, 0, 0)},
        {"standing water", StandingWater, "70000", "0.25", "", QColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        Form1L& l = w.l;
        // Text placed beforehand, so the result must replace it rather than add to it.
        l.TextOutputA->setPlainText("earlier");
        const LandingInputs in = w.Fill(c.rwyCond, c.weight, c.depth);
        // Typed as 2992, and after Go the window rewrites it as 29.92. The reference run is given
        // the same "2992" text so both runs start from equal inputs.
        Type(l.Text1[5], "2992");
        // Focus starts on box 3, and Go must move it to box 1.
        l.Text1[3]->setFocus();
        QTest::mouseClick(l.CommandGo1, Qt::LeftButton);

        LandingInputs same = in;
        same.Text1[5] = "2992";
        CalcState plain = StartedState();
        // The reference: the same inputs run directly over a fresh started state, whose output
        // texts the window's state must also match.
        const LandingOutcome expected = RunLanding(same, plain);
        // The header check keeps the later comparisons from passing on two empty outputs.
        ASSERT_EQ(expected.OutputA.rfind("(N763L) ", 0), 0u);
        EXPECT_EQ(l.TextOutputA->toPlainText(), Shown(expected.OutputA));
        EXPECT_EQ(l.TextOutputB->toPlainText(), Shown(expected.OutputB));
        EXPECT_TRUE(l.TextOutputA->toPlainText().contains("Weight Limited By:"));
        EXPECT_TRUE(l.TextOutputB->toPlainText().contains("Go-Around Thrust"));
        EXPECT_EQ(TextColourOf(l.TextOutputA, QPalette::Text), QColor(0, 0, 0));
        EXPECT_EQ(l.LabelWarning->text(), c.warning);
        EXPECT_EQ(TextColourOf(l.LabelWarning, QPalette::WindowText), c.colour);
        EXPECT_EQ(l.LabelWarning->font().pointSize(), 12);
        EXPECT_TRUE(l.LabelWarning->font().bold());
        EXPECT_EQ(l.Text1[5]->text(), "29.92");
        // An empty weight box is shown as 0 after the run.
        if (*c.weight == '\0') {
            EXPECT_EQ(l.Text1[9]->text(), "0");
        }
        // The stored texts keep their CR LF line breaks for the documents.
        EXPECT_EQ(w.s.LDoutTextA, plain.LDoutTextA);
        EXPECT_EQ(w.s.LDoutTextB, plain.LDoutTextB);
        EXPECT_NE(w.s.LDoutTextB.find("\r\n"), std::string::npos);
        EXPECT_TRUE(l.Text1[1]->hasFocus());
    }
}

TEST(Form1LRun, ResultBoxesUseABoldFixedPitchFont) {
    Window w;
    for (const QPlainTextEdit* box : {w.l.TextOutputA, w.l.TextOutputB}) {
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_TRUE(box->font().bold());
        EXPECT_TRUE(QFontInfo(box->font()).fixedPitch());
    }
}

TEST(Form1LRun, FailedChecksShowTheListInRedAndClearTheWarning) {
    Window w;
    Form1L& l = w.l;
    // A first successful run leaves a warning and black text, so the failing run below must clear
    // the one and turn the other red.
    w.Fill(Dry, "80000");
    QTest::mouseClick(l.CommandGo1, Qt::LeftButton);
    ASSERT_EQ(l.LabelWarning->text(), "Weight > 75300 lb!");
    ASSERT_EQ(TextColourOf(l.TextOutputA, QPalette::Text), QColor(0, 0, 0));

    // Runway length is emptied before the heading is set to 400, yet the list names the heading
    // first, so the list follows the checks' order and not the order of typing.
    Type(l.Text1[3], "");  // no runway length
    Type(l.Text1[2], "400");
    QTest::mouseClick(l.CommandGo1, Qt::LeftButton);
    const std::string list = "Please check the following:\r\nRunway Heading\r\nRunway Length\r\n";
    EXPECT_EQ(l.TextOutputA->toPlainText(), Shown(list));
    EXPECT_EQ(TextColourOf(l.TextOutputA, QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(l.TextOutputB->toPlainText(), "");
    EXPECT_EQ(l.LabelWarning->text(), "");
    // The emptied length box shows 0 after the failed run.
    EXPECT_EQ(l.Text1[3]->text(), "0");
    EXPECT_EQ(w.s.LDoutTextA, list);
    EXPECT_EQ(w.s.LDoutTextB, "");
    EXPECT_TRUE(l.Text1[1]->hasFocus());

    // With both boxes put right, the result box turns black again.
    Type(l.Text1[2], "360");
    Type(l.Text1[3], "10000");
    QTest::mouseClick(l.CommandGo1, Qt::LeftButton);
    EXPECT_EQ(TextColourOf(l.TextOutputA, QPalette::Text), QColor(0, 0, 0));
}

TEST(Form1LRun, OffTheChartShowsNoData) {
    Window w;
    Form1L& l = w.l;
    w.Fill(Dry, "50000");
    l.OptionASK2->click();
    // Anti-skid off and a 1500 ft runway at 50000 lb put the run off the landing chart.
    Type(l.Text1[3], "1500");
    QTest::mouseClick(l.CommandGo1, Qt::LeftButton);
    EXPECT_EQ(l.LabelWarning->text(), "Off the Landing Chart!");
    EXPECT_EQ(TextColourOf(l.LabelWarning, QPalette::WindowText), QColor(255, 0, 0));
    // The box shows a header and a blank line before "No Data!", while the state keeps only the
    // "No Data!" line.
    EXPECT_TRUE(l.TextOutputA->toPlainText().endsWith("\n\n    No Data!"));
    EXPECT_EQ(l.TextOutputB->toPlainText(), "\n    No Data!");
    EXPECT_EQ(w.s.LDoutTextA, "    No Data!");
}

}  // namespace

namespace {

// The landing document prints the run it belongs to: after Go the snapshot holds what the window
// shows, and an option changed afterwards reaches it only with the next Go.
TEST(Form1LRun, GoLeavesTheSnapshotTheLandingDocumentPrints) {
    Window w;
    w.Fill(LooseDrySnow, "70000", "0.5");
    QTest::mouseClick(w.l.CommandGo1, Qt::LeftButton);
    const FlightDocSnapshot& doc = w.s.LDDocSnapshot;
    ASSERT_TRUE(doc.Taken);
    EXPECT_EQ(QString::fromStdString(doc.Warning), w.l.LabelWarning->text());
    // The document takes the result lines; the box shows a header line and a blank line above them.
    const QString box = w.l.TextOutputA->toPlainText();
    EXPECT_TRUE(box.startsWith("(")) << box.toStdString();
    // Everything after the first blank line in the box is the result text the document takes.
    EXPECT_EQ(Shown(doc.OutputA), box.mid(box.indexOf("\n\n") + 2));
    EXPECT_EQ(doc.OutputA, w.s.LDoutTextA);
    EXPECT_EQ(Shown(doc.OutputB), w.l.TextOutputB->toPlainText());
    EXPECT_EQ(doc.RWYlengthFt, 10000);
    EXPECT_TRUE(doc.DepthLine);
    EXPECT_EQ(doc.ContamDepthIn, 0.5);
    EXPECT_EQ(doc.OptionLines.front(), "Anti-Ice Off");
    // An option changed after Go leaves the snapshot as it was.
    w.l.OptionEAI2->click();
    EXPECT_EQ(w.s.LDDocSnapshot.OptionLines.front(), "Anti-Ice Off");
}

}  // namespace
