// The landing charts: each reads the working point and configuration from CalcState and leaves its
// output there. The landing driver runs them at trial weights in its searches and once more at the
// landing weight.
#pragma once

struct CalcState;

void CalcLDDist(CalcState& s);          // -> LDDistFt, LDFieldLengthFt, LDWetFieldLengthFt(+Copy)
void CalcContamLDDist(CalcState& s);    // -> ContamLDDistFt
void CalcApprClimbGrad(CalcState& s);   // -> ApprClimbGradPct
void CalcLandClimbGrad(CalcState& s);   // -> LandClimbGradPct
void CalcApprClimbSpeed(CalcState& s);  // -> ApprClimbSpeedKts
void LDWtLimBrakeEnergy(CalcState& s);  // -> LDWtLimBrakeEnergyLb
void LDWtLimTireSpeed(CalcState& s);    // -> LDWtLimTireSpeedLb
