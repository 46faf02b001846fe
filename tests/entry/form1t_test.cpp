/*
 * Checks the takeoff and landing windows without running a calculation: placement at the recorded
 * position, the texts of their controls, how each choice writes into the CalcState both windows
 * share, the caption of box 9 following the obstacle/SID mode and the SID unit, and that a mode
 * code outside the known ones changes nothing.
 */
#include "entry/forms/form1t.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "core/state/codes.h"
#include "entry/forms/form1l.h"
#include "platform/program_end.h"

namespace {

TEST(Form1T, LoadHandlerPlacesTheWindowAtTheRecordedPosition) {
    CalcState s;
    // The position is recorded in twips; 1500 and 3000 come out as 100 and 200 pixels for both
    // windows, before either is shown.
    s.FormLeft = 1500;
    s.FormTop = 3000;
    ProgramEnd end;
    Form1T t(s, end);
    Form1L l(s, end);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(t.pos(), QPoint(100, 200));
    EXPECT_EQ(l.pos(), QPoint(100, 200));
}

TEST(Form1T, ControlsCarryTheirTexts) {
    CalcState s;
    ProgramEnd end;
    Form1T t(s, end);
    EXPECT_EQ(t.CheckWeight[1]->text(), "Use Proposed Weight");
    EXPECT_EQ(t.OptionFlaps1->text(), "10 Deg.");
    EXPECT_EQ(t.OptionFlaps2->text(), "20 Deg.");
    EXPECT_EQ(t.OptionEAI2->text(), "Cowl Only");
    EXPECT_EQ(t.OptionEAI3->text(), "Cowl+Wing");
    EXPECT_EQ(t.OptionAPR1->text(), "Auto");
    EXPECT_EQ(t.OptionAPR2->text(), "Manual");
    EXPECT_EQ(t.CommandGo1->text(), "Go");
    EXPECT_EQ(t.MnuUseStdFpath->text(), "Use Standard Flight Path");
    EXPECT_EQ(t.mnuOptionsSIDperc->text(), "SID Gradient (%)");
    EXPECT_EQ(t.mnuOptionsSIDftnm->text(), "SID Gradient (ft/nm)");
    // Seven runway conditions, where each index doubles as the condition code.
    ASSERT_EQ(t.Combo1->count(), 7);
    EXPECT_EQ(t.Combo1->itemText(0), "Dry Runway");
    EXPECT_EQ(t.Combo1->itemText(4), "Loose, Dry Snow");
    EXPECT_EQ(t.Combo1->itemText(6), "Ice");
    EXPECT_TRUE(t.TextOutputA->isReadOnly());
    EXPECT_TRUE(t.TextOutputB->isReadOnly());
    EXPECT_TRUE(QFontInfo(t.TextOutputA->font()).fixedPitch());

    Form1L l(s, end);
    EXPECT_EQ(l.OptionEAI2->text(), "ON");
    EXPECT_EQ(l.OptionSPL1->text(), "AUTO");
    ASSERT_EQ(l.ComboVref->count(), 3);
    EXPECT_EQ(l.ComboVref->itemText(2), "Vref+10 Kts");
}

TEST(Form1T, ChoicesKeepTheStateInStep) {
    CalcState s;
    ProgramEnd end;
    Form1T t(s, end);
    // Both windows share one state: a takeoff choice writes the shared field and the TO selection,
    // and a landing choice writes the shared field and the LD selection, leaving the other
    // window's selection alone.
    Form1L l(s, end);

    t.OptionEAI3->click();
    EXPECT_EQ(s.AntiIce, 2);
    EXPECT_EQ(s.TOAntiIceSel, 2);
    l.OptionEAI2->click();
    EXPECT_EQ(s.AntiIce, 1);
    EXPECT_EQ(s.LDAntiIceSel, 1);
    EXPECT_EQ(s.TOAntiIceSel, 2);

    l.OptionSPL2->click();
    EXPECT_EQ(s.GndSpoilersAuto, 0);
    EXPECT_EQ(s.LDGndSpoilersSel, 0);
    l.OptionASK2->click();
    EXPECT_EQ(s.AntiSkid, 0);
    EXPECT_EQ(s.LDAntiSkidSel, 0);

    // Designed ticked.
    EXPECT_TRUE(t.CheckWeight[1]->isChecked());
    t.CheckWeight[1]->click();
    EXPECT_EQ(s.UseProposedWt, 0);
    t.CheckWeight[1]->click();
    EXPECT_EQ(s.UseProposedWt, 1);

    // The depth box is enabled only for indices 2 to 4, in both windows.
    for (int index = 0; index < 7; ++index) {
        t.Combo1->setCurrentIndex(index);
        EXPECT_EQ(s.RWYcond, index);
        EXPECT_EQ(s.TORWYcondSel, index);
        EXPECT_EQ(t.TextDepth1->isEnabled(), index >= 2 && index <= 4) << index;
        l.Combo1->setCurrentIndex(index);
        EXPECT_EQ(s.LDRWYcondSel, index);
        EXPECT_EQ(l.TextDepth1->isEnabled(), index >= 2 && index <= 4) << index;
    }

    t.TextDepth1->setText("0.75");
    EXPECT_EQ(s.TOContamDepthIn, 0.75);
    // "1.5x" still gives 1.5: the leading number is read and the trailing text dropped.
    l.TextDepth1->setText("1.5x");
    EXPECT_EQ(s.LDContamDepthIn, 1.5);
    // Index 1 of the Vref combo stands for 5 kt.
    l.ComboVref->setCurrentIndex(1);
    EXPECT_EQ(s.VrefIncrKts, 5);

    // Each trigger swaps the two flight-path flags, which always stay opposite.
    t.MnuUseStdFpath->trigger();
    EXPECT_EQ(s.UseStdFlightPath, 0);
    EXPECT_EQ(s.NonStdFlightPath, 1);
    t.MnuUseStdFpath->trigger();
    EXPECT_EQ(s.UseStdFlightPath, 1);
    EXPECT_EQ(s.NonStdFlightPath, 0);
}

// The caption of box 9 follows the obstacle/SID mode and the SID unit, whichever changes last.
TEST(Form1T, BoxNineCaptionFollowsModeAndUnit) {
    CalcState s;
    ProgramEnd end;
    Form1T t(s, end);
    // Mode 1 gives the SID caption in the chosen unit, mode 2 the obstacle height whatever the
    // unit, and mode 0 an empty caption.
    const struct {
        double mode;
        bool percent;
        const char* caption9;
    } cases[] = {
        {1, true, "Required SID Gradient (%)"},
        {1, false, "Required SID Gradient (ft/nm)"},
        {2, true, "Obstacle True Height (ft)"},
        {2, false, "Obstacle True Height (ft)"},
        {0, true, ""},
        {0, false, ""},
    };
    for (const auto& c : cases) {
        t.SetObsSIDMode(c.mode);
        (c.percent ? t.mnuOptionsSIDperc : t.mnuOptionsSIDftnm)->trigger();
        EXPECT_EQ(t.Label1[9]->text(), c.caption9) << c.mode << c.percent;
        EXPECT_EQ(s.SIDunitsPct, c.percent ? 1 : 0);
        EXPECT_EQ(t.mnuOptionsSIDperc->isChecked(), c.percent);
        EXPECT_EQ(t.mnuOptionsSIDftnm->isChecked(), !c.percent);
        // and the other way round: the unit first, then the mode
        (c.percent ? t.mnuOptionsSIDftnm : t.mnuOptionsSIDperc)->trigger();
        // The unit is set while the mode is none, and then the mode is set, so the caption must
        // come out the same when the mode changes last.
        t.SetObsSIDMode(ObsSIDNone);
        (c.percent ? t.mnuOptionsSIDperc : t.mnuOptionsSIDftnm)->trigger();
        t.SetObsSIDMode(c.mode);
        EXPECT_EQ(t.Label1[9]->text(), c.caption9) << c.mode << c.percent;
    }
}

TEST(Form1T, ModeOutsideTheCodesChangesNothing) {
    CalcState s;
    ProgramEnd end;
    Form1T t(s, end);
    // Mode 3 is outside the codes; the state keeps 2, the box 10 caption stays the obstacle
    // distance and the frame height stays at 1700 twips.
    t.SetObsSIDMode(2);
    t.SetObsSIDMode(3);
    EXPECT_EQ(s.ObsSIDMode, 2);
    EXPECT_EQ(t.Label1[10]->text(), "Obstacle Distance from DER (ft)");
    EXPECT_EQ(t.FrameSIDHeightTwips(), 1700);
}

}  // namespace
