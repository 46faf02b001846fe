#include "fieldlength/field_length_chain.h"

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
