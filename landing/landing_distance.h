// The two dry-runway landing distance charts that CalcLDDist chooses between by the anti-skid code.
// Each reads WeightLb, PressAltFt, HeadwindKts, VrefIncrKts and GndSpoilersAuto and leaves the
// unfactored distance in LDDistFt; the chart registers are scratch.
#pragma once

struct CalcState;

void LDDistASKoff(CalcState& s);
void LDDistASKon(CalcState& s);
