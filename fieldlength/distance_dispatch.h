// The dispatchers of the runway-distance charts: each runs the one chart of the flaps setting and
// runway condition (0 dry, 1 wet, above 1 contaminated), or none.
#pragma once

#include "core/state/calc_state.h"

// ASDavailCorrFt from ASDAFt (dry and wet charts start from ChartResult = ASDAFt).
void CalcASDavail(CalcState& s);
// AGDavailCorrFt from TORAFt.
void CalcAGDavail(CalcState& s);
// ASDFt from ASDavailCorrFt.
void CalcASDactual(CalcState& s);
// AGDFt from AGDavailCorrFt.
void CalcAGDactual(CalcState& s);
