// The takeoff run behind the "Go" button of the Takeoff window: every input is checked and stored,
// all failures are listed at once, and with none the takeoff is computed and its results rounded and
// written out as the two result texts and the warning caption. The window hands in a snapshot of its
// controls and applies the outcome; nothing here touches a window.
#pragma once

#include "core/state/calc_state.h"
#include "core/state/text_colour.h"

#include <array>
#include <optional>
#include <string>

// The Takeoff window as the run reads it. Box texts are indexed 1..15 like the boxes.
struct TakeoffInputs {
    std::array<std::string, 16> Text1{};
    bool UseProposedWeight = false;  // "Use Proposed Weight" ticked
    // The selected option of each group as its code: flaps 1 (10 deg) or 2 (20 deg); anti-ice 0 off,
    // 1 cowl only, 2 cowl and wing; anti-skid, ECS and ground spoilers 1 on/auto, 0 off/manual. A
    // value outside a group's codes means no button of that group is selected: the code keeps its
    // value in CalcState.
    int Flaps = 2;
    int AntiIce = 0;
    int AntiSkid = 1;
    int ECS = 1;
    int GndSpoilers = 1;
    int RunwayCondition = 0;  // index of the runway-condition list; outside 0..6 none is selected
                              // and TORWYcondSel keeps its value
    std::string DepthText;    // contaminant depth, in
    // The obstacle/SID mode and the SID unit in force. The run stores both in CalcState, so the
    // computation works on the same; a mode other than 1 or 2 is stored as 0, a unit other than 0
    // or 1 leaves SIDunitsPct as it is.
    double ObsSIDMode = 0;  // 1 SID, 2 obstacle; anything else neither
    int SIDunitsPct = 0;    // 1 percent, 0 ft per nautical mile
};

// What the window shows after the run. Texts carry CR LF line breaks.
struct TakeoffOutcome {
    std::array<std::optional<std::string>, 16> NewBoxText{};  // boxes whose text the run rewrote
    std::string OutputA;
    TextColour OutputAColour = BlackText;
    std::string OutputB;
    std::string Warning;
    TextColour WarningColour = BlackText;
    bool FocusBox1 = true;
};

// The whole run: checks, conversions into `s`, and with no failure the computation and its results.
TakeoffOutcome RunTakeoff(const TakeoffInputs& in, CalcState& s);

// The checks and conversions alone (up to, not including, the computation). Returns the check list,
// empty when every input passed; box rewrites go into `out`. With a non-empty list the run's failure
// texts are already in `out` and in `s`.
std::string CheckTakeoffInputs(const TakeoffInputs& in, CalcState& s, TakeoffOutcome& out);

// What the run does after the computation: limiting factor, rounding in place, the result texts in
// `s` and in `out`. Reads `s` as the computation leaves it.
void PrintTakeoffResults(CalcState& s, TakeoffOutcome& out);
