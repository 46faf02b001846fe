// Thrust settings: takeoff, go-around and maximum continuous EPR at the chart point ChartPAFt /
// ChartOATDegC. Each table fills one curve per pressure altitude at the temperature and interpolates
// them at the altitude; the results are left unrounded.
#pragma once

#include "core/state/calc_state.h"

// Dispatchers. CalcEPRto: ECSon 0 runs EPRtoECSoff whatever AntiIce holds; ECSon 1 runs the ECS-on
// table of AntiIce 0, 1 or 2. CalcEPRga: by AntiIce 0, 1, 2. Any other code runs nothing and the
// output keeps its previous value.
void CalcEPRto(CalcState& s);   // -> EPRto
void CalcEPRga(CalcState& s);   // -> EPRga
void CalcEPRmct(CalcState& s);  // -> EPRmct, by AntiIce 0, 1, 2

// The tables.
void EPRtoECSoff(CalcState& s);
void EPRtoEAIoffECSon(CalcState& s);
void EPRtoEAIcowlECSon(CalcState& s);
void EPRtoEAIcowlWingECSon(CalcState& s);
void EPRgaEAIoff(CalcState& s);
void EPRgaEAIcowl(CalcState& s);
void EPRgaEAIcowlWing(CalcState& s);

// Interpolators at ChartPAFt: ChartTbl[0..15] over -2000, -1000, 0, 1000 .. 9000, 11000, 13000, 15000,
// 16500 ft, and ChartTbl[0..3] over 0, 5000, 10000, 15000 ft.
void InterpChartPA16(CalcState& s);
void InterpChartPA4(CalcState& s);

// One curve of a takeoff or go-around table (k = 0 .. 15) at a temperature, for checks of the data.
enum class EprTable { TOECSoff, TOEAIoffECSon, TOEAIcowlECSon, TOEAIcowlWingECSon, GAEAIoff, GAEAIcowl,
                      GAEAIcowlWing };
double EprCurve(EprTable table, int k, double oatDegC);
