#include "landing/contam_landing_distance.h"

#include "core/charts/chart_machinery.h"
#include "core/state/codes.h"
#include "landing/contam_landing_distance_tables.h"
#include "landing/landing_charts.h"

using namespace contam_landing_distance;

void InterpDist6(CalcState& s) { ChartInterp(s, kDepthGrid, 0, s.ChartResult); }

// The base distance at the weight and field altitude is corrected in feet for wind, slope and the
// day's temperature, then for the contaminant: through its water-equivalent depth for standing water,
// slush and loose dry snow, through a fixed map for compacted snow and ice. Each factor is read at the
// distance the step before left, so the order of the steps is the chart's.
void CalcContamLDDist(CalcState& s) {
    FillSlotsAndInterpolate(s, kBaseLines, s.WeightLb, chart_grid::kPA9, s.PressAltFt);
    CorrectForInput(s, s.HeadwindKts, kTailwind, kHeadwind);
    CorrectForInput(s, s.RWYslopePct, kDownhill, kUphill);
    CorrectForInput(s, s.ISAdevDegC, kIsaDeviation, kIsaDeviation);
    if (TakesDepth(s.RWYcond)) {
        // The depth curves take the slots of the first six base lines; the base lines read at the
        // field altitude take no further part.
        FillSlots(s, kDepthCurves, s.LDContamEqDepthMm);
        InterpDist6(s);
        s.ChartResult = s.ChartResult - kDepthLess;
    }
    if (s.RWYcond == CompactedSnow) CorrectForConfig(s, kCompactedSnow);
    if (s.RWYcond == Ice) CorrectForConfig(s, kIce);
    if (s.VrefIncrKts == 5) {
        CorrectForConfig(s, kVrefPlus5);
        s.ChartResult = s.ChartResult - kVrefPlus5Less;
    } else if (s.VrefIncrKts == 10) {
        CorrectForConfig(s, kVrefPlus10);
        s.ChartResult = s.ChartResult - kVrefPlus10Less;
    }
    if (s.GndSpoilersAuto == 0) {
        CorrectForConfig(s, kManualSpoilers);
        s.ChartResult = s.ChartResult - kManualSpoilersLess;
    }
    s.ContamLDDistFt = s.ChartResult;
}
