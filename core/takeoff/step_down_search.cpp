#include "core/takeoff/step_down_search.h"

#include <array>
#include <bit>
#include <cstdint>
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

namespace {

// The test of a trial runway on lengths already rounded to a tenth of a foot.
TrialOutcome RunwayNotLongerThanNeededInTenths(double requiredTenthFt, double availableTenthFt) {
    return PassIf(requiredTenthFt >= availableTenthFt, {requiredTenthFt, availableTenthFt});
}

}  // namespace

TrialOutcome TrialRunwayNotLongerThanNeeded(double requiredFt, double availableFt) {
    return RunwayNotLongerThanNeededInTenths(RoundTenth(requiredFt), RoundTenth(availableFt));
}

namespace {

// The available effective length of each condition on the runway as it is: no step of the available
// side reads the weight, so a weight search computes it once per condition. False when a length is not
// a finite number (the search then runs every condition at every trial, as FieldLengthTrial does).
struct AvailableLengths {
    double ownFt = 0;
    std::array<double, 2> drierFt{};
};

bool ComputeAvailableLengths(CalcState& s, std::span<const Integer> drier, AvailableLengths& out) {
    const Integer ownCond = s.RWYcond;
    bool finite = true;
    for (std::size_t i = 0; i < drier.size(); ++i) {
        s.RWYcond = drier[i];
        RunFieldLengthChainAvailableLength(s);
        out.drierFt[i] = s.EffRWYlengthAvailFt;
        finite = finite && std::isfinite(out.drierFt[i]);
    }
    s.RWYcond = ownCond;
    RunFieldLengthChainAvailableLength(s);
    out.ownFt = s.EffRWYlengthAvailFt;
    return finite && std::isfinite(out.ownFt);
}

// One field-length trial at WeightLb with the available lengths known: the own condition's required
// length first; a drier condition can only turn a pass into a failure, so the drier ones are read
// only where the own condition passes. Leaves RWYcond as it was; the chain fields are set once the
// search ends.
// The takeoff factor of each condition's required-length chart, read at the first trial that needs
// it (it does not depend on the weight).
struct RequiredFactors {
    std::array<double, 3> factor{};  // the drier conditions' (driest first), then the own condition's
    std::array<bool, 3> known{};

    void RunRequired(CalcState& s, std::size_t k) {
        if (!known[k]) {
            factor[k] = ERLreqFactor(s);
            known[k] = true;
        }
        CalcERLreqAtFactor(s, factor[k]);
    }
};

TrialOutcome FieldLengthTrialOnLengths(CalcState& s, std::span<const Integer> drier, const AvailableLengths& avail,
                                       RequiredFactors& factors) {
    const Integer ownCond = s.RWYcond;
    factors.RunRequired(s, 2);
    const TrialOutcome own = PassIf(avail.ownFt >= s.EffRWYlengthFt, {avail.ownFt, s.EffRWYlengthFt});
    if (own != TrialOutcome::Pass) return own;
    TrialOutcome outcome = TrialOutcome::Pass;
    for (std::size_t i = 0; i < drier.size() && outcome == TrialOutcome::Pass; ++i) {
        s.RWYcond = drier[i];
        factors.RunRequired(s, i);
        outcome = PassIf(avail.drierFt[i] >= s.EffRWYlengthFt, {avail.drierFt[i], s.EffRWYlengthFt});
    }
    s.RWYcond = ownCond;
    return outcome;
}

}  // namespace

void TOWtLimField(CalcState& s) {
    s.OffChart = 0;
    const StepDownPlan plan{s.MTOWLb, s.MinTOWLb, {50, 50, 20}, true};
    const std::span<const Integer> drier = DrierRunwayConditions(s.RWYcond);
    const bool anyTrial = std::isfinite(plan.start) && std::isfinite(plan.floor) && !(plan.start < plan.floor);
    AvailableLengths avail;
    RequiredFactors factors;
    StepDownResult r;
    if (anyTrial && ComputeAvailableLengths(s, drier, avail)) {
        r = StepDownSearch(plan, [&](double w) {
            s.WeightLb = w;
            return FieldLengthTrialOnLengths(s, drier, avail, factors);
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
RunwayLengthMemo::Entry* RunwayLengthMemo::Find(double lengthFt) {
    const auto bits = std::bit_cast<std::uint64_t>(lengthFt);
    std::size_t i = static_cast<std::size_t>((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull >> 54) % kEntries;
    for (std::size_t probe = 0; probe < kProbes; ++probe, i = (i + 1) % kEntries) {
        Entry& e = entries[i];
        if (!e.used) {
            e.used = true;
            e.lengthFt = lengthFt;
            return &e;
        }
        if (std::bit_cast<std::uint64_t>(e.lengthFt) == bits) return &e;
    }
    return nullptr;
}

void CalcRWYreq(CalcState& s, RunwayLengthMemo* memo) {
    s.OffChart = 0;
    // A condition's required effective length depends on the weight only: each is computed once, with
    // the full runway, and the trial runways only change the available side. The trials compare
    // lengths only; the V1/VR ratio is read once, at the last trial runway.
    const Integer ownCond = s.RWYcond;
    const std::span<const Integer> drier = DrierRunwayConditions(ownCond);
    // The required lengths rounded once; the memo keeps the available ones rounded too.
    std::array<double, 2> drierRequiredTenthFt{};
    double ownRequiredTenthFt = 0;
    const double fullLengthFt = s.RWYlengthFt;
    const StepDownPlan plan{fullLengthFt, RWYreqFloorFt, {50, 50, 20}, true};
    bool first = true;
    // Whether the last trial ran every chain it reads, in order (none read from the memo): the chain
    // is then left as that trial leaves it.
    bool lastRanEveryChain = true;
    double lastLengthFt = 0;
    const auto required = [&s, memo](std::size_t k) {
        if (memo == nullptr) {
            CalcERLreq(s);
            return;
        }
        if (!memo->requiredFactorKnown[k]) {
            memo->requiredFactor[k] = ERLreqFactor(s);
            memo->requiredFactorKnown[k] = true;
        }
        CalcERLreqAtFactor(s, memo->requiredFactor[k]);
    };
    const auto trialAt = [&](double lengthFt, RunwayLengthMemo::Entry* known) {
        SetRunwayDistances(s, lengthFt);
        lastLengthFt = lengthFt;
        bool ranEveryChain = true;
        const auto available = [&](std::size_t k) {
            if (known != nullptr && known->known[k]) {
                ranEveryChain = false;
                return known->availableTenthFt[k];
            }
            RunFieldLengthChainAvailableLength(s);
            const double availableTenthFt = RoundTenth(s.EffRWYlengthAvailFt);
            if (known != nullptr) {
                known->availableTenthFt[k] = availableTenthFt;
                known->known[k] = true;
            }
            return availableTenthFt;
        };
        // The runway required is the longest that the own condition or a drier one needs: the trial
        // runway is not longer than needed as soon as one of them needs all of it. The own condition
        // runs last, so the chain is left as it leaves it.
        TrialOutcome outcome = TrialOutcome::Fail;
        for (std::size_t i = 0; i < drier.size(); ++i) {
            s.RWYcond = drier[i];
            if (first) {
                required(i);
                drierRequiredTenthFt[i] = RoundTenth(s.EffRWYlengthFt);
            }
            if (outcome != TrialOutcome::Fail) continue;
            outcome = RunwayNotLongerThanNeededInTenths(drierRequiredTenthFt[i], available(i));
        }
        s.RWYcond = ownCond;
        if (first) {
            required(2);
            ownRequiredTenthFt = RoundTenth(s.EffRWYlengthFt);
            first = false;
        }
        const TrialOutcome own = RunwayNotLongerThanNeededInTenths(ownRequiredTenthFt, available(2));
        lastRanEveryChain = ranEveryChain;
        return outcome == TrialOutcome::Fail ? own : outcome;
    };
    const StepDownResult r = StepDownSearch(plan, [&](double lengthFt) {
        const bool useMemo = memo != nullptr && std::isfinite(lengthFt);
        return trialAt(lengthFt, useMemo ? memo->Find(lengthFt) : nullptr);
    });
    // A last trial read from the memo runs again, so the chain is left as that trial leaves it (the
    // first trial with its required lengths).
    if (r.trials > 0 && !lastRanEveryChain) {
        first = r.trials == 1;
        (void)trialAt(lastLengthFt, nullptr);
    }
    if (r.trials > 0) CalcV1VRratioOfAvailable(s);
    s.RWYreqFt = r.value;
    if (r.offChart) s.OffChart = -1;
}
