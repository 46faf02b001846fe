/*
 * Tests the landing distance computation, which reads weight, pressure altitude, headwind, Vref
 * increment and the spoiler and anti-skid codes from a CalcState and writes a chart index to
 * ChartResult, the unfactored distance to LDDistFt and the factored and wet field lengths. Every
 * test builds that state through Land from a Config, so each case names only the inputs it changes
 * from the sea-level, calm, 75300 lb default. The expectations pin the manual's worked examples,
 * the exact arithmetic of each correction step, the handling of odd codes and winds, and trends
 * over the whole weight and altitude range.
 */
#include "landing/landing_distance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/charts/chart_machinery.h"
#include "core/state/calc_state.h"
#include "landing/landing_charts.h"
#include "landing/landing_distance_tables.h"

namespace {

using landing_distance::kAntiSkidOff;
using landing_distance::kAntiSkidOn;

// Fields left out of a designated initializer keep these defaults, so {.antiSkid = 0} is the 75300
// lb, sea-level, calm case with anti-skid off. A positional initializer such as {60000, 5000, 10,
// 5, 0, 1} follows field order: weight, altitude, wind, Vref increment, spoilers, anti-skid.
struct Config {
    double weight = 75300;
    double pa = 0;
    double wind = 0;
    double vrefIncr = 0;
    Integer spoilersAuto = 1;
    Integer antiSkid = 1;
};

// Only these six inputs are set on a fresh state; every other field keeps CalcState's own initial
// value.
CalcState Land(const Config& c) {
    CalcState s;
    s.WeightLb = c.weight;
    s.PressAltFt = c.pa;
    s.HeadwindKts = c.wind;
    s.VrefIncrKts = c.vrefIncr;
    s.GndSpoilersAuto = c.spoilersAuto;
    s.AntiSkid = c.antiSkid;
    CalcLDDist(s);
    return s;
}

TEST(LandingDistance, ManualExamples) {
    struct Case {
        const char* what;
        Config config;
        double index;
        double distanceFt;
    };
    const Case cases[] = {
        {"anti-skid on, 75300 lb, sea level, calm", {}, 15.6151, 2779.99},
        {"anti-skid off, same", {.antiSkid = 0}, 14.6476, 5497.32},
        {"anti-skid on, 60000 lb, 5000 ft, 10 kt headwind, Vref+5, manual spoilers",
         {60000, 5000, 10, 5, 0, 1}, 20.1357, 3005.80},
        {"anti-skid off, 60000 lb, 5000 ft, 5 kt tailwind, Vref+10, manual spoilers",
         {60000, 5000, -5, 10, 0, 0}, 32.7460, 7278.50},
    };
    for (const Case& c : cases) {
        const CalcState s = Land(c.config);
        EXPECT_NEAR(s.ChartResult, c.index, 5e-5) << c.what;
        EXPECT_NEAR(s.LDDistFt, c.distanceFt, 5e-3) << c.what;
    }
    // The default case's field lengths: 2779.99 / 0.6 = 4633.32 ft, and 4633.32 * 1.15 = 5328.32
    // ft.
    const CalcState s = Land({});
    EXPECT_NEAR(s.LDFieldLengthFt, 4633.32, 5e-3);
    EXPECT_NEAR(s.LDWetFieldLengthFt, 5328.32, 5e-3);
}

TEST(LandingDistance, FactoredAndWetDistancesFollowTheUnfactoredOne) {
    for (const Config& c : {Config{}, Config{.weight = 50040}, Config{.weight = 91000, .pa = 14000, .antiSkid = 0}}) {
        const CalcState s = Land(c);
        // EXPECT_EQ rather than EXPECT_NEAR, so the code must divide by 0.6 and then multiply by
        // 1.15 exactly as written here; multiplying by a precomputed reciprocal can differ in the
        // last bit and fail.
        EXPECT_EQ(s.LDFieldLengthFt, s.LDDistFt / 0.6);
        EXPECT_EQ(s.LDWetFieldLengthFt, s.LDFieldLengthFt * 1.15);
        EXPECT_EQ(s.LDWetFieldLengthCopyFt, s.LDWetFieldLengthFt);
    }
}

// Each correction alone, on the index the step before left, in the chart's order.
TEST(LandingDistance, EachCorrectionAppliesAloneToTheRunningIndex) {
    for (Integer antiSkid : {Integer{0}, Integer{1}}) {
        const auto& chart = antiSkid == 0 ? kAntiSkidOff : kAntiSkidOn;
        // The anti-skid-on chart takes 0.01 off the index after the headwind term; the off chart
        // does not.
        const double headwindLess = antiSkid == 0 ? 0.0 : 0.01;
        const Config base{.weight = 68000, .pa = 3000, .antiSkid = antiSkid};
        const double r0 = Land(base).ChartResult;
        struct Case {
            const char* what;
            Config config;
            double index;
        };
        Config tail = base, head = base, plus5 = base, plus10 = base, manual = base, odd = base, all = base;
        tail.wind = -7;
        head.wind = 12;
        plus5.vrefIncr = 5;
        plus10.vrefIncr = 10;
        manual.spoilersAuto = 0;
        odd.vrefIncr = 7.5;
        all.wind = 12;
        all.vrefIncr = 10;
        all.spoilersAuto = 0;
        // The headwind term is the headwind map's value at the starting index times the wind, e.g.
        // r0 + m * 12 - 0.01 with anti-skid on.
        const double rHead = r0 + Eval(chart.headwind, r0) * 12.0 - headwindLess;
        // Vref and spoiler corrections replace the index with a map of it rather than adding to
        // it, and the combined case chains them in order: wind, then Vref, then spoilers.
        const Case cases[] = {
            {"tailwind", tail, r0 + Eval(chart.tailwind, r0) * -7.0},
            {"headwind (anti-skid on: then 0.01 less)", head, rHead},
            {"Vref + 5", plus5, Eval(chart.vrefPlus5, r0)},
            {"Vref + 10", plus10, Eval(chart.vrefPlus10, r0)},
            {"manual spoilers", manual, Eval(chart.manualSpoilers, r0)},
            {"Vref + 7.5 has no map", odd, r0},
            {"headwind, Vref + 10, manual spoilers in turn", all,
             Eval(chart.manualSpoilers, Eval(chart.vrefPlus10, rHead))},
        };
        for (const Case& c : cases) {
            const CalcState s = Land(c.config);
            // Exact equality holds only while the code evaluates the same maps in the same order
            // as the expected values do.
            EXPECT_EQ(s.ChartResult, c.index) << c.what << ", anti-skid " << antiSkid;
            EXPECT_EQ(s.LDDistFt, Eval(chart.distance, c.index)) << c.what << ", anti-skid " << antiSkid;
        }
    }
}

TEST(LandingDistance, CodesAndCalmWind) {
    // Any non-zero anti-skid code is on, any non-zero spoiler code is automatic.
    EXPECT_EQ(Land({.antiSkid = -1}).LDDistFt, Land({}).LDDistFt);
    EXPECT_EQ(Land({.antiSkid = 7}).LDDistFt, Land({}).LDDistFt);
    EXPECT_EQ(Land({.spoilersAuto = 2}).LDDistFt, Land({}).LDDistFt);
    EXPECT_NE(Land({.spoilersAuto = 0}).LDDistFt, Land({}).LDDistFt);
    // A calm wind (either sign of zero) applies no wind term and no 0.01.
    EXPECT_EQ(Land({.wind = -0.0}).ChartResult, Land({}).ChartResult);
    // A crosswind's rounding residue counts as a headwind: the term and the 0.01 both apply.
    const double r0 = Land({}).ChartResult;
    // A wind of 1e-14 kt is above zero, so the headwind term and the 0.01 both apply, unlike -0.0
    // above.
    EXPECT_EQ(Land({.wind = 1e-14}).ChartResult, r0 + Eval(kAntiSkidOn.headwind, r0) * 1e-14 - 0.01);
}

TEST(LandingDistance, AltitudeInterpolatesBetweenLinesWithoutA5000FtLine) {
    for (Integer antiSkid : {Integer{0}, Integer{1}}) {
        const auto& chart = antiSkid == 0 ? kAntiSkidOff : kAntiSkidOn;
        // weightLines[2] and [3] are read here as the 4000 ft and 6000 ft lines, and [7] and [8]
        // below as 14000 ft and 15000 ft; 5000 ft lies halfway between the first pair and takes
        // their mean.
        const double at4000 = Eval(chart.weightLines[2], 60000);
        const double at6000 = Eval(chart.weightLines[3], 60000);
        EXPECT_EQ(Land({.weight = 60000, .pa = 4000, .antiSkid = antiSkid}).ChartResult, at4000);
        EXPECT_NEAR(Land({.weight = 60000, .pa = 5000, .antiSkid = antiSkid}).ChartResult, (at4000 + at6000) / 2,
                    1e-12);
        // Above the last line the 14000-15000 ft segment is extended.
        const double at14000 = Eval(chart.weightLines[7], 60000);
        const double at15000 = Eval(chart.weightLines[8], 60000);
        // 16000 ft extends the last segment by one more step of its slope: at15000 + (at15000 -
        // at14000).
        EXPECT_NEAR(Land({.weight = 60000, .pa = 16000, .antiSkid = antiSkid}).ChartResult,
                    at15000 + (at15000 - at14000), 1e-9);
    }
}

TEST(LandingDistance, IndexOnALimitTakesThePieceAbove) {
    // At 60 both pieces of the anti-skid-off distance curve give 10000 ft.
    EXPECT_NEAR(Eval(kAntiSkidOff.distance, 60), 10000.0, 5e-3);
    // On the boundary the upper piece's formula is used exactly, and the lower piece's formula
    // gives the same 10000 ft within 5e-3, so the curve is continuous there.
    EXPECT_EQ(Eval(kAntiSkidOff.distance, 60), 101.27947540404 * 60 + 3923.23148);
    EXPECT_NEAR(91.1778402475916 * 60 + 4529.32959, 10000.0, 5e-3);
    // The anti-skid-on 6000-ft line steps at 51715.54 lb; on the limit it takes the upper piece.
    EXPECT_EQ(Eval(kAntiSkidOn.weightLines[3], 51715.54), 0.000634 * 51715.54 - 24.104);
    // One representable step below 51715.54 lb, the flat lower piece gives 8.66.
    EXPECT_EQ(Eval(kAntiSkidOn.weightLines[3], std::nextafter(51715.54, 0.0)), 8.66);
}

// Distance grows with altitude and never falls with weight (the anti-skid-on chart holds some
// lines flat at the lightest weights), a tailwind and each penalty lengthen it, and anti-skid off
// needs more runway than on: catches a slip in any coefficient of the tables.
TEST(LandingDistance, PhysicalTrendsOverTheWindowRange) {
    // Each point is compared with a neighbour 1000 lb heavier or 1000 ft higher, so the grid
    // reaches 92000 lb and 15000 ft. Weight uses GE because flat lines give equal distances, and
    // Vref + 10 is compared with Vref + 5, not with the base.
    for (double pa = 0; pa <= 14000; pa += 1000) {
        for (double w = 50000; w <= 91000; w += 1000) {
            const Config c{.weight = w, .pa = pa};
            const double on = Land(c).LDDistFt;
            Config off = c, heavier = c, higher = c, tail = c, head = c, plus5 = c, plus10 = c, manual = c;
            off.antiSkid = 0;
            heavier.weight = w + 1000;
            higher.pa = pa + 1000;
            tail.wind = -10;
            head.wind = 20;
            plus5.vrefIncr = 5;
            plus10.vrefIncr = 10;
            manual.spoilersAuto = 0;
            EXPECT_GT(Land(off).LDDistFt, on) << pa << " ft " << w << " lb";
            EXPECT_GE(Land(heavier).LDDistFt, on) << pa << " ft " << w << " lb";
            EXPECT_GT(Land(higher).LDDistFt, on) << pa << " ft " << w << " lb";
            EXPECT_GT(Land(tail).LDDistFt, on) << pa << " ft " << w << " lb";
            EXPECT_LT(Land(head).LDDistFt, on) << pa << " ft " << w << " lb";
            EXPECT_GT(Land(plus5).LDDistFt, on) << pa << " ft " << w << " lb";
            EXPECT_GT(Land(plus10).LDDistFt, Land(plus5).LDDistFt) << pa << " ft " << w << " lb";
            EXPECT_GT(Land(manual).LDDistFt, on) << pa << " ft " << w << " lb";
        }
    }
}

}  // namespace
