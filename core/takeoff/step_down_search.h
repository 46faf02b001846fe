// The step-down search and the limits found with it.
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
// for pass/fail). Nothing of CalcState is touched here; the instances below keep their own flags.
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

// Lowest runway length the runway-length search tries down to (ft).
inline constexpr double RWYreqFloorFt = 1000;

// A memo of the available effective lengths a runway search reads: no step of the available side
// reads the weight, so the searches on one runway, field point, set of conditions and configuration
// read them again from it instead of running the chain. The runway searches at the trial weights of
// one obstacle or SID search try the same runway lengths, so that search holds one memo for all of
// them; the field-length weight search and the runway search at the takeoff weight share another (both
// take the clearway credit). It keeps each condition's takeoff factor of the required-length chart as
// well. The outputs are those of the searches without it.
//
// Every runway search starts at the full runway and steps down by the same rule, so the length of a
// trial follows from the outcomes of the trials before it: the memo keeps its trials as a tree, each
// trial with the one after a failure and the one after a pass, and a search follows it from the full
// runway without looking a length up.
struct RunwayLengthMemo {
    static constexpr std::size_t kMaxTrials = 2048;  // trials kept; beyond them a search runs the chain
    // An entry is set in full when Next makes it, so the table itself is left unset until then.
    struct Entry {
        double lengthFt;
        // The available lengths rounded to a tenth of a foot: the drier conditions' (driest first), then
        // the own condition's.
        std::array<double, 3> availableTenthFt;
        std::array<bool, 3> known;
        // Whether the chain lay within the charts there (see CalcRWYreq).
        std::array<bool, 3> withinCharts;
        std::int32_t afterFail;  // the trial after a failure here, -1 until a search makes it
        std::int32_t afterPass;
    };
    // The trials made so far, trials[0] the full runway. Held in the memo itself: a takeoff makes a
    // few hundred to a few thousand of them, and a table taken from the heap and given back at every
    // takeoff costs more than the searches save.
    std::array<Entry, kMaxTrials> trials;
    std::size_t count = 0;
    // The takeoff factor of each condition's required-length chart (drier ones first, then the own),
    // read once: it does not depend on the weight.
    std::array<double, 3> requiredFactor{};
    std::array<bool, 3> requiredFactorKnown{};

    // The index of the trial at lengthFt that follows trial `from` after a pass or a failure there
    // (from -1: the first trial, on the full runway), made when the memo has not seen it; -1 when the
    // memo is full or keeps another length in that place.
    std::int32_t Next(std::int32_t from, bool passed, double lengthFt);
};

// Field-length-limited weight: the heaviest weight from MTOWLb down at which the available effective
// runway length is at least the required one, on the runway's own condition and on each drier one
// (so a wetter runway never allows more weight). Sets WtLimFieldLb; clears OffChart first and sets it
// to -1 when no weight down to MinTOWLb passes. Leaves WeightLb and the field-length chain at its last
// trial, as the runway's own condition leaves it.
//
// With a memo, the search keeps in it what the runway search at the takeoff weight reads again: each
// condition's takeoff factor and its available length on the runway as it is set.
void TOWtLimField(CalcState& s, RunwayLengthMemo* memo = nullptr);

// Brake-energy-limited weight: from the current WeightLb down, the heaviest weight at which V1 (raised
// to V1mcg) does not exceed Vmbe. Sets WtLimBrakeLb; sets OffChart to -1 only when it fails. Leaves
// WeightLb, the chain and the speeds at its last trial. V2 is not computed.
void TOWtLimBrakeEnergy(CalcState& s);

// Runway length required at the current WeightLb: the shortest trial runway (from RWYlengthFt down)
// at which the available effective runway length no longer exceeds the required one, both rounded to
// a tenth of a foot, on the runway's own condition or on a drier one: the longest runway these
// conditions need, so a wetter runway never needs less. Sets RWYreqFt; clears OffChart first and sets
// it to -1 when it fails. Leaves the runway distances and the chain outputs at its last trial, as the
// runway's own condition leaves them, and WeightLb unchanged.
//
// With a memo (see RunwayLengthMemo) the available lengths and takeoff factors are read from it where it
// holds them.
void CalcRWYreq(CalcState& s, RunwayLengthMemo* memo = nullptr);

// On a wet or contaminated runway CalcRWYreq searches on the runway's own condition alone and reads a
// drier condition only at the full runway and at the shortest trial runway its own condition failed:
// when the drier condition's available length lies within the charts at the full runway and reaches
// its required length at that shortest trial with this much to spare, it fails every longer trial too,
// and the results are those of the search that reads every condition at every trial. Otherwise that
// search runs.
inline constexpr double DrierConditionMarginFt = 100;

// The runway search reading every condition at every trial, with the same outputs as CalcRWYreq.
void CalcRWYreqOnEveryCondition(CalcState& s, RunwayLengthMemo* memo = nullptr);

// Whether the chain's corrected accelerate-stop and accelerate-go distances (at most 16000 ft) and its
// available effective length (at most 15000 ft) lie within the charts. Beyond them the fitted lines run
// on as polynomials far past what the manual draws, and the available length can turn and fall as the
// runway grows.
bool AvailableWithinCharts(const CalcState& s);

// The runway distances of a trial runway of length L, with the clearway and stopway of the runway.
void SetRunwayDistances(CalcState& s, double lengthFt);

// The test of one trial runway: it is no longer than the weight needs when the required effective
// runway length reaches the available one, both rounded to a tenth of a foot first (so 5000.04 ft
// required against 5000.01 ft available passes).
TrialOutcome TrialRunwayNotLongerThanNeeded(double requiredFt, double availableFt);
