// The climb gradients the aircraft achieves at the working weight: second segment (flaps 10 and
// flaps 20) and en route. Each reads the climb point ChartPAFt / ChartOATDegC, WeightLb, AntiIce,
// HeadwindKts (and ECSon for the second segment) and leaves the gradient in percent, which may be
// negative; the chart registers are used as scratch.
#pragma once

#include "core/state/calc_state.h"

void Grad2ndSegF10(CalcState& s);   // -> Grad2ndSegPct
void Grad2ndSegF20(CalcState& s);   // -> Grad2ndSegPct
void CalcGrad2ndSeg(CalcState& s);  // flaps 10 when FlapsTO = 1, flaps 20 otherwise
void CalcGradEnr(CalcState& s);     // -> GradEnrPct
