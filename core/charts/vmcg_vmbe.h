// Speed limits on V1 at the field point: the minimum control speed on the ground V1mcg and the
// maximum brake-energy speed Vmbe (kt), left unrounded. Both read OATDegC and PressAltFt, never the
// chart point.
#pragma once

#include "core/state/calc_state.h"

// V1mcg from OATDegC, PressAltFt and WeightLb -> V1mcgKts. No flaps variant; no wind, slope or
// configuration enters.
void CalcV1mcg(CalcState& s);

// Vmbe from OATDegC, PressAltFt, WeightLb, HeadwindKts and RWYslopePct -> VmbeKts. The dispatcher runs
// the flaps-10 charts when FlapsTO = 1 and the flaps-20 charts otherwise: the dry chart for RWYcond 0,
// the wet chart for every other condition above 0; a negative RWYcond runs nothing.
void CalcVmbe(CalcState& s);
void VmbeF10Dry(CalcState& s);
void VmbeF10Wet(CalcState& s);
void VmbeF20Dry(CalcState& s);
void VmbeF20Wet(CalcState& s);

// One V1mcg temperature line (k = 0 .. 9 for 0, 2000, 4000, 5000, 6000, 8000 .. 15000 ft) at a
// temperature, for checks of the data.
double V1mcgTempLine(int k, double oatDegC);
