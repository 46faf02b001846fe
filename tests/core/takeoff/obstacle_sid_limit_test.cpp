// The obstacle checks and the obstacle searches on the real climb and distance charts, and the
// step-integrated climb with given step values.
#include "core/takeoff/obstacle_sid_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/takeoff/chart_entry_points.h"
#include "core/takeoff/field_length_weight_search.h"
#include "core/takeoff/runway_length_search.h"
#include "tests/core/takeoff/takeoff_cases.h"

namespace {

// Fed to the step count and to the pass check to show that a value that is not a number gives zero
// steps or a NonFinite outcome.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The state as the driver hands it to the obstacle searches: field limit found, runway distances
// reset, no clearway credit.
CalcState ObstacleState(TakeoffConditions c) {
    // An obstacle search needs a mode, so conditions that name none get obstacle mode.
    if (c.obsSidMode == ObsSIDNone) c.obsSidMode = ObsSIDModeObstacle;
    CalcState s = TakeoffState(c);
    // The runway distances are set before the field-limit search and again after it, so the
    // obstacle searches start from full-runway distances whatever the field search left in them.
    SetRunwayDistances(s, s.RWYlengthFt);
    TOWtLimField(s);
    SetRunwayDistances(s, s.RWYlengthFt);
    s.NoClearwayCredit = 1;
    // The second segment is the starting check; the segment-choice test clears it so that the
    // trial has to set it.
    s.ObsSegment = 2;
    return s;
}

TEST(ObstacleGeometry, MeasuresFromTheEndOfTheActualAccelerateGoDistance) {
    struct Case { const char* what; int rwyCond; double slopePct; double wetAllowanceFt; };
    const Case cases[] = {
        {"dry, level", Dry, 0, 0},         {"dry, uphill", Dry, 1.5, 0},
        {"wet, level", Wet, 0, 20},        {"wet, downhill", Wet, -1, 20},
        {"slush, uphill", Slush, 1, 0},    {"ice, level", Ice, 0, 0},
    };
    for (const Case& c : cases) {
        CalcState s = ObstacleState({.flaps = Flaps20, .rwyCond = c.rwyCond, .slopePct = c.slopePct,
                                     .runwayFt = 9000, .eqDepthMm = 5, .obstHeightFt = 800, .obstDistFt = 30000});
        ObstacleTrialGeometry(s, 70000);
        EXPECT_EQ(s.WeightLb, 70000) << c.what;
        EXPECT_GT(s.AGDFt, 1000) << c.what;
        EXPECT_EQ(s.TORAFt, s.RWYreqFt) << c.what;  // the accelerate-go distance is on the runway required
        // The obstacle distance is measured again from the end of the accelerate-go distance: with
        // 6000 ft of it, 30000 ft becomes 24000 ft.
        EXPECT_EQ(s.ObstDistFromRefFt, 30000 - s.AGDFt) << c.what;
        EXPECT_EQ(s.ObstDistFromRefCopyFt, s.ObstDistFromRefFt) << c.what;
        // The height drops by the runway's rise over the accelerate-go distance and gains 20 ft on
        // a wet runway: 1.5 % uphill over 6000 ft takes 90 ft off 800 ft, giving 710 ft.
        EXPECT_EQ(s.ObstHtAboveRefFt, 800 - c.slopePct * s.AGDFt / 100 + c.wetAllowanceFt) << c.what;
    }
}

TEST(ObstacleChecks, ObstacleAbove1500FtTakesTheFinalSegmentCheck) {
    struct Case { double heightFt; double segment; };
    // A height of exactly 1500 ft keeps the second-segment check (2); anything above it, even half
    // a foot, takes the final-segment check (4).
    const Case cases[] = {{1000, 2}, {1500, 2}, {1500.5, 4}, {3000, 4}};
    for (const Case& c : cases) {
        CalcState s = ObstacleState({.runwayFt = 9000, .obstHeightFt = c.heightFt, .obstDistFt = 80000});
        // Only the segment the trial picks matters here, so its outcome is dropped.
        s.ObsSegment = 0;
        (void)ObstacleStdPathTrial(s, 80000);
        EXPECT_EQ(s.ObsSegment, c.segment) << c.heightFt;
    }
}

TEST(ObstacleChecks, FinalSegmentNeedsItsClimbOverTheDistanceLeftPlusMargin) {
    CalcState s = ObstacleState({.runwayFt = 9000, .obstHeightFt = 1500.5, .obstDistFt = 80000});
    ASSERT_EQ(ObstacleStdPathTrial(s, 91000), TrialOutcome::Pass);
    EXPECT_EQ(s.ObsSegment, 4);
    EXPECT_GT(s.FinalSegDistFt, 0);
    // The final segment is what is left of the distance after the second segment and the
    // acceleration segment.
    EXPECT_EQ(s.FinalSegDistFt, s.ObstDistFromRefFt - s.Seg2DistFt - s.AccelSegDistFt);
    // A worked number: a 50000 ft final segment needs 0.5 * 100 / 50000 + 1.1 = 1.101 %.
    EXPECT_EQ(s.ReqGradEnrPct, 0.5 * 100 / s.FinalSegDistFt + 1.1);
    // The en-route gradient is read at the obstacle, 2 deg C colder per 1000 ft.
    EXPECT_EQ(s.ChartPAFt, s.PressAltFt + 1500.5);
    EXPECT_EQ(s.ChartOATDegC, s.OATDegC - 2 * 1500.5 / 1000);
}

TEST(ObstacleChecks, FailedFinalSegmentCheckLeavesItsFailureValues) {
    // Too little second-segment gradient at 1500 ft (flaps 20, hot and high, heavy).
    CalcState weak = ObstacleState({.flaps = Flaps20, .pressAltFt = 8000, .oatDegC = 30, .runwayFt = 12000});
    // Weight and obstacle are set directly, with a far obstacle so that only the gradient can
    // fail.
    weak.WeightLb = 91000;
    weak.ObstHtAboveRefFt = 2000;
    weak.ObstDistFromRefFt = weak.ObstDistFromRefCopyFt = 1e7;
    CheckClimbAbove1500(weak);
    // Confirms that the setup really gives a weak second-segment gradient before its failure
    // values are checked below.
    EXPECT_LT(weak.Grad2ndSegPct, 0.4);

    // Second segment and acceleration using up exactly the distance to the obstacle.
    CalcState exact = ObstacleState({.runwayFt = 9000});
    exact.WeightLb = 91000;
    exact.ObstHtAboveRefFt = 2000;
    exact.ObstDistFromRefFt = 1e7;
    CheckClimbAbove1500(exact);
    // This first pass with a far obstacle gives the shared second-segment and acceleration
    // distances. The next two runs place the obstacle at exactly that distance and one foot past
    // it.
    ASSERT_GT(exact.FinalSegDistFt, 0);
    const double sharedFt = exact.Seg2DistFt + exact.AccelSegDistFt;
    // The copy is taken before exact's distance changes, so both runs start from the same state.
    CalcState justEnough = exact;
    exact.ObstDistFromRefFt = sharedFt;
    CheckClimbAbove1500(exact);
    justEnough.ObstDistFromRefFt = sharedFt + 1;
    CheckClimbAbove1500(justEnough);
    // One foot past the shared distance, the check passes and leaves a real final-segment length
    // rather than the failure marker.
    EXPECT_EQ(justEnough.FinalSegDistFt, sharedFt + 1 - justEnough.Seg2DistFt - justEnough.AccelSegDistFt);

    // Both failures, too little gradient and no distance left, leave the same markers: 999
    // required, 0 available and -999 ft of final segment.
    for (const CalcState* s : {&weak, &exact}) {
        EXPECT_EQ(s->ObsSegment, 4);
        EXPECT_EQ(s->ReqGradEnrPct, 999);
        EXPECT_EQ(s->GradEnrPct, 0);
        EXPECT_EQ(s->FinalSegDistFt, -999);
    }
}

TEST(ObstacleStdPath, LimitsOnlyWhenTheObstacleIsHardToClear) {
    struct Case {
        const char* what;
        TakeoffConditions c;
        bool limits;
    };
    const Case cases[] = {
        {"low and far: the start passes", {.runwayFt = 9000, .obstHeightFt = 300, .obstDistFt = 40000}, false},
        {"second segment", {.runwayFt = 9000, .obstHeightFt = 1000, .obstDistFt = 20000}, true},
        {"final segment", {.runwayFt = 9000, .obstHeightFt = 2500, .obstDistFt = 40000}, true},
        {"wet, final segment", {.rwyCond = Wet, .runwayFt = 9000, .obstHeightFt = 2500, .obstDistFt = 40000}, true},
        {"flaps 20 contaminated", {.flaps = Flaps20, .rwyCond = Slush, .runwayFt = 10000, .eqDepthMm = 5,
                                   .obstHeightFt = 1200, .obstDistFt = 25000}, true},
        {"field-limited start passes", {.runwayFt = 5200, .obstHeightFt = 300, .obstDistFt = 40000}, false},
    };
    for (const Case& c : cases) {
        CalcState s = ObstacleState(c.c);
        // The search starts from the lower of the field limit and the maximum takeoff weight.
        const double start = s.WtLimFieldLb < s.MTOWLb ? s.WtLimFieldLb : s.MTOWLb;
        TOWtLimObsStdPath(s);
        // An obstacle that does not limit leaves the starting weight as the result.
        if (!c.limits) {
            EXPECT_EQ(s.WtLimObsLb, start) << c.what;
            continue;
        }
        ASSERT_GT(s.WtLimObsLb, 50000) << c.what;
        ASSERT_LT(s.WtLimObsLb, start) << c.what;
        ASSERT_TRUE(s.SearchPrev.has_value()) << c.what;
        CalcState at = s;
        // The limit must pass its own trial, while the weight one step heavier, kept in
        // SearchPrev, fails.
        EXPECT_EQ(ObstacleStdPathTrial(at, s.WtLimObsLb), TrialOutcome::Pass) << c.what;
        CalcState above = s;
        EXPECT_EQ(ObstacleStdPathTrial(above, *s.SearchPrev), TrialOutcome::Fail) << c.what;
        // The last step is the finest: the span from the start down to the lightest weight over 50^3.
        EXPECT_NEAR(*s.SearchPrev - s.WtLimObsLb, (start - s.MinTOWLb) / 125000, 1e-6) << c.what;
    }
}

TEST(ObstacleStdPath, ObstacleNoWeightClearsIsOffTheChart) {
    CalcState s = ObstacleState({.runwayFt = 9000, .obstHeightFt = 4000, .obstDistFt = 20000});
    TOWtLimObsStdPath(s);
    EXPECT_EQ(s.WtLimObsLb, 0);
    // -1 in OffChart marks an obstacle that no weight down to the floor clears.
    EXPECT_EQ(s.OffChart, -1);

    // A field search that already failed leaves nothing to start from: no trial runs.
    CalcState failed = ObstacleState({.runwayFt = 9000, .obstHeightFt = 300, .obstDistFt = 40000});
    // A zero field limit with OffChart cleared and a marker weight: the unchanged 12345 afterwards
    // shows that no trial wrote to the state.
    failed.WtLimFieldLb = 0;
    failed.OffChart = 0;
    failed.WeightLb = 12345;
    TOWtLimObsStdPath(failed);
    EXPECT_EQ(failed.WtLimObsLb, 0);
    EXPECT_EQ(failed.OffChart, -1);
    EXPECT_EQ(failed.WeightLb, 12345);
}

TEST(StepIntegratedClimb, StepCountAndHeight) {
    struct Case { double heightFt; double count; double stepFt; };
    // The cases follow one rule. Below 2500 ft the count is the whole hundreds of the height, at
    // least one; from 2500 ft it is the whole two-hundreds. Each step is the height over the
    // count, so 2499 ft gives 24 steps of 104.125 ft.
    const Case cases[] = {
        {2400, 24, 100},          {2500, 12, 2500.0 / 12}, {3050, 15, 3050.0 / 15},
        {2499, 24, 2499.0 / 24},  {1500.5, 15, 1500.5 / 15}, {150, 1, 150},
        {60, 1, 60},              {0, 1, 0},
    };
    for (const Case& c : cases) {
        const ClimbSteps steps = StepIntegrationSteps(c.heightFt);
        EXPECT_EQ(steps.count, c.count) << c.heightFt;
        EXPECT_EQ(steps.heightFt, c.stepFt) << c.heightFt;
    }
    EXPECT_NEAR(StepIntegrationSteps(2500).heightFt, 208.33, 0.01);
    EXPECT_NEAR(StepIntegrationSteps(3050).heightFt, 203.33, 0.01);
    // A non-finite or absurdly large height gives no steps at all, not a runaway loop.
    EXPECT_EQ(StepIntegrationSteps(kNaN).count, 0);
    EXPECT_EQ(StepIntegrationSteps(std::numeric_limits<double>::infinity()).count, 0);
    EXPECT_EQ(StepIntegrationSteps(5e7).count, 0);  // beyond any usable number of steps
}

TEST(StepIntegratedClimb, SumsEachStepAtTheTopOfTheStep) {
    CalcState s;
    s.PressAltFt = 1000;
    s.OATDegC = 20;
    std::vector<double> pressAlts, temps;
    // Three 100 ft steps from 1000 ft at 20 C: the chart is read at the top of each step, 0.2 C
    // colder for each 100 ft.
    const ClimbTotals t = IntegrateClimb(s, StepIntegrationSteps(300), [&](CalcState& st) {
        pressAlts.push_back(st.ChartPAFt);
        temps.push_back(st.ChartOATDegC);
        st.Grad2ndSegPct = 4;
        st.V2Kts = 121.5;
    });
    EXPECT_EQ(pressAlts, (std::vector<double>{1100, 1200, 1300}));
    EXPECT_EQ(temps, (std::vector<double>{20 - 0.2, 20 - 0.4, 20 - 0.6}));
    // The flight-path speed is V2 less 1.5 kt, turned into ft/s: 120 kt gives about 202.5 ft/s.
    const double v = (121.5 - 1.5) * 6076.115 / 3600;
    EXPECT_EQ(s.FPathSpeedFps, v);
    // At 4 %, each 100 ft step covers 100 * 100 / 4 = 2500 ft, so three steps cover 7500 ft.
    EXPECT_NEAR(t.distFt, 3 * 100 * 100 / 4.0, 1e-9);
    EXPECT_NEAR(t.timeS, 3 * (100 * 100 / 4.0 / v), 1e-9);
}

TEST(StepIntegratedClimb, LevelOrDescendingStepCountsAsAlmostLevelFlight) {
    for (double g : {0.0, -0.5, -3.0}) {
        CalcState s;
        const ClimbTotals t = IntegrateClimb(s, StepIntegrationSteps(200), [g](CalcState& st) {
            st.Grad2ndSegPct = g;
            st.V2Kts = 121.5;
        });
        // A gradient at or below zero is replaced by 0.02 %, so two 100 ft steps count as
        // 1,000,000 ft and cannot clear anything.
        EXPECT_EQ(s.Grad2ndSegPct, 0.02) << g;
        EXPECT_NEAR(t.distFt, 2 * 100 * 100 / 0.02, 1e-6) << g;  // a long way, never a short cut
        EXPECT_GT(t.timeS, 0) << g;
    }
}

TEST(StepIntegratedClimb, PassesWithinTheDistanceAndTheThrustTime) {
    struct Case { double distFt; double timeS; int thrustTimeLim; TrialOutcome expected; };
    // The distance passes up to the 10000 ft obstacle distance. The time passes up to 300 s only
    // when the thrust-time limit is on. A NaN or infinite total gives NonFinite.
    const Case cases[] = {
        {9000, 300.0, 1, TrialOutcome::Pass},  {9000, 300.1, 1, TrialOutcome::Fail},
        {9000, 300.1, 0, TrialOutcome::Pass},  {10000, 100, 1, TrialOutcome::Pass},
        {10000.01, 100, 1, TrialOutcome::Fail}, {kNaN, 100, 1, TrialOutcome::NonFinite},
        {9000, std::numeric_limits<double>::infinity(), 1, TrialOutcome::NonFinite},
    };
    for (const Case& c : cases) {
        CalcState s;
        // Only the copy of the obstacle distance is set, so it is the distance the check reads.
        s.ObstDistFromRefCopyFt = 10000;
        s.TOThrustTimeLim = static_cast<Integer>(c.thrustTimeLim);
        EXPECT_EQ(StepPathPasses(s, ClimbTotals{c.timeS, c.distFt}), c.expected) << c.distFt << " " << c.timeS;
    }
}

TEST(StepIntegratedClimb, GroundRunAtHalfTheLiftOffGroundSpeed) {
    CalcState s;
    s.AGDFt = 5000;
    s.PressAltFt = 5000;
    s.V2Kts = 130;
    s.HeadwindKts = 10;
    // The speed factor is 1 + 0.00002 * 5000 = 1.1, so 143 kt less a 10 kt headwind leaves 133 kt.
    // At half that speed, 5000 ft takes about 44.5 s.
    EXPECT_EQ(GroundRunTimeS(s), 2 * 3600 * 5000.0 / (6076.115 * ((1 + 0.00002 * 5000) * 130 - 10)));
    s.HeadwindKts = 143;  // no ground speed left: no time can be given
    // 1.1 * 130 = 143 kt, so a 143 kt headwind leaves a ground speed of zero.
    EXPECT_FALSE(std::isfinite(GroundRunTimeS(s)));
}

TEST(ObstacleStepPath, LimitPassesItsTrialAndFailsOneStepAbove) {
    const TakeoffConditions cases[] = {
        {.runwayFt = 9000, .obstHeightFt = 2500, .obstDistFt = 40000, .stepIntegratedPath = true},
        {.rwyCond = Wet, .runwayFt = 9000, .obstHeightFt = 3050, .obstDistFt = 50000, .stepIntegratedPath = true},
        {.flaps = Flaps20, .pressAltFt = 4000, .oatDegC = 25, .runwayFt = 10000, .obstHeightFt = 2000,
         .obstDistFt = 45000, .stepIntegratedPath = true},
    };
    for (const TakeoffConditions& c : cases) {
        CalcState s = ObstacleState(c);
        // The standard-path search runs first to choose the segment; each case here is high enough
        // to need the final-segment check.
        TOWtLimObsStdPath(s);
        ASSERT_EQ(s.ObsSegment, 4);
        const double segment = s.ObsSegment;
        // The step-integrated search must keep the segment that the standard search chose.
        TOWtLimObsNonStdPath(s);
        EXPECT_EQ(s.ObsSegment, segment);
        // Off the chart, the limit is zero and there is no trial to check.
        if (s.OffChart == -1) {
            EXPECT_EQ(s.WtLimObsLb, 0);
            continue;
        }
        ASSERT_GT(s.WtLimObsLb, 50000);
        EXPECT_LE(s.WtLimObsLb, 91000);
        CalcState at = s;
        EXPECT_EQ(ObstacleStepPathTrial(at, s.WtLimObsLb), TrialOutcome::Pass);
        // A limit at 91000 lb is the start, so there is no heavier failing weight to try.
        if (s.WtLimObsLb < 91000) {
            CalcState above = s;
            EXPECT_EQ(ObstacleStepPathTrial(above, *s.SearchPrev), TrialOutcome::Fail);
        }
    }
}

}  // namespace
