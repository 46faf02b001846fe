// En-route climb speed and landing reference speed. Both fill the ten weight lines of the InterpWt10
// grid at an altitude and interpolate them at WeightLb; nothing corrects, rounds or clamps the result.
#pragma once

#include "core/state/calc_state.h"

// Venr (kt) at the chart pressure altitude ChartPAFt -> VenrKts. Reads no temperature.
void CalcVenr(CalcState& s);

// Vref (kt) at the field pressure altitude PressAltFt -> VrefKts: the plain chart value, without any
// landing increment. Used by the takeoff run (return to the field) and by the landing computation.
void CalcVref(CalcState& s);

// One en-route climb speed line at an altitude (ft), k = 0 .. 9 for 50000 .. 95000 lb.
double VenrLine(int k, double altitudeFt);
