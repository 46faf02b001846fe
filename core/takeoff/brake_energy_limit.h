// The brake-energy-limited weight, found with the step-down search.
#pragma once

#include "core/state/calc_state.h"

// Brake-energy-limited weight: from the current WeightLb down, the heaviest weight at which V1 (raised
// to V1mcg) does not exceed Vmbe. Sets WtLimBrakeLb; sets OffChart to -1 only when it fails. Leaves
// WeightLb, the chain and the speeds at its last trial. V2 is not computed.
void TOWtLimBrakeEnergy(CalcState& s);
