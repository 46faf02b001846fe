/*
 * Checks the geometry behind the W&B envelope drawing, in twips of a 5740 by 6475 frame: the
 * six-edge outline, the scale from %MAC to x and from pounds to y, the three loading markers, the
 * weight lines with their captions and labels, and the legend block and its texts. Each case
 * starts from the limits SetLimitsAndCounts gives, sometimes with the presets a window draws
 * before its first run, and compares against numbers traced through the scale. ShowsInFrame
 * decides for each item whether it shows in the frame; items far above the frame keep their true
 * coordinates.
 */
#include "wb/envelope_geometry.h"

#include "core/app/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The envelope frame as the window lays it out.
constexpr double Wd = 5740;
constexpr double H = 6475;
// Expected values below are given to one decimal, so a tenth of a twip is the slack.
constexpr double Tol = 0.1;

// Only the limits and counts, with no loading, so every test sets just the results it needs.
CalcState Limits() {
    CalcState s;
    SetLimitsAndCounts(s);
    return s;
}

// The presets of a window before its first run: 41 %MAC at the three maximum weights.
CalcState Presets() {
    CalcState s = Limits();
    s.TOcgPctMAC[1] = s.LDcgPctMAC[1] = s.ZFWcgPctMAC[1] = 41.0;
    // Each weight is its maximum, so the zero-fuel marker lands on the MZFW line (y 800.9) and the
    // other two above the frame.
    s.WBTOWLb[1] = s.MTOWLb;
    s.WBLDWLb[1] = s.MLWLb;
    s.WBZFWLb[1] = s.MZFWLb;
    return s;
}

// Checks both coordinates within Tol, and tags a failure with `what`.
void ExpectPoint(const TwipPoint& p, double x, double y, const std::string& what) {
    EXPECT_NEAR(p.X, x, Tol) << what;
    EXPECT_NEAR(p.Y, y, Tol) << what;
}

// Worked corner with MZFW 53500: 34.5 %MAC gives x = 5166 - 313.09 * 10.5 = 1878.5, and 53500 lb
// gives y = 647.5 + 0.51118 * 300 = 800.9.
TEST(EnvelopeGeometry, OutlineCornersStandAtTheirCgAndWeight) {
    const EnvelopeOutline outline = DrawEnvelop(Wd, H, 53500);
    struct Corner {
        double x, y;
        const char* what;
    };
    // Each edge starts where the one before it ends, and the last closes on the first.
    const std::vector<Corner> starts = {
        {1878.5, 800.9, "34.5 %MAC at 53500 lb"}, {3256.1, 800.9, "38.9 %MAC at 53500 lb"},
        {5166.0, 2794.5, "45 %MAC at 49600 lb"},  {5166.0, 5657.1, "45 %MAC at 44000 lb"},
        {2191.6, 4788.1, "35.5 %MAC at 45700 lb"}, {1878.5, 3484.6, "34.5 %MAC at 48250 lb"},
    };
    // The outline is indexed 1 to 6; edge % 6 wraps edge 6's end back to the first start.
    for (int edge = 1; edge <= 6; ++edge) {
        const Corner& from = starts[edge - 1];
        const Corner& to = starts[edge % 6];
        ExpectPoint(outline[edge].From, from.x, from.y, std::string("edge start ") + from.what);
        ExpectPoint(outline[edge].To, to.x, to.y, std::string("edge end ") + to.what);
    }
}

TEST(EnvelopeGeometry, ScaleFollowsTheFrameAndTheZeroFuelLimit) {
    // 45 %MAC at 0.9 of the width; MZFW + 300 lb at 0.1 of the height and 44000 lb at 0.85.
    struct Case {
        double wd, h, mzfw;
    };
    for (const Case& c : std::vector<Case>{{5740, 6475, 53500}, {3000, 4000, 53500}, {5740, 6475, 52000}}) {
        const EnvelopeScale scale(c.wd, c.h, c.mzfw);
        EXPECT_NEAR(scale.X(45), 0.9 * c.wd, 1e-9);
        // 11 %MAC spans 0.6 of the width, so with 45 %MAC at 0.9 of it, 34 %MAC sits at 0.3 of it.
        EXPECT_NEAR(scale.X(34) - scale.X(33), 0.6 * c.wd / 11, 1e-9);
        EXPECT_NEAR(scale.Y(c.mzfw + 300), 0.1 * c.h, 1e-9);
        // With MZFW 53500, 0.75 of 6475 over 9500 lb is 0.51118 twips a pound; 44000 lb lies 9800
        // lb below MZFW + 300, so y = 647.5 + 5009.6 = 5657.1, the outline's corner.
        EXPECT_NEAR(scale.Y(44000), 0.1 * c.h + 0.75 * c.h * (c.mzfw + 300 - 44000) / (c.mzfw - 44000), 1e-9);
    }
}

TEST(EnvelopeGeometry, MarkersAreCentredOnTheirRoundedCgAtTheirWeight) {
    CalcState s = Limits();
    s.ZFWcgPctMAC[1] = 38.51385;  // shown at 38.5
    s.WBZFWLb[1] = 46140;
    s.LDcgPctMAC[1] = 32.48065;  // 32.5
    s.WBLDWLb[1] = 54840;
    s.TOcgPctMAC[1] = 29.9385;  // 29.9
    s.WBTOWLb[1] = 60840;
    // The last argument false draws the legends and markers as after a run; BOW 44500 only places
    // its line.
    const EnvelopeWeights w = DrawWeightLines(s, Wd, H, 44500, false);

    struct Case {
        const MarkerItem& marker;
        double size, x, y;
        const char* what;
    };
    // Zero fuel: x = 5166 - 313.09 * 6.5 = 3130.9, y = 647.5 + 0.51118 * 7660 = 4563.2. Takeoff at
    // 29.9 lies left of 34 %MAC and 60840 lb lies above the top edge, hence x 438.3 and y -2951.2.
    // Its box is 480 across; the other two are 110.
    const std::vector<Case> cases = {
        {w.ZeroFuel, 110, 3130.9, 4563.2, "zero fuel at 38.5 %MAC, 46140 lb"},
        {w.Landing, 110, 1252.4, 115.9, "landing at 32.5 %MAC, 54840 lb"},
        {w.Takeoff, 480, 438.3, -2951.2, "takeoff at 29.9 %MAC, 60840 lb"},
    };
    // Both the exact point and the box centre are checked, and the box must be square.
    for (const Case& c : cases) {
        ExpectPoint(c.marker.Point, c.x, c.y, c.what);
        ExpectPoint(c.marker.Box.Centre(), c.x, c.y, std::string("centred: ") + c.what);
        EXPECT_EQ(c.marker.Box.Width, c.size) << c.what;
        EXPECT_EQ(c.marker.Box.Height, c.size) << c.what;
    }
    EXPECT_EQ(w.ZFWpercMAC, 38.5);
    EXPECT_EQ(w.LDWpercMAC, 32.5);
    EXPECT_EQ(w.TOWpercMAC, 29.9);
    EXPECT_TRUE(ShowsInFrame(w.ZeroFuel.Box, Wd, H));
    EXPECT_TRUE(ShowsInFrame(w.Landing.Box, Wd, H));
    EXPECT_FALSE(ShowsInFrame(w.Takeoff.Box, Wd, H)) << "far above the frame, not pulled into it";
}

TEST(EnvelopeGeometry, WeightLinesCrossTheFrameAndLieOutsideItAboveTheZeroFuelRange) {
    const CalcState s = Presets();
    const EnvelopeWeights w = DrawWeightLines(s, Wd, H, 44500, true);
    struct Case {
        const WeightLineItem& line;
        double y;
        const char* caption;
        bool visible;
        bool inFrame;
        double labelTop;
        double labelWidth;
    };
    // Each line spans 0 to Wd at its weight's y: BOW 44500 gives 647.5 + 0.51118 * 9300 = 5401.5.
    // Labels sit 50 in from the left, 50 below the line, except the ramp weight's, 270 above it;
    // only the zero-fuel label is 1900 wide.
    const std::vector<Case> cases = {
        {w.MaxRampW, -18573.0, "Max. Ramp Weight", false, false, -18573.0 - 270, 3000},
        {w.MaxTOW, -18368.6, "Max. T.O. Weight", true, false, -18368.6 + 50, 3000},
        {w.MLW, -10343.0, "Max. Land. Weight", true, false, -10343.0 + 50, 3000},
        {w.MZW, 800.9, "Max. Zero Fuel Wgt.", true, true, 850.9, 1900},
        {w.BOW, 5401.5, "BOW", true, true, 5451.5, 3000},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.line.Line.From.Y, c.y, Tol) << c.caption;
        EXPECT_NEAR(c.line.Line.To.Y, c.y, Tol) << c.caption;
        EXPECT_EQ(c.line.Line.From.X, 0) << c.caption;
        EXPECT_EQ(c.line.Line.To.X, Wd) << c.caption;
        EXPECT_EQ(c.line.Caption, c.caption);
        EXPECT_EQ(c.line.Visible, c.visible) << c.caption;
        EXPECT_EQ(ShowsInFrame(c.line.Line, Wd, H), c.inFrame) << c.caption;
        EXPECT_NEAR(c.line.Label.Top, c.labelTop, Tol) << c.caption;
        EXPECT_EQ(c.line.Label.Left, 50) << c.caption;
        EXPECT_EQ(c.line.Label.Width, c.labelWidth) << c.caption;
    }
}

TEST(EnvelopeGeometry, BasicOperatingWeightLineLeavesTheFrameBelow42400) {
    const CalcState s = Presets();
    struct Case {
        double bowLb;
        bool inFrame;
    };
    // 42400 lb gives y = 647.5 + 0.51118 * 11400 = 6475.0, the frame's foot, and still shows;
    // 42390 lb lands 5.1 below it; 55000 lb lands at 34.1, just inside the top.
    for (const Case& c : std::vector<Case>{{42400, true}, {42390, false}, {30000, false}, {55000, true}}) {
        EXPECT_EQ(ShowsInFrame(DrawWeightLines(s, Wd, H, c.bowLb, false).BOW.Line, Wd, H), c.inFrame)
            << c.bowLb;
    }
}

TEST(EnvelopeGeometry, PresetsPutTheZeroFuelMarkerOnTheTopEdgeAndTheOthersAboveTheFrame) {
    const EnvelopeWeights w = DrawWeightLines(Presets(), Wd, H, 44500, true);
    // 41 %MAC at MZFW is (3913.6, 800.9); a 110 box centred there has left 3858.6 and top 745.9,
    // across the top of the envelope.
    EXPECT_NEAR(w.ZeroFuel.Box.Left, 3858.6, Tol);
    EXPECT_NEAR(w.ZeroFuel.Box.Top, 745.9, Tol);
    EXPECT_FALSE(ShowsInFrame(w.Takeoff.Box, Wd, H));
    EXPECT_FALSE(ShowsInFrame(w.Landing.Box, Wd, H));
}

TEST(EnvelopeGeometry, LegendBlockSitsAtTheFootOfTheFrame) {
    const EnvelopeWeights w = DrawWeightLines(Presets(), Wd, H, 44500, true);
    ExpectPoint({w.TakeoffCopy.Left, w.TakeoffCopy.Top}, -90, H - 750, "takeoff symbol");
    ExpectPoint({w.LandingCopy.Left, w.LandingCopy.Top}, 90, H - 370, "landing symbol");
    ExpectPoint({w.ZeroFuelCopy.Left, w.ZeroFuelCopy.Top}, 90, H - 180, "zero-fuel symbol");
    EXPECT_EQ(w.LandingCopy.Width, 105);
    EXPECT_EQ(w.ZeroFuelCopy.Height, 105);
    // Index 0 only fills the array; the legend boxes are numbered 1 to 3, each 250 high, so box 3
    // ends at H + 20.
    const double tops[4] = {0, H - 630, H - 430, H - 230};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(w.LegendBox[i].Left, 250) << i;
        EXPECT_EQ(w.LegendBox[i].Top, tops[i]) << i;
        EXPECT_EQ(w.LegendBox[i].Height, 250) << i;
    }
    // The last legend runs past the foot of the frame and is cut there; it still shows.
    EXPECT_GT(w.LegendBox[3].Bottom(), H);
    EXPECT_TRUE(ShowsInFrame(w.LegendBox[3], Wd, H));
}

TEST(EnvelopeGeometry, LegendsShowDashesWhileFreshAndValuesAfterwards) {
    CalcState s = Limits();
    s.ZFWcgPctMAC[1] = 40.04;
    s.ZFWFwdLimPctMAC[1] = 34.5;
    s.ZFWAftLimPctMAC[1] = 44.3714;
    s.WBZFWLb[1] = 50000;
    s.TOcgPctMAC[1] = 30.06;
    s.TOFwdLimPctMAC[1] = 50.1;
    s.TOAftLimPctMAC[1] = -2.7714;
    s.WBTOWLb[1] = 80000;
    s.LDcgPctMAC[1] = 32.48065;
    s.LDFwdLimPctMAC[1] = 35.004;
    s.LDAftLimPctMAC[1] = 36.76576;
    s.WBLDWLb[1] = 54840;

    // The fresh flag true gives dashes whatever the results say.
    const EnvelopeWeights fresh = DrawWeightLines(s, Wd, H, 44500, true);
    EXPECT_EQ(fresh.LegendText[1], "Takoff Weight           -  %MAC");
    EXPECT_EQ(fresh.LegendText[2], "Landing Weight        -  %MAC");
    EXPECT_EQ(fresh.LegendText[3], "Zero Fuel Weight     -  %MAC");

    const EnvelopeWeights w = DrawWeightLines(s, Wd, H, 44500, false);
    // After a run each legend gives the CG and, in brackets, the forward and aft limits rounded to
    // one decimal: 35.004 shows as 35, -2.7714 as -2.8, 44.3714 as 44.4.
    EXPECT_EQ(w.LegendText[1], "Takoff Weight        30.1 %MAC        (50.1 , -2.8)");
    EXPECT_EQ(w.LegendText[2], "Landing Weight      32.5 %MAC        (35 , 36.8)");
    EXPECT_EQ(w.LegendText[3], "Zero Fuel Weight    40 %MAC        (34.5 , 44.4)");
    // 40.04 rounds to 40.0: x = 5166 - 313.09 * 5 = 3600.5; 50000 lb gives y = 647.5 + 0.51118 *
    // 3800 = 2590.0.
    EXPECT_NEAR(w.ZeroFuel.Point.X, 3600.5, Tol) << "at the rounded 40.0 %MAC";
    EXPECT_NEAR(w.ZeroFuel.Point.Y, 2590.0, Tol);
    EXPECT_FALSE(ShowsInFrame(w.Takeoff.Box, Wd, H)) << "80000 lb lies far above the frame";

    // Drawing again from the same results gives the same picture.
    const EnvelopeWeights again = DrawWeightLines(s, Wd, H, 44500, false);
    // Identical texts and boxes show that drawing depends only on its arguments.
    EXPECT_EQ(again.LegendText, w.LegendText);
    EXPECT_EQ(again.ZeroFuel.Box.Left, w.ZeroFuel.Box.Left);
    EXPECT_EQ(again.Takeoff.Box.Top, w.Takeoff.Box.Top);
}

}  // namespace
