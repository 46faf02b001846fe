// Landing conditions for the driver tests and the benchmark: a CalcState set up as the landing run
// leaves it before the computation, from a few readable conditions.
#pragma once

#include "core/state/calc_state.h"
#include "core/state/codes.h"
#include "core/takeoff/conversions.h"

struct LandingConditions {
    int rwyCond = Dry;
    double pressAltFt = 0;
    double oatDegC = 15;
    double headwindKts = 0;
    double slopePct = 0;
    double runwayFt = 8000;
    double weightLb = MLWLimitLb;
    double eqDepthMm = 0;
    int antiIce = EAIoff;
    int antiSkid = 1;
    int spoilersAuto = 1;
    double vrefIncrKts = 0;
};

inline CalcState LandingState(const LandingConditions& c) {
    CalcState s;
    s.MTOWLb = MTOWLimitLb;
    s.MinTOWLb = MinTOWLimitLb;
    s.MLWLb = MLWLimitLb;
    s.MinLDWLb = MinLDWLimitLb;
    s.RWYcond = static_cast<Integer>(c.rwyCond);
    s.AntiIce = static_cast<Integer>(c.antiIce);
    s.AntiSkid = static_cast<Integer>(c.antiSkid);
    s.GndSpoilersAuto = static_cast<Integer>(c.spoilersAuto);
    s.VrefIncrKts = c.vrefIncrKts;
    s.PressAltFt = c.pressAltFt;
    s.OATDegC = c.oatDegC;
    s.ISATempDegC = ISATempAt(c.pressAltFt);
    s.ISAdevDegC = c.oatDegC - s.ISATempDegC;
    s.HeadwindKts = c.headwindKts;
    s.RWYslopePct = c.slopePct;
    s.RWYlengthFt = c.runwayFt;
    s.LDContamDepthMm = c.eqDepthMm;
    s.LDContamEqDepthMm = c.eqDepthMm;
    s.WeightInputLb = c.weightLb;
    s.WeightLb = c.weightLb;
    s.OffChart = 0;
    return s;
}
