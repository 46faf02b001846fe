// Timing of CalcTakeoff on a fixed set of takeoffs: per case the time of one computation, the number
// of chart evaluations it makes (chart_evals) and the time per evaluation (time_per_eval). Each case
// is first typed into the Takeoff window's inputs and put through the Go button's checks: a case they
// refuse, or one whose checked inputs are not the case's own, is reported as an error, not timed.
//
//   cmake --build <build> --target takeoff_bench && <build>/tests-bin/takeoff_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/charts/chart_eval_counter.h"
#include "core/takeoff/takeoff_driver.h"
#include "core/takeoff/takeoff_run.h"
#include "tests/core/takeoff/takeoff_cases.h"

namespace {

std::string BoxText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The Takeoff window filled in for the case: an altimeter of 29.92 (the pressure altitude is the
// field elevation), runway 36 with the wind along it, a SID gradient in percent, and the contaminant
// depth typed in inches that the window's own conversion turns into the case's depth of water.
TakeoffInputs WindowFor(const TakeoffConditions& c) {
    TakeoffInputs in;
    in.Text1[1] = BoxText(c.fieldElevFt);
    in.Text1[2] = "360";
    in.Text1[3] = BoxText(c.runwayFt);
    in.Text1[4] = BoxText(c.slopePct);
    in.Text1[5] = "29.92";
    in.Text1[6] = BoxText(c.oatDegC);
    in.Text1[7] = c.headwindKts < 0 ? "180" : "360";
    in.Text1[8] = BoxText(std::abs(c.headwindKts));
    if (c.obsSidMode == ObsSIDModeSID) {
        in.Text1[9] = BoxText((c.sidAltFt - c.fieldElevFt) * 100 / c.obstDistFt);
        in.Text1[10] = BoxText(c.sidAltFt);
    } else if (c.obsSidMode == ObsSIDModeObstacle) {
        in.Text1[9] = BoxText(c.obstHeightFt);
        in.Text1[10] = BoxText(c.obstDistFt);
    }
    in.UseProposedWeight = c.proposedLb != 0;
    if (in.UseProposedWeight) in.Text1[13] = BoxText(c.proposedLb);
    in.Text1[14] = BoxText(c.clearwayFt);
    in.Text1[15] = BoxText(c.stopwayFt);
    in.Flaps = c.flaps;
    in.AntiIce = c.antiIce;
    in.AntiSkid = c.antiSkid;
    in.ECS = c.ecs;
    in.GndSpoilers = c.spoilersAuto;
    in.RunwayCondition = c.rwyCond;
    in.ObsSIDMode = c.obsSidMode;
    in.SIDunitsPct = 1;

    in.DepthText = "1";
    CalcState perInch;
    TakeoffOutcome out;
    CheckTakeoffInputs(in, perInch, out);
    in.DepthText = BoxText(c.eqDepthMm / perInch.TOContamEqDepthMm);
    return in;
}

// Why the Go button would not compute the case: the check list when the checks refuse its window,
// the first input the checks read otherwise than the case has it, or empty when Go computes the case.
// The flight path is a menu setting that no check reads.
std::string RefusalOf(const TakeoffConditions& c) {
    CalcState checked;
    checked.MTOWLb = MTOWLimitLb;
    checked.MinTOWLb = MinTOWLimitLb;
    TakeoffOutcome out;
    const std::string list = CheckTakeoffInputs(WindowFor(c), checked, out);
    if (!list.empty()) {
        // The list's lines on one line.
        std::string items;
        for (std::size_t from = 0; from < list.size();) {
            const std::size_t end = std::min(list.find("\r\n", from), list.size());
            if (end > from) items += (items.empty() ? "" : "; ") + list.substr(from, end - from);
            from = end + 2;
        }
        return items;
    }
    const CalcState timed = TakeoffState(c);
    const auto code = [](Integer value) { return static_cast<double>(value); };
    // A SID's obstacle height is worked out by the computation from the SID altitude.
    const bool obstacle = c.obsSidMode == ObsSIDModeObstacle;
    const struct {
        const char* what;
        double checked, timed;
    } inputs[] = {
        {"pressure altitude", checked.PressAltFt, timed.PressAltFt},
        {"field elevation", checked.FieldElevCalcFt, timed.FieldElevCalcFt},
        {"temperature", checked.OATDegC, timed.OATDegC},
        {"headwind", checked.HeadwindKts, timed.HeadwindKts},
        {"runway length", checked.RWYlengthArr[1], timed.RWYlengthFt},
        {"runway slope", checked.RWYslopeArr[1], timed.RWYslopePct},
        {"clearway", checked.ClearwayFt, timed.ClearwayFt},
        {"stopway", checked.StopwayFt, timed.StopwayFt},
        {"proposed weight", checked.WeightInputLb, timed.WeightInputLb},
        {"flaps", code(checked.FlapsTO), code(timed.FlapsTO)},
        {"anti-ice", code(checked.AntiIce), code(timed.AntiIce)},
        {"anti-skid", code(checked.AntiSkid), code(timed.AntiSkid)},
        {"ECS", code(checked.ECSon), code(timed.ECSon)},
        {"ground spoilers", code(checked.GndSpoilersAuto), code(timed.GndSpoilersAuto)},
        {"runway condition", code(checked.RWYcond), code(timed.RWYcond)},
        {"contaminant depth", checked.TOContamEqDepthMm, timed.TOContamEqDepthMm},
        {"obstacle or SID", checked.ObsSIDMode, timed.ObsSIDMode},
        {"obstacle height", obstacle ? checked.ObstHeightFt : 0, obstacle ? timed.ObstHeightFt : 0},
        {"obstacle distance", checked.ObstDistFt, timed.ObstDistFt},
        {"SID altitude", checked.SIDaltFt, timed.SIDaltFt},
    };
    for (const auto& input : inputs) {
        if (std::abs(input.checked - input.timed) > 1e-9 * std::max(1.0, std::abs(input.timed))) {
            return std::string("the window's ") + input.what + " is " + BoxText(input.checked) + ", the case's " +
                   BoxText(input.timed);
        }
    }
    return {};
}

void Takeoff(benchmark::State& st, const TakeoffConditions& c) {
    if (const std::string refusal = RefusalOf(c); !refusal.empty()) {
        st.SkipWithError(("not a takeoff Go computes: " + refusal).c_str());
        return;
    }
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

const TakeoffConditions kDry{.pressAltFt = 2000, .oatDegC = 25, .headwindKts = 5, .runwayFt = 6000,
                             .fieldElevFt = 2000};
const TakeoffConditions kWet{.rwyCond = Wet, .pressAltFt = 2000, .oatDegC = 25, .runwayFt = 6500, .fieldElevFt = 2000};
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
const TakeoffConditions kObstacleStepPath{.runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 2500,
                                          .obstDistFt = 40000, .stepIntegratedPath = true};
// The slowest takeoffs the checks let a pilot run. A wet runway with manual spoilers holds the
// obstacle and SID limits to the most other configurations (dry with the same braking, dry and wet
// with automatic spoilers), a contaminated runway to the next most (wet and dry); anti-skid off,
// taken on a dry runway with flaps 20 only, to one. Each row has the slower of the two flaps
// settings. The SID of 3000 ft at 8 % (37,500 ft) lies above the second segment, so the
// step-integrated path replaces the standard one there.
const TakeoffConditions kWetHighSIDManualSpoilers{.flaps = Flaps20, .rwyCond = Wet, .runwayFt = 8000,
                                                  .obsSidMode = ObsSIDModeSID, .obstDistFt = 37500,
                                                  .sidAltFt = 3000, .spoilersAuto = 0};
const TakeoffConditions kWetHighSIDStepPathManualSpoilers{.flaps = Flaps20, .rwyCond = Wet, .runwayFt = 8000,
                                                          .obsSidMode = ObsSIDModeSID, .obstDistFt = 37500,
                                                          .sidAltFt = 3000, .stepIntegratedPath = true,
                                                          .spoilersAuto = 0};
const TakeoffConditions kWetObstacleManualSpoilers{.flaps = Flaps20, .rwyCond = Wet, .runwayFt = 9000,
                                                   .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 2500,
                                                   .obstDistFt = 40000, .spoilersAuto = 0};
const TakeoffConditions kWetObstacleStepPathManualSpoilers{.rwyCond = Wet, .runwayFt = 9000,
                                                           .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 2500,
                                                           .obstDistFt = 40000, .stepIntegratedPath = true,
                                                           .spoilersAuto = 0};
// Standing water, slush and loose dry snow of one depth of water read the same charts.
const TakeoffConditions kStandingWaterHighSIDStepPath{.flaps = Flaps20, .rwyCond = StandingWater, .runwayFt = 8000,
                                                      .eqDepthMm = 4, .obsSidMode = ObsSIDModeSID,
                                                      .obstDistFt = 37500, .sidAltFt = 3000,
                                                      .stepIntegratedPath = true};
// A tall, distant obstacle on a hot day: the slowest of a coarse sweep of weather, runway and obstacle
// on a wet runway with manual spoilers.
const TakeoffConditions kWetTallObstacleStepPathManualSpoilers{.rwyCond = Wet, .oatDegC = 45, .runwayFt = 8000,
                                                               .obsSidMode = ObsSIDModeObstacle,
                                                               .obstHeightFt = 6000, .obstDistFt = 100000,
                                                               .stepIntegratedPath = true, .spoilersAuto = 0};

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
BENCHMARK_CAPTURE(Takeoff, wet_high_sid_standard_path_manual_spoilers, kWetHighSIDManualSpoilers)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, wet_high_sid_step_integrated_path_manual_spoilers, kWetHighSIDStepPathManualSpoilers)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, wet_obstacle_standard_path_manual_spoilers, kWetObstacleManualSpoilers)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, wet_obstacle_step_integrated_path_manual_spoilers, kWetObstacleStepPathManualSpoilers)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, standing_water_high_sid_step_integrated_path, kStandingWaterHighSIDStepPath)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Takeoff, wet_tall_obstacle_step_integrated_path_manual_spoilers,
                  kWetTallObstacleStepPathManualSpoilers)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
