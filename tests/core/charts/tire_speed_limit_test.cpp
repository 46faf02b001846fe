/*
 * Tests the tire-speed takeoff weight limit. TOWtLimTireSpeed reads the flaps code, pressure
 * altitude, OAT, headwind and maximum takeoff weight, and writes WtLimTireSpeedLb. An MTOW of 1e9
 * lets the raw chart-plus-wind values through. With MTOWLimitLb the cap applies after the wind
 * correction.
 */
#include "core/charts/tire_speed_limit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/state/calc_state.h"
#include "core/state/codes.h"

namespace {

double TireSpeedLimit(int flaps, double p, double t, double headwindKts, double mtowLb) {
    CalcState s;
    s.FlapsTO = static_cast<Integer>(flaps);
    s.PressAltFt = p;
    s.OATDegC = t;
    s.HeadwindKts = headwindKts;
    s.MTOWLb = mtowLb;
    TOWtLimTireSpeed(s);
    return s.WtLimTireSpeedLb;
}

TEST(TireSpeedLimit, MatchesTheChartsBeforeTheCap) {
    struct Case { int flaps; double p, t, wind, expected; };
    // Negative wind values are tailwinds. Flaps code 0 reads the flaps-20 chart.
    const Case cases[] = {
        {1, 3000, 20, -10, 130496.46},  // not limiting, the tailwind factor taken at 150000 lb
        {1, 8000, 20, 0, 92558.95713165832},
        {1, 8000, 20, -10, 80877.1639390404},
        {1, 8000, 20, 15, 98633.63366106423},
        {1, 10000, 0, 0, 90559.474},
        {1, 12000, 10, -5, 76021.45439567849},
        {1, 14000, 30, 10, 74435.34542036145},
        {1, 15000, -45, 0, 85256.96179},
        {1, 11000, 15, -7, 75989.82010531919},
        {2, 10000, 20, 0, 90631.955636},
        {2, 12000, 10, -5, 81083.6865473581},
        {2, 14000, -20, 10, 89727.35754635623},
        {2, 15000, 35, 0, 71946.714716},
        {2, 13000, 0, 12, 88973.1004571261},
        {2, 9000, 20, 0, 120315.977818},
        {0, 10000, 20, 0, 90631.955636},  // flaps code 0 is flaps 20
    };
    for (const Case& c : cases) {
        // Relative tolerance of 1e-9 of the expected weight.
        EXPECT_NEAR(TireSpeedLimit(c.flaps, c.p, c.t, c.wind, 1e9), c.expected, std::abs(c.expected) * 1e-9)
            << "flaps " << c.flaps << ", " << c.p << " ft, " << c.t << " deg C, wind " << c.wind;
    }
}

TEST(TireSpeedLimit, CappedAtMaximumTakeoffWeightAfterTheWind) {
    // Flaps 20 is not limiting up to 8000 ft whatever the temperature and wind.
    for (double t : {-30.0, 0.0, 30.0, 50.0}) {
        for (double wind : {-10.0, 0.0, 40.0}) {
            EXPECT_EQ(TireSpeedLimit(2, 8000, t, wind, MTOWLimitLb), MTOWLimitLb) << t << " " << wind;
            EXPECT_EQ(TireSpeedLimit(1, 6000, t, wind, MTOWLimitLb), MTOWLimitLb) << t << " " << wind;
        }
    }
    // A limit below the cap passes through unchanged, equal to the uncapped value from the first
    // test.
    EXPECT_NEAR(TireSpeedLimit(1, 8000, 20, -10, MTOWLimitLb), 80877.1639390404, 1e-6);
}

TEST(TireSpeedLimit, CalmLeavesTheWeightUncorrected) {
    // 12000 ft, 10 deg C: the flaps-10 line of that altitude, 4.19985881 t² - 293.812484 t + 83630.278.
    const double line = 4.19985881 * 100 - 293.812484 * 10 + 83630.278;
    EXPECT_NEAR(TireSpeedLimit(1, 12000, 10, 0, 1e9), line, line * 1e-12);
    // Negative zero wind must also count as calm.
    EXPECT_NEAR(TireSpeedLimit(1, 12000, 10, -0.0, 1e9), line, line * 1e-12);
}

}  // namespace
