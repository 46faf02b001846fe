/*
 * Sweeps five field points across every runway condition, anti-ice code, anti-skid and spoiler
 * setting and Vref increment, and runs each landing chart on a freshly filled CalcState. It then
 * checks three things: every output is finite, the landing distance (and on contaminated runways
 * the contaminated distance) is positive, and the brake-energy limit, tire-speed limit and
 * approach climb speed equal those of the first configuration computed at that point. The state is
 * filled directly, so no input checks run before the charts.
 */
#include "landing/landing_charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/state/calc_state.h"
#include "core/state/codes.h"

namespace {

// Every configuration the Landing window offers, at the corners of the field it admits: every chart
// gives a finite value, and the charts that the configuration does not concern give the same value
// whatever it is.
TEST(LandingCharts, EveryWindowConfigurationComputes) {
    struct FieldPoint {
        double pa, oat, slope, wind, weight, depthMm;
    };
    // These are corners of the admitted field: weights of 50000 and 91000 lb, slopes of ±2 %,
    // winds from 10 kt of tailwind to 40 kt of headwind, and depths just under 15 mm. Under the
    // ISA formula below, -27.72 and 12.28 deg C at 14000 ft are ISA - 15 and ISA + 25, and 55 deg
    // C at sea level is ISA + 40.
    const FieldPoint points[] = {{0, 0, 0, 0, 75300, 0},          {0, 55, -2, -10, 50000, 14.99},
                                 {14000, -27.72, 2, 40, 91000, 5}, {7300, 10, 0.5, -3.5, 62000, 10},
                                 {14000, 12.28, -2, -10, 91000, 14.9}};
    for (const FieldPoint& p : points) {
        CalcState first;
        bool haveFirst = false;
        // Stepping from Dry to Ice by one relies on the runway condition codes being consecutive
        // integers.
        for (int cond = Dry; cond <= Ice; ++cond) {
            for (Integer antiIce : {EAIoff, EAIcowl, EAIcowlWing}) {
                for (Integer antiSkid : {0, 1}) {
                    for (Integer spoilers : {0, 1}) {
                        for (double vref : {0.0, 5.0, 10.0}) {
                            CalcState s;
                            s.PressAltFt = p.pa;
                            s.OATDegC = p.oat;
                            // ISA is 15 deg C less 1.98 deg per 1000 ft. At 7300 ft that is 15 -
                            // 14.454 = 0.546, so 10 deg C gives a deviation of 9.454.
                            s.ISAdevDegC = p.oat - (15 - 0.00198 * p.pa);
                            s.RWYslopePct = p.slope;
                            s.HeadwindKts = p.wind;
                            s.WeightLb = p.weight;
                            s.LDContamEqDepthMm = p.depthMm;
                            s.RWYcond = static_cast<Integer>(cond);
                            s.AntiIce = antiIce;
                            s.AntiSkid = antiSkid;
                            s.GndSpoilersAuto = spoilers;
                            s.VrefIncrKts = vref;
                            LDWtLimBrakeEnergy(s);
                            LDWtLimTireSpeed(s);
                            CalcApprClimbGrad(s);
                            CalcLandClimbGrad(s);
                            CalcLDDist(s);
                            // The contaminated-distance chart is run only above Wet, the same
                            // condition under which its result is required to be positive.
                            if (cond > Wet) CalcContamLDDist(s);
                            CalcApprClimbSpeed(s);
                            // The label names the configuration in any failing expectation.
                            const std::string at = std::to_string(p.pa) + " ft, cond " + std::to_string(cond) +
                                                   ", anti-ice " + std::to_string(antiIce) + ", anti-skid " +
                                                   std::to_string(antiSkid) + ", spoilers " +
                                                   std::to_string(spoilers) + ", Vref+" + std::to_string(vref);
                            for (double v : {s.LDWtLimBrakeEnergyLb, s.LDWtLimTireSpeedLb, s.ApprClimbGradPct,
                                             s.LandClimbGradPct, s.LDDistFt, s.LDFieldLengthFt,
                                             s.LDWetFieldLengthFt, s.LDWetFieldLengthCopyFt, s.ContamLDDistFt,
                                             s.ApprClimbSpeedKts}) {
                                EXPECT_TRUE(std::isfinite(v)) << at;
                            }
                            EXPECT_GT(s.LDDistFt, 0) << at;
                            if (cond > Wet) {
                                EXPECT_GT(s.ContamLDDistFt, 0) << at;
                            }
                            // first is declared per field point, so it holds that point's first
                            // configuration: Dry, anti-ice off, anti-skid 0, spoilers 0 and
                            // Vref+0.
                            if (!haveFirst) {
                                first = s;
                                haveFirst = true;
                            }
                            // Neither limit chart nor the approach climb speed reads the configuration.
                            EXPECT_EQ(s.LDWtLimBrakeEnergyLb, first.LDWtLimBrakeEnergyLb) << at;
                            EXPECT_EQ(s.LDWtLimTireSpeedLb, first.LDWtLimTireSpeedLb) << at;
                            EXPECT_EQ(s.ApprClimbSpeedKts, first.ApprClimbSpeedKts) << at;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
