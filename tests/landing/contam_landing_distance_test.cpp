#include "landing/contam_landing_distance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/charts/chart_machinery.h"
#include "core/state/calc_state.h"
#include "core/state/codes.h"
#include "landing/contam_landing_distance_tables.h"
#include "landing/landing_charts.h"

namespace {

using namespace contam_landing_distance;

struct Config {
    double weight = 75300;
    double pa = 0;
    double wind = 0;
    double slope = 0;
    double isaDev = 0;
    int cond = StandingWater;
    double depthMm = 0;
    double vrefIncr = 0;
    Integer spoilersAuto = 1;
};

CalcState Contam(const Config& c) {
    CalcState s;
    s.WeightLb = c.weight;
    s.PressAltFt = c.pa;
    s.HeadwindKts = c.wind;
    s.RWYslopePct = c.slope;
    s.ISAdevDegC = c.isaDev;
    s.RWYcond = static_cast<Integer>(c.cond);
    s.LDContamEqDepthMm = c.depthMm;
    s.VrefIncrKts = c.vrefIncr;
    s.GndSpoilersAuto = c.spoilersAuto;
    CalcContamLDDist(s);
    return s;
}

TEST(ContamLandingDistance, ManualExamples) {
    struct Case {
        const char* what;
        Config config;
        double ft;
    };
    const Case cases[] = {
        {"standing water, no depth: only 7 ft off the base", {}, 6121.37},
        {"standing water 6.35 mm", {.depthMm = 6.35}, 5963.08},
        {"standing water 6.35 mm, manual spoilers", {.depthMm = 6.35, .spoilersAuto = 0}, 6903.51},
        {"compacted snow", {.cond = CompactedSnow, .depthMm = 6.35}, 5439.48},
        {"ice", {.cond = Ice, .depthMm = 6.35}, 7666.28},
    };
    for (const Case& c : cases) EXPECT_NEAR(Contam(c.config).ContamLDDistFt, c.ft, 5e-3) << c.what;

    // The depth curves at 6.35 mm.
    const double curves[] = {4799.95, 5834.14, 6893.14, 7934.13, 9994.14, 13101.04};
    const CalcState s = Contam({.depthMm = 6.35});
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(s.ChartTbl[k], curves[k], 5e-3) << k;
}

// The two worked chains, step by step: each row adds one input to the row before (a runway condition
// without a depth step stands in for the contaminant until the depth row).
TEST(ContamLandingDistance, WorkedChainsStepByStep) {
    struct Step {
        const char* what;
        Config config;
        double ft;
    };
    const Config a{.weight = 75300, .pa = 5000, .cond = Wet};
    const Config b{.weight = 91000, .pa = 8000, .cond = Wet};
    const Step chain[] = {
        {"A base", a, 7118.68},
        {"A 5 kt tailwind", {75300, 5000, -5, 0, 0, Wet}, 7924.00},
        {"A 1 % downhill", {75300, 5000, -5, -1, 0, Wet}, 8920.17},
        {"A 10 C above standard", {75300, 5000, -5, -1, 10, Wet}, 9202.54},
        {"A standing water 6.35 mm", {75300, 5000, -5, -1, 10, StandingWater, 6.35}, 9165.76},
        {"A Vref + 5", {75300, 5000, -5, -1, 10, StandingWater, 6.35, 5}, 9509.99},
        {"A manual spoilers", {75300, 5000, -5, -1, 10, StandingWater, 6.35, 5, 0}, 11094.52},
        {"B base", b, 9497.99},
        {"B 10 kt headwind", {91000, 8000, 10, 0, 0, Wet}, 9191.76},
        {"B 1 % uphill", {91000, 8000, 10, 1, 0, Wet}, 8175.37},
        {"B 5 C below standard", {91000, 8000, 10, 1, -5, Wet}, 8034.66},
        {"B loose dry snow 4.44056 mm", {91000, 8000, 10, 1, -5, LooseDrySnow, 4.44056}, 8169.36},
        {"B Vref + 10", {91000, 8000, 10, 1, -5, LooseDrySnow, 4.44056, 10}, 8768.25},
    };
    for (const Step& st : chain) EXPECT_NEAR(Contam(st.config).ContamLDDistFt, st.ft, 5e-3) << st.what;
}

// Each correction alone, read at the distance the step before left.
TEST(ContamLandingDistance, EachStepAloneOnTheRunningDistance) {
    const Config base{.weight = 70000, .pa = 3000, .cond = Wet};
    const double r0 = Contam(base).ContamLDDistFt;
    Config tail = base, head = base, down = base, up = base, warm = base, cold = base, snow = base, ice = base,
           plus5 = base, plus10 = base, odd = base, manual = base, dry = base;
    tail.wind = -8;
    head.wind = 15;
    down.slope = -1.5;
    up.slope = 2;
    warm.isaDev = 12;
    cold.isaDev = -9;
    snow.cond = CompactedSnow;
    ice.cond = Ice;
    plus5.vrefIncr = 5;
    plus10.vrefIncr = 10;
    odd.vrefIncr = 7.5;
    manual.spoilersAuto = 0;
    dry.cond = Dry;
    struct Case {
        const char* what;
        Config config;
        double ft;
    };
    const Case cases[] = {
        {"tailwind", tail, r0 + Eval(kTailwind, r0) * -8.0},
        {"headwind", head, r0 + Eval(kHeadwind, r0) * 15.0},
        {"downhill", down, r0 + Eval(kDownhill, r0) * -1.5},
        {"uphill", up, r0 + Eval(kUphill, r0) * 2.0},
        {"warmer than standard", warm, r0 + Eval(kIsaDeviation, r0) * 12.0},
        {"colder than standard", cold, r0 + Eval(kIsaDeviation, r0) * -9.0},
        {"compacted snow", snow, Eval(kCompactedSnow, r0)},
        {"ice", ice, Eval(kIce, r0)},
        {"Vref + 5, then 7 ft less", plus5, Eval(kVrefPlus5, r0) - 7},
        {"Vref + 10, then 10 ft less", plus10, Eval(kVrefPlus10, r0) - 10},
        {"Vref + 7.5: no map", odd, r0},
        {"manual spoilers, then 5 ft less", manual, Eval(kManualSpoilers, r0) - 5},
        {"a condition without a contaminant step", dry, r0},
    };
    for (const Case& c : cases) EXPECT_EQ(Contam(c.config).ContamLDDistFt, c.ft) << c.what;
    // Without any input the chart gives the interpolated base line.
    const double at2000 = Eval(kBaseLines[1], 70000), at4000 = Eval(kBaseLines[2], 70000);
    EXPECT_EQ(r0, at4000 - 0.5 * (at4000 - at2000));
    // The factors follow the running distance: wind then slope is not slope then wind.
    Config both = tail;
    both.slope = -1.5;
    const double afterWind = r0 + Eval(kTailwind, r0) * -8.0;
    EXPECT_EQ(Contam(both).ContamLDDistFt, afterWind + Eval(kDownhill, afterWind) * -1.5);
}

// Every condition with a depth: at each depth-curve limit and between, and reference distances on
// each grid point and between. The result is the depth interpolation of the curves less 7 ft.
TEST(ContamLandingDistance, DepthConditionsAtEveryDepthLimitAndBetween) {
    const double depths[] = {0,      2.0,    3.7757, 3.8014, 3.8271, 3.9041, 5.5,    7.5,    7.6027, 7.6541,
                             7.9623, 8.5017, 10.0,   11.0959, 11.2243, 11.3014, 11.3527, 11.3784, 11.5068,
                             11.9435, 12.9966, 14.0, 15.0};
    const double weights[] = {50000, 66000, 75300, 91000};
    for (int cond : {StandingWater, Slush, LooseDrySnow}) {
        for (double d : depths) {
            for (double w : weights) {
                const Config c{.weight = w, .pa = 9000, .cond = cond, .depthMm = d};
                Config noDepth = c;
                noDepth.cond = Wet;
                const double ref = Contam(noDepth).ContamLDDistFt;
                CalcState expect;
                for (std::size_t k = 0; k < 6; ++k) expect.ChartTbl[k] = Eval(kDepthCurves[k], d);
                expect.ChartResult = ref;
                InterpDist6(expect);
                const CalcState s = Contam(c);
                EXPECT_EQ(s.ContamLDDistFt, expect.ChartResult - 7) << cond << " " << d << " mm " << w << " lb";
            }
        }
    }
    // On a depth limit the piece above is taken.
    EXPECT_EQ(Eval(kDepthCurves[0], 3.9041), 5292.59156 - 74.6676512697312 * 3.9041 -
                                                  0.458967594282925 * (3.9041 * 3.9041));
    // At zero depth each curve gives its own reference distance, so the depth step only takes 7 ft.
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(Eval(kDepthCurves[k], 0), kDepthGrid[k]);
    const double r0 = Contam({.cond = Wet}).ContamLDDistFt;
    EXPECT_NEAR(Contam({}).ContamLDDistFt, r0 - 7, 1e-9);
}

TEST(ContamLandingDistance, DepthInterpolationSegments) {
    CalcState s;
    const double curves[] = {4800, 5830, 6890, 7930, 9990, 13100};
    for (std::size_t k = 0; k < 6; ++k) s.ChartTbl[k] = curves[k];
    s.ChartTbl[6] = 1e9;  // the base values left in the upper slots never enter
    s.ChartTbl[7] = -1e9;
    s.ChartTbl[8] = 1e9;
    struct Case {
        double ref;
        double expected;
    };
    const Case cases[] = {
        {4000, 4800 - (5830.0 - 4800) * 1.0},  // below the grid: the first segment extended
        {5000, 4800},
        {5500, 5315},
        {6000, 5830},
        {7000, 6890},
        {8000, 7930},  // exactly on a grid point: the curve's value from either neighbour
        {9000, 8960},
        {10000, 9990},
        {11500, 9990 + (13100.0 - 9990) * 0.5},
        {13000, 13100},
        {14500, 13100 + (13100.0 - 9990) * 0.5},  // above: the last segment extended
    };
    for (const Case& c : cases) {
        s.ChartResult = c.ref;
        InterpDist6(s);
        EXPECT_NEAR(s.ChartResult, c.expected, 1e-9) << c.ref;
    }
}

// Distance rises with weight; tailwind, downhill, a warm day, manual spoilers and the Vref increments
// lengthen it, headwind and uphill shorten it; at zero depth every contaminant needs more than the wet
// factored distance of the anti-skid-on chart.
TEST(ContamLandingDistance, PhysicalTrendsOverTheWindowRange) {
    for (double pa = 0; pa <= 14000; pa += 2000) {
        for (double w = 50000; w <= 91000; w += 2000) {
            const Config c{.weight = w, .pa = pa, .cond = Wet};
            const double r = Contam(c).ContamLDDistFt;
            auto with = [&](auto change) {
                Config x = c;
                change(x);
                return Contam(x).ContamLDDistFt;
            };
            const std::string at = std::to_string(pa) + " ft " + std::to_string(w) + " lb";
            EXPECT_GT(with([](Config& x) { x.weight += 2000; }), r) << at;
            EXPECT_GT(with([](Config& x) { x.wind = -10; }), r) << at;
            EXPECT_LT(with([](Config& x) { x.wind = 20; }), r) << at;
            EXPECT_GT(with([](Config& x) { x.slope = -2; }), r) << at;
            EXPECT_LT(with([](Config& x) { x.slope = 2; }), r) << at;
            EXPECT_GT(with([](Config& x) { x.isaDev = 20; }), r) << at;
            EXPECT_LT(with([](Config& x) { x.isaDev = -15; }), r) << at;
            EXPECT_GT(with([](Config& x) { x.spoilersAuto = 0; }), r) << at;
            EXPECT_GT(with([](Config& x) { x.vrefIncr = 5; }), r) << at;
            EXPECT_GT(with([](Config& x) { x.vrefIncr = 10; }), with([](Config& x) { x.vrefIncr = 5; })) << at;

            CalcState dry;
            dry.WeightLb = w;
            dry.PressAltFt = pa;
            dry.AntiSkid = 1;
            dry.GndSpoilersAuto = 1;
            CalcLDDist(dry);
            for (int cond : {StandingWater, CompactedSnow, Ice}) {
                EXPECT_GT(with([&](Config& x) { x.cond = cond; }), dry.LDWetFieldLengthFt) << at << " " << cond;
            }
        }
    }
}

}  // namespace
