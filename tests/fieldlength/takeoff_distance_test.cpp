/*
 * Checks the takeoff-distance charts in both directions. The AGDavail functions reduce a runway to
 * a chart reference distance, and the AGDactual functions turn a reference back into an actual
 * distance for the same runway. Runway holds the inputs, defaulting to an 8000 ft dry level runway
 * on the flaps-20 path. StateFor copies them into a CalcState, and Reduced and Actual call the
 * matching function and check that ChartResult holds the returned value.
 */
#include "fieldlength/takeoff_distance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldlength/takeoff_distance_tables.h"

namespace {

struct Runway {
    // Reduced and Actual take the flaps-10 functions only for 1; any other value, including this
    // default 2, takes the flaps-20 ones.
    int flaps = 2;
    int cond = 0;
    double tora = 8000;
    double clearway = 0;
    double slope = 0;
    double wind = 0;
    int ecs = 0;
    int antiIce = 0;
    int noCredit = 0;
};

CalcState StateFor(const Runway& r) {
    CalcState s;
    s.FlapsTO = static_cast<Integer>(r.flaps);
    s.RWYcond = static_cast<Integer>(r.cond);
    s.TORAFt = r.tora;
    s.ClearwayFt = r.clearway;
    s.RWYslopePct = r.slope;
    s.HeadwindKts = r.wind;
    s.ECSon = static_cast<Integer>(r.ecs);
    s.AntiIce = static_cast<Integer>(r.antiIce);
    s.NoClearwayCredit = static_cast<Integer>(r.noCredit);
    return s;
}

double Reduced(const Runway& r) {
    CalcState s = StateFor(r);
    if (r.flaps == 1) AGDavailF10(s); else AGDavailF20(s);
    EXPECT_EQ(s.ChartResult, s.AGDavailCorrFt);
    return s.AGDavailCorrFt;
}

double Actual(const Runway& r, double reference) {
    CalcState s = StateFor(r);
    s.AGDavailCorrFt = reference;
    // A value no chart gives, so the check below proves the actual function writes ChartResult
    // itself.
    s.ChartResult = -12345;  // what an earlier chart left does not matter
    if (r.flaps == 1) AGDactualF10(s); else AGDactualF20(s);
    EXPECT_EQ(s.ChartResult, s.AGDFt);
    return s.AGDFt;
}

TEST(TakeoffDistanceAvailable, ReducesToTheChartReference) {
    struct Case { std::string what; Runway r; double expected; };
    // Dry clearway credit is the clearway times the factor table read at the runway length. For
    // flaps 10, 500 × Eval(kF10ClearwayFactor, 8000) = 500 × 0.8946563 = 447.33 gives 8447.33. For
    // flaps 20, 500 × 0.9280662 = 464.03, less one foot, gives 8463.03. Wet runways and
    // NoClearwayCredit keep the runway length.
    const std::vector<Case> cases = {
        {"flaps 10 dry, 500 ft clearway credited", {.flaps = 1, .clearway = 500}, 8447.328133},
        {"flaps 10 dry, clearway cut to the limit", {.flaps = 1, .clearway = 1000}, 8610.694377},
        {"flaps 10, no clearway credit", {.flaps = 1, .clearway = 500, .noCredit = 1}, 8000},
        {"flaps 10 wet: no clearway credit", {.flaps = 1, .cond = 1, .clearway = 500}, 8000},
        {"flaps 20 dry, 500 ft clearway, minus 1", {.clearway = 500}, 8463.033096},
        {"flaps 20 dry, clearway cut to the limit", {.clearway = 1000}, 8545.992933},
        {"flaps 20 wet: no clearway credit", {.cond = 1, .clearway = 500}, 8000},
        {"flaps 20 dry, every correction",
         {.clearway = 400, .slope = 1, .wind = -5, .ecs = 1, .antiIce = 2}, 6118.574933},
        {"flaps 10 dry, downhill, headwind, Cowl",
         {.flaps = 1, .tora = 6000, .clearway = 300, .slope = -1.5, .wind = 15, .antiIce = 1}, 6951.340721},
        {"flaps 20 wet, downhill, minus 1", {.cond = 1, .tora = 3000, .slope = -2}, 3053.217},
        {"flaps 20, level runway: no slope step and no minus 1", {.cond = 1}, 8000},
        {"flaps 20, calm: no wind step", {.cond = 1, .tora = 5000}, 5000},
    };
    for (const Case& c : cases) EXPECT_NEAR(Reduced(c.r), c.expected, 1e-6) << c.what;
}

TEST(TakeoffDistanceAvailable, ClearwayLimitAtOrBelowZeroGivesNoCredit) {
    // The flaps-20 limit is negative below about 612 ft of runway.
    EXPECT_LT(Eval(kF20ClearwayLimit, 500), 0);
    // With a negative limit, no clearway counts and the runway keeps its length; the flaps-10 case
    // shows the same at 2 ft.
    EXPECT_EQ(Reduced({.tora = 500, .clearway = 300}), 500);
    EXPECT_EQ(Reduced({.flaps = 1, .tora = 2, .clearway = 300}), 2);
}

TEST(TakeoffDistanceAvailable, FlapsTwentyTakesOffOneFootForAnySlope) {
    for (double slope : {-0.01, 0.01}) {
        // The uphill table is used for positive slopes and the downhill one otherwise, read at the
        // runway length; flaps 20 then takes one foot off even for ±0.01 %.
        const double k = Eval(slope > 0 ? kF20Uphill : kF20Downhill, 8000);
        EXPECT_DOUBLE_EQ(Reduced({.cond = 1, .slope = slope}), 8000 + k * slope - 1) << slope;
    }
}

TEST(ActualTakeoffDistance, PutsTheEffectsBackAndTakesTheClearwayOff) {
    struct Case { std::string what; Runway r; double reference; double expected; };
    const std::vector<Case> cases = {
        {"flaps 20 dry, no clearway, reference conditions", {}, 8000, 8000},
        {"flaps 10 dry, no clearway, reference conditions", {.flaps = 1}, 8000, 8000},
        {"flaps 20 dry, 500 ft clearway", {.clearway = 500}, 8000, 7536.9669},
        {"flaps 20 dry, clearway cut to the limit", {.clearway = 1000}, 8000, 7454.0071},
        {"flaps 10 dry, 500 ft clearway", {.flaps = 1, .clearway = 500}, 8000, 7552.6719},
        {"flaps 20 uphill 1 %", {.slope = 1}, 8000, 8765.5811},
        {"flaps 20 downhill 1 %", {.slope = -1}, 8000, 7314.2524},
        {"flaps 20 headwind 10 kt, quartic band", {.wind = 10}, 8000, 7684.3142},
        {"flaps 10 headwind 10 kt", {.flaps = 1, .wind = 10}, 8000, 7705.2633},
        {"flaps 20 dry, every step",
         {.tora = 7500, .clearway = 300, .slope = 1, .wind = -10, .ecs = 1, .antiIce = 2}, 7000, 9709.128148},
        {"flaps 10 dry, every step",
         {.flaps = 1, .tora = 9000, .clearway = 1000, .slope = -1, .wind = 20, .antiIce = 1}, 9500, 7664.733979},
        {"flaps 20 wet, ECS and downhill", {.cond = 1, .slope = -0.5, .ecs = 1}, 12500, 12281.190882},
        {"flaps 20 dry, no clearway credit: no addend", {.clearway = 500, .noCredit = 1}, 8000, 8000},
        {"flaps 20 wet: no clearway step", {.cond = 1, .clearway = 500}, 8000, 8000},
        {"flaps 10 contaminated: no clearway step", {.flaps = 1, .cond = 5, .clearway = 500}, 8000, 8000},
    };
    for (const Case& c : cases) EXPECT_NEAR(Actual(c.r, c.reference), c.expected, 5e-5) << c.what;
}

TEST(ActualTakeoffDistance, ClearwayFactorIsTakenAtTheRunningDistance) {
    EXPECT_NEAR(Eval(kF10ClearwayFactor, 3000), 0.7951596, 5e-8);
    EXPECT_NEAR(Eval(kF10ClearwayFactor, 8000), 0.8946563, 5e-8);
    EXPECT_NEAR(Eval(kF20ClearwayFactor, 8000), 0.9280662, 5e-8);
    // Same runway, different reference distance: a different share of the same clearway.
    const double a = 6000 - Actual({.flaps = 1, .clearway = 500}, 6000);
    const double b = 9000 - Actual({.flaps = 1, .clearway = 500}, 9000);
    EXPECT_NEAR(a, 500 * Eval(kF10ClearwayFactor, 6000), 1e-9);
    EXPECT_NEAR(b, 500 * Eval(kF10ClearwayFactor, 9000), 1e-9);
}

TEST(ActualTakeoffDistance, PenaltiesNeverShortenIt) {
    struct Case { std::string what; Runway r; };
    const std::vector<Case> penalties = {
        {"tailwind 10 kt", {.cond = 1, .wind = -10}},
        {"uphill 2 %", {.cond = 1, .slope = 2}},
        {"ECS on", {.cond = 1, .ecs = 1}},
        {"anti-ice Cowl", {.cond = 1, .antiIce = 1}},
        {"anti-ice Cowl+Wing", {.cond = 1, .antiIce = 2}},
    };
    for (int flaps : {1, 2}) {
        // Taken by copy, so the flaps can be set per loop without touching the table.
        for (Case c : penalties) {
            c.r.flaps = flaps;
            // Every case is wet, so no clearway step enters and only the named penalty moves the
            // result.
            for (double x = 3000; x <= 16000; x += 250)
                EXPECT_GE(Actual(c.r, x), x) << c.what << " flaps " << flaps << " at " << x;
        }
    }
}

TEST(ActualTakeoffDistance, HeadwindAndDownhillShortenIt) {
    // The manual's slope factors are negative in both directions above 3000 ft: a downhill runway
    // helps the acceleration and so shortens the accelerate-go distance.
    for (int flaps : {1, 2}) {
        for (double x = 3000; x <= 16000; x += 250) {
            EXPECT_LT(Actual({.flaps = flaps, .cond = 1, .wind = 10}, x), x) << flaps << " at " << x;
            // The flaps-20 path is allowed one foot more than the reference.
            EXPECT_LT(Actual({.flaps = flaps, .cond = 1, .slope = -1}, x), x + (flaps == 2 ? 1 : 0))
                << flaps << " at " << x;
        }
    }
}

TEST(ActualTakeoffDistance, ReductionThenActualReturnsCloseToTheRunwayForWindAndClearway) {
    // The maps of the two directions are separate fits; wind and clearway use the very same fits, so
    // a round trip through those steps stays close (the factor is read at a different distance).
    for (int flaps : {1, 2}) {
        // The 25 ft tolerance allows for each direction reading its factor at its own distance;
        // the wind case uses a wet runway with no clearway.
        for (double tora = 4000; tora <= 14000; tora += 500) {
            const Runway r{.flaps = flaps, .tora = tora, .clearway = 400};
            EXPECT_NEAR(Actual(r, Reduced(r)), tora, 25) << flaps << " " << tora;
            const Runway w{.flaps = flaps, .cond = 1, .tora = tora, .wind = 5};
            EXPECT_NEAR(Actual(w, Reduced(w)), tora, 25) << flaps << " " << tora;
        }
    }
}

}  // namespace
