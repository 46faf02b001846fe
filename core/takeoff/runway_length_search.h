// The runway-length search: the runway length a weight needs, and the memo of available lengths the
// runway searches of one takeoff share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/state/calc_state.h"
#include "core/takeoff/step_down_search.h"

// Lowest runway length the runway-length search tries down to (ft).
inline constexpr double RWYreqFloorFt = 1000;

// A memo of the available effective lengths a runway search reads: no step of the available side
// reads the weight, so the searches on one runway, field point and configuration read them again from
// it instead of running the chain. The runway searches at the trial weights of one obstacle or SID
// search try the same runway lengths, so that search holds one memo for all of them; the field-length
// weight search and the runway search at the takeoff weight share another (both take the clearway
// credit). It keeps each condition's takeoff factor of the required-length chart as well. The outputs
// are those of the searches without it.
//
// Every runway search starts at the full runway and steps down by the same rule, so the length of a
// trial follows from the outcomes of the trials before it: the memo keeps its trials as a tree, each
// trial with the one after a failure and the one after a pass, and a search follows it from the full
// runway without looking a length up. Each condition has its place (ConditionPlace), whichever runway
// condition the search itself is on.
struct RunwayLengthMemo {
    static constexpr std::size_t kMaxTrials = 2048;  // trials kept; beyond them a search runs the chain
    // An entry is set in full when Next makes it, so the table itself is left unset until then.
    struct Entry {
        double lengthFt;
        // The available lengths rounded to a tenth of a foot, by condition place.
        std::array<double, 3> availableTenthFt;
        std::array<bool, 3> known;
        std::int32_t afterFail;  // the trial after a failure here, -1 until a search makes it
        std::int32_t afterPass;
    };
    // The trials made so far, trials[0] the full runway. Held in the memo itself: a takeoff makes a
    // few hundred to a few thousand of them, and a table taken from the heap and given back at every
    // takeoff costs more than the searches save.
    std::array<Entry, kMaxTrials> trials;
    std::size_t count = 0;
    // The takeoff factor of each condition's required-length chart, by condition place, read once: it
    // does not depend on the weight.
    std::array<double, 3> requiredFactor{};
    std::array<bool, 3> requiredFactorKnown{};

    // The index of the trial at lengthFt that follows trial `from` after a pass or a failure there
    // (from -1: the first trial, on the full runway), made when the memo has not seen it; -1 when the
    // memo is full or keeps another length in that place.
    std::int32_t Next(std::int32_t from, bool passed, double lengthFt);

    // Forgets every trial and factor, for the searches of another configuration.
    void Clear() {
        count = 0;
        requiredFactorKnown = {};
    }
};

// The place of a runway condition in a memo: dry, wet, and the contaminated runway a takeoff is on.
std::size_t ConditionPlace(Integer rwyCond);

// Whether the runway distances are those of a trial runway of TORAFt with the runway's clearway and
// stopway, as SetRunwayDistances sets them.
bool DistancesFollowRunwayLength(const CalcState& s);

// Runway length required at the current WeightLb: the shortest trial runway (from RWYlengthFt down)
// at which the available effective runway length no longer exceeds the required one, both rounded to
// a tenth of a foot, on the runway's own condition or on a drier one: the longest runway these
// conditions need, so a wetter runway never needs less. Sets RWYreqFt; clears OffChart first and sets
// it to -1 when it fails. Leaves the runway distances and the chain outputs at its last trial, as the
// runway's own condition leaves them, and WeightLb unchanged.
//
// With a memo (see RunwayLengthMemo) the available lengths and takeoff factors are read from it where it
// holds them.
void CalcRWYreq(CalcState& s, RunwayLengthMemo* memo = nullptr);

// On a wet or contaminated runway CalcRWYreq searches on the runway's own condition alone and reads a
// drier condition only at the full runway, at the shortest trial runway its own condition failed and
// at the trials it passed (where a drier length that is not a number would end the search):
// when the drier condition's available length is a number at the full runway and reaches its required
// length at that shortest trial with this much to spare, it fails every longer trial too,
// and the results are those of the search that reads every condition at every trial. Otherwise that
// search runs.
inline constexpr double DrierConditionMarginFt = 100;

// The runway search reading every condition at every trial, with the same outputs as CalcRWYreq.
void CalcRWYreqOnEveryCondition(CalcState& s, RunwayLengthMemo* memo = nullptr);

// The field-length chain as the takeoff's searches and driver read it. The charts end at a corrected
// accelerate-stop or accelerate-go distance of 16000 ft and an effective length of 15000 ft; beyond
// them the fitted lines run on as polynomials far past what the manual draws, where a longer runway or
// a better configuration could read less. So each reading is held at the top: a corrected distance
// available above 16000 ft enters the available-length chart as 16000 ft, and an available effective
// length above 15000 ft counts as 15000 ft. A value that is not a finite number is left as it is (it
// takes the search off the chart). The chart procedures themselves read their extended ends.
void ReadFieldLengthChain(CalcState& s);
// The runway-dependent steps only, held the same way.
void ReadFieldLengthChainAvailable(CalcState& s);
// The same without the V1/VR ratio (V1VRratio keeps its value).
void ReadFieldLengthChainAvailableLength(CalcState& s);

// The runway distances of a trial runway of length L, with the clearway and stopway of the runway.
void SetRunwayDistances(CalcState& s, double lengthFt);

// The test of one trial runway: it is no longer than the weight needs when the required effective
// runway length reaches the available one, both rounded to a tenth of a foot first (so 5000.04 ft
// required against 5000.01 ft available passes).
TrialOutcome TrialRunwayNotLongerThanNeeded(double requiredFt, double availableFt);

// The entry of the full runway in the memo, where every runway search starts; nullptr without a memo
// or where it keeps no entry.
RunwayLengthMemo::Entry* FullRunwayEntry(RunwayLengthMemo* memo, double lengthFt);

// The required effective length of the condition in RWYcond at WeightLb, with the condition's takeoff
// factor read once into the memo when there is one.
void RunRequired(CalcState& s, RunwayLengthMemo* memo);

// The takeoff factor of the required-length chart of the condition in RWYcond (the chart reads it from
// the weather alone), read once into the memo when there is one.
double RequiredFactor(CalcState& s, RunwayLengthMemo* memo);

// The available effective length of each condition on the runway as it is: no step of the available
// side reads the weight, so a weight search computes it once per condition.
struct AvailableLengths {
    double ownFt = 0;
    std::array<double, 2> drierFt{};
};

// The available lengths of the drier conditions (driest first) and of the own one in RWYcond, which it
// leaves as it was; the chain is left as the own condition leaves it. False when a length is not a
// finite number.
bool ComputeAvailableLengths(CalcState& s, std::span<const Integer> drier, AvailableLengths& out);

// The fields one trial of the runway search writes (the runway distances and the field-length chain),
// to put back what a look at another condition changed.
struct RunwayTrialFields {
    double TORAFt, TODAFt, ASDAFt, ChartResult, ASDavailCorrFt, AGDavailCorrFt, ASDmaxFt, AGDmaxFt,
        ASDtargetFt, EffRWYlengthAvailFt, EffRWYlengthFt;
    decltype(CalcState::ChartTbl) ChartTbl;
    Integer RWYcond;

    explicit RunwayTrialFields(const CalcState& s)
        : TORAFt(s.TORAFt), TODAFt(s.TODAFt), ASDAFt(s.ASDAFt), ChartResult(s.ChartResult),
          ASDavailCorrFt(s.ASDavailCorrFt), AGDavailCorrFt(s.AGDavailCorrFt), ASDmaxFt(s.ASDmaxFt),
          AGDmaxFt(s.AGDmaxFt), ASDtargetFt(s.ASDtargetFt), EffRWYlengthAvailFt(s.EffRWYlengthAvailFt),
          EffRWYlengthFt(s.EffRWYlengthFt), ChartTbl(s.ChartTbl), RWYcond(s.RWYcond) {}

    void PutBack(CalcState& s) const {
        s.TORAFt = TORAFt;
        s.TODAFt = TODAFt;
        s.ASDAFt = ASDAFt;
        s.ChartResult = ChartResult;
        s.ASDavailCorrFt = ASDavailCorrFt;
        s.AGDavailCorrFt = AGDavailCorrFt;
        s.ASDmaxFt = ASDmaxFt;
        s.AGDmaxFt = AGDmaxFt;
        s.ASDtargetFt = ASDtargetFt;
        s.EffRWYlengthAvailFt = EffRWYlengthAvailFt;
        s.EffRWYlengthFt = EffRWYlengthFt;
        s.ChartTbl = ChartTbl;
        s.RWYcond = RWYcond;
    }
};
