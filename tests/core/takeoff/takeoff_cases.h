// Takeoff conditions for the search and driver tests: a CalcState set up as the takeoff run leaves
// it before the computation, from a few readable conditions.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "core/state/calc_state.h"
#include "core/state/codes.h"
#include "core/takeoff/conversions.h"

struct TakeoffConditions {
    int flaps = Flaps10;
    int rwyCond = Dry;
    double pressAltFt = 0;
    double oatDegC = 15;
    double headwindKts = 0;
    double slopePct = 0;
    double runwayFt = 7000;
    double clearwayFt = 0;
    double stopwayFt = 0;
    double eqDepthMm = 0;
    int antiIce = EAIoff;
    double proposedLb = 0;
    int obsSidMode = ObsSIDNone;
    double obstHeightFt = 0;  // obstacle mode: height above the field
    double obstDistFt = 0;    // obstacle mode: distance as typed; SID mode: the distance the SID needs
    double sidAltFt = 0;
    double fieldElevFt = 0;
    bool stepIntegratedPath = false;
    int ecs = 1;
    int spoilersAuto = 1;
    int antiSkid = 1;
};

inline CalcState TakeoffState(const TakeoffConditions& c) {
    CalcState s;
    s.MTOWLb = MTOWLimitLb;
    s.MinTOWLb = MinTOWLimitLb;
    s.FlapsTO = static_cast<Integer>(c.flaps);
    s.RWYcond = static_cast<Integer>(c.rwyCond);
    s.AntiIce = static_cast<Integer>(c.antiIce);
    s.AntiSkid = static_cast<Integer>(c.antiSkid);
    s.ECSon = static_cast<Integer>(c.ecs);
    s.GndSpoilersAuto = static_cast<Integer>(c.spoilersAuto);
    s.PressAltFt = c.pressAltFt;
    s.PressAltSavedFt = c.pressAltFt;
    s.OATDegC = c.oatDegC;
    s.OATSavedDegC = c.oatDegC;
    s.ISATempDegC = ISATempAt(c.pressAltFt);
    s.ISAdevDegC = c.oatDegC - s.ISATempDegC;
    s.HeadwindKts = c.headwindKts;
    s.RWYslopePct = c.slopePct;
    s.RWYlengthFt = c.runwayFt;
    s.ClearwayFt = c.clearwayFt;
    s.StopwayFt = c.stopwayFt;
    s.TOContamEqDepthMm = c.eqDepthMm;
    s.TOContamDepthMm = c.eqDepthMm;
    s.WeightInputLb = c.proposedLb;
    s.UseProposedWt = c.proposedLb != 0 ? 1 : 0;
    s.WeightLb = c.proposedLb < s.MinTOWLb ? s.MinTOWLb : c.proposedLb;
    s.ObsSIDMode = c.obsSidMode;
    s.ObstHeightFt = c.obstHeightFt;
    s.ObstDistFt = c.obstDistFt;
    s.SIDaltFt = c.sidAltFt;
    s.FieldElevFt = c.fieldElevFt;
    s.FieldElevCalcFt = c.fieldElevFt;
    s.NonStdFlightPath = c.stepIntegratedPath ? 1 : 0;
    s.UseStdFlightPath = c.stepIntegratedPath ? 0 : 1;
    s.TOThrustTimeLim = 1;
    s.OffChart = 0;
    return s;
}

// A runway condition with its depth, as a sweep names it.
struct NamedRunwayCondition {
    const char* what;
    int rwyCond;
    double eqDepthMm;
};

// Driest first: dry, wet, then a spread of contaminated runways.
inline constexpr NamedRunwayCondition kSweptRunwayConditions[] = {
    {"dry", Dry, 0},     {"wet", Wet, 0},  {"standing water 0 mm", StandingWater, 0}, {"slush 6 mm", Slush, 6},
    {"compacted snow", CompactedSnow, 0}, {"ice", Ice, 0},
};


// Dry is drier than wet, and both are drier than every contaminated runway.
inline bool IsDrier(const NamedRunwayCondition& drier, const NamedRunwayCondition& wetter) {
    return drier.rwyCond < wetter.rwyCond && drier.rwyCond <= Wet;
}

// Anti-skid and ground spoilers, working first.
struct Braking {
    int antiSkid;
    int spoilersAuto;
};
inline constexpr Braking kBraking[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};

// Whether braking o is at least as good as braking b in both, and not the same.
inline bool IsBetterBraking(const Braking& o, const Braking& b) {
    return o.antiSkid >= b.antiSkid && o.spoilersAuto >= b.spoilersAuto &&
           (o.antiSkid != b.antiSkid || o.spoilersAuto != b.spoilersAuto);
}

// The takeoffs the input checks let a pilot run: a contaminated runway only with flaps 20, anti-skid
// on and automatic spoilers; anti-skid off only on a dry runway with flaps 20.
inline bool CanBeEntered(int flaps, const NamedRunwayCondition& cond, const Braking& b) {
    if (IsContaminated(cond.rwyCond) && (flaps != Flaps20 || b.antiSkid == 0 || b.spoilersAuto == 0)) return false;
    return b.antiSkid == 1 || (cond.rwyCond == Dry && flaps == Flaps20);
}

// Each configuration a pilot can enter (condition i of conds, braking b) with each better one that can
// be entered too: a drier condition with the same braking, or better braking on the same condition.
// f(i, b, d, o, what) runs for the worse (i, b) and the better (d, o); what names both.
template <typename PerPair>
void ForEachEnteredBetterPair(int flaps, std::span<const NamedRunwayCondition> conds, PerPair&& f) {
    constexpr std::size_t kBrakes = std::size(kBraking);
    for (std::size_t i = 0; i < conds.size(); ++i) {
        for (std::size_t b = 0; b < kBrakes; ++b) {
            if (!CanBeEntered(flaps, conds[i], kBraking[b])) continue;
            const std::string here = std::string(conds[i].what) + ", anti-skid " +
                                     (kBraking[b].antiSkid ? "on" : "off") + ", spoilers " +
                                     (kBraking[b].spoilersAuto ? "auto" : "manual");
            for (std::size_t d = 0; d < conds.size(); ++d) {
                if (CanBeEntered(flaps, conds[d], kBraking[b]) && IsDrier(conds[d], conds[i])) {
                    f(i, b, d, b, here + " against " + conds[d].what);
                }
            }
            for (std::size_t o = 0; o < kBrakes; ++o) {
                if (CanBeEntered(flaps, conds[i], kBraking[o]) && IsBetterBraking(kBraking[o], kBraking[b])) {
                    f(i, b, i, o, here + " against anti-skid on or automatic spoilers");
                }
            }
        }
    }
}
