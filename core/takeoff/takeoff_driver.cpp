#include "core/takeoff/takeoff_driver.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>

#include "core/state/codes.h"
#include "core/takeoff/chart_entry_points.h"
#include "core/takeoff/obstacle_sid_limit.h"
#include "core/takeoff/brake_energy_limit.h"
#include "core/takeoff/field_length_weight_search.h"
#include "core/takeoff/runway_length_search.h"
#include "core/takeoff/step_down_search.h"
#include "fieldlength/field_length_chain.h"

namespace {

// The real runway: every step that must see it resets the distances, because the runway-length
// search leaves its trial runway behind.
void ResetRunwayDistances(CalcState& s) { SetRunwayDistances(s, s.RWYlengthFt); }

// A limit that is not a finite number cannot be trusted: it becomes 0, which makes the takeoff
// weight 0 and the run off the chart.
void CutLimit(const CalcState& s, double& limitLb) {
    if (!std::isfinite(limitLb)) limitLb = 0;
    if (limitLb > s.MTOWLb) limitLb = s.MTOWLb;
}

void TakeIfLess(double& weightLb, double limitLb) {
    if (limitLb < weightLb) weightLb = limitLb;
}

// WeightLb = the least of the limits found so far (each already cut to MTOWLb), then the proposed
// weight when one is asked for. Before the brake-energy check its limit is not known yet.
void TakeLeastLimit(CalcState& s, double brakeLimitLb) {
    s.WeightLb = s.MTOWLb;
    for (double limitLb : {s.WtLimFieldLb, s.WtLimClimbLb, brakeLimitLb, s.WtLimObsLb, s.WtLimTireSpeedLb})
        TakeIfLess(s.WeightLb, limitLb);
    if (s.WeightInputLb != 0 && s.WeightLb > s.WeightInputLb) s.WeightLb = s.WeightInputLb;
}

// V1, VR, V2 (unless left out), V1mcg and Vmbe at WeightLb and the V1/VR ratio the field-length chain
// left; V1 is never below V1mcg and VR never below V1.
void SpeedPass(CalcState& s, bool withV2 = true) {
    s.V1VRratioUsed = s.V1VRratio;
    CalcVRV1(s);
    CalcV1mcg(s);
    if (withV2) CalcV2(s);
    CalcVmbe(s);
    if (s.V1Kts < s.V1mcgKts) s.V1Kts = s.V1mcgKts;
    if (s.VRKts < s.V1Kts) s.VRKts = s.V1Kts;
}

// The brake-energy limit of the configuration as it is, from WeightLb: the speeds on the runway
// distances as set (V2, which the limit does not read, only when asked for); V1 above Vmbe means the
// brakes cannot stop from V1 at this weight.
void BrakeEnergyLimitOfConfiguration(CalcState& s, bool withV2) {
    ReadFieldLengthChain(s);
    SpeedPass(s, withV2);
    if (s.V1Kts < s.VmbeKts) {
        s.WtLimBrakeLb = s.MTOWLb;
    } else if (s.V1Kts == s.VmbeKts) {
        s.WtLimBrakeLb = s.WeightLb;
    } else if (s.V1Kts > s.VmbeKts) {
        TOWtLimBrakeEnergy(s);
    } else {
        s.WtLimBrakeLb = 0;  // a speed that is not a number
    }
    if (!std::isfinite(s.WtLimBrakeLb)) s.WtLimBrakeLb = 0;
}

// The fields a brake-energy pass writes (the field-length chain, the speeds, the search and its
// registers) and the configuration it is run on, to start each configuration from the same state.
struct BrakeEnergyPassFields {
    RunwayTrialFields chain;
    double WeightLb, SearchTrial, WtLimBrakeLb, ChartBreakTemp, V1VRratio, V1VRratioUsed, V1Kts, VRKts, V1mcgKts,
        VmbeKts;
    decltype(CalcState::SearchPrev) SearchPrev;
    Integer OffChart, AntiSkid, GndSpoilersAuto;

    explicit BrakeEnergyPassFields(const CalcState& s)
        : chain(s), WeightLb(s.WeightLb), SearchTrial(s.SearchTrial), WtLimBrakeLb(s.WtLimBrakeLb),
          ChartBreakTemp(s.ChartBreakTemp), V1VRratio(s.V1VRratio), V1VRratioUsed(s.V1VRratioUsed), V1Kts(s.V1Kts),
          VRKts(s.VRKts), V1mcgKts(s.V1mcgKts), VmbeKts(s.VmbeKts), SearchPrev(s.SearchPrev), OffChart(s.OffChart),
          AntiSkid(s.AntiSkid), GndSpoilersAuto(s.GndSpoilersAuto) {}

    void PutBack(CalcState& s) const {
        chain.PutBack(s);
        s.WeightLb = WeightLb;
        s.SearchTrial = SearchTrial;
        s.WtLimBrakeLb = WtLimBrakeLb;
        s.ChartBreakTemp = ChartBreakTemp;
        s.V1VRratio = V1VRratio;
        s.V1VRratioUsed = V1VRratioUsed;
        s.V1Kts = V1Kts;
        s.VRKts = VRKts;
        s.V1mcgKts = V1mcgKts;
        s.VmbeKts = VmbeKts;
        s.SearchPrev = SearchPrev;
        s.OffChart = OffChart;
        s.AntiSkid = AntiSkid;
        s.GndSpoilersAuto = GndSpoilersAuto;
    }
};

// The configurations a limit is held to beside the runway's own, each run by f(rwyCond, betterBraking):
// each drier condition and, with anti-skid off or manual ground spoilers, anti-skid on with automatic
// spoilers on each drier condition and on the own one. What a dry runway with working anti-skid and
// automatic spoilers cannot do, a wetter runway or worse braking cannot do either.
template <typename PerConfiguration>
void ForEachBetterConfiguration(const CalcState& s, PerConfiguration&& f) {
    const bool betterBrakingExists = s.AntiSkid != 1 || s.GndSpoilersAuto != 1;
    for (const Integer cond : DrierRunwayConditions(s.RWYcond)) {
        f(cond, false);
        if (betterBrakingExists) f(cond, true);
    }
    if (betterBrakingExists) f(s.RWYcond, true);
}

// The state set to one of the configurations ForEachBetterConfiguration names.
void SetConfiguration(CalcState& s, Integer rwyCond, bool betterBraking) {
    s.RWYcond = rwyCond;
    if (betterBraking) {
        s.AntiSkid = 1;
        s.GndSpoilersAuto = 1;
    }
}

// The brake-energy limit. A wetter runway, a failed anti-skid or manual ground spoilers give a lower
// V1, against which the brakes' limit bites less; but what the brakes can absorb on a dry runway with
// anti-skid and automatic spoilers holds for them too. So the limit is the least of the configuration's
// own and of the same search on each better configuration: same start weight, weather, runway and the
// rest of the configuration. The own configuration runs last, from the state as it was, so the chain,
// the speeds and the search registers are left as it leaves them.
void BrakeEnergyLimit(CalcState& s) {
    double leastLb = std::numeric_limits<double>::infinity();
    const BrakeEnergyPassFields start(s);
    ForEachBetterConfiguration(s, [&s, &start, &leastLb](Integer rwyCond, bool betterBraking) {
        SetConfiguration(s, rwyCond, betterBraking);
        BrakeEnergyLimitOfConfiguration(s, false);
        leastLb = std::min(leastLb, s.WtLimBrakeLb);
        start.PutBack(s);
    });
    BrakeEnergyLimitOfConfiguration(s, true);
    if (leastLb < s.WtLimBrakeLb) s.WtLimBrakeLb = leastLb;
}

bool ObstacleOrSID(const CalcState& s) {
    return s.ObsSIDMode == ObsSIDModeSID || s.ObsSIDMode == ObsSIDModeObstacle;
}

// The obstacle or SID limit of the configuration as it is: the standard flight path, replaced by the
// step-integrated one when that is in use and the obstacle lies above the second segment, whether it
// gives more or less. The runway distances are left as the runway has them.
void ObstacleLimitOfConfiguration(CalcState& s, RunwayLengthMemo& memo) {
    TOWtLimObsStdPath(s, &memo);
    ResetRunwayDistances(s);
    if (s.NonStdFlightPath == 1 && s.ObsSegment > 2) TOWtLimObsNonStdPath(s, &memo);
    ResetRunwayDistances(s);
}

void ObstacleOrSIDLimit(CalcState& s) {
    ResetRunwayDistances(s);
    s.ObsSegment = 2;
    if (!ObstacleOrSID(s)) {
        s.ReqGrad2ndSegPct = -100;
        s.ReqGradEnrPct = -100;
        s.WtLimObsLb = s.MTOWLb;
        return;
    }
    s.NoClearwayCredit = 1;
    if (s.ObsSIDMode == ObsSIDModeSID) {
        // The SID climb as an obstacle: the SID altitude above the field, measured from the end of
        // the takeoff distance available, at the distance the SID gradient needs beyond it.
        s.ObstHeightFt = s.RWYslopePct * s.TODAFt / 100 + (s.SIDaltFt - s.FieldElevCalcFt);
        s.ObstDistFt = s.ObstDistFt + s.TODAFt;
    }
    // Both flight paths try the same runway lengths on the same runway: their runway searches share
    // one memo of available lengths. Each configuration starts it anew: the searches of one
    // configuration fill about as much of it as it holds.
    RunwayLengthMemo memo;
    // A wetter runway, a failed anti-skid or manual spoilers never clear the obstacle with more weight
    // than a better configuration: the limit is the least of the own and of the same limit on each
    // better configuration (same start weight, weather, runway, obstacle and flight path), each run on
    // a copy so that every figure the run shows is the own configuration's.
    double leastLb = std::numeric_limits<double>::infinity();
    ForEachBetterConfiguration(s, [&](Integer rwyCond, bool betterBraking) {
        CalcState other = s;
        SetConfiguration(other, rwyCond, betterBraking);
        memo.Clear();
        ObstacleLimitOfConfiguration(other, memo);
        leastLb = std::min(leastLb, other.WtLimObsLb);
    });
    memo.Clear();
    ObstacleLimitOfConfiguration(s, memo);
    if (leastLb < s.WtLimObsLb) s.WtLimObsLb = leastLb;
    CutLimit(s, s.WtLimObsLb);
}

// True when every value the results show is a finite number.
bool ResultsAreFinite(const CalcState& s) {
    const double shown[] = {s.WeightLb,      s.WtLimFieldLb,    s.WtLimClimbLb,   s.WtLimBrakeLb,
                            s.WtLimObsLb,    s.WtLimTireSpeedLb, s.RWYreqFt,      s.EffRWYlengthFt,
                            s.ASDFt,         s.AGDFt,           s.Grad2ndSegPct,  s.GradEnrPct,
                            s.ReqGrad2ndSegPct, s.EPRto,        s.EPRmct,         s.EPRga,
                            s.V1Kts,         s.VRKts,           s.V2Kts,          s.VenrKts,
                            s.VrefKts,       s.V1mcgKts,        s.VmbeKts};
    for (double v : shown) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

void CalcTakeoff(CalcState& s) {
    ResetRunwayDistances(s);
    s.WeightLb = s.WeightInputLb;
    s.OffChart = 0;

    // Climb: below the lowest chart weight nothing else is worth computing.
    TOWtLimClimb(s);
    CutLimit(s, s.WtLimClimbLb);
    if (!(s.WtLimClimbLb >= s.MinTOWLb)) {
        s.WtLimClimbLb = 0;
        s.OffChart = -1;
        return;
    }

    TOWtLimTireSpeed(s);
    CutLimit(s, s.WtLimTireSpeedLb);

    // The field-length search and the runway search at the takeoff weight read the same runway with the
    // clearway credited: they share one memo of available lengths and takeoff factors.
    RunwayLengthMemo fieldMemo;
    s.NoClearwayCredit = 0;
    TOWtLimField(s, &fieldMemo);
    CutLimit(s, s.WtLimFieldLb);

    ObstacleOrSIDLimit(s);

    // First weight, at which the brake energy is checked.
    TakeLeastLimit(s, s.MTOWLb);

    s.NoClearwayCredit = 0;
    ResetRunwayDistances(s);
    BrakeEnergyLimit(s);

    // Takeoff weight.
    TakeLeastLimit(s, s.WtLimBrakeLb);
    if (!(s.WeightLb > 0)) {
        s.OffChart = -1;
        return;
    }

    // Runway length required at that weight; the speeds printed go with it.
    ResetRunwayDistances(s);
    s.NoClearwayCredit = 0;
    CalcRWYreq(s, &fieldMemo);
    SpeedPass(s);

    // Climb gradients: second segment at the field, en route at 1500 ft above it.
    s.ChartPAFt = s.PressAltFt;
    s.ChartOATDegC = s.OATDegC;
    CalcGrad2ndSeg(s);
    s.ChartPAFt = s.PressAltFt + 1500;
    s.ChartOATDegC = s.OATDegC - 3;
    CalcGradEnr(s);
    CalcVenr(s);

    // Actual distances on the runway length required, never beyond the distances available there.
    CalcASDactual(s);
    CalcAGDactual(s);
    if (s.ASDFt > s.ASDAFt) s.ASDFt = s.ASDAFt;
    if (s.AGDFt > s.TODAFt) s.AGDFt = s.TODAFt;

    // Takeoff and go-around thrust at the field as measured.
    s.ChartPAFt = s.PressAltSavedFt;
    s.ChartOATDegC = s.OATSavedDegC;
    CalcEPRto(s);
    CalcEPRga(s);

    // Maximum continuous thrust and the return Vref: at the obstacle on the step-integrated path,
    // otherwise 1500 ft above the field.
    if (ObstacleOrSID(s) && s.NonStdFlightPath == 1) {
        s.ChartPAFt = s.PressAltFt + s.ObstHtAboveRefFt;
        s.ChartOATDegC = s.OATDegC - 2 * s.ObstHtAboveRefFt / 1000;
    } else {
        s.ChartPAFt = s.PressAltFt + 1500;
        s.ChartOATDegC = s.OATDegC - 3;
    }
    CalcEPRmct(s);
    CalcVref(s);

    if (!ResultsAreFinite(s)) s.OffChart = -1;
}
