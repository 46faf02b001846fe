// The step-integrated flight path: kept apart from the standard path because it is the one that
// needs the V2 charts.
#include "core/takeoff/chart_entry_points.h"
#include "core/takeoff/obstacle_sid_limit.h"

TrialOutcome ObstacleStepPathTrial(CalcState& s, double weightLb, RunwayLengthMemo* memo) {
    s.WeightLb = weightLb;
    CalcV2(s);
    ObstacleTrialGeometry(s, weightLb, memo);
    const ClimbSteps steps = StepIntegrationSteps(s.ObstHtAboveRefFt);
    if (steps.count < 1) return TrialOutcome::NonFinite;
    const double groundTimeS = GroundRunTimeS(s);
    ClimbTotals totals = IntegrateClimb(s, steps, [](CalcState& st) {
        CalcGrad2ndSeg(st);
        CalcV2AtChartPA(st);
    });
    totals.timeS = totals.timeS + groundTimeS;
    return StepPathPasses(s, totals);
}

void TOWtLimObsNonStdPath(CalcState& s, RunwayLengthMemo* memo) {
    SearchObstacleLimit(s, {50, 50, 20}, ObstacleStepPathTrial, memo);
}
