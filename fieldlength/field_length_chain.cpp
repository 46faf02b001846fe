/*
 * Runs the field-length steps on one CalcState in a fixed order: the required length, then both
 * reductions of the distances available, then the available length, with or without the V1/VR
 * ratio.
 */
#include "fieldlength/field_length_chain.h"

#include <array>

#include "core/state/codes.h"

#include "fieldlength/distance_dispatch.h"
#include "fieldlength/erl_available.h"
#include "fieldlength/erl_required.h"

void RunFieldLengthChain(CalcState& s) {
    CalcERLreq(s);
    RunFieldLengthChainAvailable(s);
}

void RunFieldLengthChainAvailable(CalcState& s) {
    // Both reductions must be made at this weight and runway before the available length is read.
    CalcASDavail(s);
    CalcAGDavail(s);
    CalcERLavail(s);
}

void RunFieldLengthChainAvailableLength(CalcState& s) {
    CalcASDavail(s);
    CalcAGDavail(s);
    CalcERLavailLength(s);
}

std::span<const Integer> DrierRunwayConditions(Integer rwyCond) {
    static constexpr std::array<Integer, 2> kDryThenWet = {Dry, Wet};
    const std::span<const Integer> all(kDryThenWet);
    // A code at or below Dry gets an empty span, Wet gets Dry alone, and any other code gets both.
    if (rwyCond <= Dry) return all.first(0);
    if (rwyCond == Wet) return all.first(1);
    return all;
}
