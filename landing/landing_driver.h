// The landing computation: the five landing limit weights (landing distance, approach climb, landing
// climb, tire speed, brake energy) and, at the landing weight, the climb gradients, the landing
// distances, Vref, the approach climb speed and the go-around thrust.
#pragma once

#include "core/state/calc_state.h"

// The whole computation, on CalcState only. A landing weight below the lightest landing weight is
// taken as the maximum landing weight. Every step runs even when a search runs off its chart (which
// sets OffChart to -1; nothing here clears it); on return WeightLb is the landing weight.
void CalcLanding(CalcState& s);

// Landing-distance limit weight (LDWtLimDistLb, at most MLWLb, 0 off the chart): the heaviest weight
// whose distance fits the runway. Dry runways compare the unfactored landing distance, wet runways
// the wet factored distance, contaminated runways the contaminated distance.
void LDWtLimDry(CalcState& s);
void LDWtLimWet(CalcState& s);
void LDWtLimContam(CalcState& s);

// The landing-distance limit of a contaminated runway: the smaller of LDWtLimContam and LDWtLimWet at
// the same point, off the chart (0) when the wet search is, so a contaminated runway never allows more
// landing weight than a wet one. Every other field but OffChart is left as LDWtLimContam alone leaves
// it.
void LDWtLimContamHeldToWet(CalcState& s);

// Climb limit weights (at most MTOWLb, 0 off the chart): the heaviest weight whose landing climb
// gradient is at least 3.2 % (LDWtLimLandClimbLb) or whose approach climb gradient is at least 2.1 %
// (LDWtLimApprClimbLb).
void LDWtLimLandClimb(CalcState& s);
void LDWtLimApprClimb(CalcState& s);

// The climb gradients the climb limits need, in percent.
inline constexpr double LandClimbGradReqPct = 3.2;
inline constexpr double ApprClimbGradReqPct = 2.1;
