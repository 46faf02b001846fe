// Timing of CalcLanding on a fixed set of landings: per case the time of one computation, the number
// of chart evaluations it makes (chart_evals) and the time per evaluation (time_per_eval).
//
//   cmake --build <build> --target landing_bench && taskset -c 0 <build>/tests-bin/landing_bench
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/charts/chart_eval_counter.h"
#include "landing/landing_driver.h"
#include "tests/landing/landing_cases.h"

namespace {

void Landing(benchmark::State& st, const LandingConditions& c) {
    const CalcState start = LandingState(c);
    CalcState s = start;
    std::uint64_t evaluations = 0;
    for (auto _ : st) {
        // The driver replaces a landing weight below the chart, so each run starts from the same state.
        s.WeightInputLb = start.WeightInputLb;
        ResetChartEvaluationCount();
        CalcLanding(s);
        evaluations = ChartEvaluationCount();
        // The state as a whole escapes (the in-out form on a single double is not safe with GCC).
        benchmark::DoNotOptimize(&s);
        benchmark::ClobberMemory();
    }
    st.counters["chart_evals"] = static_cast<double>(evaluations);
    st.counters["time_per_eval"] = benchmark::Counter(static_cast<double>(evaluations),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    st.counters["dist_limit_lb"] = s.LDWtLimDistLb;
    st.counters["appr_climb_limit_lb"] = s.LDWtLimApprClimbLb;
    st.counters["off_chart"] = s.OffChart;
}

// A hot day at 8000 ft, where both climb limits are searched, on runways short enough for the
// distance limit to be searched too.
const LandingConditions kDry{.pressAltFt = 8000, .oatDegC = 30, .runwayFt = 3200};
const LandingConditions kWet{.rwyCond = Wet, .pressAltFt = 8000, .oatDegC = 30, .runwayFt = 6000};
const LandingConditions kStandingWater{.rwyCond = StandingWater, .pressAltFt = 8000, .oatDegC = 30,
                                       .runwayFt = 6500, .eqDepthMm = 6.35};
const LandingConditions kSlush{.rwyCond = Slush, .pressAltFt = 8000, .oatDegC = 30, .runwayFt = 6500,
                               .eqDepthMm = 8};
const LandingConditions kLooseDrySnow{.rwyCond = LooseDrySnow, .pressAltFt = 8000, .oatDegC = 30,
                                      .runwayFt = 6500, .eqDepthMm = 5};
const LandingConditions kCompactedSnow{.rwyCond = CompactedSnow, .pressAltFt = 8000, .oatDegC = 30,
                                       .runwayFt = 6000};
const LandingConditions kIce{.rwyCond = Ice, .pressAltFt = 8000, .oatDegC = 30, .runwayFt = 8000};

}  // namespace

BENCHMARK_CAPTURE(Landing, dry, kDry)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Landing, wet, kWet)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Landing, standing_water, kStandingWater)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Landing, slush, kSlush)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Landing, loose_dry_snow, kLooseDrySnow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Landing, compacted_snow, kCompactedSnow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Landing, ice, kIce)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
