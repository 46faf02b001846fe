#include "core/takeoff/step_down_search.h"

#include <array>
#include <cstddef>
#include <span>

#include "core/state/number_text.h"
#include "core/takeoff/chart_entry_points.h"
#include "fieldlength/erl_required.h"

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
        RunFieldLengthChain(s);
        drierOutcome = PassIf(s.EffRWYlengthAvailFt >= s.EffRWYlengthFt, {s.EffRWYlengthAvailFt, s.EffRWYlengthFt});
        if (drierOutcome != TrialOutcome::Pass) break;
    }
    s.RWYcond = ownCond;
    RunFieldLengthChain(s);
    const TrialOutcome own = PassIf(s.EffRWYlengthAvailFt >= s.EffRWYlengthFt, {s.EffRWYlengthAvailFt, s.EffRWYlengthFt});
    if (own == TrialOutcome::NonFinite) return own;
    return drierOutcome == TrialOutcome::Pass ? own : drierOutcome;
}

}  // namespace

void SetRunwayDistances(CalcState& s, double lengthFt) {
    s.TORAFt = lengthFt;
    s.TODAFt = lengthFt + s.ClearwayFt;
    s.ASDAFt = lengthFt + s.StopwayFt;
}

TrialOutcome TrialRunwayNotLongerThanNeeded(double requiredFt, double availableFt) {
    const double required = RoundTenth(requiredFt);
    const double available = RoundTenth(availableFt);
    return PassIf(required >= available, {required, available});
}

void TOWtLimField(CalcState& s) {
    s.OffChart = 0;
    const StepDownPlan plan{s.MTOWLb, s.MinTOWLb, {50, 50, 20}, true};
    const StepDownResult r = StepDownSearch(plan, [&s](double w) {
        s.WeightLb = w;
        return FieldLengthTrial(s);
    });
    KeepWeightSearchRegisters(s, r, r.trials > 1);
    s.WtLimFieldLb = r.value;
    if (r.offChart) s.OffChart = -1;
}

void CalcRWYreq(CalcState& s) {
    s.OffChart = 0;
    // A condition's required effective length depends on the weight only: each is computed once, with
    // the full runway, and the trial runways only change the available side.
    const Integer ownCond = s.RWYcond;
    const std::span<const Integer> drier = DrierRunwayConditions(ownCond);
    std::array<double, 2> drierRequiredFt{};
    const double fullLengthFt = s.RWYlengthFt;
    const StepDownPlan plan{fullLengthFt, RWYreqFloorFt, {50, 50, 20}, true};
    bool first = true;
    const StepDownResult r = StepDownSearch(plan, [&](double lengthFt) {
        SetRunwayDistances(s, lengthFt);
        // The runway required is the longest that the own condition or a drier one needs: the trial
        // runway is not longer than needed as soon as one of them needs all of it. The own condition
        // runs last, so the chain is left as it leaves it.
        TrialOutcome outcome = TrialOutcome::Fail;
        for (std::size_t i = 0; i < drier.size(); ++i) {
            s.RWYcond = drier[i];
            if (first) {
                CalcERLreq(s);
                drierRequiredFt[i] = s.EffRWYlengthFt;
            }
            if (outcome != TrialOutcome::Fail) continue;
            RunFieldLengthChainAvailable(s);
            outcome = TrialRunwayNotLongerThanNeeded(drierRequiredFt[i], s.EffRWYlengthAvailFt);
        }
        s.RWYcond = ownCond;
        if (first) {
            RunFieldLengthChain(s);
            first = false;
        } else {
            RunFieldLengthChainAvailable(s);
        }
        const TrialOutcome own = TrialRunwayNotLongerThanNeeded(s.EffRWYlengthFt, s.EffRWYlengthAvailFt);
        return outcome == TrialOutcome::Fail ? own : outcome;
    });
    s.RWYreqFt = r.value;
    if (r.offChart) s.OffChart = -1;
}
