// Runway distances on contaminated runways: the reductions, the actual distances and their
// interpolators, against the values the manual's examples give.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/state/calc_state.h"
#include "fieldlength/contaminated_distances.h"
#include "fieldlength/takeoff_distance.h"

namespace {

// The runway-condition codes these tests pass as RWYcond; the wet-runway check further down uses
// code 1 directly.
constexpr int kStandingWater = 2;
constexpr int kSlush = 3;
constexpr int kLooseDrySnow = 4;
constexpr int kCompactedSnow = 5;
constexpr int kIce = 6;

// Builds a state with flaps setting 2 and the given condition, water-equivalent depth, ASDA and
// TORA, leaving every other field at its default; callers pass 0 for the distance a test does not
// read.
CalcState Runway(int cond, double depthMm, double asda, double tora) {
    CalcState s;
    s.FlapsTO = 2;
    s.RWYcond = static_cast<Integer>(cond);
    s.TOContamEqDepthMm = depthMm;
    s.ASDAFt = asda;
    s.TORAFt = tora;
    return s;
}

// Takes the state by value, so each call works on its own copy; it also checks that the reduction
// leaves the same value in ChartResult as in ASDavailCorrFt.
double ASDavail(CalcState s) {
    ASDavailContam(s);
    EXPECT_EQ(s.ChartResult, s.ASDavailCorrFt);
    return s.ASDavailCorrFt;
}

double AGDavail(CalcState s) {
    AGDavailContam(s);
    EXPECT_EQ(s.ChartResult, s.AGDavailCorrFt);
    return s.AGDavailCorrFt;
}

// The reference goes into ASDavailCorrFt because that is the key the actual step reads; the step's
// ChartResult must agree with the ASDFt it returns.
double ASDactual(CalcState s, double reference) {
    s.ASDavailCorrFt = reference;
    ASDactualContam(s);
    EXPECT_EQ(s.ChartResult, s.ASDFt);
    return s.ASDFt;
}

double AGDactual(CalcState s, double reference) {
    s.AGDavailCorrFt = reference;
    AGDactualContam(s);
    EXPECT_EQ(s.ChartResult, s.AGDFt);
    return s.AGDFt;
}

// The stop cases read the 13 accelerate-stop lines (0 to 12) and the go cases read the 14
// accelerate-go lines (0 to 13), each at the given depth.
TEST(ContaminatedDepthLines, GivenLinesAndAnchorsAtTheirDepths) {
    struct Case { bool stop; std::size_t line; double depth; double expected; const char* what; };
    const Case cases[] = {
        {true, 0, 5.0, 2120.3646, "stop line 0, given"},
        {true, 12, 5.0, 14956.0298, "stop line 12, given"},
        {true, 1, 5.0, 4123.5869, "stop line 1, anchor"},
        {true, 5, 5.0, 8862.4548, "stop line 5 at 5 mm"},
        {true, 5, 10.0, 8853.3398, "stop line 5 at 10 mm"},
        {true, 6, 5.0, 9768.3074, "stop line 6"},
        {true, 11, 5.0, 14114.776, "stop line 11"},
        {true, 1, 9.5, 4267.782, "stop line 1, constant band"},
        {true, 2, 9.0, 6184.101, "stop line 2, constant band"},
        {false, 0, 2.5, 2692.7868, "go line 0, given"},
        {false, 13, 10.0, 4412.7833, "go line 13 at 10 mm, given"},
        {false, 13, 5.0, 10730.1921, "go line 13 at 5 mm, given"},
        {false, 1, 2.5, 3540.5605, "go line 1"},
        {false, 5, 5.0, 5802.0302, "go line 5"},
        {false, 6, 5.0, 6442.7795, "go line 6 at 5 mm"},
        {false, 6, 10.0, 3766.8901, "go line 6 at 10 mm"},
        {false, 12, 10.0, 4366.4322, "go line 12 at 10 mm"},
    };
    for (const Case& c : cases) {
        const double v = c.stop ? ASDDepthLine(c.line, c.depth) : AGDDepthLine(c.line, c.depth);
        EXPECT_NEAR(v, c.expected, 1e-4) << c.what;
    }
}

TEST(ContaminatedDepthLines, DepthOnALimitTakesTheBandAbove) {
    EXPECT_EQ(ASDDepthLine(4, std::nextafter(1.0207, 0.0)), 8000.0);
    EXPECT_NEAR(ASDDepthLine(4, 1.0207), 7999.9996, 1e-9);
    // The given first line of the accelerate-stop family: below and on 1.4961 mm.
    EXPECT_NEAR(ASDDepthLine(0, std::nextafter(1.4961, 0.0)), 5.59320901009268 * 1.4961 + 2000, 1e-9);
    EXPECT_NEAR(ASDDepthLine(0, 1.4961),
                16.9343287844273 * (1.4961 * 1.4961) - 49.222919286763 * 1.4961 + 2044.106, 1e-9);
}

TEST(ContaminatedDepthLines, EveryLineStartsAtItsGridDistance) {
    const double stopGrid[] = {2000, 4000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000, 15000, 16000};
    // At zero depth each stop line returns its grid distance: 2000, 4000, then 1000 ft steps from
    // 6000 to 16000. The go lines run from 3000 to 16000 in 1000 ft steps.
    for (std::size_t k = 0; k < 13; ++k) EXPECT_EQ(ASDDepthLine(k, 0.0), stopGrid[k]) << k;
    for (std::size_t k = 0; k < 14; ++k) EXPECT_EQ(AGDDepthLine(k, 0.0), 3000.0 + 1000.0 * k) << k;
}

TEST(ContaminatedInterpolators, ForwardAndInverseOnInjectedSlots) {
    CalcState s;
    // Slots 0 and 1 as the accelerate-stop lines stand at 5 mm; a key below the grid extends the
    // first segment (step 2000 ft).
    s.ChartTbl[0] = 2120.3646;
    s.ChartTbl[1] = 4123.5869;
    s.ChartResult = 1000;
    InterpDist13(s);
    EXPECT_NEAR(s.ChartResult, 1118.75345, 1e-9);

    // Inverse: key 9000 between lines 5 and 6 (8862.4548, 9768.3074) of ascending lines.
    for (std::size_t k = 0; k < 13; ++k) s.ChartTbl[k] = 1000.0 * k;
    s.ChartTbl[5] = 8862.4548;
    s.ChartTbl[6] = 9768.3074;
    s.ChartTbl[7] = 10500;
    s.ASDavailCorrFt = 9000;
    InvInterpDist13(s);
    EXPECT_NEAR(s.ChartResult, 9151.8406, 1e-4);

    // Accelerate-go, key 2500 below line 0 (2692.7868) with line 1 at 3540.5605.
    s.ChartTbl[0] = 2692.7868;
    s.ChartTbl[1] = 3540.5605;
    s.AGDavailCorrFt = 2500;
    InvInterpDist14(s);
    EXPECT_NEAR(s.ChartResult, 2772.5964, 1e-4);

    // Key above the last line: lines 12 and 13 46 ft apart stretch the last segment far out (the
    // result moves about 0.03 ft per 0.0001 ft of a line, so the four printed decimals hold to 0.01).
    for (std::size_t k = 0; k < 12; ++k) s.ChartTbl[k] = 100.0 * k;
    s.ChartTbl[12] = 4366.4322;
    s.ChartTbl[13] = 4412.7833;
    s.AGDavailCorrFt = 5000;
    InvInterpDist14(s);
    EXPECT_NEAR(s.ChartResult, 28668.8777, 1e-2);
}

TEST(ContaminatedInterpolators, MeetingLinesGiveTheLowerGridDistanceNotADivisionByZero) {
    struct Case { const char* what; std::size_t equalSlot; double key; double expected; };
    const Case cases[] = {{"below the first two lines", 0, 2000, 3000}, {"above the last two lines", 12, 20000, 15000}};
    for (const Case& c : cases) {
        CalcState s;
        for (std::size_t k = 0; k < 14; ++k) s.ChartTbl[k] = 3000.0 + 1000.0 * k;
        s.ChartTbl[c.equalSlot + 1] = s.ChartTbl[c.equalSlot];
        s.AGDavailCorrFt = c.key;
        InvInterpDist14(s);
        EXPECT_EQ(s.ChartResult, c.expected) << c.what;
    }
}

TEST(ContaminatedReductions, NoDepthNoSlopeNoWindLeavesTheDistance) {
    // At zero depth, standing water, slush and loose dry snow must hand back the distance
    // unchanged, both inside the grid and outside it (1000 and 17000 ft). Whole distances must
    // come back exact, and fractional ones within 1e-9.
    for (int cond : {kStandingWater, kSlush, kLooseDrySnow}) {
        for (double x : {9000.0, 7000.0, 16000.0, 2000.0, 1000.0, 17000.0}) {
            EXPECT_EQ(ASDavail(Runway(cond, 0.0, x, x)), x) << cond << " " << x;
            EXPECT_EQ(AGDavail(Runway(cond, 0.0, x, x)), x) << cond << " " << x;
        }
        for (double x : {1234.5, 8765.4321, 15555.5}) {
            EXPECT_NEAR(ASDavail(Runway(cond, 0.0, x, x)), x, 1e-9) << cond << " " << x;
            EXPECT_NEAR(AGDavail(Runway(cond, 0.0, x, x)), x, 1e-9) << cond << " " << x;
        }
    }
    // With no anti-ice, slope or wind, compacted snow and ice take nothing off the go distance,
    // even at 7 mm.
    for (int cond : {kCompactedSnow, kIce}) EXPECT_EQ(AGDavail(Runway(cond, 7.0, 9000, 9000)), 9000.0);
}

TEST(ContaminatedReductions, ExamplesOfTheManual) {
    struct Case { const char* what; CalcState s; bool stop; double expected; double tol; };
    // Compacted snow alone gives 11161.67 ft from 9000 ft, so the 1 % downhill slope must come out
    // before the snow map and lower the result to 10866.8572 ft.
    CalcState downhillSnow = Runway(kCompactedSnow, 5.0, 9000, 9000);
    downhillSnow.RWYslopePct = -1;
    CalcState cowlIce = Runway(kIce, 0.0, 9000, 9000);
    cowlIce.AntiIce = 1;
    const Case cases[] = {
        {"stop, water 5 mm, on grid line 5", Runway(kStandingWater, 5.0, 9000, 0), true, 8862.4548, 1e-4},
        {"stop, loose dry snow, 5 mm water-equivalent", Runway(kLooseDrySnow, 5.0, 9000, 0), true, 8862.4548, 1e-4},
        {"stop, water 10 mm", Runway(kStandingWater, 10.0, 9000, 0), true, 8853.3398, 1e-4},
        {"stop, 1000 ft below the grid", Runway(kSlush, 5.0, 1000, 0), true, 1118.7535, 1e-4},
        {"stop, 17000 ft above the grid", Runway(kSlush, 5.0, 17000, 0), true, 15797.2836, 1e-4},
        {"stop, compacted snow", Runway(kCompactedSnow, 5.0, 9000, 0), true, 11161.67, 1e-6},
        {"stop, ice", Runway(kIce, 5.0, 9000, 0), true, 6818.8153, 1e-3},
        {"stop, compacted snow after 1 % downhill", downhillSnow, true, 10866.8572, 1e-4},
        {"go, water 5 mm", Runway(kStandingWater, 5.0, 0, 9000), false, 6442.7795, 1e-4},
        {"go, water 10 mm", Runway(kStandingWater, 10.0, 0, 9000), false, 3766.8901, 1e-4},
        {"go, ice with Cowl anti-ice", cowlIce, false, 8723.464, 1e-6},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.stop ? ASDavail(c.s) : AGDavail(c.s), c.expected, c.tol) << c.what;
    }
}

TEST(ContaminatedReductions, CompactedSnowAndIceReadNoDepthLine) {
    for (int cond : {kCompactedSnow, kIce}) {
        CalcState s = Runway(cond, 5.0, 9000, 9000);
        // -1 marks every slot, so any depth-line read by compacted snow or ice would show up. The
        // next check also proves their stop result does not change between 5 and 9 mm.
        s.ChartTbl.fill(-1);
        ASDavailContam(s);
        AGDavailContam(s);
        for (double v : s.ChartTbl) EXPECT_EQ(v, -1) << cond;
        EXPECT_EQ(ASDavail(Runway(cond, 5.0, 9000, 0)), ASDavail(Runway(cond, 9.0, 9000, 0)));
    }
    EXPECT_NE(ASDavail(Runway(kCompactedSnow, 0, 9000, 0)), ASDavail(Runway(kIce, 0, 9000, 0)));
}

TEST(ContaminatedReductions, NoClearwayOnTheGoSide) {
    CalcState s = Runway(kSlush, 4.0, 9000, 9000);
    CalcState withClearway = s;
    withClearway.ClearwayFt = 1000;
    withClearway.TODAFt = 10000;
    // A 1000 ft clearway and a larger TODA leave the go reduction unchanged, so these fields play
    // no part in it.
    EXPECT_EQ(AGDavail(s), AGDavail(withClearway));
}

TEST(ContaminatedActual, ExamplesOfTheManual) {
    struct Case { const char* what; CalcState s; bool stop; double reference; double expected; double tol; };
    // The slush stop case repeats the inverse interpolation worked out above. Ice and compacted
    // snow read different stop maps. Ice on the go side returns the reference as it is.
    const Case cases[] = {
        {"stop, slush 5 mm", Runway(kSlush, 5.0, 0, 0), true, 9000, 9151.8406, 1e-4},
        {"go, water 5 mm", Runway(kStandingWater, 5.0, 0, 0), false, 6000, 8308.9661, 1e-4},
        {"go, 2.5 mm, below the first line", Runway(kStandingWater, 2.5, 0, 0), false, 2500, 2772.5964, 1e-4},
        {"go, 10 mm, above the last line", Runway(kStandingWater, 10.0, 0, 0), false, 5000, 28668.8777, 1e-2},
        {"stop, ice, lowest band", Runway(kIce, 0.0, 0, 0), true, 3000, 1.390503 * 3000 - 229.65, 1e-9},
        {"go, ice: nothing to put back", Runway(kIce, 0.0, 0, 0), false, 3000, 3000, 0},
        {"stop, compacted snow map, not ice", Runway(kCompactedSnow, 5.0, 0, 0), true, 3000,
         0.813492 * 3000 - 256.803, 1e-9},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.stop ? ASDactual(c.s, c.reference) : AGDactual(c.s, c.reference), c.expected, c.tol)
            << c.what;
    }
}

TEST(ContaminatedActual, NoDepthReturnsTheReference) {
    for (int cond : {kStandingWater, kSlush, kLooseDrySnow}) {
        for (double x : {9000.0, 3000.0, 16000.0, 1500.0, 17500.0}) {
            // With zero depth, the actual step returns the reference exactly, inside and outside
            // the grid.
            EXPECT_EQ(ASDactual(Runway(cond, 0, 0, 0), x), x);
            EXPECT_EQ(AGDactual(Runway(cond, 0, 0, 0), x), x);
        }
        EXPECT_NEAR(ASDactual(Runway(cond, 0, 0, 0), 8765.4321), 8765.4321, 1e-9);
        EXPECT_NEAR(AGDactual(Runway(cond, 0, 0, 0), 12345.678), 12345.678, 1e-9);
    }
}

// The depth step of the actual chart is the exact inverse of the reduction's.
TEST(ContaminatedRoundTrip, DepthStepInvertsAtEveryDepthAndDistance) {
    // Quarter-millimetre and 250 ft steps are exact in binary, so the loops reach 10 mm and 17000
    // ft. Each reduction writes the corrected key that the matching actual step reads back on the
    // same state.
    for (double depth = 0.25; depth <= 10.0; depth += 0.25) {
        for (double x = 1000; x <= 17000; x += 250) {
            CalcState s = Runway(kStandingWater, depth, x, x);
            ASDavailContam(s);
            AGDavailContam(s);
            ASDactualContam(s);
            AGDactualContam(s);
            EXPECT_NEAR(s.ASDFt, x, 1e-6) << depth << " mm, " << x << " ft";
            EXPECT_NEAR(s.AGDFt, x, 1e-6) << depth << " mm, " << x << " ft";
        }
    }
}

TEST(ContaminatedRoundTrip, MapsPutBackWhatTheyTookOut) {
    struct Case { const char* what; int cond; int antiIce; };
    const Case cases[] = {{"Cowl", kSlush, 1}, {"Cowl+Wing", kSlush, 2}, {"ice", kIce, 0},
                          {"compacted snow", kCompactedSnow, 0}, {"ice and Cowl+Wing", kIce, 2}};
    for (const Case& c : cases) {
        // The anti-ice (1 Cowl, 2 Cowl+Wing), ice and compacted-snow maps are only fitted
        // inverses, so the way back is held to 21 ft rather than 1e-6.
        for (double x = 3000; x <= 16000; x += 100) {
            CalcState s = Runway(c.cond, 0.0, x, x);
            s.AntiIce = static_cast<Integer>(c.antiIce);
            ASDavailContam(s);
            AGDavailContam(s);
            ASDactualContam(s);
            AGDactualContam(s);
            EXPECT_NEAR(s.ASDFt, x, 21.0) << c.what << " " << x;
            EXPECT_NEAR(s.AGDFt, x, 21.0) << c.what << " " << x;
        }
    }
}

TEST(ContaminatedActual, DeeperContaminantNeverShortensTheGoDistance) {
    for (double reference = 2500; reference <= 9000; reference += 500) {
        double previous = 0;
        // Each depth is checked against the one 0.5 mm shallower. Starting previous at 0 lets the
        // zero-depth value pass freely.
        for (double depth = 0; depth <= 10.0; depth += 0.5) {
            const double d = AGDactual(Runway(kSlush, depth, 0, 0), reference);
            EXPECT_GE(d, previous - 1e-6) << reference << " ft, " << depth << " mm";
            previous = d;
        }
    }
}

TEST(ContaminatedActual, TailwindDownhillAndAntiIceLengthenTheGoDistance) {
    const double base = AGDactual(Runway(kSlush, 3.0, 0, 0), 6000);
    CalcState tail = Runway(kSlush, 3.0, 0, 0);
    // A negative HeadwindKts is a tailwind. Each case changes a single input from the 3 mm slush
    // base at 6000 ft.
    tail.HeadwindKts = -10;
    CalcState up = Runway(kSlush, 3.0, 0, 0);
    up.RWYslopePct = 1;
    CalcState cowlWing = Runway(kSlush, 3.0, 0, 0);
    cowlWing.AntiIce = 2;
    EXPECT_GT(AGDactual(tail, 6000), base);
    EXPECT_GT(AGDactual(up, 6000), base);
    EXPECT_GT(AGDactual(cowlWing, 6000), base);
}

// From the same chart reference, a runway under water, slush or loose dry snow never gives a
// shorter accelerate-go distance than a wet runway does.
TEST(ContaminatedActual, GoDistanceAtLeastTheWetOne) {
    for (double reference = 3000; reference <= 16000; reference += 500) {
        // The wet baseline uses code 1 with ECSon 0 and TORA equal to TODA equal to the reference,
        // and runs through the flaps-2 wet actual chart. Each contaminant is then compared with it
        // from 0 to 10 mm.
        CalcState wet;
        wet.FlapsTO = 2;
        wet.RWYcond = 1;
        wet.ECSon = 0;
        wet.TORAFt = wet.TODAFt = reference;
        wet.AGDavailCorrFt = reference;
        AGDactualF20(wet);
        for (int cond : {kStandingWater, kSlush, kLooseDrySnow}) {
            for (double depth = 0; depth <= 10.0; depth += 1.0) {
                EXPECT_GE(AGDactual(Runway(cond, depth, 0, 0), reference), wet.AGDFt - 1e-6)
                    << cond << " " << depth << " mm, " << reference << " ft";
            }
        }
    }
}

}  // namespace
