// The takeoff (accelerate-go) distance on dry and wet runways: the reduction of the takeoff run
// available to the chart reference, and the actual accelerate-go distance back from that reference.
#pragma once

#include "core/state/calc_state.h"

// TORAFt, with part of the clearway credited on a dry runway (unless NoClearwayCredit is 1), less
// the effects of slope, wind, ECS and anti-ice, into AGDavailCorrFt (and ChartResult).
void AGDavailF10(CalcState& s);
void AGDavailF20(CalcState& s);

// From AGDavailCorrFt, the anti-ice, ECS, wind and slope effects put back and the clearway credit
// taken off again, into AGDFt (and ChartResult).
void AGDactualF10(CalcState& s);
void AGDactualF20(CalcState& s);
