#include "core/takeoff/step_down_search.h"

#include "core/state/number_text.h"
#include "core/takeoff/chart_entry_points.h"

void SetRunwayDistances(CalcState& s, double lengthFt) {
    s.TORAFt = lengthFt;
    s.TODAFt = lengthFt + s.ClearwayFt;
    s.ASDAFt = lengthFt + s.StopwayFt;
}

TrialOutcome TrialRunwayNotLongerThanNeeded(double requiredFt, double availableFt) {
    const double required = RoundTenth(requiredFt);
    const double available = RoundTenth(availableFt);
    return PassIf(required >= available, {required, available});
}

void TOWtLimField(CalcState& s) {
    s.OffChart = 0;
    const StepDownPlan plan{s.MTOWLb, s.MinTOWLb, {50, 50, 20}, true};
    const StepDownResult r = StepDownSearch(plan, [&s](double w) {
        s.WeightLb = w;
        RunFieldLengthChain(s);
        return PassIf(s.EffRWYlengthAvailFt >= s.EffRWYlengthFt, {s.EffRWYlengthAvailFt, s.EffRWYlengthFt});
    });
    KeepWeightSearchRegisters(s, r, r.trials > 1);
    s.WtLimFieldLb = r.value;
    if (r.offChart) s.OffChart = -1;
}

void CalcRWYreq(CalcState& s) {
    s.OffChart = 0;
    // The required effective length depends on the weight only: it is computed with the full runway
    // and kept, and the trial runways only change the available side.
    const double fullLengthFt = s.RWYlengthFt;
    const StepDownPlan plan{fullLengthFt, RWYreqFloorFt, {50, 50, 20}, true};
    bool first = true;
    const StepDownResult r = StepDownSearch(plan, [&s, &first](double lengthFt) {
        SetRunwayDistances(s, lengthFt);
        if (first) {
            RunFieldLengthChain(s);
            first = false;
        } else {
            RunFieldLengthChainAvailable(s);
        }
        return TrialRunwayNotLongerThanNeeded(s.EffRWYlengthFt, s.EffRWYlengthAvailFt);
    });
    s.RWYreqFt = r.value;
    if (r.offChart) s.OffChart = -1;
}
