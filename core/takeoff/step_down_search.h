// The step-down search.
//
// Most takeoff limits have no chart of their own: the heaviest weight (or shortest runway) that
// passes a test is found by trying values from a start downwards and re-running the charts at every
// trial. The search runs in three stages of equal steps, (start - floor) / d1, then / d2, then / d3;
// each trial value is the previous one less the step (repeated subtraction, never start - k * step),
// a pass ends a stage and the next, finer stage starts again from the last value that failed. The
// result is the first passing value of the third stage, so it lies within one final step below the
// largest passing value.
//
// A failing trial whose whole part (rounded down) is at or below the whole part of the floor ends the
// search off the chart (result 0); a passing trial there only moves on to the next stage. A trial whose
// value or test is not a finite number counts as failing at the floor, a start below the floor (or not
// finite) is off the chart without a trial, and a search that would run past kStepDownTrialCap trials
// (far beyond the about 150 a search needs) is off the chart too, so every search ends.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "core/state/calc_state.h"

enum class TrialOutcome : std::uint8_t { Pass, Fail, NonFinite };

// The outcome of a pass/fail test whose compared values must all be finite numbers.
inline TrialOutcome PassIf(bool passes, std::initializer_list<double> compared) {
    for (double v : compared) {
        if (!std::isfinite(v)) return TrialOutcome::NonFinite;
    }
    return passes ? TrialOutcome::Pass : TrialOutcome::Fail;
}

struct StepDownPlan {
    double start = 0;
    double floor = 0;
    std::array<double, 3> divisors{50, 50, 20};
    bool testStartFirst = false;  // try the start itself before the first step
};

struct StepDownResult {
    double value = 0;       // the result; 0 when the search ran off the chart
    bool offChart = false;
    int trials = 0;         // evaluations of the test, the start test included
    double lastPrev = 0;    // the last value that failed before the last trial (the stage's restart point)
    double lastTrial = 0;   // the value of the last trial
};

inline constexpr int kStepDownTrialCap = 10000;

// The floor test on whole parts: x is above the floor when its whole part (rounded down) is above the
// floor's, that is from the floor's whole part plus one on (exact for any floor below 2^53 ft or lb). A
// value that is not a number counts as at the floor. A search takes the bound once.
inline double AboveSearchFloorFrom(double floor) { return std::floor(floor) + 1; }
inline bool AtSearchFloorFrom(double x, double aboveFrom) { return !(x >= aboveFrom); }
inline bool AtSearchFloor(double x, double floor) { return AtSearchFloorFrom(x, AboveSearchFloorFrom(floor)); }

// The search itself. `test(x)` evaluates the charts at x and returns a TrialOutcome (or a plain bool
// for pass/fail). Nothing of CalcState is touched here; the searches built on it keep their own flags.
template <typename Test>
StepDownResult StepDownSearch(const StepDownPlan& plan, Test&& test) {
    StepDownResult r;
    const auto evaluate = [&](double x) {
        ++r.trials;
        r.lastTrial = x;
        if (!std::isfinite(x)) return TrialOutcome::NonFinite;
        if constexpr (std::is_same_v<std::invoke_result_t<Test&, double>, bool>) {
            return test(x) ? TrialOutcome::Pass : TrialOutcome::Fail;
        } else {
            return static_cast<TrialOutcome>(test(x));
        }
    };
    const auto offTheChart = [&r] {
        r.value = 0;
        r.offChart = true;
        return r;
    };

    const double start = plan.start;
    const double floor = plan.floor;
    if (!std::isfinite(start) || !std::isfinite(floor) || start < floor) return offTheChart();

    if (plan.testStartFirst) {
        const TrialOutcome t = evaluate(start);
        if (t == TrialOutcome::Pass) {
            r.value = start;
            return r;
        }
        if (t == TrialOutcome::NonFinite) return offTheChart();
    }

    const double aboveFloorFrom = AboveSearchFloorFrom(floor);
    double step = (start - floor) / plan.divisors[0];
    double prev = start;
    double x = start;
    int stage = 1;
    for (;;) {
        if (r.trials >= kStepDownTrialCap) return offTheChart();
        prev = x;
        x = prev - step;
        r.lastPrev = prev;
        const TrialOutcome t = evaluate(x);
        if (t == TrialOutcome::NonFinite) return offTheChart();
        if (t == TrialOutcome::Fail) {
            if (AtSearchFloorFrom(x, aboveFloorFrom)) return offTheChart();
            continue;
        }
        if (stage == 3) {
            r.value = x;
            return r;
        }
        step = step / plan.divisors[static_cast<std::size_t>(stage)];
        x = prev;
        ++stage;
    }
}

// A weight search keeps its restart point (when it stepped down at all) and its last trial weight in
// the search registers.
inline void KeepWeightSearchRegisters(CalcState& s, const StepDownResult& r, bool steppedDown) {
    if (steppedDown) s.SearchPrev = r.lastPrev;
    s.SearchTrial = r.lastTrial;
}
