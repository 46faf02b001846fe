/*
 * Reads takeoff V2, VR and V1 from fitted chart lines into CalcState. V2 evaluates each weight
 * line at an altitude and interpolates by weight. VR first reads a reference at pressure altitude,
 * then evaluates the weight lines at that reference, interpolates, and never goes below a floor;
 * V1 is V1VRratioUsed times VR. ChartTbl, ChartResult and ChartBreakTemp serve as scratch that
 * each call overwrites, while V2Line, VRReference and VRLine evaluate single lines without
 * touching any state.
 */
#include "core/charts/takeoff_speeds.h"

#include <array>
#include <cassert>

#include "core/charts/chart_machinery.h"
#include "core/charts/takeoff_speeds_supplied.h"
#include "core/charts/takeoff_speeds_tables.h"

namespace {

using namespace takeoff_speeds;
namespace sup = takeoff_speeds_supplied;

// V2 lines of the InterpWt9 grid, 55000 .. 95000 lb.
using V2Lines = std::array<const PieceList*, 9>;
const V2Lines kV2F10 = {&kV2F10Line0,       &kV2F10Line1,       &sup::kV2F10Lines[0], &sup::kV2F10Lines[1],
                        &sup::kV2F10Lines[2], &sup::kV2F10Lines[3], &sup::kV2F10Lines[4], &sup::kV2F10Lines[5],
                        &kV2F10Line8};
// Flaps 20 repeats its lightest line in slot 1, so 55000 and 60000 lb share one V2 line.
const V2Lines kV2F20 = {&kV2F20Line0,       &kV2F20Line0,       &sup::kV2F20Lines[0], &sup::kV2F20Lines[1],
                        &sup::kV2F20Lines[2], &sup::kV2F20Lines[3], &sup::kV2F20Lines[4], &sup::kV2F20Lines[5],
                        &kV2F20Line8};

// VR lines against R above the lightest slot, which holds the floor: flaps 10 slots 1 .. 8
// (60000 .. 95000 lb), flaps 20 slots 1 .. 7 (65000 .. 95000 lb).
const std::array<const PieceList*, 8> kVRF10 = {&kVRF10Line1,          &sup::kVRF10Lines[0], &sup::kVRF10Lines[1],
                                                &sup::kVRF10Lines[2], &sup::kVRF10Lines[3], &sup::kVRF10Lines[4],
                                                &sup::kVRF10Lines[5], &kVRF10Line8};
const std::array<const PieceList*, 7> kVRF20 = {&kVRF20Line1,          &sup::kVRF20Lines[0], &sup::kVRF20Lines[1],
                                                &sup::kVRF20Lines[2], &sup::kVRF20Lines[3], &sup::kVRF20Lines[4],
                                                &kVRF20Line7};

// The lightest line is the V2 of every weight up to and including 60000 lb; heavier weights
// interpolate the lines of 60000 lb and up.
void V2Chart(CalcState& s, const V2Lines& lines, double altitudeFt) {
    // Slots 1 to 8 are filled only above 60000 lb; at or below it they keep earlier values and
    // only slot 0 is used.
    s.ChartTbl[0] = Eval(*lines[0], altitudeFt);
    if (s.WeightLb <= 60000) {
        s.ChartResult = s.ChartTbl[0];
    } else {
        for (std::size_t k = 1; k < lines.size(); ++k) s.ChartTbl[k] = Eval(*lines[k], altitudeFt);
        InterpWt9(s);
    }
    s.V2Kts = s.ChartResult;
}

void SetVRAndV1(CalcState& s) {
    s.VRKts = s.ChartResult;
    // V1 is scaled from the final VR, after any floor has been applied.
    s.V1Kts = s.V1VRratioUsed * s.ChartResult;
}

}  // namespace

void V2F10(CalcState& s) { V2Chart(s, kV2F10, s.PressAltFt); }
void V2F20(CalcState& s) { V2Chart(s, kV2F20, s.PressAltFt); }
// Same V2 chart, read at ChartPAFt instead of the field pressure altitude.
void V2AtChartPAF10(CalcState& s) { V2Chart(s, kV2F10, s.ChartPAFt); }
void V2AtChartPAF20(CalcState& s) { V2Chart(s, kV2F20, s.ChartPAFt); }

void CalcV2(CalcState& s) {
    if (s.FlapsTO == 1) {
        V2F10(s);
    } else {
        V2F20(s);
    }
}

void CalcV2AtChartPA(CalcState& s) {
    if (s.FlapsTO == 1) {
        V2AtChartPAF10(s);
    } else {
        V2AtChartPAF20(s);
    }
}

void VRV1F10(CalcState& s) {
    // ChartResult holds the reference only briefly; ref keeps it because the weight lines are read
    // against it after ChartResult is reused.
    s.ChartResult = Eval(kVRRefF10, s.PressAltFt);
    const double ref = s.ChartResult;
    // ChartBreakTemp holds the VR floor here; for flaps 10 it is a constant.
    s.ChartBreakTemp = kVRFloorF10;
    if (s.WeightLb <= 55000) {
        s.ChartResult = kVRFloorF10;
        SetVRAndV1(s);
        return;
    }
    s.ChartTbl[0] = kVRFloorF10;
    // kVRF10[k] goes into slot k + 1, filling slots 1 to 8 above the floor in slot 0.
    for (std::size_t k = 0; k < kVRF10.size(); ++k) s.ChartTbl[k + 1] = Eval(*kVRF10[k], ref);
    InterpWt9(s);
    if (s.ChartResult < s.ChartBreakTemp) s.ChartResult = s.ChartBreakTemp;
    SetVRAndV1(s);
}

void VRV1F20(CalcState& s) {
    s.ChartResult = Eval(kVRRefF20, s.PressAltFt);
    const double ref = s.ChartResult;
    // The flaps-20 floor varies with the reference, unlike the flaps-10 constant.
    s.ChartBreakTemp = Eval(kVRFloorF20, ref);
    if (s.WeightLb <= 60000) {
        s.ChartResult = s.ChartBreakTemp;
        SetVRAndV1(s);
        return;
    }
    s.ChartTbl[0] = s.ChartBreakTemp;
    for (std::size_t k = 0; k < kVRF20.size(); ++k) s.ChartTbl[k + 1] = Eval(*kVRF20[k], ref);
    // Eight slots are used: the floor plus seven weight lines.
    InterpWt8(s);
    // A heavier line may lie below the floor (65000 lb at low altitude); VR never does.
    if (s.ChartResult < s.ChartBreakTemp) s.ChartResult = s.ChartBreakTemp;
    SetVRAndV1(s);
}

void CalcVRV1(CalcState& s) {
    if (s.FlapsTO == 1) {
        VRV1F10(s);
    } else {
        VRV1F20(s);
    }
}

// k picks slot 0 to 8 of the same lines V2Chart uses; nothing in CalcState is read or written.
double V2Line(bool flaps10, int k, double altitudeFt) {
    assert(k >= 0 && k < 9);
    return Eval(*(flaps10 ? kV2F10 : kV2F20)[static_cast<std::size_t>(k)], altitudeFt);
}

double VRReference(bool flaps10, double altitudeFt) { return Eval(flaps10 ? kVRRefF10 : kVRRefF20, altitudeFt); }

// Slot k matches the ChartTbl slot that VRV1 fills: 0 is the floor, and k ≥ 1 is weight line k - 1
// read at ref; flaps 10 takes k up to 8, flaps 20 up to 7.
double VRLine(bool flaps10, int k, double ref) {
    if (flaps10) {
        assert(k >= 0 && k < 9);
        return k == 0 ? kVRFloorF10 : Eval(*kVRF10[static_cast<std::size_t>(k - 1)], ref);
    }
    assert(k >= 0 && k < 8);
    return k == 0 ? Eval(kVRFloorF20, ref) : Eval(*kVRF20[static_cast<std::size_t>(k - 1)], ref);
}
