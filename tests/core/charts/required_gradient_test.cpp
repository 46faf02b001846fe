/*
 * Tests the second-segment required-gradient chart through CalcState. Each helper sets the flaps
 * code, the obstacle height above the reference and its distance, runs CalcReqGrad2ndSeg, and
 * reads back either ReqGrad2ndSegPct or the nine line distances left in ChartTbl. The tests cover
 * golden flaps-10 answers, given flaps-20 line distances, and exact gradients on the lines with
 * linear blending between them. They also cover guard constants for non-positive or NaN inputs,
 * dispatch by flaps code, and flaps 20 never needing less gradient than flaps 10.
 */
#include "core/charts/required_gradient.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/state/calc_state.h"

namespace {

// Runs the chart once on a fresh state and returns the percent gradient. Flaps code 1 is flaps 10,
// and codes 0 and 2 give the same answer, as DispatchesByFlaps checks.
double RequiredGradient(int flaps, double h, double d) {
    CalcState s;
    s.FlapsTO = static_cast<Integer>(flaps);
    s.ObstHtAboveRefFt = h;
    s.ObstDistFromRefCopyFt = d;
    CalcReqGrad2ndSeg(s);
    return s.ReqGrad2ndSegPct;
}

// The nine line values (ft) at the height h, as the chart leaves them in its slots.
std::array<double, 9> Lines(int flaps, double h) {
    CalcState s;
    s.FlapsTO = static_cast<Integer>(flaps);
    s.ObstHtAboveRefFt = h;
    s.ObstDistFromRefCopyFt = 1;
    CalcReqGrad2ndSeg(s);
    std::array<double, 9> out{};
    // Slot k holds the distance, in feet, at which the required gradient equals kGrad[k].
    for (std::size_t k = 0; k < 9; ++k) out[k] = s.ChartTbl[k];
    return out;
}

// Gradient in percent of each line in slot order: slot 0 is the 12 % line and slot 8 the 1.6 %
// line.
constexpr double kGrad[9] = {12, 10, 8, 6, 5, 4, 3, 2, 1.6};

TEST(RequiredGradient, FlapsTenMatchesTheChart) {
    struct Case { double h, d, expected; };
    const Case cases[] = {
        {10, 170, 7.714295140783094},  // the 8 % line lies below the 10 % line here; the scan still brackets 8-6 %
        {399.9, 5000, 9.184221929406018}, {400, 5000, 9.17320151016671},  // low set, then high set
        {50, 500, 12.524505117293057},    {50, 3000, 1.6766680601408923},
        {250, 2000, 14.568366646527974},  {250, 30000, -0.24556601247332055},  // both ends extrapolate
        {800, 9000, 9.68282723335125},    {1200, 80000, 1.6466828561569098},
        {150, 1000, 15.225912709569764},
    };
    for (const Case& c : cases) {
        // The 1e-12 tolerance pins the arithmetic exactly. The negative answer at 30000 ft shows
        // that reading past the 1.6 % line is extrapolated, not clamped.
        EXPECT_NEAR(RequiredGradient(1, c.h, c.d), c.expected, 1e-12) << c.h << " ft high, " << c.d << " ft away";
    }
    // At 10 ft the 8 % line (slot 2, 155.1 ft) lies nearer than the 10 % line (slot 1, 166.7 ft).
    // This is the inverted pair that the first case above relies on.
    const auto low = Lines(1, 10);
    EXPECT_NEAR(low[2], 155.10544, 1e-9);
    EXPECT_NEAR(low[1], 166.73834, 1e-9);
}

TEST(RequiredGradient, FlapsTwentyGivenLines) {
    struct Case { double h; std::size_t slot; double expected; };
    // Given flaps-20 distances for the 12 % line (slot 0) and the 1.6 % line (slot 8). At 600 ft
    // the 1.6 % line lies about 40047 ft out.
    const Case cases[] = {{100, 0, 1148.6022}, {600, 0, 5637.9336}, {100, 8, 6766.7106}, {600, 8, 40046.7064}};
    for (const Case& c : cases) EXPECT_NEAR(Lines(2, c.h)[c.slot], c.expected, 1e-8) << c.h << " slot " << c.slot;
}

TEST(RequiredGradient, DistanceOnALineGivesItsGradientAndHalfwayTheMean) {
    for (int flaps : {1, 2}) {
        for (double h : {30.0, 100.0, 399.9, 400.0, 600.0, 1200.0, 1500.0}) {
            const auto L = Lines(flaps, h);
            for (std::size_t k = 0; k < 9; ++k) {
                // A distance exactly on line k must give that line's gradient, for both flaps
                // settings and on both sides of the 400-ft switch.
                EXPECT_NEAR(RequiredGradient(flaps, h, L[k]), kGrad[k], 1e-9) << "flaps " << flaps << ", h " << h << ", line " << k;
            }
            // The midpoint of the 6 % and 5 % lines gives 5.5 %, so the blend between neighbouring
            // lines is linear in distance.
            EXPECT_NEAR(RequiredGradient(flaps, h, (L[3] + L[4]) / 2), 5.5, 1e-9) << "flaps " << flaps << ", h " << h;
            EXPECT_NEAR(RequiredGradient(flaps, h, (L[7] + L[8]) / 2), 1.8, 1e-9) << "flaps " << flaps << ", h " << h;
            // Ten percent nearer than the 12 % line reads above 12 %, and ten percent beyond the
            // last line reads below 1.6 %: no clamping at either end.
            EXPECT_GT(RequiredGradient(flaps, h, L[0] * 0.9), 12) << "flaps " << flaps << ", h " << h;
            EXPECT_LT(RequiredGradient(flaps, h, L[8] * 1.1), 1.6) << "flaps " << flaps << ", h " << h;
        }
    }
}

TEST(RequiredGradient, NoHeightOrNoDistanceGivesAFiniteSafeAnswer) {
    struct Case { double h, d, expected; const char* what; };
    // A height at or below zero gives ReqGradNoClimbPct. A distance at or below zero, or a NaN
    // height, gives ReqGradUnreachablePct. The 0/0 case shows that the distance check wins.
    const Case cases[] = {
        {0, 3000, ReqGradNoClimbPct, "obstacle at the reference height"},
        {-40, 3000, ReqGradNoClimbPct, "obstacle below the reference height"},
        {20, 0, ReqGradUnreachablePct, "obstacle at the end of the takeoff distance"},
        {200, -100, ReqGradUnreachablePct, "obstacle before the end of the takeoff distance"},
        {0, 0, ReqGradUnreachablePct, "both zero: the distance decides"},
        {NAN, 3000, ReqGradUnreachablePct, "height unknown"},
    };
    for (int flaps : {1, 2}) {
        for (const Case& c : cases) {
            const double g = RequiredGradient(flaps, c.h, c.d);
            EXPECT_TRUE(std::isfinite(g)) << c.what;
            // Exact equality: the guards return the named constants themselves, not computed
            // values.
            EXPECT_EQ(g, c.expected) << "flaps " << flaps << ": " << c.what;
        }
    }
}

TEST(RequiredGradient, DispatchesByFlaps) {
    // Flaps code 0 runs the flaps-20 chart, and code 1 runs a different one.
    EXPECT_EQ(RequiredGradient(0, 600, 8000), RequiredGradient(2, 600, 8000));
    EXPECT_NE(RequiredGradient(1, 600, 8000), RequiredGradient(2, 600, 8000));
}

TEST(RequiredGradientSupplied, FlapsTwentyLinesAscendAndNeedMoreThanFlapsTen) {
    for (double h = 25; h <= 1500; h += 5) {
        const auto L = Lines(2, h);
        // ASSERT stops at the first height whose flaps-20 lines are out of ascending order, since
        // later checks assume the order.
        for (std::size_t k = 1; k < 9; ++k) ASSERT_LT(L[k - 1], L[k]) << "h " << h << ", line " << k;
        for (double d : {0.5, 1.0, 2.0}) {
            // Obstacles at half, once and twice the 5 % line distance of flaps 20.
            const double dist = L[4] * d;
            // The flaps-20 lines lie beyond flaps 10 (within the steps of the given lines), so the same
            // obstacle never needs less gradient with flaps 20.
            EXPECT_GE(RequiredGradient(2, h, dist), RequiredGradient(1, h, dist) - 0.05) << "h " << h << ", d " << dist;
        }
    }
}

}  // namespace
