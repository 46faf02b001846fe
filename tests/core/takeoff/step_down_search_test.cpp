/*
 * Drives the three-stage step-down search with simple pass rules and checks the exact values it
 * tries. Each stage subtracts its step from the last failing value until a trial passes or the
 * floor is reached. The next stage restarts from that failure with the step divided by the next
 * divisor, and the third stage's first passing value is the result. The tests also check the
 * whole-number floor test, the trial cap, and non-finite starts or trial values, each of which
 * ends the search off the chart.
 */
#include "core/takeoff/step_down_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

StepDownPlan WeightPlan(bool testStartFirst, double start = 91000) {
    return StepDownPlan{start, 50000, {50, 50, 20}, testStartFirst};
}

// Passes at and below a limit, recording every value tried.
struct PassesUpTo {
    double limit;
    std::vector<double>* tried;
    bool operator()(double x) const {
        tried->push_back(x);
        // Records every value tried, so the tests can count trials and compare the exact sequence.
        return x <= limit;
    }
};

TEST(StepDownSearch, FindsTheFirstPassingValueOfTheThirdStage) {
    struct Case {
        const char* what;
        StepDownPlan plan;
        double limit;
        double expected;
        bool offChart;
        int trials;
    };
    // Traced for the untried start: 90180 passes, stage 2 goes back to 91000 and 90983.6 passes,
    // then stage 3 gives 90999.18, which is three trials. A limit of 60000.37 takes 1 + 38 trials
    // in stage 1, 41 in stage 2 and 5 in stage 3, ending at 59999.9.
    const Case cases[] = {
        {"start passes and is tried first", WeightPlan(true), 95000, 91000, false, 1},
        {"start passes but is not tried: the stages restart from the start",
         WeightPlan(false), 95000, 90999.18, false, 3},
        {"a limit between the steps ends up to one final step below it", WeightPlan(true), 60000.37,
         59999.89999999994, false, 85},
        {"the same limit with the standard-path divisors", StepDownPlan{91000, 50000, {50, 50, 50}, true},
         60000.37, 60000.063999999926, false, 92},
        {"a limit inside the floor's last pound still passes above it", WeightPlan(true), 50000.9,
         50000.819999999934, false, 120},
        {"only the floor passes: the third stage fails within the floor's last pound", WeightPlan(true),
         50000, 0, true, 120},
        {"a limit half a pound above the floor is off the chart too", WeightPlan(true), 50000.5, 0, true,
         120},
        {"nothing passes: off the chart after the trial at the floor", WeightPlan(true), 0, 0, true, 51},
        {"runway length from 10000 ft", StepDownPlan{10000, 1000, {50, 50, 20}, true}, 6543.21,
         6543.099999999995, false, 37},
        {"start at the floor: the step is 0 and the start is tried again", WeightPlan(false, 50000), 50000,
         50000, false, 3},
        {"start at the floor failing", WeightPlan(false, 50000), 40000, 0, true, 1},
    };
    for (const Case& c : cases) {
        std::vector<double> tried;
        const StepDownResult r = StepDownSearch(c.plan, PassesUpTo{c.limit, &tried});
        // Exact equality holds because the expected values are the results of the same repeated
        // subtractions, floating error included.
        EXPECT_EQ(r.value, c.expected) << c.what;
        EXPECT_EQ(r.offChart, c.offChart) << c.what;
        EXPECT_EQ(r.trials, c.trials) << c.what;
        EXPECT_EQ(static_cast<int>(tried.size()), r.trials) << c.what;
    }
}

TEST(StepDownSearch, StageOneSubtractsExactlyDownToTheFloorAndStageTwoRestartsFromTheLastFailure) {
    std::vector<double> tried;
    const StepDownResult r = StepDownSearch(WeightPlan(true), PassesUpTo{50000, &tried});
    ASSERT_GE(tried.size(), 52u);
    EXPECT_EQ(tried[0], 91000);
    for (int k = 1; k <= 50; ++k) EXPECT_EQ(tried[static_cast<std::size_t>(k)], 91000 - 820.0 * k) << k;
    EXPECT_EQ(tried[50], 50000.0);
    // Stage 2 starts from 50820 with a step of 16.4 lb; its trials are repeated subtractions.
    double x = 50820;
    for (std::size_t k = 51; k <= 100; ++k) {
        x = x - 16.4;
        EXPECT_EQ(tried[k], x) << k;
    }
    // Fifty subtractions of 16.4 from 50820 land just below 50000 instead of on it.
    EXPECT_EQ(tried[100], 49999.99999999993);
    EXPECT_TRUE(r.offChart);
    EXPECT_EQ(r.lastTrial, tried.back());
    EXPECT_GT(r.lastTrial, 50000);
    EXPECT_LT(r.lastTrial, 50001);
}

TEST(StepDownSearch, LastPrevIsTheFailingValueJustAboveTheResult) {
    std::vector<double> tried;
    const StepDownResult r = StepDownSearch(WeightPlan(true), PassesUpTo{70000, &tried});
    EXPECT_FALSE(r.offChart);
    EXPECT_GT(r.lastPrev, 70000);
    // The final step is 0.82 lb, so the failing value sits one step above the result.
    EXPECT_NEAR(r.lastPrev - r.value, 0.82, 1e-9);
    EXPECT_EQ(r.lastTrial, r.value);
}

TEST(StepDownSearch, FloorTestIsOnWholeParts) {
    struct Case { double x, floor; bool atFloor; };
    const Case cases[] = {
        {50000.99, 50000, true}, {50001, 50000, false}, {50000, 50000, true}, {49000, 50000, true},
        {1000.9, 1000, true},    {1001, 1000, false},   {kNaN, 50000, true},
        {-std::numeric_limits<double>::infinity(), 50000, true},
        {std::numeric_limits<double>::infinity(), 50000, false},
        // A floor with a fraction, and one below zero: the whole parts round down.
        {50000, 49999.5, false}, {49999.99, 49999.5, true}, {-3.5, -3.5, true}, {-3, -3.5, false},
    };
    // The whole parts are rounded down before comparing: 50000.99 is at the floor and 50001 is
    // not. NaN and minus infinity count as at the floor, plus infinity does not.
    for (const Case& c : cases) EXPECT_EQ(AtSearchFloor(c.x, c.floor), c.atFloor) << c.x;
}

TEST(StepDownSearch, FailingTrialJustBelowTheFloorsNextWholeNumberEndsTheSearch) {
    // 50000.82 fails and lies within the floor's last pound, although 50000.5 would pass.
    std::vector<double> tried;
    const StepDownResult r = StepDownSearch(WeightPlan(true), PassesUpTo{50000.5, &tried});
    EXPECT_TRUE(r.offChart);
    EXPECT_NEAR(tried.back(), 50000.82, 1e-6);
}

TEST(StepDownSearch, NonFiniteValuesEndOffTheChart) {
    struct Case {
        const char* what;
        StepDownPlan plan;
        int trials;
    };
    // A start that is not a number, is infinite or lies below the floor ends the search before any
    // trial, whether or not the start is tried first.
    const Case cases[] = {
        {"start not a number", StepDownPlan{kNaN, 50000, {50, 50, 20}, true}, 0},
        {"start infinite", StepDownPlan{std::numeric_limits<double>::infinity(), 50000, {50, 50, 20}, false},
         0},
        {"start below the floor", StepDownPlan{0, 50000, {50, 50, 20}, true}, 0},
        {"start below the floor, not tried first", StepDownPlan{45000, 50000, {50, 50, 20}, false}, 0},
    };
    for (const Case& c : cases) {
        int calls = 0;
        const StepDownResult r = StepDownSearch(c.plan, [&calls](double) {
            ++calls;
            return true;
        });
        EXPECT_TRUE(r.offChart) << c.what;
        EXPECT_EQ(r.value, 0) << c.what;
        EXPECT_EQ(calls, c.trials) << c.what;
    }
}

TEST(StepDownSearch, NonFiniteTrialFailsAtTheFloor) {
    // Charts that give no number at 80000 lb and below: the search stops there instead of running on.
    int calls = 0;
    const StepDownResult r = StepDownSearch(WeightPlan(true), [&calls](double w) {
        ++calls;
        // PassIf gives NonFinite when any listed value is not finite, so the first NaN trial, at
        // 79520, ends the search.
        const double margin = w > 80000 ? -1.0 : kNaN;
        return PassIf(margin >= 0, {margin});
    });
    EXPECT_TRUE(r.offChart);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(calls, 1 + 14);  // the start, then 90180 ... 79520
    EXPECT_EQ(PassIf(true, {1.0, kNaN}), TrialOutcome::NonFinite);
    EXPECT_EQ(PassIf(false, {1.0, 2.0}), TrialOutcome::Fail);
}

TEST(StepDownSearch, TrialCapEndsARunawaySearchOffTheChart) {
    // Passes twice (ending stages 1 and 2), then never again: the fine third stage would need about
    // 120000 trials to reach the floor with the standard-path divisors.
    int passes = 0;
    // With divisors 50, 50 and 50 the final step is 0.328 lb, so only the trial cap stops the
    // third stage.
    const StepDownResult r = StepDownSearch(StepDownPlan{91000, 50000, {50, 50, 50}, false},
                                            [&passes](double) { return ++passes <= 2; });
    EXPECT_TRUE(r.offChart);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.trials, kStepDownTrialCap);
}

}  // namespace
