// The field-length limit and the runway length required, on the real field-length charts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/state/number_text.h"
#include "core/takeoff/chart_entry_points.h"
#include "core/takeoff/field_length_weight_search.h"
#include "core/takeoff/runway_length_search.h"
#include "tests/core/takeoff/takeoff_cases.h"

namespace {

// Runs the chain on a copy of the state at the given weight and the full runway, and passes when
// the available effective length reaches the required one; unlike TrialRunwayNotLongerThanNeeded
// it compares the lengths unrounded.
bool ChainPassesAt(CalcState s, double weightLb) {
    s.WeightLb = weightLb;
    SetRunwayDistances(s, s.RWYlengthFt);
    RunFieldLengthChain(s);
    return s.EffRWYlengthAvailFt >= s.EffRWYlengthFt;
}

struct NamedConditions {
    const char* what;
    TakeoffConditions c;
};

// Runways on which the field length limits the weight somewhere between the chart's lightest weight
// and the structural limit.
const NamedConditions kLimitedCases[] = {
    {"flaps 10 dry", {.runwayFt = 5200}},
    {"flaps 20 dry", {.flaps = Flaps20, .runwayFt = 4600}},
    {"flaps 10 wet", {.rwyCond = Wet, .runwayFt = 5600}},
    {"flaps 20 wet", {.flaps = Flaps20, .rwyCond = Wet, .runwayFt = 5000}},
    {"flaps 20 standing water", {.flaps = Flaps20, .rwyCond = StandingWater, .runwayFt = 7500, .eqDepthMm = 6}},
    {"flaps 20 ice", {.flaps = Flaps20, .rwyCond = Ice, .runwayFt = 8000}},
    {"flaps 10 hot and high, tailwind, downhill",
     {.pressAltFt = 5000, .oatDegC = 30, .headwindKts = -5, .slopePct = -1, .runwayFt = 7500}},
    {"flaps 10 dry with clearway and stopway", {.runwayFt = 4800, .clearwayFt = 500, .stopwayFt = 300}},
};

// Under the test's default conditions, a 15000 ft runway passes at 91000 lb, so the search stops
// at its first trial and leaves SearchPrev empty because no trial came before it.
TEST(FieldLengthLimit, LongRunwayPassesAtTheStructuralLimitOnTheFirstTrial) {
    CalcState s = TakeoffState({.runwayFt = 15000});
    SetRunwayDistances(s, s.RWYlengthFt);
    // Setting the state off the chart beforehand checks that the search itself resets OffChart to
    // 0 when it finds a passing weight.
    s.OffChart = -1;
    TOWtLimField(s);
    EXPECT_EQ(s.WtLimFieldLb, 91000);
    EXPECT_EQ(s.WeightLb, 91000);
    EXPECT_EQ(s.SearchTrial, 91000);
    EXPECT_FALSE(s.SearchPrev.has_value());
    EXPECT_EQ(s.OffChart, 0);
}

// For each limited case, the search must return a weight that passes, and the trial just before it
// must fail 0.82 lb higher, so the result lies within one final step of the heaviest passing
// weight.
TEST(FieldLengthLimit, ResultPassesAndTheLastFailureLiesOneFinalStepAbove) {
    for (const NamedConditions& nc : kLimitedCases) {
        CalcState s = TakeoffState(nc.c);
        SetRunwayDistances(s, s.RWYlengthFt);
        TOWtLimField(s);
        ASSERT_EQ(s.OffChart, 0) << nc.what;
        EXPECT_GT(s.WtLimFieldLb, 50000) << nc.what;
        EXPECT_LT(s.WtLimFieldLb, 91000) << nc.what;
        EXPECT_EQ(s.WeightLb, s.WtLimFieldLb) << nc.what;  // left at the last trial, which passed
        EXPECT_TRUE(ChainPassesAt(s, s.WtLimFieldLb)) << nc.what;
        ASSERT_TRUE(s.SearchPrev.has_value()) << nc.what;
        EXPECT_FALSE(ChainPassesAt(s, *s.SearchPrev)) << nc.what;
        EXPECT_NEAR(*s.SearchPrev - s.WtLimFieldLb, 0.82, 1e-6) << nc.what;
    }
}

// With 1200 ft and no clearway or stopway, even the lightest weight fails, so the limit comes back
// as 0 and OffChart as -1.
TEST(FieldLengthLimit, RunwayTooShortForTheLightestWeightIsOffTheChart) {
    for (const NamedConditions& nc : kLimitedCases) {
        TakeoffConditions c = nc.c;
        c.runwayFt = 1200;
        c.clearwayFt = 0;
        c.stopwayFt = 0;
        CalcState s = TakeoffState(c);
        SetRunwayDistances(s, s.RWYlengthFt);
        TOWtLimField(s);
        EXPECT_EQ(s.WtLimFieldLb, 0) << nc.what;
        EXPECT_EQ(s.OffChart, -1) << nc.what;
        EXPECT_EQ(s.WeightLb, 50000) << nc.what;  // stage 1's 50th trial, the floor itself, failed
    }
}

TEST(RunwayRequired, ShorterThanTheRunwayForALighterWeightAndLeavesThatRunway) {
    for (const NamedConditions& nc : kLimitedCases) {
        CalcState s = TakeoffState(nc.c);
        s.RWYlengthFt = 10000;  // steps of 180, 3.6 and 0.18 ft
        s.WeightLb = 60000;
        s.OffChart = -1;
        SetRunwayDistances(s, 3000);  // whatever the runway distances were, the search sets its own
        CalcRWYreq(s);
        ASSERT_EQ(s.OffChart, 0) << nc.what;
        EXPECT_EQ(s.WeightLb, 60000) << nc.what;
        EXPECT_LT(s.RWYreqFt, 10000) << nc.what;
        EXPECT_GT(s.RWYreqFt, 1000) << nc.what;
        // The search leaves its trial length in TORA and adds the clearway and stopway on top of
        // it for TODA and ASDA.
        EXPECT_EQ(s.TORAFt, s.RWYreqFt) << nc.what;
        EXPECT_EQ(s.TODAFt, s.RWYreqFt + s.ClearwayFt) << nc.what;
        EXPECT_EQ(s.ASDAFt, s.RWYreqFt + s.StopwayFt) << nc.what;
        // The trial lengths lie on the grid of the finest step below the full runway.
        const double finalSteps = (10000 - s.RWYreqFt) / 0.18;
        // The quotient must come out whole: a result of 6543.64 ft gives 3456.36 / 0.18 = 19202
        // steps, while a result that fell off the 0.18 ft grid would leave a fraction.
        EXPECT_NEAR(finalSteps, std::round(finalSteps), 1e-6) << nc.what;
        // Passing at the result: the required length (of the first, full-runway evaluation) reaches the
        // available one there, and no longer does one final step further up.
        const double required = s.EffRWYlengthFt;
        EXPECT_GE(RoundTenth(required), RoundTenth(s.EffRWYlengthAvailFt)) << nc.what;
        CalcState above = s;
        SetRunwayDistances(above, s.RWYreqFt + 0.18);
        RunFieldLengthChain(above);
        // Moving the trial length does not change the required length, so any pass or fail comes
        // only from the available length.
        EXPECT_EQ(above.EffRWYlengthFt, required) << nc.what;
        EXPECT_LT(RoundTenth(above.EffRWYlengthFt), RoundTenth(above.EffRWYlengthAvailFt)) << nc.what;
    }
}

// Both lengths are rounded to a tenth before they are compared: 5000.06 and 5000.1 both become
// 5000.1, so the trial passes; a NaN required length gives NonFinite instead of Pass or Fail.
TEST(RunwayRequired, TrialRunwayComparesLengthsRoundedToATenthOfAFoot) {
    struct Case {
        const char* what;
        double requiredFt, availableFt;
        TrialOutcome outcome;
    };
    const Case cases[] = {
        {"both round to 5000.0", 5000.04, 5000.01, TrialOutcome::Pass},
        {"available a little longer, the same to a tenth", 5000.01, 5000.04, TrialOutcome::Pass},
        {"required rounds up to the available", 5000.06, 5000.1, TrialOutcome::Pass},
        {"available rounds up past the required", 5000.04, 5000.05, TrialOutcome::Fail},
        {"equal", 6000, 6000, TrialOutcome::Pass},
        {"runway still longer than needed", 6000, 6000.2, TrialOutcome::Fail},
        {"required length not a number", std::nan(""), 6000, TrialOutcome::NonFinite},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrialRunwayNotLongerThanNeeded(c.requiredFt, c.availableFt), c.outcome) << c.what;
    }
}

// At 500 lb above the field limit, no shorter length passes, so the search returns the whole
// runway and still reports being on the chart; the 2000 ft distances set beforehand show that the
// search replaces them.
TEST(RunwayRequired, WholeRunwayWhenTheWeightNeedsIt) {
    for (const NamedConditions& nc : kLimitedCases) {
        CalcState s = TakeoffState(nc.c);
        SetRunwayDistances(s, s.RWYlengthFt);
        TOWtLimField(s);
        s.WeightLb = s.WtLimFieldLb + 500;  // heavier than the runway allows
        SetRunwayDistances(s, 2000);
        CalcRWYreq(s);
        EXPECT_EQ(s.OffChart, 0) << nc.what;
        EXPECT_EQ(s.RWYreqFt, s.RWYlengthFt) << nc.what;
        EXPECT_EQ(s.TORAFt, s.RWYlengthFt) << nc.what;
        EXPECT_EQ(s.TODAFt, s.RWYlengthFt + s.ClearwayFt) << nc.what;
        EXPECT_EQ(s.ASDAFt, s.RWYlengthFt + s.StopwayFt) << nc.what;
    }
}

// At exactly the field-limited weight, the runway required may not exceed the runway and must lie
// within 20 ft of its full length.
TEST(RunwayRequired, AtTheFieldLimitedWeightNearlyTheWholeRunway) {
    for (const NamedConditions& nc : kLimitedCases) {
        CalcState s = TakeoffState(nc.c);
        SetRunwayDistances(s, s.RWYlengthFt);
        TOWtLimField(s);
        ASSERT_EQ(s.OffChart, 0) << nc.what;
        s.WeightLb = s.WtLimFieldLb;
        SetRunwayDistances(s, s.RWYlengthFt);
        CalcRWYreq(s);
        EXPECT_EQ(s.OffChart, 0) << nc.what;
        EXPECT_LE(s.RWYreqFt, s.RWYlengthFt) << nc.what;
        EXPECT_GT(s.RWYreqFt, s.RWYlengthFt - 20) << nc.what;
    }
}

}  // namespace
