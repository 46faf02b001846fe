#include "core/charts/chart_machinery.h"
#include "core/state/codes.h"
#include "landing/landing_charts.h"
#include "landing/landing_climb_tables.h"

namespace {

using landing_climb::ClimbChart;

// Both climb charts are read at the field point. The climb index comes from the flat-rated line or,
// when the day is hotter than the break temperature, from the temperature lines; the weight lines
// turn it into a gradient (the landing-climb chart reads its 70000-lb line line70000Less lower, the
// approach chart takes nothing off), which the engine anti-ice setting then lowers. At gradients below
// about 2.5 % the landing-climb cowl map lies a few hundredths above the unchanged value; anti-ice
// never improves a climb, so the gradient then stays as it was.
double ClimbGradient(CalcState& s, const ClimbChart& c, double line70000Less) {
    s.ChartPAFt = s.PressAltFt;
    s.ChartOATDegC = s.OATDegC;
    FlatRatedReference(s, c.breakTemp, c.flatRated, c.tempLines, InterpChartPA10);
    FillSlots(s, c.weightLines, s.ChartResult);
    double& line70000 = s.ChartTbl[landing_climb::kLandingClimb70000Slot];
    line70000 = line70000 - line70000Less;
    InterpWt10(s);
    if (s.AntiIce == EAIcowl) CorrectForAntiIce(s, c.cowl);
    if (s.AntiIce == EAIcowlWing) CorrectForAntiIce(s, c.cowlWing);
    return s.ChartResult;
}

}  // namespace

void CalcLandClimbGrad(CalcState& s) {
    s.LandClimbGradPct = ClimbGradient(s, landing_climb::kLandingClimb, landing_climb::kLandingClimb70000Offset);
}

void CalcApprClimbGrad(CalcState& s) {
    s.ApprClimbGradPct = ClimbGradient(s, landing_climb::kApproachClimb, 0);
}

void CalcApprClimbSpeed(CalcState& s) {
    FillSlots(s, landing_climb::kApproachClimbSpeedLines, s.PressAltFt);
    InterpWt10(s);
    s.ApprClimbSpeedKts = s.ChartResult;
}
