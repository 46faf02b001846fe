// The brake-energy-limited weight: kept apart from the other searches because it is the one that
// needs the speed charts.
#include "core/takeoff/chart_entry_points.h"
#include "core/takeoff/brake_energy_limit.h"
#include "core/takeoff/runway_length_search.h"
#include "core/takeoff/step_down_search.h"

void TOWtLimBrakeEnergy(CalcState& s) {
    const StepDownPlan plan{s.WeightLb, s.MinTOWLb, {50, 50, 20}, false};
    const StepDownResult r = StepDownSearch(plan, [&s](double w) {
        s.WeightLb = w;
        ReadFieldLengthChain(s);
        // V1 at this weight, never below the minimum control speed on the ground.
        s.V1VRratioUsed = s.V1VRratio;
        CalcVRV1(s);
        CalcV1mcg(s);
        CalcVmbe(s);
        if (s.V1Kts < s.V1mcgKts) s.V1Kts = s.V1mcgKts;
        return PassIf(s.V1Kts <= s.VmbeKts, {s.V1Kts, s.VmbeKts});
    });
    if (r.trials > 0) {
        s.SearchPrev = r.lastPrev;
        s.SearchTrial = r.lastTrial;
    }
    s.WtLimBrakeLb = r.value;
    if (r.offChart) s.OffChart = -1;
}
