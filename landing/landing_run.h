// The landing run behind the "Go" button of the Landing window: every input is checked and stored,
// all failures are listed at once, and with none the landing is computed, its results rounded in
// place and written out as the two result texts and the warning caption. The window hands in a
// snapshot of its controls and applies the outcome; nothing here touches a window.
#pragma once

#include "core/state/calc_state.h"
#include "core/state/text_colour.h"

#include <array>
#include <optional>
#include <string>

// The Landing window as the run reads it. Box texts are indexed 1..9 like the boxes.
struct LandingInputs {
    std::array<std::string, 10> Text1{};
    // The selected option of each group as its code: anti-ice 0 off, 1 on (cowl), 2 cowl and wing;
    // ground spoilers 1 auto, 0 manual; anti-skid 1 on, 0 off. A value outside a group's codes means
    // no button of that group is selected: the code keeps its value in CalcState.
    int AntiIce = 0;
    int GndSpoilers = 1;
    int AntiSkid = 1;
    int RunwayCondition = 0;  // index of the runway-condition list
    std::string DepthText;    // contaminant depth, in (read on a contaminated runway only)
};

// What the window shows after the run. Texts carry CR LF line breaks.
struct LandingOutcome {
    std::array<std::optional<std::string>, 10> NewBoxText{};  // boxes whose text the run rewrote
    std::string OutputA;
    TextColour OutputAColour = BlackText;
    std::string OutputB;
    std::string Warning;
    TextColour WarningColour = BlackText;
    int WarningPointSize = 0;  // 12 after a computation (bold); 0 leaves the label's font as it is
    bool FocusBox1 = true;
};

// The whole run: checks, conversions into `s`, and with no failure the computation and its results.
LandingOutcome RunLanding(const LandingInputs& in, CalcState& s);

// The checks and conversions alone (up to, not including, the computation). Returns the check list,
// empty when every input passed; box rewrites go into `out`. With a non-empty list the run's failure
// texts are already in `out` and in `s`.
std::string CheckLandingInputs(const LandingInputs& in, CalcState& s, LandingOutcome& out);

// What the run does after the computation: the warning, rounding in place, the result texts in `s`
// and in `out`. Reads `s` as the computation leaves it.
void PrintLandingResults(CalcState& s, LandingOutcome& out);

// The contaminant depths the landing takes (in): up to these for standing water, slush and loose dry
// snow; compacted snow and ice are not checked.
inline constexpr double LandingMaxStandingWaterIn = 0.59;
inline constexpr double LandingMaxSlushIn = 0.72;
inline constexpr double LandingMaxLooseDrySnowIn = 1.68;
