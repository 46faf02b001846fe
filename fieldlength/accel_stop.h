// The accelerate-stop distance on dry and wet runways: the reduction of the accelerate-stop distance
// available to the chart reference, and the actual accelerate-stop distance back from that reference.
#pragma once

#include "core/state/calc_state.h"

// From ChartResult (the accelerate-stop distance available), the effects of slope, wind, ECS,
// anti-ice, anti-skid off and manual spoilers taken out, into ASDavailCorrFt (and ChartResult).
void ASDavailF10Dry(CalcState& s);
void ASDavailF10Wet(CalcState& s);
void ASDavailF20Dry(CalcState& s);
void ASDavailF20Wet(CalcState& s);

// From ASDavailCorrFt, the same effects put back, into ASDFt (and ChartResult).
void ASDactualF10Dry(CalcState& s);
void ASDactualF10Wet(CalcState& s);
void ASDactualF20Dry(CalcState& s);
void ASDactualF20Wet(CalcState& s);
