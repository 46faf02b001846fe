// The takeoff computation: finds the takeoff weights limited by climb, tire speed, field length,
// obstacle or SID and brake energy, takes the least of them (capped by a proposed weight) as the
// takeoff weight, and computes at that weight the runway length required, the speeds, the actual
// distances, the climb gradients and the thrust settings.
#pragma once

#include "core/state/calc_state.h"

// Works on CalcState only. On return WeightLb is the takeoff weight and the results are set, or
// OffChart is -1: the climb limit is below the lowest chart weight, a limit search ran off its chart,
// the last runway-length search ran off its chart, or a result is not a finite number.
void CalcTakeoff(CalcState& s);
