#include "landing/landing_distance.h"

#include "core/charts/chart_machinery.h"
#include "landing/landing_charts.h"
#include "landing/landing_distance_tables.h"

namespace {

using landing_distance::LandingDistanceChart;

// Anti-skid on: after a headwind term the index is taken 0.01 lower.
constexpr double kAntiSkidOnHeadwindLess = 0.01;

// The weight lines give the index at each altitude, the altitude interpolation the index at the
// field; wind, the Vref increment and hand-deployed spoilers then move the index, and the last curve
// turns it into feet. The steps run in this order because each map reads the index the step before
// left.
void RunLandingDistanceChart(CalcState& s, const LandingDistanceChart& c, double headwindLess) {
    FillSlotsAndInterpolate(s, c.weightLines, s.WeightLb, chart_grid::kPA9, s.PressAltFt);
    CorrectForInput(s, s.HeadwindKts, c.tailwind, c.headwind);
    if (s.HeadwindKts > 0) s.ChartResult = s.ChartResult - headwindLess;
    // Only the increments the window offers have a map; any other stored value lengthens nothing.
    if (s.VrefIncrKts == 5) CorrectForConfig(s, c.vrefPlus5);
    if (s.VrefIncrKts == 10) CorrectForConfig(s, c.vrefPlus10);
    if (s.GndSpoilersAuto == 0) CorrectForConfig(s, c.manualSpoilers);
    s.LDDistFt = Eval(c.distance, s.ChartResult);
}

}  // namespace

void LDDistASKoff(CalcState& s) { RunLandingDistanceChart(s, landing_distance::kAntiSkidOff, 0); }

void LDDistASKon(CalcState& s) {
    RunLandingDistanceChart(s, landing_distance::kAntiSkidOn, kAntiSkidOnHeadwindLess);
}

// The factored distance leaves 40 % of the runway in reserve; a wet runway needs 15 % more again.
void CalcLDDist(CalcState& s) {
    if (s.AntiSkid == 0) {
        LDDistASKoff(s);
    } else {
        LDDistASKon(s);
    }
    s.LDFieldLengthFt = s.LDDistFt / 0.6;
    s.LDWetFieldLengthFt = s.LDFieldLengthFt * 1.15;
    s.LDWetFieldLengthCopyFt = s.LDWetFieldLengthFt;
}
