// The field-length chain: for the current weight and runway distances, the required effective runway
// length, the two distances available reduced to the chart reference, and from them the available
// effective runway length and the V1/VR ratio. A weight is field-length limited when the available
// length no longer reaches the required one.
#pragma once

#include <span>

#include "core/state/calc_state.h"

// CalcERLreq, CalcASDavail, CalcAGDavail, CalcERLavail, always in this order. Leaves EffRWYlengthFt,
// ASDavailCorrFt (lowered to ASDmaxFt when longer), AGDavailCorrFt, ASDmaxFt, AGDmaxFt, ASDtargetFt,
// V1VRratio and EffRWYlengthAvailFt.
void RunFieldLengthChain(CalcState& s);

// The runway-dependent steps only (CalcASDavail, CalcAGDavail, CalcERLavail): the required length does
// not depend on the runway, so a search over runway lengths computes it once.
void RunFieldLengthChainAvailable(CalcState& s);

// The runway-dependent steps without the V1/VR ratio (V1VRratio keeps its value): for the trials of a
// search that compares lengths only.
void RunFieldLengthChainAvailableLength(CalcState& s);

// The runway conditions drier than `rwyCond`, driest first: none for a dry runway (or a code below
// dry), dry for a wet runway, dry and wet for a contaminated one. A wetter runway is never credited
// with more than a drier one allows, so the searches compare each of these with the runway's own.
std::span<const Integer> DrierRunwayConditions(Integer rwyCond);
