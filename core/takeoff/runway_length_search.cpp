#include "core/takeoff/runway_length_search.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstddef>
#include <span>

#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "core/takeoff/chart_entry_points.h"
#include "fieldlength/erl_available.h"
#include "fieldlength/erl_required.h"
#include "fieldlength/field_length_chain.h"

namespace {

// The tops of the charts the available side reads: the corrected accelerate-stop and accelerate-go
// distances and the effective length.
constexpr double kChartDistanceTopFt = 16000;
constexpr double kChartLengthTopFt = 15000;

// A reading above the chart's top counts as the top; one that is not a finite number stays as it is.
void HoldAtTop(double& valueFt, double topFt) {
    if (std::isfinite(valueFt) && valueFt > topFt) valueFt = topFt;
}

// The two reductions to the chart reference, each held at the top of the available-length chart.
void ReadCorrectedDistancesAvailable(CalcState& s) {
    CalcASDavail(s);
    CalcAGDavail(s);
    HoldAtTop(s.ASDavailCorrFt, kChartDistanceTopFt);
    HoldAtTop(s.AGDavailCorrFt, kChartDistanceTopFt);
}

// The available effective length the chart left (in ChartResult too), held at its top.
void HoldAvailableLength(CalcState& s) {
    if (std::isfinite(s.EffRWYlengthAvailFt) && s.EffRWYlengthAvailFt > kChartLengthTopFt) {
        s.EffRWYlengthAvailFt = kChartLengthTopFt;
        s.ChartResult = kChartLengthTopFt;
    }
}

}  // namespace

void ReadFieldLengthChain(CalcState& s) {
    CalcERLreq(s);
    ReadFieldLengthChainAvailable(s);
}

void ReadFieldLengthChainAvailable(CalcState& s) {
    ReadCorrectedDistancesAvailable(s);
    CalcERLavail(s);
    HoldAvailableLength(s);
}

void ReadFieldLengthChainAvailableLength(CalcState& s) {
    ReadCorrectedDistancesAvailable(s);
    CalcERLavailLength(s);
    HoldAvailableLength(s);
}

std::size_t ConditionPlace(Integer rwyCond) {
    if (rwyCond <= Dry) return 0;
    return rwyCond == Wet ? 1 : 2;
}

void SetRunwayDistances(CalcState& s, double lengthFt) {
    s.TORAFt = lengthFt;
    s.TODAFt = lengthFt + s.ClearwayFt;
    s.ASDAFt = lengthFt + s.StopwayFt;
}

bool ComputeAvailableLengths(CalcState& s, std::span<const Integer> drier, AvailableLengths& out) {
    const Integer ownCond = s.RWYcond;
    bool finite = true;
    for (std::size_t i = 0; i < drier.size(); ++i) {
        s.RWYcond = drier[i];
        ReadFieldLengthChainAvailableLength(s);
        out.drierFt[i] = s.EffRWYlengthAvailFt;
        finite = finite && std::isfinite(out.drierFt[i]);
    }
    s.RWYcond = ownCond;
    ReadFieldLengthChainAvailableLength(s);
    out.ownFt = s.EffRWYlengthAvailFt;
    return finite && std::isfinite(out.ownFt);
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

// The available effective length of the condition in RWYcond on the runway distances as they are
// set, rounded to a tenth of a foot: read from the memo entry when it holds it (ranChain is then
// cleared) and kept there otherwise.
double ReadAvailableTenthFt(CalcState& s, RunwayLengthMemo::Entry* known, bool& ranChain) {
    const std::size_t k = ConditionPlace(s.RWYcond);
    if (known != nullptr && known->known[k]) {
        ranChain = false;
        return known->availableTenthFt[k];
    }
    ReadFieldLengthChainAvailableLength(s);
    const double tenthFt = RoundTenth(s.EffRWYlengthAvailFt);
    if (known != nullptr) {
        known->availableTenthFt[k] = tenthFt;
        known->known[k] = true;
    }
    return tenthFt;
}

// A runway search's way through the memo: the entry of each trial is the one after the previous
// trial's entry and outcome.
class MemoCursor {
public:
    explicit MemoCursor(RunwayLengthMemo* memo) : memo_(memo) {}

    // The entry of the next trial, at lengthFt; nullptr without a memo, for a length that is not a
    // number, or where the memo keeps no entry (the trial then runs its chains).
    RunwayLengthMemo::Entry* Next(double lengthFt) {
        if (memo_ == nullptr || !std::isfinite(lengthFt)) return lost();
        if (lost_) return nullptr;
        at_ = memo_->Next(at_, passed_, lengthFt);
        if (at_ < 0) return lost();
        return &memo_->trials[static_cast<std::size_t>(at_)];
    }
    // The outcome of the trial just made, which picks the entry after it.
    void Took(TrialOutcome outcome) { passed_ = outcome == TrialOutcome::Pass; }

private:
    RunwayLengthMemo::Entry* lost() {
        lost_ = true;
        return nullptr;
    }
    RunwayLengthMemo* memo_;
    std::int32_t at_ = -1;
    bool passed_ = false;
    bool lost_ = false;
};

}  // namespace

RunwayLengthMemo::Entry* FullRunwayEntry(RunwayLengthMemo* memo, double lengthFt) {
    MemoCursor cursor(memo);
    return cursor.Next(lengthFt);
}

double RequiredFactor(CalcState& s, RunwayLengthMemo* memo) {
    if (memo == nullptr) return ERLreqFactor(s);
    const std::size_t k = ConditionPlace(s.RWYcond);
    if (!memo->requiredFactorKnown[k]) {
        memo->requiredFactor[k] = ERLreqFactor(s);
        memo->requiredFactorKnown[k] = true;
    }
    return memo->requiredFactor[k];
}

void RunRequired(CalcState& s, RunwayLengthMemo* memo) {
    if (memo == nullptr) {
        CalcERLreq(s);
        return;
    }
    CalcERLreqAtFactor(s, RequiredFactor(s, memo));
}

std::int32_t RunwayLengthMemo::Next(std::int32_t from, bool passed, double lengthFt) {
    const auto sameLength = [lengthFt](const Entry& e) {
        return std::bit_cast<std::uint64_t>(e.lengthFt) == std::bit_cast<std::uint64_t>(lengthFt);
    };
    const auto make = [this, lengthFt]() -> std::int32_t {
        if (count >= kMaxTrials) return -1;
        trials[count] = Entry{lengthFt, {}, {}, -1, -1};
        return static_cast<std::int32_t>(count++);
    };
    if (from < 0) {
        if (count == 0) return make();
        return sameLength(trials[0]) ? 0 : -1;
    }
    if (static_cast<std::size_t>(from) >= count) return -1;
    Entry& previous = trials[static_cast<std::size_t>(from)];
    std::int32_t& after = passed ? previous.afterPass : previous.afterFail;
    if (after >= 0) return sameLength(trials[static_cast<std::size_t>(after)]) ? after : -1;
    after = make();
    return after;
}

namespace {

// The runway search with every condition read at every trial.
void RunwayRequiredOnEveryCondition(CalcState& s, RunwayLengthMemo* memo, double fullLengthFt) {
    // A condition's required effective length depends on the weight only: each is computed once, with
    // the full runway, and the trial runways only change the available side. The trials compare
    // lengths only; the V1/VR ratio is read once, at the last trial runway.
    const Integer ownCond = s.RWYcond;
    const std::span<const Integer> drier = DrierRunwayConditions(ownCond);
    // The required lengths rounded once; the memo keeps the available ones rounded too.
    std::array<double, 2> drierRequiredTenthFt{};
    double ownRequiredTenthFt = 0;
    const StepDownPlan plan{fullLengthFt, RWYreqFloorFt, {50, 50, 20}, true};
    bool first = true;
    // Whether the last trial ran every chain it reads, in order (none read from the memo): the chain
    // is then left as that trial leaves it.
    bool lastRanEveryChain = true;
    double lastLengthFt = 0;
    const auto trialAt = [&](double lengthFt, RunwayLengthMemo::Entry* known) {
        SetRunwayDistances(s, lengthFt);
        lastLengthFt = lengthFt;
        bool ranEveryChain = true;
        // The runway required is the longest that the own condition or a drier one needs: the trial
        // runway is not longer than needed as soon as one of them needs all of it. The own condition
        // runs last, so the chain is left as it leaves it.
        TrialOutcome outcome = TrialOutcome::Fail;
        for (std::size_t i = 0; i < drier.size(); ++i) {
            s.RWYcond = drier[i];
            if (first) {
                RunRequired(s, memo);
                drierRequiredTenthFt[i] = RoundTenth(s.EffRWYlengthFt);
            }
            if (outcome != TrialOutcome::Fail) continue;
            outcome = RunwayNotLongerThanNeededInTenths(drierRequiredTenthFt[i],
                                                        ReadAvailableTenthFt(s, known, ranEveryChain));
        }
        s.RWYcond = ownCond;
        if (first) {
            RunRequired(s, memo);
            ownRequiredTenthFt = RoundTenth(s.EffRWYlengthFt);
            first = false;
        }
        const TrialOutcome own =
            RunwayNotLongerThanNeededInTenths(ownRequiredTenthFt, ReadAvailableTenthFt(s, known, ranEveryChain));
        lastRanEveryChain = ranEveryChain;
        return outcome == TrialOutcome::Fail ? own : outcome;
    };
    MemoCursor cursor(memo);
    const StepDownResult r = StepDownSearch(plan, [&](double lengthFt) {
        const TrialOutcome outcome = trialAt(lengthFt, cursor.Next(lengthFt));
        cursor.Took(outcome);
        return outcome;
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

// The runway search on the own condition alone, and the drier conditions looked at only where that
// settles every trial: true when it has set the results, false when the search must read every
// condition at every trial.
//
// A trial passes when one condition needs all of the trial runway, so the drier ones can change only
// the trials the own condition fails, all of them longer than the shortest one (and a drier condition
// whose length is not a number ends the search at any trial). A dry or wet runway's available length
// grows with the runway within the charts, with steps of a few feet where a fitted line changes piece
// (never as much as DrierConditionMarginFt / 2 over the whole runway, which the tests sweep). So when a
// drier condition's available length lies within the charts at the full runway and, at the shortest
// trial the own condition failed, reaches its required length with DrierConditionMarginFt to spare, it
// fails every trial the own condition failed, and the search on the own condition alone makes the
// same trials and ends as the search on every condition does.
bool RunwayRequiredOnOwnCondition(CalcState& s, RunwayLengthMemo* memo, std::span<const Integer> drier,
                                  double fullLengthFt) {
    const StepDownPlan plan{fullLengthFt, RWYreqFloorFt, {50, 50, 20}, true};
    double ownRequiredTenthFt = 0;
    bool first = true;
    bool lastRanChain = true;
    bool anyNotFinite = false;
    double shortestFailedFt = 0;
    RunwayLengthMemo::Entry* shortestFailedEntry = nullptr;
    bool anyFailed = false;
    // The trials the own condition passed below the full runway: one ends each stage.
    struct PassedTrial {
        double lengthFt;
        RunwayLengthMemo::Entry* entry;
    };
    std::array<PassedTrial, 3> passed{};
    std::size_t passedCount = 0;
    double lastLengthFt = 0;
    MemoCursor cursor(memo);
    const auto trialAt = [&](double lengthFt, RunwayLengthMemo::Entry* known) {
        SetRunwayDistances(s, lengthFt);
        lastLengthFt = lengthFt;
        if (first) {
            RunRequired(s, memo);
            ownRequiredTenthFt = RoundTenth(s.EffRWYlengthFt);
            first = false;
        }
        bool ranChain = true;
        const TrialOutcome own =
            RunwayNotLongerThanNeededInTenths(ownRequiredTenthFt, ReadAvailableTenthFt(s, known, ranChain));
        lastRanChain = ranChain;
        if (own == TrialOutcome::NonFinite) anyNotFinite = true;
        return own;
    };
    const StepDownResult r = StepDownSearch(plan, [&](double lengthFt) {
        RunwayLengthMemo::Entry* const entry = cursor.Next(lengthFt);
        const TrialOutcome own = trialAt(lengthFt, entry);
        cursor.Took(own);
        if (own == TrialOutcome::Fail && (!anyFailed || lengthFt < shortestFailedFt)) {
            shortestFailedFt = lengthFt;
            shortestFailedEntry = entry;
            anyFailed = true;
        }
        if (own == TrialOutcome::Pass && lengthFt != fullLengthFt && passedCount < passed.size()) {
            passed[passedCount++] = {lengthFt, entry};
        }
        return own;
    });
    // A trial length that is not a number, or an own condition whose length is not one, is left to the
    // search on every condition.
    if (r.trials == 0 || anyNotFinite || !std::isfinite(r.lastTrial)) return false;

    const RunwayTrialFields ownTrial(s);
    bool settled = true;
    for (std::size_t i = 0; i < drier.size() && settled; ++i) {
        s.RWYcond = drier[i];
        RunRequired(s, memo);
        const double requiredTenthFt = RoundTenth(s.EffRWYlengthFt);
        bool ranChain = true;
        SetRunwayDistances(s, fullLengthFt);
        const double fullTenthFt = ReadAvailableTenthFt(s, FullRunwayEntry(memo, fullLengthFt), ranChain);
        settled = std::isfinite(requiredTenthFt) && std::isfinite(fullTenthFt);
        if (settled && anyFailed) {
            SetRunwayDistances(s, shortestFailedFt);
            const double shortestTenthFt = ReadAvailableTenthFt(s, shortestFailedEntry, ranChain);
            settled = shortestTenthFt >= requiredTenthFt + DrierConditionMarginFt;
        }
        // The search on every condition reads the drier ones at the trials the own condition passes
        // too, and a length that is not a number there ends it off the chart.
        for (std::size_t p = 0; p < passedCount && settled; ++p) {
            SetRunwayDistances(s, passed[p].lengthFt);
            settled = std::isfinite(ReadAvailableTenthFt(s, passed[p].entry, ranChain));
        }
    }
    ownTrial.PutBack(s);
    if (!settled) return false;

    // A last trial read from the memo runs again, so the chain is left as that trial leaves it.
    if (!lastRanChain) {
        first = r.trials == 1;
        (void)trialAt(lastLengthFt, nullptr);
    }
    CalcV1VRratioOfAvailable(s);
    s.RWYreqFt = r.value;
    if (r.offChart) s.OffChart = -1;
    return true;
}

}  // namespace

bool DistancesFollowRunwayLength(const CalcState& s) {
    return s.TODAFt == s.TORAFt + s.ClearwayFt && s.ASDAFt == s.TORAFt + s.StopwayFt;
}

void CalcRWYreq(CalcState& s, RunwayLengthMemo* memo) {
    s.OffChart = 0;
    const std::span<const Integer> drier = DrierRunwayConditions(s.RWYcond);
    if (!drier.empty() && RunwayRequiredOnOwnCondition(s, memo, drier, s.RWYlengthFt)) return;
    RunwayRequiredOnEveryCondition(s, memo, s.RWYlengthFt);
}

void CalcRWYreqOnEveryCondition(CalcState& s, RunwayLengthMemo* memo) {
    s.OffChart = 0;
    RunwayRequiredOnEveryCondition(s, memo, s.RWYlengthFt);
}
