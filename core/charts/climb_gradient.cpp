/*
 * Computes the second-segment and en route climb gradients by chaining chart steps through the
 * CalcState, with ChartResult carrying each intermediate value to the next step. Each run reads a
 * reference through the chart's edge, cold-reference and temperature lines, then fills the weight
 * lines at that result and interpolates by weight. It then applies the anti-ice, ECS and wind
 * corrections and copies the value out.
 */
#include "core/charts/climb_gradient.h"

#include <algorithm>
#include <span>

#include "core/charts/chart_machinery.h"
#include "core/charts/climb_gradient_tables.h"
#include "core/charts/grad2nd_f20_supplied.h"

namespace {

using namespace climb_gradient;

// One second-segment chart: the same steps for both flaps settings, each with its own lines.
struct SecondSegmentChart {
    const PieceList& edge;
    const PieceList& coldRef;
    std::span<const PieceList, 10> tempLines;
    std::span<const PieceList, 10> weightLines;
    const PieceList& cowl;
    const PieceList& cowlWing;
    const PieceList& ecsOff;
    const PieceList& tailwind;
    const PieceList& headwind;
};

const SecondSegmentChart kFlaps10{kF10Edge,     kF10ColdRef,  kF10TempLines, kF10WeightLines, kF10Cowl,
                                  kF10CowlWing, kF10EcsOff,   kF10Tailwind,  kF10Headwind};

// Flaps 20 pairs its own edge with supplied lines for every other field.
const SecondSegmentChart kFlaps20{kF20Edge,
                                  grad2nd_f20_supplied::kColdRef,
                                  grad2nd_f20_supplied::kTempLines,
                                  grad2nd_f20_supplied::kWeightLines,
                                  grad2nd_f20_supplied::kCowl,
                                  grad2nd_f20_supplied::kCowlWing,
                                  grad2nd_f20_supplied::kEcsOff,
                                  grad2nd_f20_supplied::kTailwind,
                                  grad2nd_f20_supplied::kHeadwind};

// The order matters: FillSlots and each correction start from the ChartResult left by the step
// before.
void SecondSegment(CalcState& s, const SecondSegmentChart& c) {
    FlatRatedReference(s, c.edge, c.coldRef, c.tempLines, InterpChartPA10);
    FillSlots(s, c.weightLines, s.ChartResult);
    InterpWt10(s);
    // AntiIce codes 1 and 2 exclude each other, and any other code applies no anti-ice correction.
    if (s.AntiIce == 1) CorrectForAntiIce(s, c.cowl);
    if (s.AntiIce == 2) CorrectForAntiIce(s, c.cowlWing);
    // Only ECSon equal to 0 applies the ECS-off correction.
    if (s.ECSon == 0) CorrectForConfig(s, c.ecsOff);
    CorrectForInput(s, s.HeadwindKts, c.tailwind, c.headwind);
    s.Grad2ndSegPct = s.ChartResult;
}

}  // namespace

void Grad2ndSegF10(CalcState& s) { SecondSegment(s, kFlaps10); }

void Grad2ndSegF20(CalcState& s) { SecondSegment(s, kFlaps20); }

void CalcGrad2ndSeg(CalcState& s) {
    // Any FlapsTO other than 1, including 0, runs flaps 20.
    if (s.FlapsTO == 1) {
        Grad2ndSegF10(s);
    } else {
        Grad2ndSegF20(s);
    }
}

void CalcGradEnr(CalcState& s) {
    FlatRatedReference(s, kEnrEdge, kEnrColdRef, kEnrTempLines, InterpChartPA11);
    FillSlots(s, kEnrWeightLines, s.ChartResult);
    InterpWt6(s);
    if (s.AntiIce == 1) CorrectForAntiIce(s, kEnrCowl);
    if (s.AntiIce == 2) {
        CorrectForAntiIce(s, kEnrCowlWing);
        // With cowl and wing anti-ice, a fixed offset is added after the chart correction; en
        // route has no ECS step.
        s.ChartResult = s.ChartResult + kEnrCowlWingOffset;
    }
    CorrectForInput(s, s.HeadwindKts, kEnrTailwind, kEnrHeadwind);
    s.GradEnrPct = s.ChartResult;
}
