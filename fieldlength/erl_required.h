// Required effective runway length: the length of reference runway that the aircraft needs at
// WeightLb, PressAltFt and OATDegC for the flaps and runway condition. A takeoff factor is read from
// temperature and pressure altitude, then turned into a length through lines that give, for each grid
// length, the factor at which that length is required against the weight. The result goes into
// EffRWYlengthFt; ChartResult keeps the factor and ChartTbl the weight lines at WeightLb.
//
// Wind, slope, configuration, clearway, stopway and the runway under trial play no part: they act on
// the available side only.
#pragma once

#include "core/state/calc_state.h"

void ERLreqF10Dry(CalcState& s);
void ERLreqF10Wet(CalcState& s);
void ERLreqF20Dry(CalcState& s);
void ERLreqF20Wet(CalcState& s);
void ERLreqContam(CalcState& s);  // every contaminated condition, either flaps

// Flaps 10 (FlapsTO = 1) or 20 on a dry (RWYcond 0) or wet (1) runway; a contaminated runway (above 1)
// whatever the flaps; a negative condition runs nothing.
void CalcERLreq(CalcState& s);

// CalcERLreq in two steps: the takeoff factor depends on the field point, flaps and condition alone
// (not on the weight), so a weight search reads it once per condition. ERLreqFactor gives the factor
// CalcERLreq leaves in ChartResult (0 for a condition that runs nothing); CalcERLreqAtFactor, given
// that factor for the same field point, flaps and condition, leaves the state as CalcERLreq does.
double ERLreqFactor(const CalcState& s);
void CalcERLreqAtFactor(CalcState& s, double factor);

// The length at the factor ChartResult among the 17 weight lines in ChartTbl[0..16] (2000 to 5000 ft
// by 500, 6000 to 15000 ft by 1000), into EffRWYlengthFt; ChartResult and ChartTbl stay as they are.
void InvInterpERL17(CalcState& s);
