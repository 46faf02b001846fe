// Runway distances on contaminated runways (standing water, slush, loose dry snow, compacted snow,
// ice; RWYcond 2 to 6), flaps 20.
//
// The reductions turn the distances available into the references of the contaminated field-length
// chart: ASDavailContam from ASDAFt into ASDavailCorrFt, AGDavailContam from TORAFt (no clearway is
// ever credited) into AGDavailCorrFt. They take out slope, wind and engine anti-ice first and the
// contaminant last. The actual-distance charts put the same effects back in the opposite order:
// ASDactualContam from ASDavailCorrFt into ASDFt, AGDactualContam from AGDavailCorrFt into AGDFt.
//
// Standing water, slush and loose dry snow act through the water-equivalent depth
// TOContamEqDepthMm: one line per grid distance gives the reference distance that distance is worth
// at that depth; the reduction interpolates the lines forwards at the running distance, the actual
// chart inversely at the reference. Compacted snow and ice are fixed maps on the accelerate-stop
// side and have no effect on the accelerate-go side.
//
// Nothing is validated, clamped or reported here; the driver caps the actual distances.
#pragma once

#include <cstddef>

#include "core/state/calc_state.h"

// Forward interpolation of the depth lines in ChartTbl at the key ChartResult, result in ChartResult.
// InterpDist13: slots 0-12 on 2000, 4000, 6000, 7000, ..., 16000 ft; InterpDist14: slots 0-13 on
// 3000, 4000, ..., 16000 ft.
void InterpDist13(CalcState& s);
void InterpDist14(CalcState& s);

// Inverse interpolation of the same lines: the grid distance at which the lines in ChartTbl reach
// the key (ASDavailCorrFt for InvInterpDist13, AGDavailCorrFt for InvInterpDist14), in ChartResult.
void InvInterpDist13(CalcState& s);
void InvInterpDist14(CalcState& s);

void ASDavailContam(CalcState& s);
void AGDavailContam(CalcState& s);
void ASDactualContam(CalcState& s);
void AGDactualContam(CalcState& s);

// The depth line values at depth D (mm), as the charts write them into ChartTbl: 13 accelerate-stop
// lines or 14 accelerate-go lines.
double ASDDepthLine(std::size_t line, double depthMm);
double AGDDepthLine(std::size_t line, double depthMm);
