// The field-length-limited weight: the weight search on the field-length chain.
#pragma once

#include "core/state/calc_state.h"
#include "core/takeoff/runway_length_search.h"

// Field-length-limited weight: the heaviest weight from MTOWLb down at which the available effective
// runway length is at least the required one, on the runway's own condition and on each drier one
// (so a wetter runway never allows more weight). Sets WtLimFieldLb; clears OffChart first and sets it
// to -1 when no weight down to MinTOWLb passes. The chain is read held at the charts' top
// (ReadFieldLengthChain). Leaves WeightLb and the field-length chain at its last trial, as the runway's
// own condition leaves it.
//
// With a memo, the search keeps in it what the runway search at the takeoff weight reads again: each
// condition's takeoff factor and its available length on the runway as it is set.
void TOWtLimField(CalcState& s, RunwayLengthMemo* memo = nullptr);
