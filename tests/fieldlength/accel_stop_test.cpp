/*
 * Tests the accelerate-stop distance corrections of four flaps/runway members. Each member pairs a
 * reduce procedure, which takes a distance in ChartResult and leaves its corrected value in
 * ASDavailCorrFt, with an actual procedure, which takes ASDavailCorrFt and leaves the actual
 * distance in ASDFt. Config holds slope, wind, ECS, anti-ice, anti-skid and spoiler settings, and
 * StateFor copies them into a CalcState. Reduced and Actual each run one procedure and also check
 * that ChartResult mirrors its output. The tests compare results with given fits and the manual's
 * examples, check the supplied piecewise maps (PieceList, read with Eval) for end bands and
 * continuity, check that both directions invert within 25 ft, and check the direction of each
 * penalty.
 */
#include "fieldlength/accel_stop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fieldlength/accel_stop_supplied.h"
#include "fieldlength/accel_stop_tables.h"

namespace {

using namespace accel_stop_supplied;

// The defaults are the reference conditions that the first test shows leave a distance unchanged.
// Slope is in percent with negative meaning downhill; wind is in knots with negative meaning
// tailwind.
struct Config {
    double slope = 0;
    double wind = 0;
    int ecs = 0;
    int antiIce = 0;
    int antiSkid = 1;
    int spoilersAuto = 1;
};

using Proc = void (*)(CalcState&);
struct Member {
    std::string name;
    Proc reduce;
    Proc actual;
};
const std::vector<Member> kMembers = {
    {"flaps 10 dry", ASDavailF10Dry, ASDactualF10Dry},
    {"flaps 10 wet", ASDavailF10Wet, ASDactualF10Wet},
    {"flaps 20 dry", ASDavailF20Dry, ASDactualF20Dry},
    {"flaps 20 wet", ASDavailF20Wet, ASDactualF20Wet},
};

CalcState StateFor(const Config& c) {
    CalcState s;
    s.RWYslopePct = c.slope;
    s.HeadwindKts = c.wind;
    s.ECSon = static_cast<Integer>(c.ecs);
    s.AntiIce = static_cast<Integer>(c.antiIce);
    s.AntiSkid = static_cast<Integer>(c.antiSkid);
    s.GndSpoilersAuto = static_cast<Integer>(c.spoilersAuto);
    return s;
}

// The distance goes in through ChartResult. Afterwards ChartResult and ASDavailCorrFt must hold
// the same corrected value.
double Reduced(Proc reduce, const Config& c, double available) {
    CalcState s = StateFor(c);
    s.ChartResult = available;
    reduce(s);
    EXPECT_EQ(s.ChartResult, s.ASDavailCorrFt);
    return s.ASDavailCorrFt;
}

double Actual(Proc actual, const Config& c, double reference) {
    CalcState s = StateFor(c);
    s.ASDavailCorrFt = reference;
    // A value no procedure should leave behind, so the check below fails if the actual procedure
    // does not write ChartResult.
    s.ChartResult = -999;
    actual(s);
    EXPECT_EQ(s.ChartResult, s.ASDFt);
    return s.ASDFt;
}

// 7000 ft must pass both directions of every member untouched when all settings are at reference.
TEST(AccelStopDistanceAvailable, ReferenceConditionsLeaveTheDistanceUnchanged) {
    for (const Member& m : kMembers) {
        EXPECT_EQ(Reduced(m.reduce, {}, 7000), 7000) << m.name;
        EXPECT_EQ(Actual(m.actual, {}, 7000), 7000) << m.name;
    }
}

// Single and combined corrections of flaps 20 dry, checked against the given fits. A 10 kt
// tailwind takes 8000 to 6936.01. With anti-skid off, 1000 becomes -125.472, since no floor is
// applied. At a band limit of 4000 the band above is used, and its value differs from that at
// 3999.999 by only about 0.001.
TEST(AccelStopDistanceAvailable, FlapsTwentyDryGivenFits) {
    struct Case { std::string what; Config c; double in; double expected; double tol; };
    const std::vector<Case> cases = {
        {"downhill 1 %", {.slope = -1}, 8000, 8170.64, 5e-5},
        {"uphill 1 %, minus 3", {.slope = 1}, 8000, 7746.059, 5e-5},
        {"headwind 10 kt, minus 1", {.wind = 10}, 8000, 8418.0715, 5e-5},
        {"tailwind 10 kt", {.wind = -10}, 8000, 6936.01, 5e-5},
        {"anti-skid off, no floor", {.antiSkid = 0}, 1000, -125.472, 5e-5},
        {"uphill 2 % and tailwind 5 kt", {.slope = 2, .wind = -5}, 12000, 10446.026622, 1e-6},
        {"downhill at a band limit takes the band above", {.slope = -1}, 4000, 4053.9525, 5e-5},
        {"downhill just below the band limit", {.slope = -1}, 3999.999, 4053.951464, 1e-6},
    };
    for (const Case& c : cases) EXPECT_NEAR(Reduced(ASDavailF20Dry, c.c, c.in), c.expected, c.tol) << c.what;
}

// Looser tolerances apply where the result passes through several supplied maps. Six corrections
// applied in order take 9000 to 5025.824 within 0.01.
TEST(AccelStopDistanceAvailable, SuppliedMapsMeetTheManualsExamples) {
    struct Case { std::string what; Proc reduce; Config c; double in; double expected; double tol; };
    const std::vector<Case> cases = {
        {"flaps 20 dry, manual spoilers", ASDavailF20Dry, {.spoilersAuto = 0}, 6000, 5355.082, 1e-3},
        {"flaps 20 dry, anti-skid off at the limit", ASDavailF20Dry, {.antiSkid = 0}, 11000, 7252.1905, 1e-4},
        {"flaps 20 dry, anti-skid off below the limit", ASDavailF20Dry, {.antiSkid = 0}, 10999.999, 7252.2007, 1e-4},
        {"flaps 10 wet, Cowl+Wing", ASDavailF10Wet, {.antiIce = 2}, 6000, 5613.466, 1e-3},
        {"flaps 20 wet ignores anti-skid", ASDavailF20Wet, {.antiSkid = 0, .spoilersAuto = 0}, 6000, 5368.421, 1e-3},
        {"flaps 20 wet, manual spoilers", ASDavailF20Wet, {.spoilersAuto = 0}, 6000, 5368.421, 1e-3},
        {"flaps 20 dry, six corrections in order", ASDavailF20Dry,
         {.slope = -0.5, .wind = 5, .ecs = 1, .antiIce = 1, .antiSkid = 0, .spoilersAuto = 0}, 9000, 5025.824, 0.01},
        {"flaps 20 wet, Cowl below 4000 ft", ASDavailF20Wet, {.antiIce = 1}, 3000, 2982.456, 5e-5},
        {"flaps 20 wet, ECS below 4000 ft", ASDavailF20Wet, {.ecs = 1}, 3500, 3482.456, 5e-5},
    };
    for (const Case& c : cases) EXPECT_NEAR(Reduced(c.reduce, c.c, c.in), c.expected, c.tol) << c.what;
}

// Anti-skid changes neither direction of the flaps 10 members or of flaps 20 wet. Manual spoilers
// leave the flaps 10 reductions at 6000, but flaps 20 wet does apply them, as the manual-spoiler
// case above shows.
TEST(AccelStopDistanceAvailable, FlapsTenIgnoresAntiSkidAndSpoilers) {
    for (Proc p : {ASDavailF10Dry, ASDavailF10Wet, ASDavailF20Wet}) {
        const double withAntiSkid = Reduced(p, {.spoilersAuto = 1}, 6000);
        EXPECT_EQ(Reduced(p, {.antiSkid = 0}, 6000), withAntiSkid);
    }
    for (Proc p : {ASDavailF10Dry, ASDavailF10Wet}) EXPECT_EQ(Reduced(p, {.spoilersAuto = 0}, 6000), 6000);
    for (Proc p : {ASDactualF10Dry, ASDactualF10Wet, ASDactualF20Wet})
        EXPECT_EQ(Actual(p, {.antiSkid = 0}, 6000), 6000);
}

// Each flaps 20 dry map must equal its first band below 4000 and its last band from its top limit
// upward. The last piece begins at the limit of the piece before it, which is what top reads.
TEST(AccelStopDistanceAvailable, SuppliedFlapsTwentyDryMapsKeepTheManualsEndBands) {
    struct Case { std::string what; const PieceList& map; const PieceList& first; const PieceList& last; };
    const std::vector<Case> cases = {
        {"ECS on", kF20DryEcsOnToChart, kF20DryEcsOnToChartFirstBand, kF20DryEcsOnToChartLastBand},
        {"Cowl", kF20DryCowlToChart, kF20DryCowlToChartFirstBand, kF20DryCowlToChartLastBand},
        {"Cowl+Wing", kF20DryCowlWingToChart, kF20DryCowlWingToChartFirstBand, kF20DryCowlWingToChartLastBand},
        {"anti-skid off", kF20DryAntiSkidOffToChart, kF20DryAntiSkidOffToChartFirstBand,
         kF20DryAntiSkidOffToChartLastBand},
        {"spoilers", kF20DrySpoilersToChart, kF20DrySpoilersToChartFirstBand, kF20DrySpoilersToChartLastBand},
    };
    for (const Case& c : cases) {
        for (double x : {1000.0, 2500.0, 3999.0}) EXPECT_EQ(Eval(c.map, x), Eval(c.first, x)) << c.what << x;
        const double top = c.map.pieces[c.map.count - 2].limit;
        for (double x : {top, 16000.0, 20000.0}) EXPECT_EQ(Eval(c.map, x), Eval(c.last, x)) << c.what << x;
        // The actual-distance map's band limits are this map's images.
    }
    // The forward map's value at the lower band limit must land on the first band limit of the
    // backward map.
    EXPECT_NEAR(Eval(kF20DrySpoilersToChart, 4000), kF20DrySpoilersFromChart.pieces[0].limit, 1e-3);
    EXPECT_NEAR(Eval(kF20DryAntiSkidOffToChart, 5000), kF20DryAntiSkidOffFromChart.pieces[0].limit, 1e-3);
}

// Each case gives its expected distance. Manual spoilers take 6000 to 6637.5699, and a headwind at
// the 4000 band limit uses the band above.
TEST(ActualAccelStopDistance, FlapsTwentyDryGivenFits) {
    struct Case { std::string what; Config c; double in; double expected; double tol; };
    const std::vector<Case> cases = {
        {"manual spoilers", {.spoilersAuto = 0}, 6000, 6637.5699, 5e-5},
        {"headwind 10 kt, plus 1", {.wind = 10}, 8000, 7581.9285, 5e-5},
        {"uphill 1 %, plus 3", {.slope = 1}, 8000, 8253.941, 5e-5},
        {"tailwind 5 kt, no addend", {.wind = -5}, 3000, 3280.4265, 5e-5},
        {"headwind on a band limit takes the band above", {.wind = 10}, 4000, 3723.7103, 1e-6},
        {"every penalty", {.slope = 0.7, .wind = 8, .ecs = 1, .antiIce = 2, .antiSkid = 0, .spoilersAuto = 0},
         5000, 9571.941938, 1e-6},
        {"Cowl, tailwind, downhill", {.slope = -1.2, .wind = -7, .antiIce = 1}, 11000, 11719.559198, 1e-6},
    };
    for (const Case& c : cases) EXPECT_NEAR(Actual(ASDactualF20Dry, c.c, c.in), c.expected, c.tol) << c.what;
}

// Without whole-foot addends, a correction is the distance minus the factor at that distance times
// the input. For a 10 kt headwind at 8000 that is 8000 - Eval(kF20WetHeadwind, 8000) * 10.
TEST(ActualAccelStopDistance, OnlyFlapsTwentyDryAddsWholeFeet) {
    EXPECT_DOUBLE_EQ(Actual(ASDactualF20Wet, {.wind = 10}, 8000), 8000 - Eval(kF20WetHeadwind, 8000) * 10);
    EXPECT_DOUBLE_EQ(Actual(ASDactualF20Wet, {.slope = 1}, 8000), 8000 - Eval(kF20WetUphill, 8000) * 1);
    EXPECT_DOUBLE_EQ(Actual(ASDactualF10Dry, {.slope = 1}, 8000), 8000 - Eval(kF10DryUphill, 8000) * 1);
}

// At 7777 ft with everything else at reference, code 1 must give exactly the Cowl map's value and
// code 2 the Cowl+Wing map's. Code 3 runs neither map and leaves the distance unchanged.
TEST(ActualAccelStopDistance, EachAntiIceCodeRunsOnlyItsOwnMap) {
    struct Case { std::string what; Proc actual; const PieceList& cowl; const PieceList& cowlWing; };
    const std::vector<Case> cases = {
        {"flaps 10 dry", ASDactualF10Dry, kF10DryCowlFromChart, kF10DryCowlWingFromChart},
        {"flaps 10 wet", ASDactualF10Wet, kF10WetCowlFromChart, kF10WetCowlWingFromChart},
        {"flaps 20 dry", ASDactualF20Dry, kF20DryCowlFromChart, kF20DryCowlWingFromChart},
        {"flaps 20 wet", ASDactualF20Wet, kF20WetCowlFromChart, kF20WetCowlWingFromChart},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Actual(c.actual, {.antiIce = 1}, 7777), Eval(c.cowl, 7777)) << c.what;
        EXPECT_EQ(Actual(c.actual, {.antiIce = 2}, 7777), Eval(c.cowlWing, 7777)) << c.what;
        EXPECT_EQ(Actual(c.actual, {.antiIce = 3}, 7777), 7777) << c.what;
    }
}

// For each member and each single non-reference setting, 3000 to 16000 ft in 50 ft steps (261
// distances) is reduced and then converted back. The worst error must stay within 25 ft.
TEST(AccelStopRoundTrip, EveryConfigurationMapInvertsWithin25Feet) {
    const std::vector<Config> configs = {{.ecs = 1}, {.antiIce = 1}, {.antiIce = 2}, {.antiSkid = 0},
                                         {.spoilersAuto = 0}};
    for (const Member& m : kMembers) {
        for (const Config& c : configs) {
            double worst = 0;
            for (double x = 3000; x <= 16000; x += 50)
                worst = std::fmax(worst, std::fabs(Actual(m.actual, c, Reduced(m.reduce, c, x)) - x));
            EXPECT_LE(worst, 25) << m.name << " ecs " << c.ecs << " anti-ice " << c.antiIce << " anti-skid "
                                 << c.antiSkid << " spoilers " << c.spoilersAuto;
        }
    }
}

// Tailwind, uphill slope, ECS, either anti-ice, anti-skid off and manual spoilers must each give
// an actual distance at least as long as the input, at every 100 ft from 3000 to 16000.
TEST(ActualAccelStopDistance, PenaltiesNeverShortenIt) {
    const std::vector<Config> penalties = {{.wind = -1}, {.wind = -15}, {.slope = 0.5}, {.slope = 2},
                                           {.ecs = 1},   {.antiIce = 1}, {.antiIce = 2}, {.antiSkid = 0},
                                           {.spoilersAuto = 0}};
    for (const Member& m : kMembers)
        for (const Config& c : penalties)
            for (double x = 3000; x <= 16000; x += 100) EXPECT_GE(Actual(m.actual, c, x), x) << m.name << " " << x;
}

TEST(ActualAccelStopDistance, DownhillShortensItAsTheManualsFlapsTwentyDryFitsDo) {
    // The manual's flaps-20 dry downhill factor is negative above about 2500 ft: a downhill runway
    // shortens the accelerate-stop distance, as the acceleration gains more than the stop loses. The
    // supplied members keep that sense.
    for (const Member& m : kMembers)
        for (double x = 3000; x <= 16000; x += 100) EXPECT_LT(Actual(m.actual, {.slope = -1}, x), x) << m.name << x;
}

TEST(ActualAccelStopDistance, WetNeedsAtLeastTheDryDistanceInWindAndSlope) {
    // From 1 kt and 1 %: below that the dry chart's whole-foot addends outweigh the difference.
    const std::vector<Config> inputs = {{.wind = -1}, {.wind = -10}, {.wind = 1}, {.wind = 10}, {.wind = 30},
                                        {.slope = 1}, {.slope = 2},  {.slope = -1}, {.slope = -2},
                                        {.slope = 1.5, .wind = -5}, {.slope = -1, .wind = 10}};
    for (const Config& c : inputs) {
        for (double x = 3000; x <= 16000; x += 100) {
            EXPECT_GE(Actual(ASDactualF20Wet, c, x), Actual(ASDactualF20Dry, c, x)) << c.slope << " " << c.wind << " " << x;
            EXPECT_GE(Actual(ASDactualF10Wet, c, x), Actual(ASDactualF10Dry, c, x)) << c.slope << " " << c.wind << " " << x;
            EXPECT_LE(Reduced(ASDavailF20Wet, c, x), Reduced(ASDavailF20Dry, c, x)) << c.slope << " " << c.wind << " " << x;
            EXPECT_LE(Reduced(ASDavailF10Wet, c, x), Reduced(ASDavailF10Dry, c, x)) << c.slope << " " << c.wind << " " << x;
        }
    }
}

TEST(ActualAccelStopDistance, WetSpoilerMapPenalisesLessThanDryAsItsGivenImagesSay) {
    // The band limits of the wet actual-distance maps are images of the wet reduction maps; they put
    // the wet manual-spoiler, Cowl and ECS maps above the dry ones at 4000 and 6000 ft. Chart data.
    EXPECT_GT(Reduced(ASDavailF20Wet, {.spoilersAuto = 0}, 6000), Reduced(ASDavailF20Dry, {.spoilersAuto = 0}, 6000));
    EXPECT_GT(Reduced(ASDavailF20Wet, {.antiIce = 1}, 4000), Reduced(ASDavailF20Dry, {.antiIce = 1}, 4000));
}

// Neighbouring polynomial pieces must agree at their shared limit. The tolerance is 1e-3 for the
// slope and wind factors and 0.02 ft for the distance maps. The loop stops one piece short because
// the last piece has no successor.
TEST(AccelStopSuppliedFits, ContinuousAtEveryBandLimit) {
    struct Case { std::string what; const PieceList& fit; double tol; };
    const std::vector<Case> cases = {
        {"F20Wet downhill", kF20WetDownhill, 1e-3}, {"F20Wet uphill", kF20WetUphill, 1e-3},
        {"F20Wet tailwind", kF20WetTailwind, 1e-3}, {"F20Wet headwind", kF20WetHeadwind, 1e-3},
        {"F10Dry downhill", kF10DryDownhill, 1e-3}, {"F10Dry uphill", kF10DryUphill, 1e-3},
        {"F10Dry tailwind", kF10DryTailwind, 1e-3}, {"F10Dry headwind", kF10DryHeadwind, 1e-3},
        {"F10Wet downhill", kF10WetDownhill, 1e-3}, {"F10Wet uphill", kF10WetUphill, 1e-3},
        {"F10Wet tailwind", kF10WetTailwind, 1e-3}, {"F10Wet headwind", kF10WetHeadwind, 1e-3},
        {"F20Dry ECS", kF20DryEcsOnToChart, 0.02}, {"F20Dry Cowl", kF20DryCowlToChart, 0.02},
        {"F20Dry Cowl+Wing", kF20DryCowlWingToChart, 0.02}, {"F20Dry anti-skid", kF20DryAntiSkidOffToChart, 0.02},
        {"F20Dry spoilers", kF20DrySpoilersToChart, 0.02},
        {"F20Wet ECS", kF20WetEcsOnToChart, 0.02}, {"F20Wet Cowl", kF20WetCowlToChart, 0.02},
        {"F20Wet Cowl+Wing", kF20WetCowlWingToChart, 0.02}, {"F20Wet spoilers", kF20WetSpoilersToChart, 0.02},
        {"F10Dry ECS", kF10DryEcsOnToChart, 0.02}, {"F10Dry Cowl", kF10DryCowlToChart, 0.02},
        {"F10Dry Cowl+Wing", kF10DryCowlWingToChart, 0.02}, {"F10Wet ECS", kF10WetEcsOnToChart, 0.02},
        {"F10Wet Cowl", kF10WetCowlToChart, 0.02}, {"F10Wet Cowl+Wing", kF10WetCowlWingToChart, 0.02},
        {"F20Wet ECS back", kF20WetEcsOnFromChart, 0.02}, {"F20Wet Cowl back", kF20WetCowlFromChart, 0.02},
        {"F20Wet Cowl+Wing back", kF20WetCowlWingFromChart, 0.02},
        {"F20Wet spoilers back", kF20WetSpoilersFromChart, 0.02},
        {"F10Dry ECS back", kF10DryEcsOnFromChart, 0.02}, {"F10Dry Cowl back", kF10DryCowlFromChart, 0.02},
        {"F10Dry Cowl+Wing back", kF10DryCowlWingFromChart, 0.02},
        {"F10Wet ECS back", kF10WetEcsOnFromChart, 0.02}, {"F10Wet Cowl back", kF10WetCowlFromChart, 0.02},
        {"F10Wet Cowl+Wing back", kF10WetCowlWingFromChart, 0.02},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i + 1 < c.fit.count; ++i) {
            const double limit = c.fit.pieces[i].limit;
            EXPECT_NEAR(Eval(c.fit.pieces[i].poly, limit), Eval(c.fit.pieces[i + 1].poly, limit), c.tol)
                << c.what << " at " << limit;
        }
    }
}

// At every 100 ft from 3000 to 16000, the Cowl+Wing map must give a smaller chart distance than
// the Cowl map of the same member.
TEST(AccelStopSuppliedFits, CowlWingPenalisesMoreThanCowl) {
    for (double x = 3000; x <= 16000; x += 100) {
        EXPECT_LT(Eval(kF20WetCowlWingToChart, x), Eval(kF20WetCowlToChart, x)) << x;
        EXPECT_LT(Eval(kF10DryCowlWingToChart, x), Eval(kF10DryCowlToChart, x)) << x;
        EXPECT_LT(Eval(kF10WetCowlWingToChart, x), Eval(kF10WetCowlToChart, x)) << x;
    }
}

}  // namespace
