#include "core/takeoff/field_length_weight_search.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "core/state/number_text.h"
#include "core/takeoff/chart_entry_points.h"
#include "fieldlength/erl_available.h"
#include "fieldlength/erl_required.h"
#include "fieldlength/field_length_chain.h"

namespace {

// One field-length trial at WeightLb: the available effective runway length reaches the required one
// on the runway's own condition and on every drier one (a wet runway passes only where a dry one
// passes, a contaminated one only where a wet and a dry one pass), each condition with its own
// charts. The own condition runs last, so the chain is left as it leaves it.
TrialOutcome FieldLengthTrial(CalcState& s) {
    const Integer ownCond = s.RWYcond;
    TrialOutcome drierOutcome = TrialOutcome::Pass;
    for (const Integer cond : DrierRunwayConditions(ownCond)) {
        s.RWYcond = cond;
        ReadFieldLengthChain(s);
        drierOutcome = PassIf(s.EffRWYlengthAvailFt >= s.EffRWYlengthFt, {s.EffRWYlengthAvailFt, s.EffRWYlengthFt});
        if (drierOutcome != TrialOutcome::Pass) break;
    }
    s.RWYcond = ownCond;
    ReadFieldLengthChain(s);
    const TrialOutcome own = PassIf(s.EffRWYlengthAvailFt >= s.EffRWYlengthFt, {s.EffRWYlengthAvailFt, s.EffRWYlengthFt});
    if (own == TrialOutcome::NonFinite) return own;
    return drierOutcome == TrialOutcome::Pass ? own : drierOutcome;
}

// The available lengths into the memo's entry of the runway as it is set, for the runway search that
// starts there.
void KeepAvailableLengths(const CalcState& s, std::span<const Integer> drier, const AvailableLengths& avail,
                          RunwayLengthMemo& memo) {
    // Only distances as a trial runway of this length has them.
    if (!DistancesFollowRunwayLength(s)) return;
    RunwayLengthMemo::Entry* e = FullRunwayEntry(&memo, s.TORAFt);
    if (e == nullptr) return;
    const auto keep = [e](Integer rwyCond, double ft) {
        const std::size_t k = ConditionPlace(rwyCond);
        e->availableTenthFt[k] = RoundTenth(ft);
        e->known[k] = true;
    };
    for (std::size_t i = 0; i < drier.size(); ++i) keep(drier[i], avail.drierFt[i]);
    keep(s.RWYcond, avail.ownFt);
}

// Whether every drier condition's required length is a number at every trial weight. The required
// length is read on the chart's weight lines (fitted polynomials, finite at any weight a search tries)
// at the condition's takeoff factor, which the weather alone gives: it is a number at every weight
// exactly when the factor is one. Leaves RWYcond as it was.
bool DrierRequiredLengthsAreNumbers(CalcState& s, std::span<const Integer> drier, RunwayLengthMemo* memo) {
    const Integer ownCond = s.RWYcond;
    bool numbers = true;
    for (std::size_t i = 0; i < drier.size() && numbers; ++i) {
        s.RWYcond = drier[i];
        numbers = std::isfinite(RequiredFactor(s, memo));
    }
    s.RWYcond = ownCond;
    return numbers;
}

// One field-length trial at WeightLb with the available lengths known: the own condition's required
// length first; a drier condition can only turn a pass into a failure, so the drier ones are read
// only where the own condition passes (the search runs here only when their required lengths are
// numbers at every weight, so a failure of the own condition is a failure of the trial as
// FieldLengthTrial finds it). With a memo, each condition's takeoff factor is read once, into it.
// Leaves RWYcond as it was; the chain fields are set once the search ends.
TrialOutcome FieldLengthTrialOnLengths(CalcState& s, std::span<const Integer> drier, const AvailableLengths& avail,
                                       RunwayLengthMemo* memo) {
    const Integer ownCond = s.RWYcond;
    RunRequired(s, memo);
    const TrialOutcome own = PassIf(avail.ownFt >= s.EffRWYlengthFt, {avail.ownFt, s.EffRWYlengthFt});
    if (own != TrialOutcome::Pass) return own;
    TrialOutcome outcome = TrialOutcome::Pass;
    for (std::size_t i = 0; i < drier.size() && outcome == TrialOutcome::Pass; ++i) {
        s.RWYcond = drier[i];
        RunRequired(s, memo);
        outcome = PassIf(avail.drierFt[i] >= s.EffRWYlengthFt, {avail.drierFt[i], s.EffRWYlengthFt});
    }
    s.RWYcond = ownCond;
    return outcome;
}

}  // namespace

void TOWtLimField(CalcState& s, RunwayLengthMemo* memo) {
    s.OffChart = 0;
    const StepDownPlan plan{s.MTOWLb, s.MinTOWLb, {50, 50, 20}, true};
    const std::span<const Integer> drier = DrierRunwayConditions(s.RWYcond);
    const bool anyTrial = std::isfinite(plan.start) && std::isfinite(plan.floor) && !(plan.start < plan.floor);
    AvailableLengths avail;
    StepDownResult r;
    const bool lengthsKnown = anyTrial && ComputeAvailableLengths(s, drier, avail);
    if (lengthsKnown && DrierRequiredLengthsAreNumbers(s, drier, memo)) {
        if (memo != nullptr) KeepAvailableLengths(s, drier, avail, *memo);
        r = StepDownSearch(plan, [&](double w) {
            s.WeightLb = w;
            return FieldLengthTrialOnLengths(s, drier, avail, memo);
        });
        // The chain as the own condition leaves it at the last trial weight: its available side is
        // still in place from the start (the trials ran required lengths only), so the required length
        // at that weight and the V1/VR ratio complete it.
        s.WeightLb = r.lastTrial;
        CalcERLreq(s);
        CalcV1VRratioOfAvailable(s);
        s.ChartResult = s.EffRWYlengthAvailFt;
    } else {
        r = StepDownSearch(plan, [&s](double w) {
            s.WeightLb = w;
            return FieldLengthTrial(s);
        });
    }
    KeepWeightSearchRegisters(s, r, r.trials > 1);
    s.WtLimFieldLb = r.value;
    if (r.offChart) s.OffChart = -1;
}
