#include "landing/landing_driver.h"

#include "core/charts/thrust_epr.h"
#include "core/charts/venr_vref.h"
#include "core/state/number_text.h"
#include "core/takeoff/step_down_search.h"
#include "landing/halving_search.h"
#include "landing/landing_charts.h"

namespace {

// The distance search of one runway condition: `chart` is run at each trial weight and `distance`
// is the distance it leaves that must fit the runway.
template <typename Chart>
void LandingDistanceLimit(CalcState& s, Chart chart, const double& distance) {
    const HalvingPlan plan{s.MLWLb, s.MinLDWLb, s.MinTOWLb, s.RWYlengthFt};
    const HalvingResult r = HalvingSearch(plan, [&](double w) {
        s.WeightLb = w;
        chart(s);
        return distance;
    });
    s.LDWtLimDistLb = r.value;
    if (r.offChart) s.OffChart = -1;
}

// The climb search: from MTOWLb down to MinTOWLb in steps of (MTOWLb - MinTOWLb) / 50, / 50 and / 20.
// The chart's weight lines do not depend on the weight: they are filled at the first trial and stay
// in their slots, and each trial reads its weight from them (the state is left as the whole chart
// run at the last trial leaves it).
double ClimbLimit(CalcState& s, void (*fillWeightLines)(CalcState&), void (*gradientAtWeight)(CalcState&),
                  const double& gradientPct, double requiredPct) {
    const StepDownPlan plan{s.MTOWLb, s.MinTOWLb, {50, 50, 20}, true};
    bool filled = false;
    const StepDownResult r = StepDownSearch(plan, [&](double w) {
        s.WeightLb = w;
        if (!filled) {
            fillWeightLines(s);
            filled = true;
        }
        gradientAtWeight(s);
        return PassIf(gradientPct >= requiredPct, {gradientPct});
    });
    KeepWeightSearchRegisters(s, r, r.trials > 1);
    if (r.offChart) s.OffChart = -1;
    return r.value;
}

// The weight every weight-keyed result is computed at.
void TakeLandingWeight(CalcState& s) {
    if (s.WeightInputLb < s.MinLDWLb) s.WeightInputLb = s.MLWLb;
    s.WeightLb = s.WeightInputLb;
}

}  // namespace

void LDWtLimDry(CalcState& s) { LandingDistanceLimit(s, CalcLDDist, s.LDDistFt); }

void LDWtLimWet(CalcState& s) { LandingDistanceLimit(s, CalcLDDist, s.LDWetFieldLengthFt); }

void LDWtLimContam(CalcState& s) { LandingDistanceLimit(s, CalcContamLDDist, s.ContamLDDistFt); }

void LDWtLimContamHeldToWet(CalcState& s) {
    // The wet chart's distances are not the contaminated runway's: they are put back after the wet
    // search, and the contaminated search runs last, so the working weight and the chart registers are
    // left as it leaves them. A wet search off the chart has set OffChart already.
    const double distFt = s.LDDistFt;
    const double fieldLengthFt = s.LDFieldLengthFt;
    const double wetFieldLengthFt = s.LDWetFieldLengthFt;
    const double wetFieldLengthCopyFt = s.LDWetFieldLengthCopyFt;
    LDWtLimWet(s);
    const double wetLimitLb = s.LDWtLimDistLb;
    s.LDDistFt = distFt;
    s.LDFieldLengthFt = fieldLengthFt;
    s.LDWetFieldLengthFt = wetFieldLengthFt;
    s.LDWetFieldLengthCopyFt = wetFieldLengthCopyFt;

    LDWtLimContam(s);
    if (wetLimitLb < s.LDWtLimDistLb) s.LDWtLimDistLb = wetLimitLb;
}

void LDWtLimLandClimb(CalcState& s) {
    s.LDWtLimLandClimbLb = ClimbLimit(s, FillLandClimbWeightLines, LandClimbGradAtWeight, s.LandClimbGradPct,
                                      LandClimbGradReqPct);
}

void LDWtLimApprClimb(CalcState& s) {
    s.LDWtLimApprClimbLb = ClimbLimit(s, FillApprClimbWeightLines, ApprClimbGradAtWeight, s.ApprClimbGradPct,
                                      ApprClimbGradReqPct);
}

void CalcLanding(CalcState& s) {
    TakeLandingWeight(s);

    // Read from the field point alone; chart values above the maximum takeoff weight do not limit.
    LDWtLimBrakeEnergy(s);
    LDWtLimTireSpeed(s);
    if (s.LDWtLimBrakeEnergyLb > s.MTOWLb) s.LDWtLimBrakeEnergyLb = s.MTOWLb;
    if (s.LDWtLimTireSpeedLb > s.MTOWLb) s.LDWtLimTireSpeedLb = s.MTOWLb;

    if (s.RWYcond == 0) {
        LDWtLimDry(s);
    } else if (s.RWYcond == 1) {
        LDWtLimWet(s);
    } else if (s.RWYcond > 1) {
        LDWtLimContamHeldToWet(s);
    }
    s.LDWtLimDistLb = RoundWhole(s.LDWtLimDistLb);

    LDWtLimLandClimb(s);
    LDWtLimApprClimb(s);

    // The searches moved the working weight; the results below are those of the landing weight, and
    // the last chart run of each output is the one the results print.
    TakeLandingWeight(s);
    CalcApprClimbGrad(s);
    CalcLandClimbGrad(s);

    s.WeightLb = s.WeightInputLb;
    CalcLDDist(s);
    if (s.RWYcond > 1) CalcContamLDDist(s);

    CalcApprClimbSpeed(s);
    CalcVref(s);

    // Go-around thrust at the field.
    s.ChartPAFt = s.PressAltFt;
    s.ChartOATDegC = s.OATDegC;
    CalcEPRga(s);
}
