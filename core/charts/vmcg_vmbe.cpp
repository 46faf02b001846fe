#include "core/charts/vmcg_vmbe.h"

#include <array>
#include <cassert>
#include <span>

#include "core/charts/chart_machinery.h"
#include "core/charts/v1mcg_supplied.h"
#include "core/charts/vmbe_supplied.h"
#include "core/charts/vmcg_vmbe_tables.h"

namespace {

using namespace vmcg_vmbe;
namespace sup = vmbe_supplied;

// One Vmbe chart: temperature lines give the brake-energy reference B at the field altitude, weight
// lines give Vmbe at B, then the wind and the slope correct it, each factor taken from the value the
// step before left.
struct VmbeChart {
    std::span<const PieceList> tempLines;
    std::size_t firstSlot;
    void (*interpAltitude)(CalcState&);
    std::span<const PieceList, 4> weightLines;
    const PieceList& tailwind;
    const PieceList& headwind;
    const PieceList& downhill;
    const PieceList& uphill;
};

const VmbeChart kF10Dry{kVmbeF10DryTempLines, 4, InterpPA6, kVmbeF10DryWeightLines, kVmbeF10DryTailwind,
                        kVmbeF10DryHeadwind, kVmbeF10DryDownhill, kVmbeF10DryUphill};
const VmbeChart kF10Wet{sup::kF10WetTempLines, 4, InterpPA6, sup::kF10WetWeightLines, sup::kF10WetTailwind,
                        sup::kF10WetHeadwind, sup::kF10WetDownhill, sup::kF10WetUphill};
const VmbeChart kF20Dry{sup::kF20DryTempLines, 5, InterpPA5, sup::kF20DryWeightLines, sup::kF20DryTailwind,
                        sup::kF20DryHeadwind, sup::kF20DryDownhill, sup::kF20DryUphill};
const VmbeChart kF20Wet{sup::kF20WetTempLines, 5, InterpPA5, sup::kF20WetWeightLines, sup::kF20WetTailwind,
                        sup::kF20WetHeadwind, sup::kF20WetDownhill, sup::kF20WetUphill};

void RunVmbe(CalcState& s, const VmbeChart& c) {
    FillSlots(s, c.tempLines, s.OATDegC, c.firstSlot);
    c.interpAltitude(s);
    FillSlots(s, c.weightLines, s.ChartResult, 0);
    InterpWt4(s);
    CorrectForInput(s, s.HeadwindKts, c.tailwind, c.headwind);
    CorrectForInput(s, s.RWYslopePct, c.downhill, c.uphill);
    s.VmbeKts = s.ChartResult;
}

// V1mcg temperature lines, one per altitude of InterpPA10.
const std::array<const PieceList*, 10> kV1mcgTempLines = {
    &kV1mcgTempLine0,                &v1mcg_supplied::kTempLines[0], &v1mcg_supplied::kTempLines[1],
    &v1mcg_supplied::kTempLines[2], &v1mcg_supplied::kTempLines[3], &v1mcg_supplied::kTempLines[4],
    &v1mcg_supplied::kTempLines[5], &v1mcg_supplied::kTempLines[6], &v1mcg_supplied::kTempLines[7],
    &kV1mcgTempLine15000};

}  // namespace

double V1mcgTempLine(int k, double oatDegC) {
    assert(k >= 0 && k < 10);
    return Eval(*kV1mcgTempLines[static_cast<std::size_t>(k)], oatDegC);
}

void CalcV1mcg(CalcState& s) {
    // First stage: the VMCG reference at the field altitude; second stage: V1mcg at the weight, keyed
    // by that reference.
    for (std::size_t k = 0; k < kV1mcgTempLines.size(); ++k) s.ChartTbl[k] = Eval(*kV1mcgTempLines[k], s.OATDegC);
    InterpPA10(s);
    FillSlots(s, kV1mcgWeightCurves, s.WeightLb, 0);
    InterpVmcg4(s);
    s.V1mcgKts = s.ChartResult;
}

void VmbeF10Dry(CalcState& s) { RunVmbe(s, kF10Dry); }
void VmbeF10Wet(CalcState& s) { RunVmbe(s, kF10Wet); }
void VmbeF20Dry(CalcState& s) { RunVmbe(s, kF20Dry); }
void VmbeF20Wet(CalcState& s) { RunVmbe(s, kF20Wet); }

void CalcVmbe(CalcState& s) {
    // Wet and every contaminated condition take the wet chart.
    if (s.FlapsTO == 1) {
        if (s.RWYcond == 0) VmbeF10Dry(s);
        if (s.RWYcond > 0) VmbeF10Wet(s);
    } else {
        if (s.RWYcond == 0) VmbeF20Dry(s);
        if (s.RWYcond > 0) VmbeF20Wet(s);
    }
}
