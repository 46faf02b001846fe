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
//
// Everything up to the weight lines in their slots depends on the field point alone; only the weight
// interpolation and the anti-ice step read the weight.
void FillClimbWeightLines(CalcState& s, const ClimbChart& c, double line70000Less) {
    s.ChartPAFt = s.PressAltFt;
    s.ChartOATDegC = s.OATDegC;
    FlatRatedReference(s, c.breakTemp, c.flatRated, c.tempLines, InterpChartPA10);
    FillSlots(s, c.weightLines, s.ChartResult);
    double& line70000 = s.ChartTbl[landing_climb::kLandingClimb70000Slot];
    line70000 = line70000 - line70000Less;
}

double ClimbGradientAtWeight(CalcState& s, const ClimbChart& c) {
    InterpWt10(s);
    if (s.AntiIce == EAIcowl) CorrectForAntiIce(s, c.cowl);
    if (s.AntiIce == EAIcowlWing) CorrectForAntiIce(s, c.cowlWing);
    return s.ChartResult;
}

}  // namespace

void CalcLandClimbGrad(CalcState& s) {
    FillLandClimbWeightLines(s);
    LandClimbGradAtWeight(s);
}

void CalcApprClimbGrad(CalcState& s) {
    FillApprClimbWeightLines(s);
    ApprClimbGradAtWeight(s);
}

void FillLandClimbWeightLines(CalcState& s) {
    FillClimbWeightLines(s, landing_climb::kLandingClimb, landing_climb::kLandingClimb70000Offset);
}

void LandClimbGradAtWeight(CalcState& s) {
    s.LandClimbGradPct = ClimbGradientAtWeight(s, landing_climb::kLandingClimb);
}

void FillApprClimbWeightLines(CalcState& s) { FillClimbWeightLines(s, landing_climb::kApproachClimb, 0); }

void ApprClimbGradAtWeight(CalcState& s) {
    s.ApprClimbGradPct = ClimbGradientAtWeight(s, landing_climb::kApproachClimb);
}

void CalcApprClimbSpeed(CalcState& s) {
    FillSlots(s, landing_climb::kApproachClimbSpeedLines, s.PressAltFt);
    InterpWt10(s);
    s.ApprClimbSpeedKts = s.ChartResult;
}
