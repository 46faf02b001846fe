// Tire-speed-limited takeoff weight: the heaviest weight at which the liftoff ground speed stays
// within the tire speed rating, read at the field point and corrected for the wind.
#pragma once

#include "core/state/calc_state.h"

// Flaps 1 runs the flaps-10 chart, any other flaps code the flaps-20 chart.
void TOWtLimTireSpeed(CalcState& s);
void TOWtLimTireSpeedF10(CalcState& s);
void TOWtLimTireSpeedF20(CalcState& s);
