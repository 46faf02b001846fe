// Takeoff speeds V2, VR and V1 (kt) at the working weight, left unrounded. Each dispatcher runs the
// flaps-10 body when FlapsTO = 1 and the flaps-20 body otherwise. No temperature, wind, slope or
// configuration enters these charts.
#pragma once

#include "core/state/calc_state.h"

// V2 at the field pressure altitude PressAltFt -> V2Kts.
void CalcV2(CalcState& s);
void V2F10(CalcState& s);
void V2F20(CalcState& s);

// The same V2 chart read at the chart pressure altitude ChartPAFt (a point of the climb) -> V2Kts.
void CalcV2AtChartPA(CalcState& s);
void V2AtChartPAF10(CalcState& s);
void V2AtChartPAF20(CalcState& s);

// VR at PressAltFt, never below its floor -> VRKts; V1 = V1VRratioUsed x VR -> V1Kts (the caller
// applies V1mcg afterwards). The first stage leaves the altitude reference R in ChartResult; the VR
// floor is kept in ChartBreakTemp.
void CalcVRV1(CalcState& s);
void VRV1F10(CalcState& s);
void VRV1F20(CalcState& s);

// Single lines of the charts, for checks of the data: V2 line k (0 .. 8, 55000 .. 95000 lb) at an
// altitude; VR line k at a reference R (flaps 10: 0 .. 8 for 55000 .. 95000 lb; flaps 20: 0 .. 7 for
// 60000 .. 95000 lb, line 0 being the floor); the altitude reference R at an altitude.
double V2Line(bool flaps10, int k, double altitudeFt);
double VRLine(bool flaps10, int k, double ref);
double VRReference(bool flaps10, double altitudeFt);
