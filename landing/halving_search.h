// The halving search of the landing-distance limit weight.
//
// The heaviest weight whose landing distance still fits the runway is found by bisection between the
// maximum landing weight and the lightest chart weight. First the two ends are tried: a distance that
// fits at the top gives the top, one that does not fit even at the bottom is off the chart. Then the
// search starts half-way down, (top - stepFloor) / 2 below the top, and moves up when the distance
// fits and down when it does not, by a step that halves at every trial; a distance exactly equal to
// the runway ends it at once. When the step has fallen below half a pound the weight reached is the
// result, and its trial still runs, so the charts are left at that weight. With the landing limits
// that is 2 + 15 trials, and the result lies within 0.8 lb of the weight at which the distance equals
// the runway, on either side. The result is never above the top.
//
// A trial whose distance is not a finite number ends the search off the chart, and so does a search
// that would run past kHalvingTrialCap trials (it needs 17), so every search ends.
#pragma once

#include <cmath>

struct HalvingPlan {
    double top = 0;        // first trial, and the highest result
    double bottom = 0;     // second trial: the lightest weight the chart covers
    double stepFloor = 0;  // the first step is (top - stepFloor) / 2
    double target = 0;     // the distance a trial must not exceed
};

struct HalvingResult {
    double value = 0;  // the result; 0 when the search ran off the chart
    bool offChart = false;
    int trials = 0;
};

inline constexpr int kHalvingTrialCap = 200;

// `distanceAt(w)` runs the trial chart at weight w and returns its distance.
template <typename Distance>
HalvingResult HalvingSearch(const HalvingPlan& plan, Distance&& distanceAt) {
    HalvingResult r;
    const auto trial = [&](double w) {
        ++r.trials;
        return static_cast<double>(distanceAt(w));
    };
    const auto offTheChart = [&r] {
        r.value = 0;
        r.offChart = true;
        return r;
    };
    const auto atMostTop = [&r, &plan](double w) {
        r.value = w > plan.top ? plan.top : w;
        return r;
    };

    const double target = plan.target;
    double d = trial(plan.top);
    if (!std::isfinite(d)) return offTheChart();
    if (d <= target) return atMostTop(plan.top);

    d = trial(plan.bottom);
    if (!std::isfinite(d) || d > target) return offTheChart();

    double step = (plan.top - plan.stepFloor) / 2;
    double w = plan.top - step;
    step = step / 2;
    for (;;) {
        if (r.trials >= kHalvingTrialCap || !std::isfinite(w)) return offTheChart();
        const bool lastTrial = step < 0.5;
        d = trial(w);
        if (!std::isfinite(d)) return offTheChart();
        if (lastTrial || d == target) return atMostTop(w);
        w = d < target ? w + step : w - step;
        step = step / 2;
    }
}
