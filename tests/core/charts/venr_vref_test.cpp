/*
 * Tests two weight-interpolated speed charts. Vref is read at the field altitude, PressAltFt. Venr
 * is read at the chart altitude, ChartPAFt. Both blend between piecewise-polynomial weight lines.
 * Each helper sets the other altitude to 99999 ft, so a wrong read would show. The tests pin
 * golden points and piece-limit handling, extrapolation outside the weight grid, which state each
 * chart reads, and the rise, spacing, continuity and near-linearity of the supplied Venr lines.
 */
#include "core/charts/venr_vref.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/charts/chart_machinery.h"
#include "core/charts/venr_vref_tables.h"

namespace {

double Vref(double paFt, double weightLb) {
    CalcState s;
    s.PressAltFt = paFt;
    s.WeightLb = weightLb;
    s.ChartPAFt = 99999;  // the Vref chart reads the field point only
    CalcVref(s);
    return s.VrefKts;
}

double Venr(double chartPaFt, double weightLb) {
    CalcState s;
    s.ChartPAFt = chartPaFt;
    s.WeightLb = weightLb;
    s.PressAltFt = 99999;  // the climb-speed chart reads the chart point only
    CalcVenr(s);
    return s.VenrKts;
}

TEST(Vref, GivenLinesAtTheirGoldenPoints) {
    struct Case { double pa, w, kts; const char* what; };
    const Case cases[] = {
        {0, 50000, 110.04, "50000 lb flat below 8028 ft"},
        {8027.9, 50000, 110.04, "just below the first limit"},
        {8028, 50000, 110.23834352, "on the limit: the piece above"},
        {1999, 55000, 112.8, "55000 lb first piece"},
        {2000, 55000, 112.79, "55000 lb on its limit takes the second piece"},
        {0, 70000, 130.42, "70000 lb at sea level"},
        {0, 95000, 159.16, "95000 lb at sea level"},
        {-500, 65000, 124.455, "below 0 ft the first piece continues"},
        {5000, 72500, 135.595, "between weights"},
        {10000, 81000, 148.82, "between weights"},
        {14000, 91000, 163.912, "between weights, high field"},
        {15000, 95000, 169.93, "heaviest line, open last piece"},
        {3000, 57500, 116.43, "light weights"},
        {7000, 83000, 149.114, "mid weights"},
        {12500, 67500, 133.1375, "mid weights, high field"},
    };
    for (const Case& c : cases) EXPECT_NEAR(Vref(c.pa, c.w), c.kts, 1e-9) << c.what;
}

TEST(Vref, ExtrapolatesBeyondTheWeightGrid) {
    // 100000 lb extends the 90000-95000 lb segment: 159.16 + (159.16 - 153.37).
    EXPECT_NEAR(Vref(0, 100000), 164.95, 1e-9);
    // 45000 lb extends the 50000–55000 lb segment downwards: 110.04 − 2.76 = 107.28 kt.
    EXPECT_NEAR(Vref(0, 45000), 110.04 - (112.8 - 110.04), 1e-9);
}

TEST(Vref, GivenLinesMeetAtTheirLimitsWithinTheChartSteps) {
    // The printed fits leave steps up to about 0.82 kt (90000 lb at 13988 ft); a mistyped coefficient
    // gives far more.
    for (const PieceList& line : venr_vref::kVrefLines) {
        for (std::size_t i = 0; i + 1 < line.count; ++i) {
            const double x = line.pieces[i].limit;
            // Each step between neighbouring pieces must stay under 0.83 kt, just above the
            // largest step in the printed fits.
            EXPECT_LT(std::abs(Eval(line.pieces[i + 1].poly, x) - Eval(line.pieces[i].poly, x)), 0.83) << x;
        }
    }
}

TEST(Venr, GivenLinesAtTheirGoldenPoints) {
    struct Case { double pa, w, kts; };
    const Case cases[] = {
        {1500, 50000, 138.0765},
        {2770.7, 50000, 138.22338931614806},  // on the limit: the second piece
        {6500, 50000, 139.13284069422988},
        {15500, 50000, 145.249521093885},
        {1500, 95000, 198.248},
        {6500, 95000, 205.7627445042247},
        {15500, 95000, 223.02207617225002},
    };
    for (const Case& c : cases) EXPECT_NEAR(Venr(c.pa, c.w), c.kts, 1e-9) << c.pa << " ft " << c.w << " lb";
}

TEST(Venr, EachChartReadsItsOwnAltitude) {
    // Field and chart values of altitude, temperature, anti-ice and flaps are all set, so that
    // changing them one side at a time shows which inputs each chart reads.
    CalcState s;
    s.WeightLb = 80000;
    s.PressAltFt = 2000;
    s.ChartPAFt = 3500;
    s.OATDegC = 40;
    s.ChartOATDegC = 37;
    CalcVenr(s);
    CalcVref(s);
    const double venr = s.VenrKts, vref = s.VrefKts;
    s.PressAltFt = 9000;  // moves Vref only
    s.OATDegC = -20;
    s.ChartOATDegC = -23;
    s.AntiIce = 2;
    s.FlapsTO = 2;
    CalcVenr(s);
    EXPECT_DOUBLE_EQ(s.VenrKts, venr);
    s.ChartPAFt = 12000;  // moves Venr only
    s.PressAltFt = 2000;
    s.VrefIncrKts = 10;  // the landing increment is the landing run's, never the chart's
    CalcVref(s);
    EXPECT_DOUBLE_EQ(s.VrefKts, vref);
    CalcVenr(s);
    EXPECT_NE(s.VenrKts, venr);
}

TEST(VenrSupplied, LinesRiseWithWeightAndAltitudeAndMeetAtTheirLimits) {
    // Ten Venr lines with index 0 to 9, from −1000 to 45000 ft in 250-ft steps. Each heavier line
    // must lie above the lighter one, and no line may fall as altitude rises.
    for (double x = -1000; x <= 45000; x += 250) {
        for (int k = 0; k < 9; ++k) EXPECT_GT(VenrLine(k + 1, x), VenrLine(k, x)) << "line " << k << " at " << x;
        if (x + 250 <= 45000) {
            for (int k = 0; k < 10; ++k) EXPECT_GE(VenrLine(k, x + 250), VenrLine(k, x) - 1e-9) << k << " " << x;
        }
    }
    // Neighbouring weights never differ by much more than the outer lines' mean spacing.
    for (double x = 0; x <= 20000; x += 500) {
        // The mean gap between the outer lines. Each neighbouring gap must lie within 10 % of it.
        const double spacing = (VenrLine(9, x) - VenrLine(0, x)) / 9;
        for (int k = 0; k < 9; ++k) {
            EXPECT_NEAR(VenrLine(k + 1, x) - VenrLine(k, x), spacing, 0.1 * spacing) << k << " " << x;
        }
    }
    // Continuity: the pieces of each supplied line meet (the given lines meet within 0.016 kt).
    for (int k = 1; k < 9; ++k) {
        for (double x = 0; x <= 50000; x += 0.5) {
            // Steps of 0.5 ft. A jump of 0.02 kt or more marks a break at a piece limit.
            ASSERT_LT(std::abs(VenrLine(k, x + 0.5) - VenrLine(k, x)), 0.02) << "line " << k << " jumps at " << x;
        }
    }
}

TEST(VenrSupplied, InterpolationBetweenTheOuterLinesIsNearLinearInWeight) {
    for (double x : {0.0, 1500.0, 7500.0, 15500.0, 30000.0}) {
        for (double w : {55000.0, 62500.0, 77000.0, 90000.0}) {
            const double linear = VenrLine(0, x) + (VenrLine(9, x) - VenrLine(0, x)) * (w - 50000) / 45000;
            EXPECT_NEAR(Venr(x, w), linear, 0.25) << x << " ft " << w << " lb";
        }
    }
}

}  // namespace
