/*
 * Tests the takeoff speed charts: V2, VR and V1 = ratio × VR. Point builds a CalcState with the
 * flaps code, field pressure altitude, weight and V1/VR ratio. CalcV2 and CalcVRV1 read the field
 * altitude, while CalcV2AtChartPA reads ChartPAFt instead. The tests pin golden speeds, the
 * lightest-line shortcut up to 60000 lb, the 117.2-kt flaps-10 VR floor and the altitude-dependent
 * flaps-20 floor, and the floor left in ChartBreakTemp. They also check that the supplied lines
 * rise with weight and altitude and that their pieces meet at each limit.
 */
#include "core/charts/takeoff_speeds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/charts/chart_machinery.h"
#include "core/charts/takeoff_speeds_supplied.h"

namespace {

// Relative tolerance: at an expected 126.78 kt this allows about 1.3e-7 kt.
constexpr double kRel = 1e-9;

CalcState Point(int flaps, double paFt, double weightLb, double ratio = 0.9) {
    CalcState s;
    s.FlapsTO = static_cast<Integer>(flaps);
    s.PressAltFt = paFt;
    s.WeightLb = weightLb;
    s.V1VRratioUsed = ratio;
    s.ChartPAFt = std::numeric_limits<double>::quiet_NaN();  // the field charts never read it
    return s;
}

double V2(int flaps, double paFt, double weightLb) {
    CalcState s = Point(flaps, paFt, weightLb);
    CalcV2(s);
    return s.V2Kts;
}

double VR(int flaps, double paFt, double weightLb) {
    CalcState s = Point(flaps, paFt, weightLb);
    CalcVRV1(s);
    return s.VRKts;
}

// The tolerance scales with the expected value, so an expected 0 would demand exact equality.
void ExpectNearRel(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * kRel) << what;
}

TEST(TakeoffSpeeds, V2GivenLinesAndTheLightWeightShortcut) {
    struct Case { int flaps; double pa, w, kts; const char* what; };
    // Weights up to and including 60000 lb take the lightest line, so 50000 and 60000 lb at sea
    // level both give 126.7811 kt.
    const Case cases[] = {
        {1, 0, 50000, 126.7811, "flaps 10 light weight at sea level"},
        {1, 0, 60000, 126.7811, "60000 lb itself takes the lightest line"},
        {1, 3000, 58000, 126.29133392351913, "lightest line at 3000 ft"},
        {1, 8000, 60000, 125.22964003951064, "lightest line at 8000 ft"},
        {1, 14000, 60000, 124.29117, "lightest line at 14000 ft"},
        {1, 0, 95000, 157.1674, "heaviest line"},
        {1, 8000, 95000, 165.09161243105024, "heaviest line at 8000 ft"},
        {1, 14000, 95000, 174.0773, "heaviest line at 14000 ft"},
        {2, 0, 50000, 122.4225, "flaps 20 light weight"},
        {2, 8000, 60000, 122.10767166375659, "flaps 20 lightest line at 8000 ft"},
        {2, 14000, 60000, 121.99969, "flaps 20 at 14000 ft"},
        {2, 0, 95000, 151.1661, "flaps 20 heaviest line"},
        {2, 8000, 95000, 158.35385308912535, "flaps 20 heaviest line at 8000 ft"},
        {2, 14000, 95000, 165.4738, "flaps 20 heaviest line at 14000 ft"},
        {0, 14000, 95000, 165.4738, "flaps code 0 runs flaps 20"},
    };
    for (const Case& c : cases) ExpectNearRel(V2(c.flaps, c.pa, c.w), c.kts, c.what);
}

TEST(TakeoffSpeeds, V2JustAbove60000LbMeetsTheChartValues) {
    // The lightest line serves up to 60000 lb; above it the 60000-lb line is interpolated towards
    // 65000 lb. With flaps 10 the two lines differ at altitude, so V2 steps there.
    EXPECT_NEAR(V2(1, 14000, 60001), 127.476131252, 5e-10);
    EXPECT_NEAR(V2(2, 14000, 60001), 122.000937, 5e-7);
    EXPECT_GT(V2(1, 14000, 60001) - V2(1, 14000, 60000), 3.0);
    EXPECT_LT(std::abs(V2(2, 14000, 60001) - V2(2, 14000, 60000)), 0.01);
}

TEST(TakeoffSpeeds, V2AtChartAltitudeReadsTheClimbPoint) {
    for (int flaps : {1, 2}) {
        for (double w : {58000.0, 72500.0, 91000.0}) {
            // The field altitude is 8000 ft, yet the result must equal field V2 at the 0-ft chart
            // altitude. Later PressAltFt is set to NaN to show that this path never uses it.
            // EXPECT_EQ needs bit-identical results.
            CalcState s = Point(flaps, 8000, w);
            s.ChartPAFt = 0;
            CalcV2AtChartPA(s);
            EXPECT_EQ(s.V2Kts, V2(flaps, 0, w)) << flaps << " " << w;
            s.ChartPAFt = 9500;
            s.PressAltFt = std::numeric_limits<double>::quiet_NaN();
            CalcV2AtChartPA(s);
            EXPECT_EQ(s.V2Kts, V2(flaps, 9500, w)) << flaps << " " << w;
        }
    }
}

// VRReference turns pressure altitude into the reference value R at which the VR lines are read.
// For flaps 10, R is 1.9948 at 0 ft and reaches about 35 near 9562 ft. For flaps 20, R is 3.8 at 0
// ft and 57 at 15000 ft.
TEST(TakeoffSpeeds, AltitudeReference) {
    struct Case { bool flaps10; double pa, ref; };
    const Case cases[] = {{true, 0, 1.9948},       {true, 12000, 47.8756}, {true, 15000, 65.4663},
                          {false, 0, 3.8},         {false, 14000, 52.25},  {false, 15000, 57}};
    for (const Case& c : cases) EXPECT_NEAR(VRReference(c.flaps10, c.pa), c.ref, 1e-9) << c.pa;
    EXPECT_NEAR(VRReference(true, 9562), 35.0, 0.01);
}

TEST(TakeoffSpeeds, VRAndV1GivenLinesFloorAndShortcuts) {
    struct Case { int flaps; double pa, w, ratio, vr, v1; const char* what; };
    // Flaps 10 never goes below 117.2 kt. The flaps-20 floor comes from VRLine(false, 0, R), which
    // rises to 117.675 kt at 15000 ft. A ratio of 0.85 gives V1 = 0.85 × 145.32 = 123.52 kt.
    const Case cases[] = {
        {1, 0, 55000, 0.9, 117.2, 105.48, "flaps 10 at 55000 lb: the floor"},
        {1, 14000, 50000, 0.9, 117.2, 105.48, "flaps 10 light weight at any altitude"},
        {1, 0, 57500, 1.0, 117.2, 117.2, "both light lines at the floor"},
        {1, 12000, 57500, 1.0, 118.15035654892, 118.15035654892, "60000-lb line above the floor"},
        {1, 15000, 57500, 1.0, 119.44873842941, 119.44873842941, "60000-lb line at 15000 ft"},
        {1, 0, 95000, 1.0, 149.71212656304, 149.71212656304, "flaps 10 heaviest"},
        {1, 6000, 95000, 1.0, 156.19924174081916, 156.19924174081916, "flaps 10 heaviest 6000 ft"},
        {1, 12000, 95000, 1.0, 163.96506917876158, 163.96506917876158, "flaps 10 heaviest 12000 ft"},
        {1, 14000, 95000, 1.0, 167.24819826256, 167.24819826256, "flaps 10 heaviest 14000 ft"},
        {2, 0, 95000, 0.85, 145.322203459, 123.52387294, "flaps 20 heaviest with ratio 0.85"},
        {2, 6000, 95000, 1.0, 150.42996070911155, 150.42996070911155, "flaps 20 heaviest 6000 ft"},
        {2, 12000, 95000, 1.0, 156.92031028515765, 156.92031028515765, "flaps 20 heaviest 12000 ft"},
        {2, 14000, 95000, 1.0, 159.26159615, 159.26159615, "flaps 20 heaviest 14000 ft"},
        {2, 15000, 60000, 0.9, 117.6753139, 105.90778251, "flaps 20 floor above R 53.3"},
        {2, 0, 62500, 1.0, 117.2, 117.2, "65000-lb line below the floor: floored"},
        {2, 8000, 62500, 1.0, 118.08344288495445, 118.08344288495445, "between floor and 65000 lb"},
        {2, 12000, 62500, 1.0, 119.39212317765083, 119.39212317765083, "between floor and 65000 lb"},
        {2, 15000, 62500, 1.0, 120.79306955, 120.79306955, "between floor and 65000 lb at 15000 ft"},
        {2, 0, 65000, 1.0, 117.2, 117.2, "the 65000-lb line gives 116.3194, floored"},
        {2, 0, 70000, 1.0, 120.94791912, 120.94791912, "flaps 20 at 70000 lb"},
        {0, 0, 95000, 0.85, 145.322203459, 123.52387294, "flaps code 0 runs flaps 20"},
    };
    for (const Case& c : cases) {
        CalcState s = Point(c.flaps, c.pa, c.w, c.ratio);
        CalcVRV1(s);
        EXPECT_NEAR(s.VRKts, c.vr, 5e-9 * c.vr) << c.what;
        EXPECT_NEAR(s.V1Kts, c.v1, 5e-9 * c.v1) << c.what;
        // Exact equality: V1 is the ratio times the final, floored VR.
        EXPECT_EQ(s.V1Kts, c.ratio * s.VRKts) << c.what;
    }
    // The flaps-20 65000-lb line (index 1) at the sea-level reference 3.8 gives 116.319 kt. That
    // is below the 117.2-kt floor, hence the floored 65000-lb case above.
    EXPECT_NEAR(VRLine(false, 1, 3.8), 116.31939928, 1e-9);
}

TEST(TakeoffSpeeds, VRLeavesItsFloorAndReferenceInTheScratchRegisters) {
    // After CalcVRV1, ChartBreakTemp holds the floor that was applied: 117.675 kt for flaps 20 at
    // 15000 ft, and 117.2 kt for flaps 10.
    CalcState s = Point(2, 15000, 80000);
    CalcVRV1(s);
    EXPECT_NEAR(s.ChartBreakTemp, 117.6753139, 1e-7);
    CalcState t = Point(1, 15000, 80000);
    CalcVRV1(t);
    EXPECT_EQ(t.ChartBreakTemp, 117.2);
    // An unset ratio gives V1 = 0; the callers always set it.
    CalcState u = Point(1, 0, 80000, 0);
    CalcVRV1(u);
    EXPECT_EQ(u.V1Kts, 0);
    EXPECT_GT(u.VRKts, 117.2);
}

// ---- Supplied lines ----

TEST(TakeoffSpeedsSupplied, SpeedsRiseWithWeightAndStayAboveTheFloor) {
    // Field altitudes up to 14000 ft: above them, at 60000 lb with flaps 10, the lightest V2 line that
    // serves that weight comes within 2 kt of the 60000-lb VR line (given data).
    for (int flaps : {1, 2}) {
        // Altitudes from 0 to 14000 ft in 250-ft steps and weights from 50000 to 95000 lb in
        // 500-lb steps. v2 and vr start at 0, so the first weight passes the rise checks.
        for (double pa = 0; pa <= 14000; pa += 250) {
            double v2 = 0, vr = 0;
            for (double w = 50000; w <= 95000; w += 500) {
                const double nv2 = V2(flaps, pa, w);
                const double nvr = VR(flaps, pa, w);
                // V2 of flaps 20 between 60000 and 65000 lb may dip by the given 0.0025 kt.
                EXPECT_GE(nv2, v2 - 0.003) << flaps << " " << pa << " " << w;
                EXPECT_GE(nvr, vr - 1e-9) << flaps << " " << pa << " " << w;
                // Flaps 10 uses the fixed 117.2-kt floor, and flaps 20 uses its lightest VR line
                // at the altitude's reference value.
                EXPECT_GE(nvr, flaps == 1 ? 117.2 : VRLine(false, 0, VRReference(false, pa))) << pa << " " << w;
                // The climb speed exceeds the rotation speed by a few knots.
                EXPECT_GT(nv2 - nvr, 2.5) << flaps << " " << pa << " " << w;
                EXPECT_LT(nv2 - nvr, 13.0) << flaps << " " << pa << " " << w;
                v2 = nv2;
                vr = nvr;
            }
        }
    }
}

TEST(TakeoffSpeedsSupplied, LinesRiseWithWeightAndFlaps20IsSlower) {
    for (double pa = 0; pa <= 16000; pa += 100) {
        for (int k = 2; k < 9; ++k) {
            EXPECT_GT(V2Line(true, k, pa), V2Line(true, k - 1, pa)) << k << " " << pa;
            EXPECT_GT(V2Line(false, k, pa), V2Line(false, k - 1, pa) - (k == 2 ? 0.003 : 0)) << k << " " << pa;
            EXPECT_LT(V2Line(false, k, pa), V2Line(true, k, pa)) << k << " " << pa;
        }
        const double r10 = VRReference(true, pa), r20 = VRReference(false, pa);
        for (int k = 2; k < 9; ++k) EXPECT_GT(VRLine(true, k, r10), VRLine(true, k - 1, r10)) << k << " " << pa;
        for (int k = 2; k < 8; ++k) EXPECT_GT(VRLine(false, k, r20), VRLine(false, k - 1, r20)) << k << " " << pa;
        // From 65000 lb upward, flaps 20 always rotates slower than flaps 10.
        for (double w = 65000; w <= 95000; w += 5000) {
            EXPECT_LT(VR(2, pa, w), VR(1, pa, w)) << pa << " " << w;
        }
    }
}

TEST(TakeoffSpeedsSupplied, HeavyLinesRiseWithAltitudeAndMeetAtTheirLimits) {
    // Each family names a supplied line array, how many lines it has, and the x range and step
    // used for the rise check. V2 lines run over altitude in feet, and VR lines run over the
    // reference value R.
    struct Family { const PieceList* lines; std::size_t count; double lo, hi, step; const char* what; };
    const Family families[] = {
        {takeoff_speeds_supplied::kV2F10Lines, 6, 0, 16000, 10, "V2 flaps 10"},
        {takeoff_speeds_supplied::kV2F20Lines, 6, 0, 16000, 10, "V2 flaps 20"},
        {takeoff_speeds_supplied::kVRF10Lines, 6, 0, 70, 0.05, "VR flaps 10"},
        {takeoff_speeds_supplied::kVRF20Lines, 5, 2, 62, 0.05, "VR flaps 20"},
    };
    for (const Family& f : families) {
        for (std::size_t k = 0; k < f.count; ++k) {
            const PieceList& line = f.lines[k];
            for (std::size_t i = 0; i + 1 < line.count; ++i) {
                const double x = line.pieces[i].limit;
                // Neighbouring pieces must agree within 0.005 kt at the limit where one hands over
                // to the next.
                EXPECT_NEAR(Eval(line.pieces[i + 1].poly, x), Eval(line.pieces[i].poly, x), 0.005) << f.what << " " << k;
            }
        }
        // The three heaviest lines rise with altitude, as the given heaviest lines do.
        for (std::size_t k = f.count - 3; k < f.count; ++k) {
            for (double x = f.lo; x + f.step <= f.hi; x += f.step) {
                // ASSERT with 1e-6 of slack: a line may stay level but never fall between steps.
                ASSERT_GE(Eval(f.lines[k], x + f.step), Eval(f.lines[k], x) - 1e-6) << f.what << " " << k << " " << x;
            }
        }
    }
}

}  // namespace
