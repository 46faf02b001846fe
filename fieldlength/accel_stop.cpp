#include "fieldlength/accel_stop.h"

#include <span>

#include "core/charts/chart_machinery.h"
#include "fieldlength/accel_stop_supplied.h"
#include "fieldlength/accel_stop_tables.h"

namespace {

using namespace accel_stop_supplied;

// A configuration effect of the accelerate-stop charts and the code value that switches it on.
enum class Effect { Spoilers, AntiSkidOff, Cowl, CowlWing, EcsOn };

// One flaps and runway member. Its wind and slope factors serve both directions; its configuration
// maps come in pairs, one to the chart reference and one back. A member without an effect has no map.
struct AccelStopMember {
    const PieceList& downhill;
    const PieceList& uphill;
    const PieceList& tailwind;
    const PieceList& headwind;
    double uphillAddend;    // whole feet off after the uphill correction of the reduction
    double headwindAddend;  // whole feet off after the headwind correction of the reduction
    const PieceList* ecsOnToChart;
    const PieceList* cowlToChart;
    const PieceList* cowlWingToChart;
    const PieceList* antiSkidOffToChart;
    const PieceList* spoilersToChart;
    const PieceList* ecsOnFromChart;
    const PieceList* cowlFromChart;
    const PieceList* cowlWingFromChart;
    const PieceList* antiSkidOffFromChart;
    const PieceList* spoilersFromChart;
    std::span<const Effect> actualOrder;  // the order the actual distance puts the effects back
};

bool Applies(const CalcState& s, Effect e) {
    switch (e) {
        case Effect::Spoilers: return s.GndSpoilersAuto == 0;
        case Effect::AntiSkidOff: return s.AntiSkid == 0;
        case Effect::Cowl: return s.AntiIce == 1;
        case Effect::CowlWing: return s.AntiIce == 2;
        case Effect::EcsOn: return s.ECSon == 1;
    }
    return false;
}

const PieceList* FromChart(const AccelStopMember& m, Effect e) {
    switch (e) {
        case Effect::Spoilers: return m.spoilersFromChart;
        case Effect::AntiSkidOff: return m.antiSkidOffFromChart;
        case Effect::Cowl: return m.cowlFromChart;
        case Effect::CowlWing: return m.cowlWingFromChart;
        case Effect::EcsOn: return m.ecsOnFromChart;
    }
    return nullptr;
}

constexpr Effect kF20DryActualOrder[] = {Effect::Spoilers, Effect::AntiSkidOff, Effect::Cowl, Effect::CowlWing, Effect::EcsOn};
const AccelStopMember kF20Dry = {
    kF20DryDownhill, kF20DryUphill, kF20DryTailwind, kF20DryHeadwind,
    kF20DryUphillAddend, kF20DryHeadwindAddend,
    &kF20DryEcsOnToChart, &kF20DryCowlToChart, &kF20DryCowlWingToChart, &kF20DryAntiSkidOffToChart,
    &kF20DrySpoilersToChart,
    &kF20DryEcsOnFromChart, &kF20DryCowlFromChart, &kF20DryCowlWingFromChart, &kF20DryAntiSkidOffFromChart,
    &kF20DrySpoilersFromChart,
    kF20DryActualOrder,
};

constexpr Effect kF20WetActualOrder[] = {Effect::Spoilers, Effect::Cowl, Effect::CowlWing, Effect::EcsOn};
const AccelStopMember kF20Wet = {
    kF20WetDownhill, kF20WetUphill, kF20WetTailwind, kF20WetHeadwind, 0, 0,
    &kF20WetEcsOnToChart, &kF20WetCowlToChart, &kF20WetCowlWingToChart, nullptr, &kF20WetSpoilersToChart,
    &kF20WetEcsOnFromChart, &kF20WetCowlFromChart, &kF20WetCowlWingFromChart, nullptr, &kF20WetSpoilersFromChart,
    kF20WetActualOrder,
};

constexpr Effect kF10DryActualOrder[] = {Effect::Cowl, Effect::CowlWing, Effect::EcsOn};
const AccelStopMember kF10Dry = {
    kF10DryDownhill, kF10DryUphill, kF10DryTailwind, kF10DryHeadwind, 0, 0,
    &kF10DryEcsOnToChart, &kF10DryCowlToChart, &kF10DryCowlWingToChart, nullptr, nullptr,
    &kF10DryEcsOnFromChart, &kF10DryCowlFromChart, &kF10DryCowlWingFromChart, nullptr, nullptr,
    kF10DryActualOrder,
};

constexpr Effect kF10WetActualOrder[] = {Effect::CowlWing, Effect::Cowl, Effect::EcsOn};
const AccelStopMember kF10Wet = {
    kF10WetDownhill, kF10WetUphill, kF10WetTailwind, kF10WetHeadwind, 0, 0,
    &kF10WetEcsOnToChart, &kF10WetCowlToChart, &kF10WetCowlWingToChart, nullptr, nullptr,
    &kF10WetEcsOnFromChart, &kF10WetCowlFromChart, &kF10WetCowlWingFromChart, nullptr, nullptr,
    kF10WetActualOrder,
};

void MapIf(CalcState& s, bool on, const PieceList* map) {
    if (on && map != nullptr) CorrectForConfig(s, *map);
}

// The reduction: slope, then wind, then the configuration effects, each taken out of the running
// value ChartResult.
void ReduceAccelStop(CalcState& s, const AccelStopMember& m) {
    if (s.RWYslopePct < 0) CorrectForInput(s, s.RWYslopePct, m.downhill, m.uphill);
    if (s.RWYslopePct > 0) {
        CorrectForInput(s, s.RWYslopePct, m.downhill, m.uphill);
        s.ChartResult = s.ChartResult - m.uphillAddend;
    }
    if (s.HeadwindKts < 0) CorrectForInput(s, s.HeadwindKts, m.tailwind, m.headwind);
    if (s.HeadwindKts > 0) {
        CorrectForInput(s, s.HeadwindKts, m.tailwind, m.headwind);
        s.ChartResult = s.ChartResult - m.headwindAddend;
    }
    MapIf(s, s.ECSon == 1, m.ecsOnToChart);
    MapIf(s, s.AntiIce == 1, m.cowlToChart);
    MapIf(s, s.AntiIce == 2, m.cowlWingToChart);
    MapIf(s, s.AntiSkid == 0, m.antiSkidOffToChart);
    MapIf(s, s.GndSpoilersAuto == 0, m.spoilersToChart);
    s.ASDavailCorrFt = s.ChartResult;
}

// x - c(x) * u, the factor taken at the value before the step.
void PutBack(CalcState& s, double u, const PieceList& fit, double addend) {
    const double c = Eval(fit, s.ChartResult);
    s.ChartResult = s.ChartResult - c * u;
    s.ChartResult = s.ChartResult + addend;
}

// The actual distance: the configuration effects in the member's order, then wind, then slope.
void ActualAccelStop(CalcState& s, const AccelStopMember& m) {
    s.ChartResult = s.ASDavailCorrFt;
    for (Effect e : m.actualOrder) MapIf(s, Applies(s, e), FromChart(m, e));
    if (s.HeadwindKts < 0) PutBack(s, s.HeadwindKts, m.tailwind, 0);
    if (s.HeadwindKts > 0) PutBack(s, s.HeadwindKts, m.headwind, m.headwindAddend);
    if (s.RWYslopePct < 0) PutBack(s, s.RWYslopePct, m.downhill, 0);
    if (s.RWYslopePct > 0) PutBack(s, s.RWYslopePct, m.uphill, m.uphillAddend);
    s.ASDFt = s.ChartResult;
}

}  // namespace

void ASDavailF10Dry(CalcState& s) { ReduceAccelStop(s, kF10Dry); }
void ASDavailF10Wet(CalcState& s) { ReduceAccelStop(s, kF10Wet); }
void ASDavailF20Dry(CalcState& s) { ReduceAccelStop(s, kF20Dry); }
void ASDavailF20Wet(CalcState& s) { ReduceAccelStop(s, kF20Wet); }
void ASDactualF10Dry(CalcState& s) { ActualAccelStop(s, kF10Dry); }
void ASDactualF10Wet(CalcState& s) { ActualAccelStop(s, kF10Wet); }
void ASDactualF20Dry(CalcState& s) { ActualAccelStop(s, kF20Dry); }
void ASDactualF20Wet(CalcState& s) { ActualAccelStop(s, kF20Wet); }
