// Horizontal distances of the standard takeoff flight path above 1500 ft: the second-segment climb
// up to 1500 ft, and the level acceleration segment at 1500 ft.
#pragma once

#include "core/state/calc_state.h"

// Second-segment distance (ft) from Grad2ndSegPct, for the flaps of FlapsTO: writes ChartResult,
// ChartTbl[0] (flaps 10), ChartTbl[1] (flaps 20) and Seg2DistFt.
void CalcSeg2Dist(CalcState& s);

// Acceleration-segment distance (ft) from the field point (PressAltFt, OATDegC), WeightLb, AntiIce and
// HeadwindKts: writes ChartTbl[0..9], ChartResult and AccelSegDistFt. Flaps 1 runs the flaps-10
// chart, any other flaps code the flaps-20 chart. The distance is never negative, and anti-ice never
// shortens it.
void CalcAccelSegDist(CalcState& s);
void AccelSegDistF10(CalcState& s);
void AccelSegDistF20(CalcState& s);
