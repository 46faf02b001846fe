#include "fieldlength/distance_dispatch.h"

#include "fieldlength/accel_stop.h"
#include "fieldlength/contaminated_distances.h"
#include "fieldlength/takeoff_distance.h"

// Flaps 10 is FlapsTO = 1; any other value is flaps 20. A runway condition outside the tested values
// runs nothing and the output keeps its previous value.

void CalcASDavail(CalcState& s) {
    if (s.RWYcond > 1) {
        ASDavailContam(s);
        return;
    }
    if (s.RWYcond != 0 && s.RWYcond != 1) return;
    s.ChartResult = s.ASDAFt;
    if (s.FlapsTO == 1) {
        if (s.RWYcond == 0) ASDavailF10Dry(s);
        if (s.RWYcond == 1) ASDavailF10Wet(s);
    } else {
        if (s.RWYcond == 0) ASDavailF20Dry(s);
        if (s.RWYcond == 1) ASDavailF20Wet(s);
    }
}

void CalcAGDavail(CalcState& s) {
    if (s.RWYcond > 1) {
        AGDavailContam(s);
        return;
    }
    if (s.RWYcond != 0 && s.RWYcond != 1) return;
    if (s.FlapsTO == 1) {
        AGDavailF10(s);
    } else {
        AGDavailF20(s);
    }
}

void CalcASDactual(CalcState& s) {
    if (s.FlapsTO == 1) {
        // Flaps 10 has no actual accelerate-stop chart for a contaminated runway.
        if (s.RWYcond == 0) ASDactualF10Dry(s);
        if (s.RWYcond == 1) ASDactualF10Wet(s);
        return;
    }
    if (s.RWYcond == 0) ASDactualF20Dry(s);
    if (s.RWYcond == 1) ASDactualF20Wet(s);
    if (s.RWYcond > 1) ASDactualContam(s);
}

void CalcAGDactual(CalcState& s) {
    if (s.FlapsTO == 1) {
        AGDactualF10(s);  // every runway condition
        return;
    }
    if (s.RWYcond <= 1) {
        AGDactualF20(s);
    } else {
        AGDactualContam(s);
    }
}
