// The field-length chain: for the current weight and runway distances, the required effective runway
// length, the two distances available reduced to the chart reference, and from them the available
// effective runway length and the V1/VR ratio. A weight is field-length limited when the available
// length no longer reaches the required one.
#pragma once

#include "core/state/calc_state.h"

// CalcERLreq, CalcASDavail, CalcAGDavail, CalcERLavail, always in this order. Leaves EffRWYlengthFt,
// ASDavailCorrFt (lowered to ASDmaxFt when longer), AGDavailCorrFt, ASDmaxFt, AGDmaxFt, ASDtargetFt,
// V1VRratio and EffRWYlengthAvailFt.
void RunFieldLengthChain(CalcState& s);

// The runway-dependent steps only (CalcASDavail, CalcAGDavail, CalcERLavail): the required length does
// not depend on the runway, so a search over runway lengths computes it once.
void RunFieldLengthChainAvailable(CalcState& s);
