// The obstacle and SID limit: the heaviest weight at which the aircraft, starting at the end of its
// actual accelerate-go distance, clears an obstacle (a SID climb is first turned into an equivalent
// obstacle by the driver). Two flight paths: the standard one (second segment to 1500 ft above the
// reference, a level acceleration segment and a final segment) and the step-integrated one (the climb
// integrated in height steps with the second-segment gradient and V2 of each step, and the time to the
// obstacle limited to 300 s). The driver sets NoClearwayCredit to 1 while these searches run.
#pragma once

#include <cmath>

#include "core/state/calc_state.h"
#include "core/takeoff/runway_length_search.h"
#include "core/takeoff/step_down_search.h"

// Height above the reference at which the standard path leaves the second segment (ft).
inline constexpr double SecondSegmentTopFt = 1500;
// Extra obstacle height on a wet runway (ft): the screen height there is lower.
inline constexpr double WetRunwayObstacleAllowanceFt = 20;
// Least second-segment gradient at 1500 ft with which the final segment is worth checking (%).
inline constexpr double MinGradientAt1500Pct = 0.4;
// Margin added to the gradient the final segment needs (%).
inline constexpr double FinalSegmentMarginPct = 1.1;
// Takeoff thrust may be held this long (s) when the thrust time limit applies.
inline constexpr double TakeoffThrustTimeLimitS = 300;
// The check values a failed final-segment check leaves.
inline constexpr double FailedReqGradEnrPct = 999;
inline constexpr double FailedGradEnrPct = 0;
inline constexpr double FailedFinalSegDistFt = -999;

// The geometry of one trial weight: WeightLb = w, the runway length required at w and the actual
// accelerate-go distance on it (AGDFt), the distance from the end of that distance to the obstacle
// (ObstDistFromRefFt and its copy) and the obstacle height above it (ObstHtAboveRefFt, 20 ft more on a
// wet runway). The runway search reads its available lengths through the memo when one is given.
void ObstacleTrialGeometry(CalcState& s, double weightLb, RunwayLengthMemo* memo = nullptr);

// The obstacle at or below 1500 ft above the reference: second-segment gradient required and
// available at the field point. ObsSegment = 2.
void CheckClimb2ndSeg(CalcState& s);
// The obstacle above 1500 ft: the second segment at 1500 ft, the acceleration segment, and the final
// segment's required and available gradient at the obstacle. ObsSegment = 4. A check that fails before
// the final segment leaves ReqGradEnrPct 999, GradEnrPct 0 and FinalSegDistFt -999.
void CheckClimbAbove1500(CalcState& s);

// One trial of the standard-path search at weight w.
TrialOutcome ObstacleStdPathTrial(CalcState& s, double weightLb, RunwayLengthMemo* memo = nullptr);
// One trial of the step-integrated search at weight w.
TrialOutcome ObstacleStepPathTrial(CalcState& s, double weightLb, RunwayLengthMemo* memo = nullptr);

// The obstacle/SID search on either flight path: from MTOWLb (or WtLimFieldLb when less) down to
// MinTOWLb in steps of the given divisors, each trial one of the path's trials; WtLimObsLb is the
// result, 0 with OffChart = -1 when no weight clears the obstacle. The runway searches of its trials
// share the memo of available lengths given (the runway and configuration stay as they are
// throughout), which the searches on both flight paths of one takeoff share; none without one.
template <typename Trial>
void SearchObstacleLimit(CalcState& s, const std::array<double, 3>& divisors, Trial&& trial,
                         RunwayLengthMemo* memo = nullptr) {
    const double start = s.WtLimFieldLb < s.MTOWLb ? s.WtLimFieldLb : s.MTOWLb;
    const StepDownPlan plan{start, s.MinTOWLb, divisors, true};
    const StepDownResult r = StepDownSearch(plan, [&s, &trial, memo](double w) { return trial(s, w, memo); });
    if (r.trials > 1) s.SearchPrev = r.lastPrev;
    if (r.trials > 0) s.SearchTrial = r.lastTrial;
    s.WtLimObsLb = r.value;
    if (r.offChart) s.OffChart = -1;
}

// WtLimObsLb on the standard flight path (its third stage also divides by 50).
void TOWtLimObsStdPath(CalcState& s, RunwayLengthMemo* memo = nullptr);
// WtLimObsLb on the step-integrated flight path, from the same start. Runs no standard check, so
// ObsSegment stays as it was.
void TOWtLimObsNonStdPath(CalcState& s, RunwayLengthMemo* memo = nullptr);

// ---- The step-integrated climb ----

// Most height steps a climb may take; a higher count means the height is not a usable number.
inline constexpr double MaxClimbSteps = 10000;

struct ClimbSteps {
    double count = 0;   // whole number of steps, at least 1; 0 when the height cannot be integrated
    double heightFt = 0;
};
// Steps of 200 ft or more for obstacles from 2500 ft, of 100 ft or more below; an obstacle lower than
// one step is climbed in a single step.
ClimbSteps StepIntegrationSteps(double heightAboveRefFt);

struct ClimbTotals {
    double timeS = 0;   // airborne time to the obstacle height
    double distFt = 0;  // horizontal distance to the obstacle height
};

// Integrates the climb from the reference to heightAboveRefFt. For each step the climb point is set
// to the top of the step (the temperature falling 2 deg C per 1000 ft) and stepCharts(s) reads the
// second-segment gradient (Grad2ndSegPct) and V2 (V2Kts) there. A gradient of 0 or below counts as
// 0.02 % (nearly level flight: a long way, never a short cut). Leaves FPathSpeedFps of the last step.
template <typename StepCharts>
ClimbTotals IntegrateClimb(CalcState& s, const ClimbSteps& steps, StepCharts&& stepCharts) {
    ClimbTotals t;
    const double dh = steps.heightFt;
    for (double i = 1; i <= steps.count; i = i + 1) {
        s.ChartPAFt = s.PressAltFt + i * dh;
        s.ChartOATDegC = s.OATDegC - 2 * i * dh / 1000;
        stepCharts(s);
        if (s.Grad2ndSegPct <= 0) s.Grad2ndSegPct = 0.02;
        const double g = s.Grad2ndSegPct;
        const double v = (s.V2Kts - 1.5) * 6076.115 / 3600;
        s.FPathSpeedFps = v;
        t.timeS = t.timeS + 100 * dh / std::abs(g) / v;
        t.distFt = t.distFt + 100 * dh / g;
    }
    return t;
}

// Time (s) from brake release to lift-off: the accelerate-go distance covered at half the lift-off
// ground speed (V2 at the field corrected for altitude, less the headwind).
double GroundRunTimeS(const CalcState& s);

// The step-integrated test: the obstacle is reached within its distance and, when the thrust time
// limit applies, within 300 s.
TrialOutcome StepPathPasses(const CalcState& s, const ClimbTotals& totals);
