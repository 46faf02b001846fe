/*
 * Tests the second-segment distance and the acceleration-segment distance. Seg2 feeds a flaps code
 * and a gradient to CalcSeg2Dist. Accel feeds flaps, the field point, weight, anti-ice and
 * headwind to CalcAccelSegDist. The tests compare results with fitted values and check that the
 * second-segment distance holds constant beyond a gradient. They also cover anti-ice and wind
 * effects and clamping at zero, and that distance grows with weight, altitude and flaps 20.
 */
#include "core/charts/flight_path_distance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/state/calc_state.h"
#include "core/state/codes.h"
#include "core/takeoff/conversions.h"

namespace {

// Only the flaps code and the gradient are set; everything else keeps the CalcState defaults.
double Seg2(int flaps, double gradPct) {
    CalcState s;
    s.FlapsTO = static_cast<Integer>(flaps);
    s.Grad2ndSegPct = gradPct;
    CalcSeg2Dist(s);
    return s.Seg2DistFt;
}

struct AccelPoint {
    int flaps;
    double p, t, w;
    int antiIce = 0;
    double wind = 0;
};

// Unlike the gradient helpers, this sets the field point PressAltFt and OATDegC, not the chart
// point.
double Accel(const AccelPoint& a) {
    CalcState s;
    s.FlapsTO = static_cast<Integer>(a.flaps);
    s.PressAltFt = a.p;
    s.OATDegC = a.t;
    s.WeightLb = a.w;
    s.AntiIce = static_cast<Integer>(a.antiIce);
    s.HeadwindKts = a.wind;
    CalcAccelSegDist(s);
    return s.AccelSegDistFt;
}

// The fits are followed up to 15.5 % for flaps 10 and 18 % for flaps 20. Just beyond, the distance
// is exactly 11358 ft and 9271 ft. At 20 % with flaps 10, ChartTbl[1] still holds its quadratic:
// 43906.62 − 77842.25 + 43731.5 = 9795.87.
TEST(SecondSegmentDistance, MatchesTheFitsAndHoldsAboveTheirMinimum) {
    struct Case { int flaps; double g, expected; };
    const Case cases[] = {
        {1, 0.4, 207792.03742862717}, {1, 2, 81038.95857168}, {1, 3, 52467.53}, {1, 5, 31168.829998250003},
        {1, 10, 15584.420000000004}, {1, 12, 12987.010000000006}, {1, 15.5, 11358.1821875}, {1, 15.6, 11358},
        {2, 0.4, 212576.3357141136}, {2, 5, 31486.880001750007}, {2, 8, 19766.76}, {2, 10, 15918.370000000003},
        {2, 12, 12944.609999999997}, {2, 15.5, 9845.1084375}, {2, 18, 9271.11}, {2, 18.1, 9271},
        {0, 8, 19766.76},  // flaps code 0 is flaps 20
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Seg2(c.flaps, c.g), c.expected, c.expected * 1e-12) << "flaps " << c.flaps << ", " << c.g << " %";
    }
    CalcState s;
    s.FlapsTO = 1;
    s.Grad2ndSegPct = 20;
    CalcSeg2Dist(s);
    EXPECT_EQ(s.ChartResult, 20);
    EXPECT_NEAR(s.ChartTbl[1], 43906.62 - 3892.1125 * 20 + 109.32875 * 400, 1e-6);  // both fits always computed
}

// Cases are checked to a relative 1e-9. Anti-ice code 3 and cowl both return the anti-ice-off
// distance, because code 3 applies no correction and the cowl map comes out shorter.
TEST(AccelerationSegment, FlapsTenMatchesTheChart) {
    struct Case { AccelPoint a; double expected; const char* what; };
    const Case cases[] = {
        {{1, 0, 15, 80000}, 7507.82113024, "sea level, 15 deg C, 80000 lb"},
        {{1, 0, 15, 80000, 3}, 7507.82113024, "an unknown anti-ice code corrects nothing"},
        // The cowl map would give 7322.81013969 ft, shorter than with anti-ice off: the longer distance stays.
        {{1, 0, 15, 80000, 1}, 7507.82113024, "cowl"},
        {{1, 0, 15, 80000, 0, -10}, 8539.44626757, "10 kt tailwind"},
        {{1, 0, 15, 80000, 0, 10}, 7261.86795881, "10 kt headwind"},
        {{1, 0, 15, 80000, 2}, 8080.83843557, "cowl and wing"},
        {{1, 0, -40, 50000}, 676.498486696, "sea level, cold, light"},
        {{1, 0, 15, 95000}, 15554.503387148174, "sea level, 95000 lb"},
        {{1, 0, 15, 95000, 2, -10}, 21430.574686390333, "95000 lb, cowl and wing, tailwind"},
        {{1, 0, 15, 95000, 1, 20}, 15410.9691845302, "95000 lb, cowl, headwind"},
        {{1, 0, 35, 50000}, 994.7474315468412, "sea level, hot, light"},
        {{1, 15000, -10, 50000}, 6148.107562272518, "15000 ft"},
        {{1, 15000, -10, 50000, 0, -5}, 6624.791653592035, "15000 ft, tailwind"},
    };
    for (const Case& c : cases) EXPECT_NEAR(Accel(c.a), c.expected, c.expected * 1e-9) << c.what;
}

TEST(AccelerationSegment, FlapsTwentyMeetsTheManualsValues) {
    EXPECT_NEAR(Accel({2, 0, 15, 80000}), 10575.2597508, 1e-6);
    // The cowl value is the mapped distance plus 95 ft, so it comes out longer than anti-ice off.
    EXPECT_NEAR(Accel({2, 0, 15, 80000, 1}), 11958.7000884, 1e-6);  // the map, then 95 ft
    EXPECT_NEAR(Accel({0, 0, 15, 80000}), 10575.2597508, 1e-6);     // flaps code 0 is flaps 20
}

// Moving only the chart point leaves the distance bit-identical, so the acceleration segment reads
// the field point.
TEST(AccelerationSegment, ReadsTheFieldPointNotTheChartPoint) {
    CalcState s;
    s.FlapsTO = 1;
    s.PressAltFt = 4000;
    s.OATDegC = 10;
    s.WeightLb = 70000;
    CalcAccelSegDist(s);
    const double d = s.AccelSegDistFt;
    s.ChartPAFt = 5500;
    s.ChartOATDegC = -20;
    CalcAccelSegDist(s);
    EXPECT_EQ(s.AccelSegDistFt, d);
}

TEST(AccelerationSegment, AntiIceNeverShortensAndNoDistanceIsNegative) {
    // At light weights on low fields the flaps-10 anti-ice maps fall below the anti-ice-off distance,
    // and the cowl-and-wing map below zero (994.75 ft would map to -1321.7 ft).
    EXPECT_NEAR(Accel({1, 0, 35, 50000, 2}), 994.7474315468412, 1e-9);
    EXPECT_NEAR(Accel({1, 0, 35, 50000, 1}), 994.7474315468412, 1e-9);
    // The grid covers 2 flaps × 4 altitudes × 4 temperatures × 3 weights. Cowl and wing may fall
    // below cowl by at most 1e-6. A 40 kt headwind must still not give a negative distance.
    for (int flaps : {1, 2}) {
        for (double p : {0.0, 4000.0, 8000.0, 14000.0}) {
            for (double t : {-30.0, 0.0, 20.0, 40.0}) {
                for (double w : {50000.0, 70000.0, 91000.0}) {
                    const double off = Accel({flaps, p, t, w});
                    for (int ai : {1, 2}) {
                        EXPECT_GE(Accel({flaps, p, t, w, ai}), off) << flaps << " " << p << " " << t << " " << w << " " << ai;
                    }
                    EXPECT_GE(Accel({flaps, p, t, w, 2}), Accel({flaps, p, t, w, 1}) - 1e-6);
                    EXPECT_GE(Accel({flaps, p, t, w, 0, 40}), 0);
                    EXPECT_GE(Accel({flaps, p, t, w, 1, 40}), 0);
                    EXPECT_GT(Accel({flaps, p, t, w, 0, -10}), off) << "a tailwind lengthens";
                    EXPECT_LT(Accel({flaps, p, t, w, 0, 10}), off) << "a headwind shortens";
                }
            }
        }
    }
    // A 200 kt headwind must clamp to exactly 0 rather than go negative.
    EXPECT_EQ(Accel({1, 0, 0, 50000, 0, 200}), 0);  // a headwind beyond any input ends at zero
}


// At every accepted temperature, distance must rise strictly with each added 1000 lb. Because
// previous starts at 0, the first weight only has to be positive. 500 ft higher may be no more
// than 0.1 % shorter, and flaps 20 must be longer than flaps 10. ASSERT stops at the first
// failure.
TEST(AccelerationSegmentSupplied, HeavierHigherAndFlapsTwentyNeedMoreDistance) {
    for (int flaps : {1, 2}) {
        for (double p = 0; p <= 14000; p += 500) {
            for (double t = ColdestTakeoffOATAt(p); t <= HottestTakeoffOATAt(p); t += 2) {
                double previous = 0;
                for (double w = 50000; w <= 91000; w += 1000) {
                    const double d = Accel({flaps, p, t, w});
                    ASSERT_GT(d, previous) << "flaps " << flaps << ", " << p << " ft, " << t << ", " << w << " lb";
                    previous = d;
                    ASSERT_GE(Accel({flaps, p + 500, t, w}), d * 0.999) << "higher, flaps " << flaps << ", " << p << ", " << t;
                    if (flaps == 2) {
                        ASSERT_GT(d, Accel({1, p, t, w})) << "flaps 20 at " << p << ", " << t << ", " << w;
                    }
                }
            }
        }
    }
}

}  // namespace
