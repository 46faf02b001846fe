/*
 * Runs the climb checks of one trial weight for the obstacle search. ObstacleTrialGeometry sets
 * the weight and runs the runway search first, so AGDFt and the obstacle's distance and height
 * above its end are set before any climb check reads them. Each check sets ChartPAFt and
 * ChartOATDegC before it calls a gradient chart.
 */
#include "core/takeoff/obstacle_sid_limit.h"

#include <limits>

#include "core/state/codes.h"
#include "core/takeoff/chart_entry_points.h"

void ObstacleTrialGeometry(CalcState& s, double weightLb, RunwayLengthMemo* memo) {
    s.WeightLb = weightLb;
    CalcRWYreq(s, memo);
    CalcAGDactual(s);
    s.ObstDistFromRefFt = s.ObstDistFt - s.AGDFt;
    s.ObstDistFromRefCopyFt = s.ObstDistFromRefFt;
    // The runway's rise over the accelerate-go distance comes off the obstacle height: at 1 % over
    // 6000 ft, the obstacle stands 60 ft lower.
    s.ObstHtAboveRefFt = s.ObstHeightFt - s.RWYslopePct * s.AGDFt / 100;
    if (s.RWYcond == Wet) s.ObstHtAboveRefFt = s.ObstHtAboveRefFt + WetRunwayObstacleAllowanceFt;
}

void CheckClimb2ndSeg(CalcState& s) {
    s.ObsSegment = 2;
    CalcReqGrad2ndSeg(s);
    s.ChartPAFt = s.PressAltFt;
    s.ChartOATDegC = s.OATDegC;
    CalcGrad2ndSeg(s);
}

void CheckClimbAbove1500(CalcState& s) {
    const auto fail = [&s] {
        s.ReqGradEnrPct = FailedReqGradEnrPct;
        s.GradEnrPct = FailedGradEnrPct;
        s.FinalSegDistFt = FailedFinalSegDistFt;
    };
    s.ObsSegment = 4;
    // Second segment at its top, at the field temperature.
    s.ChartPAFt = s.PressAltFt + SecondSegmentTopFt;
    s.ChartOATDegC = s.OATDegC;
    CalcGrad2ndSeg(s);
    if (s.Grad2ndSegPct < MinGradientAt1500Pct) return fail();

    CalcSeg2Dist(s);
    CalcAccelSegDist(s);
    // When the second and acceleration segments use up the whole distance to the obstacle, no
    // final segment is left and the check fails.
    if (s.Seg2DistFt + s.AccelSegDistFt >= s.ObstDistFromRefFt) return fail();
    s.FinalSegDistFt = s.ObstDistFromRefFt - s.Seg2DistFt - s.AccelSegDistFt;

    // Final segment: from 1500 ft up to the obstacle, read at the obstacle's height.
    const double h = s.ObstHtAboveRefFt;
    s.ChartPAFt = s.PressAltFt + h;
    s.ChartOATDegC = s.OATDegC - 2 * h / 1000;
    // Example: with h = 2500 ft and a 50000 ft final segment, the climb of 1000 ft needs 2 %, plus
    // the margin, which gives 3.1 %.
    s.ReqGradEnrPct = (h - SecondSegmentTopFt) * 100 / s.FinalSegDistFt + FinalSegmentMarginPct;
    CalcGradEnr(s);
}

TrialOutcome ObstacleStdPathTrial(CalcState& s, double weightLb, RunwayLengthMemo* memo) {
    ObstacleTrialGeometry(s, weightLb, memo);
    if (s.ObstHtAboveRefFt > SecondSegmentTopFt) {
        CheckClimbAbove1500(s);
        return PassIf(s.FinalSegDistFt > 0 && s.GradEnrPct >= s.ReqGradEnrPct,
                      {s.FinalSegDistFt, s.GradEnrPct, s.ReqGradEnrPct});
    }
    CheckClimb2ndSeg(s);
    return PassIf(s.Grad2ndSegPct >= s.ReqGrad2ndSegPct, {s.Grad2ndSegPct, s.ReqGrad2ndSegPct});
}

void TOWtLimObsStdPath(CalcState& s, RunwayLengthMemo* memo) {
    SearchObstacleLimit(s, {50, 50, 50}, ObstacleStdPathTrial, memo);
}

ClimbSteps StepIntegrationSteps(double heightAboveRefFt) {
    const double h = heightAboveRefFt;
    // Example: 3000 ft gives 15 steps of 200 ft, and 2400 ft gives 24 steps of 100 ft. For 50 ft,
    // n is 0, so it is raised to 1.
    double n = h >= 2500 ? std::floor(h / 200) : std::floor(h / 100);
    if (n < 1) n = 1;
    // A NaN height makes n NaN, which fails the comparison. An infinite height is caught by the
    // isfinite test.
    if (!(n <= MaxClimbSteps) || !std::isfinite(h)) return ClimbSteps{0, 0};
    return ClimbSteps{n, h / n};
}

double GroundRunTimeS(const CalcState& s) {
    const double liftoffGroundSpeedKts = (1 + 0.00002 * s.PressAltFt) * s.V2Kts - s.HeadwindKts;
    if (!(liftoffGroundSpeedKts > 0)) return std::numeric_limits<double>::infinity();
    // The distance is divided by the mean speed, half the lift-off speed. There are 6076.115 ft in
    // a nautical mile.
    return 2 * 3600 * s.AGDFt / (6076.115 * liftoffGroundSpeedKts);
}

TrialOutcome StepPathPasses(const CalcState& s, const ClimbTotals& totals) {
    const bool withinDistance = totals.distFt <= s.ObstDistFromRefCopyFt;
    // The 300 s limit is checked only when TOThrustTimeLim is 1.
    const bool withinTime = s.TOThrustTimeLim != 1 || totals.timeS <= TakeoffThrustTimeLimitS;
    return PassIf(withinDistance && withinTime, {totals.distFt, totals.timeS, s.ObstDistFromRefCopyFt});
}
