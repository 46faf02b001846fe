// Timing of CalcTakeoff on a fixed set of takeoffs: per case the time of one computation, the number
// of chart evaluations it makes (chart_evals) and the time per evaluation (time_per_eval).
//
//   cmake --build <build> --target takeoff_bench && <build>/tests-bin/takeoff_bench
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/charts/chart_eval_counter.h"
#include "core/takeoff/takeoff_driver.h"
#include "tests/core/takeoff/takeoff_cases.h"

namespace {

void Takeoff(benchmark::State& st, const TakeoffConditions& c) {
    CalcState s = TakeoffState(c);
    // A SID is turned into an obstacle in place, so the typed obstacle is restored before each run;
    // everything else the computation reads it leaves as it found it.
    const double obstHeightFt = s.ObstHeightFt;
    const double obstDistFt = s.ObstDistFt;
    std::uint64_t evaluations = 0;
    for (auto _ : st) {
        s.ObstHeightFt = obstHeightFt;
        s.ObstDistFt = obstDistFt;
        ResetChartEvaluationCount();
        CalcTakeoff(s);
        evaluations = ChartEvaluationCount();
        // The state as a whole escapes (the in-out form on a single double is not safe with GCC).
        benchmark::DoNotOptimize(&s);
        benchmark::ClobberMemory();
    }
    st.counters["chart_evals"] = static_cast<double>(evaluations);
    st.counters["time_per_eval"] = benchmark::Counter(static_cast<double>(evaluations),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    st.counters["weight_lb"] = s.WeightLb;
    st.counters["off_chart"] = s.OffChart;
}

const TakeoffConditions kDry{.pressAltFt = 2000, .oatDegC = 25, .headwindKts = 5, .runwayFt = 6000};
const TakeoffConditions kWet{.rwyCond = Wet, .pressAltFt = 2000, .oatDegC = 25, .runwayFt = 6500};
const TakeoffConditions kStandingWater{.flaps = Flaps20, .rwyCond = StandingWater, .runwayFt = 8000, .eqDepthMm = 6};
const TakeoffConditions kSlush{.flaps = Flaps20, .rwyCond = Slush, .runwayFt = 8000, .eqDepthMm = 8};
const TakeoffConditions kLooseDrySnow{.flaps = Flaps20, .rwyCond = LooseDrySnow, .runwayFt = 8000, .eqDepthMm = 5};
const TakeoffConditions kCompactedSnow{.flaps = Flaps20, .rwyCond = CompactedSnow, .runwayFt = 8000};
const TakeoffConditions kIce{.flaps = Flaps20, .rwyCond = Ice, .runwayFt = 9000};
const TakeoffConditions kSID{.runwayFt = 8000, .obsSidMode = ObsSIDModeSID, .obstDistFt = 15000, .sidAltFt = 1200};
const TakeoffConditions kWetSID{.rwyCond = Wet, .runwayFt = 8000, .obsSidMode = ObsSIDModeSID, .obstDistFt = 15000,
                                .sidAltFt = 1200};
const TakeoffConditions kObstacle{.runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 2500,
                                  .obstDistFt = 40000};
const TakeoffConditions kWetObstacle{.rwyCond = Wet, .runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle,
                                     .obstHeightFt = 2500, .obstDistFt = 40000};
// Wet and contaminated runways with anti-skid off: the obstacle and SID limits are also searched on
// each drier condition and with anti-skid on.
const TakeoffConditions kWetSIDNoAntiSkid{.rwyCond = Wet, .runwayFt = 8000, .obsSidMode = ObsSIDModeSID,
                                          .obstDistFt = 15000, .sidAltFt = 1200, .antiSkid = 0};
const TakeoffConditions kCompactedSnowSIDNoAntiSkid{.flaps = Flaps20, .rwyCond = CompactedSnow, .runwayFt = 8000,
                                                    .obsSidMode = ObsSIDModeSID, .obstDistFt = 15000,
                                                    .sidAltFt = 1200, .antiSkid = 0};
const TakeoffConditions kWetObstacleNoAntiSkid{.rwyCond = Wet, .runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle,
                                               .obstHeightFt = 2500, .obstDistFt = 40000, .antiSkid = 0};
const TakeoffConditions kSlushObstacleNoAntiSkid{.flaps = Flaps20, .rwyCond = Slush, .runwayFt = 9000, .eqDepthMm = 8,
                                                 .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 2500,
                                                 .obstDistFt = 40000, .antiSkid = 0};
const TakeoffConditions kWetObstacleStepPathNoAntiSkid{.rwyCond = Wet, .runwayFt = 9000,
                                                       .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 2500,
                                                       .obstDistFt = 40000, .stepIntegratedPath = true,
                                                       .antiSkid = 0};
const TakeoffConditions kObstacleStepPath{.runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 2500,
                                          .obstDistFt = 40000, .stepIntegratedPath = true};

}  // namespace

BENCHMARK_CAPTURE(Takeoff, dry, kDry)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, wet, kWet)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, standing_water, kStandingWater)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, slush, kSlush)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, loose_dry_snow, kLooseDrySnow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, compacted_snow, kCompactedSnow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, ice, kIce)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, sid, kSID)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, wet_sid, kWetSID)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, obstacle_standard_path, kObstacle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, wet_obstacle_standard_path, kWetObstacle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, obstacle_step_integrated_path, kObstacleStepPath)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, wet_sid_anti_skid_off, kWetSIDNoAntiSkid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, compacted_snow_sid_anti_skid_off, kCompactedSnowSIDNoAntiSkid)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, wet_obstacle_standard_path_anti_skid_off, kWetObstacleNoAntiSkid)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, slush_obstacle_standard_path_anti_skid_off, kSlushObstacleNoAntiSkid)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, wet_obstacle_step_integrated_path_anti_skid_off, kWetObstacleStepPathNoAntiSkid)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
