#include "fieldlength/takeoff_distance.h"

#include "fieldlength/takeoff_distance_tables.h"

namespace {

// The clearway that may be credited: the clearway itself, but no more than the chart allows for
// the runway. A limit at or below zero (a very short runway) leaves nothing to credit.
double CreditedClearway(const CalcState& s, const TakeoffDistanceFits& fits) {
    const double limit = Eval(fits.clearwayLimit, s.TORAFt);
    return s.ClearwayFt > limit ? limit : s.ClearwayFt;
}

bool ClearwayCredited(const CalcState& s) { return s.RWYcond == 0 && s.NoClearwayCredit != 1; }

void ReduceTakeoffDistance(CalcState& s, const TakeoffDistanceFits& fits) {
    double r = s.TORAFt;

    // The charts are drawn with the clearway credited by a share that depends on the runway length.
    if (ClearwayCredited(s)) {
        const double cw = CreditedClearway(s, fits);
        if (cw > 0) {
            const double k = Eval(fits.clearwayFactor, s.TORAFt);
            r = s.TORAFt + cw * k;
            r = r - fits.clearwayAddend;
        }
    }

    const double slope = s.RWYslopePct;
    if (slope > 0 || slope < 0) {
        const double k = Eval(slope > 0 ? fits.uphill : fits.downhill, r);
        r = r + k * slope;
        r = r - fits.slopeAddend;
    }

    const double wind = s.HeadwindKts;
    if (wind > 0 || wind < 0) {
        const double k = Eval(wind > 0 ? fits.headwind : fits.tailwind, r);
        r = r + k * wind;
    }

    if (s.ECSon == 1) r = Eval(fits.ecsOnToChart, r);
    if (s.AntiIce == 1) r = Eval(fits.cowlToChart, r);
    if (s.AntiIce == 2) r = Eval(fits.cowlWingToChart, r);

    s.ChartResult = r;
    s.AGDavailCorrFt = r;
}

void ActualTakeoffDistance(CalcState& s, const TakeoffDistanceFits& fits) {
    double x = s.AGDavailCorrFt;

    if (s.AntiIce == 2) x = Eval(fits.cowlWingFromChart, x);
    if (s.AntiIce == 1) x = Eval(fits.cowlFromChart, x);
    if (s.ECSon == 1) x = Eval(fits.ecsOnFromChart, x);

    const double wind = s.HeadwindKts;
    if (wind > 0 || wind < 0) {
        const double c = Eval(wind > 0 ? fits.headwind : fits.tailwind, x);
        x = x - c * wind;
    }

    const double slope = s.RWYslopePct;
    if (slope > 0 || slope < 0) {
        const double c = Eval(slope > 0 ? fits.uphill : fits.downhill, x);
        x = x - c * slope;
        x = x + fits.slopeAddend;
    }

    // The clearway credit comes off last, its share now taken at the running distance.
    if (ClearwayCredited(s)) {
        const double cw = CreditedClearway(s, fits);
        if (cw > 0) {
            const double k = Eval(fits.clearwayFactor, x);
            x = x - cw * k;
            x = x + fits.clearwayAddend;
        }
    }

    s.ChartResult = x;
    s.AGDFt = x;
}

}  // namespace

void AGDavailF10(CalcState& s) { ReduceTakeoffDistance(s, kTakeoffDistanceF10); }
void AGDavailF20(CalcState& s) { ReduceTakeoffDistance(s, kTakeoffDistanceF20); }
void AGDactualF10(CalcState& s) { ActualTakeoffDistance(s, kTakeoffDistanceF10); }
void AGDactualF20(CalcState& s) { ActualTakeoffDistance(s, kTakeoffDistanceF20); }
