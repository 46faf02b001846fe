// Climb-limited takeoff weight: the heaviest weight that still meets the required climb gradients,
// read at the field point (pressure altitude and temperature) for the flaps, anti-ice and ECS setting.
#pragma once

#include "core/state/calc_state.h"

// Flaps 1 with anti-ice off runs the one flaps-10 chart whatever the ECS; at any other flaps setting
// anti-ice off has an ECS-on and an ECS-off chart. An anti-ice code other than 0, 1 and 2 runs no
// chart and leaves WtLimClimbLb as it was.
void TOWtLimClimb(CalcState& s);

void TOWtLimClimbF10EAIoff(CalcState& s);
void TOWtLimClimbF10EAIcowl(CalcState& s);
void TOWtLimClimbF10EAIcowlWing(CalcState& s);
void TOWtLimClimbF20EAIoffECSon(CalcState& s);
void TOWtLimClimbF20EAIoffECSoff(CalcState& s);
void TOWtLimClimbF20EAIcowl(CalcState& s);
void TOWtLimClimbF20EAIcowlWing(CalcState& s);
