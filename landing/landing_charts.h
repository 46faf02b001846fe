// The landing charts: each reads the working point and configuration from CalcState and leaves its
// output there. The landing driver runs them at trial weights in its searches and once more at the
// landing weight.
#pragma once

struct CalcState;

void CalcLDDist(CalcState& s);          // -> LDDistFt, LDFieldLengthFt, LDWetFieldLengthFt(+Copy)
void CalcContamLDDist(CalcState& s);    // -> ContamLDDistFt
void CalcApprClimbGrad(CalcState& s);   // -> ApprClimbGradPct
void CalcLandClimbGrad(CalcState& s);   // -> LandClimbGradPct
// The climb charts in two steps: the weight lines at the field point into ChartTbl (the same at every
// weight), then the gradient at WeightLb from them. A climb search fills the lines once and reads
// each trial weight from them; the two steps together are the chart above.
void FillLandClimbWeightLines(CalcState& s);
void LandClimbGradAtWeight(CalcState& s);
void FillApprClimbWeightLines(CalcState& s);
void ApprClimbGradAtWeight(CalcState& s);
void CalcApprClimbSpeed(CalcState& s);  // -> ApprClimbSpeedKts
void LDWtLimBrakeEnergy(CalcState& s);  // -> LDWtLimBrakeEnergyLb
void LDWtLimTireSpeed(CalcState& s);    // -> LDWtLimTireSpeedLb
