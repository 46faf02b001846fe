// Required second-segment gradient: the climb gradient (%) needed to clear an obstacle or meet a SID
// climb at a given height above and distance from the end of the takeoff distance.
#pragma once

#include "core/state/calc_state.h"

// Reads ObstHtAboveRefFt and ObstDistFromRefCopyFt, writes ReqGrad2ndSegPct. Flaps 1 runs the
// flaps-10 chart, any other flaps code the flaps-20 chart.
void CalcReqGrad2ndSeg(CalcState& s);
void ReqGrad2ndSegF10(CalcState& s);
void ReqGrad2ndSegF20(CalcState& s);

// What the chart answers for an obstacle that needs no climb (at or below the reference height) and
// for one at or before the end of the takeoff distance, which no gradient can clear.
inline constexpr double ReqGradNoClimbPct = 0;
inline constexpr double ReqGradUnreachablePct = 999;
