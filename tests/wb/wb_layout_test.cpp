/*
 * Tests MakeWBFormsMedium, which turns the seat and baggage counts into twip positions for the
 * weight-and-balance window. The cases check how the seat frame, the baggage frame below it and
 * the scrolling panel grow with the counts. They also check that rows sit at a fixed pitch and are
 * hidden beyond the counts, and that the fixed frames and buttons keep their places. Further cases
 * cover out-of-range counts being clamped and the maximized window. The last case uses the
 * overload that reads its counts from CalcState and writes the minimum window size back into it.
 */
#include "wb/wb_layout.h"

#include "core/app/startup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Expected sizes for one pair of counts; why labels the case in failure output.
struct CountCase {
    int seats;
    int baggs;
    double seatFrameHeight;
    double baggFrameTop;
    double baggFrameHeight;
    double panelHeight;
    bool scrolls;
    const char* why;
};

TEST(WBLayout, StationFramesAndPanelFollowTheCounts) {
    // The seat frame is 333 per seat plus 300, so 24 seats give 8292. The baggage frame starts 270
    // below it up to 15 stations and 70 below from 16 on: 24 seats give 8362. It is 330 per area
    // plus 300 high, so 10 areas give 3600. The panel stays at the 9250 view height until the
    // baggage frame plus 300 passes it: 8362 + 3600 + 300 = 12262, which then scrolls.
    const std::vector<CountCase> cases = {
        {1, 1, 633, 903, 630, 9250, false, "smallest counts: a gap of 270"},
        {24, 1, 8292, 8362, 630, 9292, true, "all seats, one baggage area: the panel just outgrows the view"},
        {1, 10, 633, 903, 3600, 9250, false, "one seat, all baggage areas"},
        {24, 10, 8292, 8362, 3600, 12262, true, "largest counts: the panel grows past the view"},
        {10, 4, 3630, 3900, 1620, 9250, false, "14 stations"},
        {7, 8, 2631, 2901, 2940, 9250, false, "15 stations keep a gap of 270"},
        {8, 8, 2964, 3034, 2940, 9250, false, "16 stations close up to 70"},
        {6, 1, 2298, 2568, 630, 9250, false, "six seats"},
    };
    for (const CountCase& c : cases) {
        // The last argument is the maximized flag, as the maximized-window test shows.
        const WBFormLayout l = MakeWBFormsMedium(c.seats, c.baggs, 24, 10, false);
        EXPECT_EQ(l.FrameLoad1.Height, c.seatFrameHeight) << c.why;
        EXPECT_EQ(l.FrameBags1.Top, c.baggFrameTop) << c.why;
        EXPECT_EQ(l.FrameBags1.Height, c.baggFrameHeight) << c.why;
        EXPECT_EQ(l.Frame1.Height, c.panelHeight) << c.why;
        EXPECT_EQ(l.Scrolls, c.scrolls) << c.why;
        // The panel must reach 300 twips past the baggage frame; this margin sets the panel height
        // once the stations outgrow the view.
        EXPECT_GE(l.Frame1.Height, l.FrameBags1.Bottom() + 300) << "the last baggage row fits: " << c.why;
    }
}

TEST(WBLayout, RowsAreChainedAtAPitchOf335AndHiddenAboveTheCounts) {
    struct Case {
        int seats;
        int baggs;
    };
    for (const Case& c : std::vector<Case>{{1, 1}, {24, 10}, {8, 3}}) {
        const WBFormLayout l = MakeWBFormsMedium(c.seats, c.baggs, 24, 10, false);
        for (int i = 1; i <= 24; ++i) {
            const StationRow& r = l.Seat[i];
            // Rows start at 200 and step 335, so seat 3 is at 200 + 670 = 870. Every row gets a
            // position whether shown or not; only Visible depends on the count.
            EXPECT_EQ(r.Label.Top, 200 + 335 * (i - 1)) << "seat " << i;
            EXPECT_EQ(r.Box.Top, r.Label.Top) << "seat " << i;
            EXPECT_EQ(r.Label.Left, 50);
            EXPECT_EQ(r.Label.Width, 2500);
            EXPECT_EQ(r.Box.Left, 2560);
            EXPECT_EQ(r.Box.Width, 1200);
            EXPECT_EQ(r.Box.Height, 325);
            EXPECT_EQ(r.Visible, i <= c.seats) << "seat " << i << " of " << c.seats;
        }
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(l.Bagg[i].Label.Top, 200 + 335 * (i - 1)) << "baggage " << i;
            EXPECT_EQ(l.Bagg[i].Visible, i <= c.baggs) << "baggage " << i << " of " << c.baggs;
        }
        // The last shown row lies inside its frame.
        EXPECT_LE(l.Seat[c.seats].Box.Bottom(), l.FrameLoad1.Height);
        // With 10 baggage areas the last box ends at 200 + 335 × 9 + 325 = 3540, inside the 3600
        // frame.
        EXPECT_LE(l.Bagg[c.baggs].Box.Bottom(), l.FrameBags1.Height);
    }
}

// Parts that do not move with the counts, checked at 10 seats and 4 baggage areas, where the panel
// keeps the 9250 view height.
TEST(WBLayout, FixedPartsOfTheWindow) {
    const WBFormLayout l = MakeWBFormsMedium(10, 4, 24, 10, false);
    struct Case {
        // A reference into l, which lives for the whole test.
        const TwipRectF& r;
        double left, top, width, height;
        const char* what;
    };
    const std::vector<Case> cases = {
        {l.Frame1, 0, 0, 11640, 9250, "panel"},
        {l.FrameCGenv1, 4100, 0, 5740, 6475, "envelope frame"},
        {l.FrameWeights1, 7490, 6625, 3150, 1550, "weight frame"},
        {l.FrameFuel1, 4100, 6625, 3300, 1400, "fuel frame"},
        {l.CommandClear1, 7900, 8700, 1155, 360, "Clear All Data"},
        {l.CommandGo1, 9855, 8700, 675, 375, "Go"},
        {l.Command170All, 7490, 8205, 1635, 335, "Fill Seats 170 lb"},
        {l.LabelWarning, 100, 200, 3300, 400, "warning in the envelope frame"},
        {l.WeightLabel[3], 50, 1160, 2400, 295, "Zero Fuel Weight label"},
        {l.WeightBox[1], 2100, 520, 1000, 325, "takeoff weight box"},
        {l.FuelLabel[1], 50, 350, 2100, 295, "initial fuel label"},
        {l.FuelBox[3], 2100, 890, 950, 285, "trip fuel box"},
        {l.FuelBox[5], 2100, 2150, 950, 285, "fuselage fuel box (never shown)"},
        {l.Image4, 10005, 165, 1500, 6150, "seat map"},
        {l.Image3, 150, 7605, 3210, 1500, "logo"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.Left, c.left) << c.what;
        EXPECT_EQ(c.r.Top, c.top) << c.what;
        EXPECT_EQ(c.r.Width, c.width) << c.what;
        EXPECT_EQ(c.r.Height, c.height) << c.what;
    }
    EXPECT_EQ(l.WindowWidth, 11800);
    EXPECT_EQ(l.WindowHeight, 10000);
    EXPECT_EQ(l.ViewHeight, 9250);
}

TEST(WBLayout, CountsOutsideTheirRangeAreBroughtIntoIt) {
    struct Case {
        int seats, baggs, shownSeats, shownBaggs;
    };
    // Counts of 0 or below are raised to 1, and counts above 24 and 10 are lowered to them. The
    // seat frame then follows the clamped count: 500 seats give 333 × 24 + 300 = 8292.
    for (const Case& c : std::vector<Case>{{0, 0, 1, 1}, {-3, 40, 1, 10}, {500, 11, 24, 10}}) {
        const WBFormLayout l = MakeWBFormsMedium(c.seats, c.baggs, 24, 10, false);
        int seats = 0;
        int baggs = 0;
        for (int i = 1; i <= 24; ++i) seats += l.Seat[i].Visible ? 1 : 0;
        for (int i = 1; i <= 10; ++i) baggs += l.Bagg[i].Visible ? 1 : 0;
        EXPECT_EQ(seats, c.shownSeats) << c.seats;
        EXPECT_EQ(baggs, c.shownBaggs) << c.baggs;
        EXPECT_EQ(l.FrameLoad1.Height, 333 * c.shownSeats + 300) << c.seats;
    }
}

// Maximizing turns off only ResizeWindow; the panel height and the rows match the normal layout.
TEST(WBLayout, MaximizedWindowKeepsItsSizeButLaysOutRowsAndFrames) {
    const WBFormLayout normal = MakeWBFormsMedium(24, 10, 24, 10, false);
    const WBFormLayout maximized = MakeWBFormsMedium(24, 10, 24, 10, true);
    EXPECT_TRUE(normal.ResizeWindow);
    EXPECT_FALSE(maximized.ResizeWindow);
    EXPECT_EQ(maximized.Frame1.Height, normal.Frame1.Height);
    EXPECT_TRUE(maximized.Seat[24].Visible);
}

// The CalcState overload takes its counts from NumSeats and NumBaggAreas. It overwrites
// FormMinWidth and FormMinHeight with 10000 whatever they held, even with the maximized flag set.
TEST(WBLayout, EveryLayoutSetsTheMinimumWindowSize) {
    CalcState s;
    // Defaults go in first, so the counts and sizes set after this call are what the layout sees.
    SetLimitsAndCounts(s);
    s.NumSeats = 8;
    s.NumBaggAreas = 2;
    s.FormMinWidth = 123;
    s.FormMinHeight = 0;
    const WBFormLayout l = MakeWBFormsMedium(s, true);
    EXPECT_EQ(s.FormMinWidth, 10000);
    EXPECT_EQ(s.FormMinHeight, 10000);
    EXPECT_TRUE(l.Seat[8].Visible);
    EXPECT_FALSE(l.Seat[9].Visible);
}

}  // namespace
