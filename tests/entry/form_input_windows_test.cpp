// The Takeoff and Landing windows driven as a user drives them: keys typed into the boxes, Enter
// and the arrows, the mode, Clear and Copy buttons, the menus and the window size.
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "core/app/startup.h"
#include "core/state/codes.h"
#include "platform/program_end.h"
#include "platform/twips.h"
#include "support/ui_wait.h"

namespace {

// The same start-up state as the layout tests; the tail number appears in the result headers
// checked below.
CalcState StartedState() {
    CalcState s;
    SetLimitsAndCounts(s);
    s.TailNumber = "N763T";
    return s;
}

// Both windows share one state, and each is the copy source for the other's Copy button.
struct Windows {
    CalcState s = StartedState();
    ProgramEnd end;
    Form1T t{s, end};
    Form1L l{s, end};
    Windows() {
        t.SetCopySource(&l);
        l.SetCopySource(&t);
    }
    // Shows one window in front, as the user works in it.
    void Show(FormInputWindow& w) {
        w.show();
        // Activation is waited for, so key presses and focus changes land in this window.
        w.activateWindow();
        EXPECT_TRUE(WaitForWindowActive(&w));
    }
};

// Empties the box, then sends each key as a separate event, so every character passes the box's
// filter just as a user's would.
void TypeInto(QLineEdit* box, const QString& keys) {
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, keys);
}

TEST(InputWindows, TypedCharactersPassTheBoxFilters) {
    Windows w;
    w.Show(w.t);
    // SID mode and a contaminated condition come first, so boxes 9 and 10 and the depth box are
    // shown and enabled for typing.
    w.t.SetObsSIDMode(ObsSIDModeSID);
    w.t.SelectRunwayCondition(Slush);
    // Each row gives the keys typed into a box and what the box must then show. For example, box 1
    // turns "a-1.5:;" into "-15:;": the letter and dot are dropped, a minus passes only in front,
    // and colon and semicolon pass. Box 3 takes digits only, and landing box 9 turns "7000.5lb"
    // into "70005".
    const struct {
        FormInputWindow* window;
        QLineEdit* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {&w.t, w.t.Text1[1], "a-1.5:;", "-15:;"},  // a field below sea level: "-" in front only
        {&w.t, w.t.Text1[1], "1-5-", "15"},
        {&w.t, w.t.Text1[3], "a-1.5:;", "15"},
        {&w.t, w.t.Text1[4], "a-1.5", "-1.5"},
        {&w.t, w.t.Text1[5], "-29.92", "29.92"},
        {&w.t, w.t.Text1[6], "-1.5", "-1.5"},
        {&w.t, w.t.Text1[9], "x3.3", "3.3"},
        {&w.t, w.t.Text1[10], "40.0e", "400"},
        {&w.t, w.t.Text1[13], "8.5+,/", "85"},
        {&w.t, w.t.Text1[14], "-5.0", "50"},
        {&w.t, w.t.Text1[15], "5.0", "50"},
        {&w.t, w.t.TextDepth1, "-0.5in", "0.5"},
        {&w.l, w.l.Text1[1], "-1-1.", "-11"},
        {&w.l, w.l.Text1[4], "-1.5", "-1.5"},
        {&w.l, w.l.Text1[5], "-29.92", "29.92"},
        {&w.l, w.l.Text1[7], "350.5", "350.5"},
        {&w.l, w.l.Text1[9], "7000.5lb", "70005"},
        {&w.l, w.l.TextDepth1, "-0.5", "0.5"},
    };
    for (const auto& c : cases) {
        // On the first landing row, the landing window is shown and given StandingWater so its
        // depth box takes typing; later landing rows find it already active.
        if (c.window == &w.l && !w.l.isActiveWindow()) {
            w.Show(w.l);
            w.l.SelectRunwayCondition(StandingWater);
        }
        TypeInto(c.box, c.typed);
        EXPECT_EQ(c.box->text(), c.shown) << c.box->objectName().toStdString() << " typed " << c.typed;
    }
}

// Editing keys and shortcuts are not typed characters: they work in a digits-only box too.
TEST(InputWindows, EditingKeysAndPasteReachTheBoxes) {
    Windows w;
    w.Show(w.t);
    // Box 3 accepts only digits, yet editing keys still act on it.
    QLineEdit* length = w.t.Text1[3];
    TypeInto(length, "1234");
    QTest::keyClick(length, Qt::Key_Backspace);
    EXPECT_EQ(length->text(), "123");
    // Home then Delete removes the 1 of 123, and Right then Delete removes the 3, leaving 2.
    QTest::keyClick(length, Qt::Key_Home);
    QTest::keyClick(length, Qt::Key_Delete);
    QTest::keyClick(length, Qt::Key_Right);
    QTest::keyClick(length, Qt::Key_Delete);
    EXPECT_EQ(length->text(), "2");
    // Ctrl+A then Ctrl+C copies the whole text, 2, to the clipboard.
    QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(length, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2");

    // A paste goes through the box's filter: taken whole or not at all.
    QApplication::clipboard()->setText("1x");
    // With the whole text selected, a paste would replace it; "1x" is refused whole, so 2 stays.
    length->selectAll();
    QTest::keyClick(length, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(length->text(), "2");
    QApplication::clipboard()->setText("8000");
    // 8000 passes the filter and replaces the text.
    QTest::keyClick(length, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(length->text(), "8000");
}

TEST(InputWindows, EnterAndArrowsMoveTheFocusInOrder) {
    Windows w;
    w.Show(w.t);
    // Obstacle mode and Slush bring up the obstacle boxes and the depth box that the rows below
    // move through.
    w.t.SetObsSIDMode(ObsSIDModeObstacle);
    w.t.SelectRunwayCondition(Slush);
    // The output before any key is pressed, to show that Enter on a box never starts a run.
    const QString before = w.t.TextOutputA->toPlainText();
    const struct {
        const char* name;
        QWidget* from;
        Qt::Key key;
        QWidget* to;
    } takeoff[] = {
        {"Up in box 1 goes to box 13", w.t.Text1[1], Qt::Key_Up, w.t.Text1[13]},
        {"Down in box 13 goes to box 1", w.t.Text1[13], Qt::Key_Down, w.t.Text1[1]},
        {"Down in box 8 skips the obstacle boxes", w.t.Text1[8], Qt::Key_Down, w.t.Text1[13]},
        {"Enter in box 3 goes to the clearway", w.t.Text1[3], Qt::Key_Return, w.t.Text1[14]},
        {"keypad Enter as well", w.t.Text1[15], Qt::Key_Enter, w.t.Text1[4]},
        {"Enter in box 13 goes to Go", w.t.Text1[13], Qt::Key_Return, w.t.CommandGo1},
        {"Enter in the depth box goes to Go", w.t.TextDepth1, Qt::Key_Return, w.t.CommandGo1},
        {"Up in box 9 goes to box 8", w.t.Text1[9], Qt::Key_Up, w.t.Text1[8]},
        {"Down in box 10 stays", w.t.Text1[10], Qt::Key_Down, w.t.Text1[10]},
        {"Enter in box 10 stays", w.t.Text1[10], Qt::Key_Return, w.t.Text1[10]},
    };
    // Each row focuses a box, presses one key and expects the focus on the named target. Box 10
    // keeps the focus under both Down and Enter.
    for (const auto& c : takeoff) {
        c.from->setFocus();
        QTest::keyClick(c.from, c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.to) << c.name;
    }
    EXPECT_EQ(w.t.TextOutputA->toPlainText(), before) << "Enter on the last box must not start the run";
    // A target that cannot take the focus leaves it where it is.
    w.t.Text1[13]->setEnabled(false);
    w.t.Text1[8]->setFocus();
    QTest::keyClick(w.t.Text1[8], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.t.Text1[8]);
    // Box 13 is enabled again, and under Neither mode Up from box 8 must still reach box 7.
    w.t.Text1[13]->setEnabled(true);
    w.t.SetObsSIDMode(ObsSIDNone);
    w.t.Text1[8]->setFocus();
    QTest::keyClick(w.t.Text1[8], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w.t.Text1[7]);
    // The condition is set to Dry before Go is pressed, and the run must then change the output.
    w.t.SelectRunwayCondition(Dry);
    // A further Enter presses the focused "Go".
    w.t.CommandGo1->setFocus();
    QTest::keyClick(w.t.CommandGo1, Qt::Key_Return);
    EXPECT_NE(w.t.TextOutputA->toPlainText(), before);

    // The landing order: Up from box 1 wraps to box 9, Down from box 9 wraps back, and Enter in
    // box 9 reaches Go.
    w.Show(w.l);
    const QString landingBefore = w.l.TextOutputA->toPlainText();
    const struct {
        const char* name;
        QWidget* from;
        Qt::Key key;
        QWidget* to;
    } landing[] = {
        {"Up in box 1 goes to box 9", w.l.Text1[1], Qt::Key_Up, w.l.Text1[9]},
        {"Down in box 9 goes to box 1", w.l.Text1[9], Qt::Key_Down, w.l.Text1[1]},
        {"Enter in box 4 goes to box 5", w.l.Text1[4], Qt::Key_Return, w.l.Text1[5]},
        {"Enter in box 9 goes to Go", w.l.Text1[9], Qt::Key_Return, w.l.CommandGo1},
        {"Up in box 8 goes to box 7", w.l.Text1[8], Qt::Key_Up, w.l.Text1[7]},
    };
    for (const auto& c : landing) {
        c.from->setFocus();
        QTest::keyClick(c.from, c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.to) << c.name;
    }
    // None of the landing key presses may start a run either.
    EXPECT_EQ(w.l.TextOutputA->toPlainText(), landingBefore);
}

TEST(InputWindows, FocusSelectsTheWholeText) {
    Windows w;
    w.Show(w.t);
    w.t.Text1[2]->setText("360");
    w.t.Text1[1]->setFocus();
    QTest::keyClick(w.t.Text1[1], Qt::Key_Tab);
    // The selection is waited for because it is checked only after the focus change has been
    // handled.
    WaitFor([&] { return w.t.Text1[2]->selectedText() == "360"; });
    EXPECT_EQ(QApplication::focusWidget(), w.t.Text1[2]);
    EXPECT_EQ(w.t.Text1[2]->selectedText(), "360");
    // A click places no cursor over the selection.
    w.t.Text1[5]->setText("29.92");
    // A mouse click selects the whole text too, instead of placing a cursor inside it.
    QTest::mouseClick(w.t.Text1[5], Qt::LeftButton);
    WaitFor([&] { return w.t.Text1[5]->selectedText() == "29.92"; });
    EXPECT_EQ(w.t.Text1[5]->selectedText(), "29.92");
    // The next typed character replaces the text.
    QTest::keyClicks(w.t.Text1[5], "3");
    EXPECT_EQ(w.t.Text1[5]->text(), "3");
}

TEST(InputWindows, ModeButtonsSetCaptionsFrameAndState) {
    Windows w;
    w.Show(w.t);
    w.t.Text1[9]->setText("3.3");
    w.t.Text1[10]->setText("4000");
    // Boxes 9 and 10 get values and the ft/nm unit is chosen, so the SID captions read ft/nm and
    // the kept texts can be checked after every switch.
    w.t.ChooseSIDunit(false);
    const struct {
        QPushButton* button;
        double mode;
        const char* caption9;
        const char* caption10;
        int frameTwips;
    } cases[] = {
        {w.t.CommandSid, 1, "Required SID Gradient (ft/nm)", "To Altitude (ft-msl)", 1700},
        {w.t.CommandNone, 0, "", "", 800},
        {w.t.CommandObs, 2, "Obstacle True Height (ft)", "Obstacle Distance from DER (ft)", 1700},
        {w.t.CommandNone, 0, "", "", 800},
    };
    // Each click must set the state mode (1 for SID, 2 for obstacle, 0 for neither), both captions
    // and a frame height of 1700 or 800 twips, and must show boxes 9 and 10 only at the full
    // height.
    for (const auto& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        const std::string name = c.button->text().toStdString();
        EXPECT_EQ(w.s.ObsSIDMode, c.mode) << name;
        EXPECT_EQ(w.t.Label1[9]->text(), c.caption9) << name;
        EXPECT_EQ(w.t.Label1[10]->text(), c.caption10) << name;
        EXPECT_EQ(w.t.FrameSID->height(), TwipsToPixels(c.frameTwips)) << name;
        EXPECT_EQ(w.t.Text1[9]->isVisible(), c.frameTwips == 1700) << name;
        EXPECT_EQ(w.t.Text1[10]->isVisible(), c.frameTwips == 1700) << name;
        // The boxes keep their texts out of view.
        EXPECT_EQ(w.t.Text1[9]->text(), "3.3");
        EXPECT_EQ(w.t.Text1[10]->text(), "4000");
    }
    // The mode buttons keep their captions and the Obstacle button stays visible after all four
    // clicks.
    EXPECT_TRUE(w.t.CommandObs->isVisible());
    EXPECT_EQ(w.t.CommandObs->text(), "Obstacle");
    EXPECT_EQ(w.t.CommandSid->text(), "SID Gradient");
    EXPECT_EQ(w.t.CommandNone->text(), "Neither");
}

TEST(InputWindows, DepthBoxFollowsTheRunwayCondition) {
    Windows w;
    // Slush and a depth of 0.5 are set first, so the state holds a depth that must survive every
    // switch.
    w.t.SelectRunwayCondition(Slush);
    w.t.TextDepth1->setText("0.5");
    // enabled is indexed by condition value; the loop visits the values in another order, but each
    // one is checked against its own entry.
    const bool enabled[RWYcondCount] = {false, false, true, true, true, false, false};
    // Both combo boxes are set, so both depth boxes are checked for every condition.
    for (int index : {CompactedSnow, Ice, Wet, StandingWater, Dry, LooseDrySnow, Slush}) {
        w.t.Combo1->setCurrentIndex(index);
        w.l.Combo1->setCurrentIndex(index);
        EXPECT_EQ(w.t.TextDepth1->isEnabled(), enabled[index]) << index;
        EXPECT_EQ(w.l.TextDepth1->isEnabled(), enabled[index]) << index;
        // The typed depth stays, disabled or not.
        EXPECT_EQ(w.s.TOContamDepthIn, 0.5) << index;
    }
    // The Vref increment touches nothing else.
    w.l.Combo1->setCurrentIndex(Slush);
    w.l.TextDepth1->setText("0.25");
    // Vref index 2 gives 10 knots in the state (index 1 gives 5, as the Clear test shows); the
    // landing and shared conditions stay Slush and the depth text is unchanged.
    w.l.ComboVref->setCurrentIndex(2);
    EXPECT_EQ(w.s.VrefIncrKts, 10);
    EXPECT_EQ(w.s.LDRWYcondSel, Slush);
    EXPECT_EQ(w.s.RWYcond, Slush);
    EXPECT_EQ(w.l.TextDepth1->text(), "0.25");
}

TEST(InputWindows, ClearKeepsWhatEachWindowKeeps) {
    Windows w;
    w.Show(w.t);
    // Every takeoff setting is moved off its start value, then Clear Form is clicked; the checks
    // split into what Clear resets and what it keeps.
    for (int box = 1; box <= 15; ++box) w.t.Text1[box]->setText("12");
    w.t.TextInfo[1]->setText("Somewhere");
    w.t.SelectFlaps(Flaps20);
    w.t.SelectAntiIce(EAIcowlWing);
    w.t.SelectECS(0);
    w.t.SelectAntiSkid(0);
    w.t.SelectGroundSpoilers(0);
    w.t.SetObsSIDMode(ObsSIDModeObstacle);
    w.t.SetUseProposedWeight(true);
    w.t.SetUseStdFlightPath(0);
    w.t.ChooseSIDunit(false);
    w.t.SelectRunwayCondition(Slush);
    w.t.TextDepth1->setText("0.5");
    w.t.LabelWarning->setText("Field Length");
    QTest::mouseClick(w.t.CommandClear1, Qt::LeftButton);
    for (int box = 1; box <= 15; ++box) EXPECT_EQ(w.t.Text1[box]->text(), "0") << box;
    EXPECT_EQ(w.t.TextDepth1->text(), "0");
    // Disabled because Clear sets the condition back to Dry, as checked below.
    EXPECT_FALSE(w.t.TextDepth1->isEnabled());
    EXPECT_EQ(w.s.TOContamDepthIn, 0);
    EXPECT_EQ(w.t.TextInfo[1]->text(), "");
    EXPECT_TRUE(w.t.OptionFlaps1->isChecked());
    EXPECT_TRUE(w.t.OptionEAI1->isChecked());
    EXPECT_EQ(w.s.AntiIce, 0);
    EXPECT_EQ(w.s.TOAntiIceSel, 0);
    // After Clear the header carries " - 1", which the header at load lacks (see
    // LoadGivesTheDesignedTexts).
    EXPECT_EQ(w.t.TextOutputA->toPlainText(), "TAKEOFF - 1, For  N763T\n\n");
    EXPECT_EQ(w.t.TextOutputB->toPlainText(), "");
    EXPECT_EQ(w.t.LabelWarning->text(), "");
    EXPECT_EQ(w.t.Combo1->currentIndex(), Dry);
    EXPECT_EQ(w.s.TORWYcondSel, Dry);
    EXPECT_EQ(w.s.RWYcond, Dry);
    EXPECT_EQ(QApplication::focusWidget(), w.t.Text1[1]);
    // Kept
    EXPECT_TRUE(w.t.OptionRB2->isChecked());
    EXPECT_TRUE(w.t.OptionASK2->isChecked());
    EXPECT_TRUE(w.t.OptionAPR2->isChecked());
    EXPECT_EQ(w.s.ObsSIDMode, ObsSIDModeObstacle);
    EXPECT_TRUE(w.t.CheckWeight[1]->isChecked());
    EXPECT_FALSE(w.t.MnuUseStdFpath->isChecked());
    EXPECT_TRUE(w.t.mnuOptionsSIDftnm->isChecked());

    // Landing Clear resets the boxes, the name and anti-ice. Unlike Takeoff, it keeps the runway
    // condition, the depth, the Vref increment and the spoiler and anti-skid choices.
    w.Show(w.l);
    for (int box = 1; box <= 9; ++box) w.l.Text1[box]->setText("12");
    w.l.TextInfo[1]->setText("Elsewhere");
    w.l.OptionEAI3->click();
    w.l.OptionSPL2->click();
    w.l.OptionASK2->click();
    w.l.Combo1->setCurrentIndex(StandingWater);
    w.l.TextDepth1->setText("0.25");
    w.l.ComboVref->setCurrentIndex(1);
    QTest::mouseClick(w.l.CommandClear1, Qt::LeftButton);
    for (int box = 1; box <= 9; ++box) EXPECT_EQ(w.l.Text1[box]->text(), "0") << box;
    EXPECT_EQ(w.l.TextInfo[1]->text(), "");
    EXPECT_TRUE(w.l.OptionEAI1->isChecked());
    EXPECT_EQ(w.s.LDAntiIceSel, 0);
    EXPECT_EQ(w.l.TextOutputA->toPlainText(), "LANDING - 1, For  N763T\n\n");
    EXPECT_EQ(w.l.TextOutputB->toPlainText(), "");
    EXPECT_EQ(QApplication::focusWidget(), w.l.Text1[1]);
    // Kept
    EXPECT_EQ(w.l.Combo1->currentIndex(), StandingWater);
    EXPECT_EQ(w.s.LDRWYcondSel, StandingWater);
    EXPECT_EQ(w.l.TextDepth1->text(), "0.25");
    // The ComboVref index 1 chosen above still gives 5 knots.
    EXPECT_EQ(w.s.VrefIncrKts, 5);
    EXPECT_TRUE(w.l.OptionSPL2->isChecked());
    EXPECT_TRUE(w.l.OptionASK2->isChecked());
}

// Copy in Landing takes only takeoff boxes 1 to 8, so landing box 9 and the airport name keep
// their own values.
TEST(InputWindows, CopyTakesTheAirportAndWeatherBoxes) {
    Windows w;
    for (int box = 1; box <= 15; ++box) w.t.Text1[box]->setText(QString("t%1").arg(box));
    for (int box = 1; box <= 9; ++box) w.l.Text1[box]->setText(QString("l%1").arg(box));
    w.t.TextInfo[1]->setText("takeoff field");
    QTest::mouseClick(w.l.CommandCopyT, Qt::LeftButton);
    for (int box = 1; box <= 8; ++box) EXPECT_EQ(w.l.Text1[box]->text(), QString("t%1").arg(box));
    EXPECT_EQ(w.l.Text1[9]->text(), "l9");
    EXPECT_NE(w.l.TextInfo[1]->text(), "takeoff field");

    // Capital L marks the new landing values, so the copy back cannot be confused with what the
    // first copy left behind.
    for (int box = 1; box <= 9; ++box) w.l.Text1[box]->setText(QString("L%1").arg(box));
    QTest::mouseClick(w.t.CommandCopyL, Qt::LeftButton);
    for (int box = 1; box <= 8; ++box) EXPECT_EQ(w.t.Text1[box]->text(), QString("L%1").arg(box));
    // Takeoff boxes 9 to 15 have no landing counterpart and keep their values.
    for (int box = 9; box <= 15; ++box) EXPECT_EQ(w.t.Text1[box]->text(), QString("t%1").arg(box));
}

// The landing run reads an altimeter setting above 100 as hectopascals; the unit beside the box says so.
TEST(InputWindows, AltimeterUnitFollowsTheTypedValue) {
    Windows w;
    const struct {
        const char* text;
        const char* unit;
    } cases[] = {{"29.92", "in-Hg"}, {"1013", "hPa"}, {"100", "in-Hg"}, {"100.5", "hPa"}, {"", "in-Hg"},
                 {"1013x", "hPa"},   {"x1013", "in-Hg"}};
    // Traced: "100" is not above 100, so in-Hg; "100.5" is, so hPa. "1013x" still gives hPa while
    // "x1013" and the empty text stay in-Hg, so a number at the start is what counts.
    for (const auto& c : cases) {
        w.l.Text1[5]->setText(c.text);
        EXPECT_EQ(w.l.Label7->text(), c.unit) << c.text;
    }
    // Typing in the landing box leaves the takeoff unit label as in-Hg.
    EXPECT_EQ(w.t.LabelUnit[5]->text(), "in-Hg");
}

// The texts both windows show when built, before any user action; once the takeoff window is shown
// and active, the focus lands on box 1.
TEST(InputWindows, LoadGivesTheDesignedTexts) {
    Windows w;
    EXPECT_EQ(w.t.TextOutputA->toPlainText(), "TAKEOFF, For  N763T\n\n");
    EXPECT_EQ(w.t.TextOutputB->toPlainText(), "\n");
    EXPECT_EQ(w.t.TextInfo[1]->text(), "Airport Name, Location");
    // Boxes 1 to 13 start at 0; boxes 14 and 15 are not checked here.
    for (int box = 1; box <= 13; ++box) EXPECT_EQ(w.t.Text1[box]->text(), "0") << box;
    EXPECT_EQ(w.t.TextDepth1->text(), "");
    EXPECT_EQ(w.t.Label8->text(), QString::fromUtf8("\u00B0 C"));
    EXPECT_EQ(w.t.LabelWarning->text(), "");
    // An empty warning line has a plain black frame; a warning brings its colour.
    EXPECT_EQ(w.t.LabelWarning->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(w.l.LabelWarning->text(), "");
    EXPECT_EQ(w.l.LabelWarning->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(w.l.TextOutputA->toPlainText(), "LANDING, For  N763T\n\n");
    EXPECT_EQ(w.l.TextOutputB->toPlainText(), "\n");
    EXPECT_EQ(w.l.Label8->text(), QString::fromUtf8("\u00B0 C"));
    // Each landing box must be right-aligned.
    for (int box = 1; box <= 9; ++box) EXPECT_TRUE(w.l.Text1[box]->alignment() & Qt::AlignRight) << box;
    EXPECT_EQ(w.l.ComboVref->placeholderText(), "Vref Increment");
    EXPECT_EQ(w.l.Label1[4]->toolTip(), "Runway Gradient");
    w.t.show();
    EXPECT_TRUE(WaitForWindowActive(&w.t));
    EXPECT_EQ(QApplication::focusWidget(), w.t.Text1[1]);
}

// A warning line emptied looks as the line of a window just opened, whatever warning it showed and
// however it was emptied: no green "OK" and no red frame stand around nothing.
TEST(InputWindows, AnEmptiedWarningLooksAsAtFirstStart) {
    // Two warnings of different colours, each emptied in three ways on both windows, give twelve
    // cases; each way builds its own Windows, so no case sees another's changes.
    const struct {
        const char* text;
        TextColour colour;
    } warnings[] = {{"Obstacle Limited!", RedText}, {"Weight Not Limited!", GreenText}};
    const struct {
        const char* name;
        std::function<void(FormInputWindow&)> empty;
    } ways[] = {
        {"Clear Form", [](FormInputWindow& w) { w.CommandClear1->click(); }},
        {"results emptied (hand-over, look-up, airport file)", [](FormInputWindow& w) { w.ClearResults(); }},
        {"loaded again after Weight & Balance", [](FormInputWindow& w) {
             w.Unload();
             w.EnsureLoaded();
         }},
    };
    Windows fresh;
    // Images of the warning lines of a fixture that is never changed, one per window, form the
    // reference look.
    const QImage freshLine[2] = {fresh.t.LabelWarning->grab().toImage(), fresh.l.LabelWarning->grab().toImage()};
    for (const auto& warning : warnings) {
        for (const auto& way : ways) {
            Windows w;
            FormInputWindow* const windows[2] = {&w.t, &w.l};
            for (int i = 0; i < 2; ++i) {
                SCOPED_TRACE(std::string(i == 0 ? "Takeoff, " : "Landing, ") + warning.text + ", " + way.name);
                FormInputWindow& window = *windows[i];
                window.LabelWarning->setText(warning.text);
                SetTextColour(window.LabelWarning, QPalette::WindowText, warning.colour);
                // This proves the warning really changed the line's look, so the equality after
                // emptying tests something.
                ASSERT_NE(window.LabelWarning->grab().toImage(), freshLine[i]);
                way.empty(window);
                EXPECT_EQ(window.LabelWarning->text(), "");
                EXPECT_EQ(window.LabelWarning->grab().toImage(), freshLine[i]);
            }
        }
    }
}

// Every item of both menu bars, under its name, with its caption; those whose windows come later
// are there and disabled.
TEST(InputWindows, MenuBarsHoldEveryItem) {
    // Each row names an action by its objectName, with the caption, enabled state and visibility
    // it must have; in Qt captions "&&" shows as a single ampersand.
    Windows w;
    const struct {
        QMainWindow* window;
        const char* name;
        const char* caption;
        bool enabled;
        bool visible;
    } cases[] = {
        {&w.t, "mnuFileOpen", "&Open", false, true},
        {&w.t, "mnuFileSave", "&Save Airport Data", false, true},
        {&w.t, "MnuFileSaveOutput", "Print/Save Output", false, true},
        {&w.t, "mnuFileDatabase", "Database", false, true},
        {&w.t, "mnuFileUpdate", "Update", false, true},
        {&w.t, "mnuFilePrint", "&Print", false, true},
        {&w.t, "mnuFileExit", "E&xit", true, true},
        {&w.t, "mnuTakeoff", "&Takeoff", true, true},
        {&w.t, "mnuLanding", "&Landing", false, true},
        {&w.t, "mnuWB", "&Weight && Bal.", false, true},
        {&w.t, "mnuAirportsData", "Database", false, true},
        {&w.t, "mnuAirportsUpdate", "Update", false, true},
        {&w.t, "mnuOptionsSIDperc", "SID Gradient (%)", true, true},
        {&w.t, "mnuOptionsSIDftnm", "SID Gradient (ft/nm)", true, true},
        {&w.t, "MnuUseStdFpath", "Use Standard Flight Path", true, true},
        {&w.t, "mnuHelpMainHelp", "&Main Help", false, true},
        {&w.t, "mnuHelpLicense", "View License", false, true},
        {&w.t, "mnuHelpAbout", "&About This Software", false, true},
        {&w.l, "mnuFileOpen", "&Open", false, true},
        {&w.l, "mnuFileSave", "&Save Airport Data", false, false},
        {&w.l, "MnuFileSaveOutput", "Print/Save Output", false, true},
        {&w.l, "mnuFileData", "Database", false, true},
        {&w.l, "mnuFileUpdates", "Updates", false, true},
        {&w.l, "mnuFilePrint", "&Print", false, true},
        {&w.l, "mnuFileExit", "E&xit", true, true},
        {&w.l, "mnuTakeoff", "&Takeoff", false, true},
        {&w.l, "mnuLanding", "&Landing", true, true},
        {&w.l, "mnuWB", "&Weight && Bal.", false, true},
        {&w.l, "mnuAirportsData", "Database", false, true},
        {&w.l, "mnuAirportsUpdates", "Updates", false, true},
        {&w.l, "mnuOptions", "&Options", false, false},
        {&w.l, "mnuHelpMainHelp", "&Main Help", false, true},
        {&w.l, "mnuHelpLicense", "View License", false, true},
        {&w.l, "mnuHelpAbout", "&About This Software", false, true},
    };
    for (const auto& c : cases) {
        // findChild searches every descendant of the window, so the menu the action sits under
        // does not matter.
        const auto* item = c.window->findChild<QAction*>(c.name);
        const std::string where = c.window->objectName().toStdString() + "." + c.name;
        ASSERT_NE(item, nullptr) << where;
        EXPECT_EQ(item->text(), c.caption) << where;
        EXPECT_EQ(item->isEnabled(), c.enabled) << where;
        EXPECT_EQ(item->isVisible(), c.visible) << where;
    }

    // Exit is enabled in both windows, and triggering it must emit ExitChosen exactly once from
    // its own window.
    QSignalSpy takeoffExit(&w.t, &FormInputWindow::ExitChosen);
    QSignalSpy landingExit(&w.l, &FormInputWindow::ExitChosen);
    w.t.mnuFileExit->trigger();
    w.l.mnuFileExit->trigger();
    EXPECT_EQ(takeoffExit.count(), 1);
    EXPECT_EQ(landingExit.count(), 1);
}

// The Takeoff window keeps the shared minimum, which stays 0 until the Weight & Balance window sets
// it; the Landing window keeps a fixed one.
TEST(InputWindows, ResizeKeepsTheMinimumSize) {
    Windows w;
    w.Show(w.t);
    // At first the shared minimum in the state is 0, so a 300 by 300 resize shrinks Frame0 below
    // its designed 9885 twips.
    w.t.resize(300, 300);
    DeliverQueuedEvents();
    EXPECT_LT(w.t.Frame0->width(), TwipsToPixels(9885));
    // Once the state sets 10000 twips for both sides, the next resize cannot take the frame below
    // that; WaitFor gives the resize time to settle.
    w.s.FormMinWidth = 10000;
    w.s.FormMinHeight = 10000;
    w.t.resize(320, 320);
    WaitFor([&] { return w.t.Frame0->width() >= TwipsToPixels(10000); });
    EXPECT_GE(w.t.Frame0->width(), TwipsToPixels(10000));
    EXPECT_GE(w.t.Frame0->height(), TwipsToPixels(10000));

    w.Show(w.l);
    // Landing ignores the shared values: even a 300 by 300 resize leaves at least 10185 by 9000
    // twips.
    w.l.resize(300, 300);
    WaitFor([&] { return w.l.Frame0->width() >= TwipsToPixels(10185); });
    EXPECT_GE(w.l.Frame0->width(), TwipsToPixels(10185));
    EXPECT_GE(w.l.Frame0->height(), TwipsToPixels(9000));
}

}  // namespace
