// Available effective runway length and V1/VR ratio: the last step of the field-length chain. The
// accelerate-stop and accelerate-go distances available, both already reduced to the chart
// reference, become the length of a reference runway worth as much as this one (the available
// effective runway length, ERL) and the V1/VR ratio at which the two sides are used best.
//
// Each member reads ASDavailCorrFt and AGDavailCorrFt and sets ASDmaxFt, AGDmaxFt, ASDtargetFt,
// V1VRratio and EffRWYlengthAvailFt; it lowers ASDavailCorrFt to ASDmaxFt when that is longer (the
// actual accelerate-stop distance is later computed from the lowered value). Run after the two
// reductions at the same weight and runway.
#pragma once

#include <span>

#include "core/state/calc_state.h"

void ERLavailF10Dry(CalcState& s);
void ERLavailF10Wet(CalcState& s);
void ERLavailF20Dry(CalcState& s);
void ERLavailF20Wet(CalcState& s);
void ERLavailContam(CalcState& s);

// Flaps 10 (FlapsTO = 1) or 20, then the runway condition: 0 dry, 1 wet, above 1 contaminated
// (flaps 20 only; flaps 10 on a contaminated runway, or a negative condition, runs nothing and leaves
// the outputs as they were).
void CalcERLavail(CalcState& s);

// The same without the V1/VR ratio: every output but V1VRratio, which keeps its value.
void CalcERLavailLength(CalcState& s);

// The V1/VR ratio alone, from the outputs CalcERLavailLength left (ASDtargetFt, AGDavailCorrFt,
// AGDmaxFt): after it, the state is as CalcERLavail would have left it. ChartResult keeps its value.
void CalcV1VRratioOfAvailable(CalcState& s);

// Inverse interpolation: the key y is located among ascending line values T_0 .. T_n (the first j of
// 1 .. n-1 with y < T_j closes the segment, else n) and mapped onto the grid:
// x_{j-1} + (T_{j-1} - y) / (T_{j-1} - T_j) * (x_j - x_{j-1}). Both end segments are extended and
// nothing is clamped. A segment whose two line values are equal cannot be inverted; it gives its
// lower grid value x_{j-1}.
double InterpolateInverse(std::span<const double> grid, std::span<const double> values, double key);

// The three inverse interpolators of the chart, keyed by ASDtargetFt, result in ChartResult.
void InvInterpV1VR5(CalcState& s);  // slots 0-4: V1/VR 0.80, 0.85, 0.90, 0.95, 1.00
void InvInterpERL14(CalcState& s);  // slots 0-13: ERL 2000 .. 15000 ft
void InvInterpERL13(CalcState& s);  // slots 0-12: ERL 2000 .. 14000 ft
