/*
 * Checks the weight and balance arithmetic directly on CalcState, without any window. It covers
 * the fuel-arm bands, the forward and aft CG limit lines, and CalcWBandCG's zero-fuel, ramp,
 * takeoff and landing results read through WBResultsOf. Loading sets up a state from station
 * lists, and the expected values are worked numbers checked to a stated tolerance.
 */
#include "wb/wb_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Station {
    double weightLb;
    double armIn;
};

// Stations go into the 1-based arrays, index 0 unused, and the counts are taken from the list
// sizes; fuel slots 1 to 3 take the initial, taxi and trip loads.
CalcState Loading(double bowLb, double bowArmIn, const std::vector<Station>& seats,
                  const std::vector<Station>& baggage, double initialFuel = 0, double taxiFuel = 0,
                  double tripFuel = 0) {
    CalcState s;
    s.BOWLb = bowLb;
    s.BOWArmIn = bowArmIn;
    s.NumSeats = static_cast<Integer>(seats.size());
    s.NumBaggAreas = static_cast<Integer>(baggage.size());
    for (std::size_t i = 0; i < seats.size(); ++i) {
        s.SeatWeightLb[i + 1] = seats[i].weightLb;
        s.SeatArmIn[i + 1] = seats[i].armIn;
    }
    for (std::size_t i = 0; i < baggage.size(); ++i) {
        s.BaggWeightLb[i + 1] = baggage[i].weightLb;
        s.BaggArmIn[i + 1] = baggage[i].armIn;
    }
    s.FuelLb[1] = initialFuel;
    s.FuelLb[2] = taxiFuel;
    s.FuelLb[3] = tripFuel;
    return s;
}

// A seven-seat cabin with one baggage area and a typical fuel load.
CalcState SevenSeatLoading() {
    // Zero fuel weight 44500 + 1240 seats + 400 baggage = 46140 lb; ramp adds 15000 to 61140,
    // takeoff drops the 300 of taxi fuel to 60840, and landing drops another 6000 to 54840.
    return Loading(44500, 596.0,
                   {{170, 140}, {170, 140}, {180, 430}, {180, 430}, {180, 430}, {180, 430}, {180, 480}},
                   {{400, 720}}, 15000, 300, 6000);
}

TEST(FuelArm, EachBandStartsAtItsLimitAndJoinsTheBandBelow) {
    // A load on a band limit is evaluated in the band that starts there.
    struct Case {
        double fuelLb;
        int band;
        double armIn;
    };
    const Case cases[] = {
        {0, 1, 594.5},          {3000, 2, 550.0007},   {9000, 3, 526.0},      {15000, 4, 530.2},
        {21000, 5, 536.9},      {27000, 6, 543.6},     {33000, 7, 549.6},     {35000, 8, 551.5},
        {37000, 9, 553.5001},   {39000, 10, 555.5},    {41300, 10, 559.2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FuelArmBand(c.fuelLb), c.band) << c.fuelLb;
        EXPECT_NEAR(FuelArmCalc(c.fuelLb), c.armIn, 1e-6) << c.fuelLb;
        // Every listed weight except 0 and 41300 starts a band; the largest double just below it
        // falls in the band below yet gives the same arm within 1e-6, so adjoining bands meet
        // without a step.
        const bool bandStart = c.fuelLb > 0 && c.fuelLb < 41300;
        if (bandStart) {
            EXPECT_EQ(FuelArmBand(std::nextafter(c.fuelLb, 0.0)), c.band - 1) << "just below " << c.fuelLb;
            EXPECT_NEAR(FuelArmCalc(std::nextafter(c.fuelLb, 0.0)), c.armIn, 1e-6) << "just below " << c.fuelLb;
        }
    }
    // The end bands extend.
    EXPECT_EQ(FuelArmBand(-100), 1);
    // Below 0 lb the first band's line continues: 100 lb below empty adds 1.48331 in to the 594.5
    // in arm.
    EXPECT_DOUBLE_EQ(FuelArmCalc(-100), 594.5 + 1.48331);
    EXPECT_EQ(FuelArmBand(50000), 10);
}

TEST(CGLimits, EdgesFallOnTheSideTheEnvelopeGivesThem) {
    struct Case {
        double weightLb;
        double fwd;
        double aft;
        double tolerance;
    };
    const Case cases[] = {
        {40200, 66.23534, 45.0, 1e-5},     // below the envelope: the first forward edge extends
        {44000, 45.00005, 45.0, 1e-5},
        {45700, 35.50003, 45.0, 1e-5},     // 45700 is on the second forward edge
        {48250, 34.50003, 45.0, 1e-5},     // and so is 48250
        {48250.01, 34.5, 45.0, 0},         // just above: flat 34.5 exactly
        {49600, 34.5, 45.0, 0},            // the aft limit is 45.0 exactly at 49600
        {49600.01, 34.5, 45.000027, 1e-6}, // and slopes just above
        {50000, 34.5, 44.3714714, 1e-6},
        {53500, 34.5, 38.8714714, 1e-6},
        {54000, 34.5, 38.0857571, 1e-6},   // the forward limit rises from 54000
        {80000, 50.1, -2.7713857, 1e-6},   // a takeoff weight far outside: no clamping
    };
    // Tolerances of 0 mark limits the code must hit exactly, on flat parts or where the aft line
    // starts to slope.
    for (const Case& c : cases) {
        EXPECT_NEAR(FwdCGLimitCalc(c.weightLb), c.fwd, c.tolerance) << c.weightLb;
        EXPECT_NEAR(AftCGLimitCalc(c.weightLb), c.aft, c.tolerance) << c.weightLb;
    }
}

TEST(CalcWBandCG, OneSeatAndNoFuelGiveOneWeightAndOneCGForEveryState) {
    // Baggage {0, 0} adds nothing, so the zero fuel weight is 40000 + 200 = 40200 lb at arm
    // (40000*560 + 200*300)/40200 = 558.706 in.
    CalcState s = Loading(40000, 560.0, {{200, 300.0}}, {{0, 0}});
    CalcWBandCG(s);
    const WBResults r = WBResultsOf(s);
    EXPECT_DOUBLE_EQ(r.zeroFuel.weightLb, 40200);
    EXPECT_DOUBLE_EQ(r.rampWeightLb, 40200);
    EXPECT_DOUBLE_EQ(r.takeoff.weightLb, 40200);
    EXPECT_DOUBLE_EQ(r.landing.weightLb, 40200);
    EXPECT_NEAR(r.zeroFuel.cgPctMAC, 19.841385, 1e-6);  // arm 558.706 in
    // No fuel: the fuelled CGs add a load of 0 at FuelArmCalc(0) and equal the zero-fuel CG.
    EXPECT_DOUBLE_EQ(r.takeoff.cgPctMAC, r.zeroFuel.cgPctMAC);
    EXPECT_DOUBLE_EQ(r.landing.cgPctMAC, r.zeroFuel.cgPctMAC);
    // The same forward limit that 40200 lb gives in the CG limits test, on the extended first
    // forward edge.
    EXPECT_NEAR(r.zeroFuel.fwdLimPctMAC, 66.235341, 1e-6);
    EXPECT_DOUBLE_EQ(r.zeroFuel.aftLimPctMAC, 45.0);
}

TEST(CalcWBandCG, FuelledStatesTakeTheArmOfTheirOwnFuelLoad) {
    CalcState s = SevenSeatLoading();
    CalcWBandCG(s);
    const WBResults r = WBResultsOf(s);
    struct Expected {
        const char* state;
        WBStateResult got;
        double weightLb, cg, fwd, aft;
    };
    // Each state gets its own limits from its own weight: the takeoff row at 60840 lb has a
    // forward limit of 38.604 and an aft limit of 27.34 %MAC.
    const Expected rows[] = {
        {"zero fuel", r.zeroFuel, 46140, 38.5138549, 35.3274824, 45.0},
        {"takeoff (14700 lb, band 3)", r.takeoff, 60840, 29.9384968, 38.604, 27.3371857},
        {"landing (8700 lb, band 2)", r.landing, 54840, 32.4806505, 35.004, 36.7657571},
    };
    for (const Expected& e : rows) {
        EXPECT_DOUBLE_EQ(e.got.weightLb, e.weightLb) << e.state;
        EXPECT_NEAR(e.got.cgPctMAC, e.cg, 1e-6) << e.state;
        EXPECT_NEAR(e.got.fwdLimPctMAC, e.fwd, 1e-6) << e.state;
        EXPECT_NEAR(e.got.aftLimPctMAC, e.aft, 1e-6) << e.state;
    }
    EXPECT_DOUBLE_EQ(r.rampWeightLb, 61140);
    // After the run ChartResult holds the same value as LDAftLimPctMAC[1].
    EXPECT_DOUBLE_EQ(s.ChartResult, s.LDAftLimPctMAC[1]);
}

TEST(CalcWBandCG, StationsBeyondTheCountsChangeNothing) {
    CalcState plain = SevenSeatLoading();
    CalcWBandCG(plain);

    CalcState leftOver = SevenSeatLoading();
    // Heavy stations past seat 7 and baggage area 1; exact equality of the results shows the
    // counts alone decide which stations are summed.
    for (int i = 8; i <= 24; ++i) {
        leftOver.SeatWeightLb[i] = 900;  // left from a larger cabin
        leftOver.SeatArmIn[i] = 700;
    }
    for (int i = 2; i <= 10; ++i) {
        leftOver.BaggWeightLb[i] = 500;
        leftOver.BaggArmIn[i] = 750;
    }
    CalcWBandCG(leftOver);

    const WBResults a = WBResultsOf(plain);
    const WBResults b = WBResultsOf(leftOver);
    EXPECT_EQ(a.zeroFuel.weightLb, b.zeroFuel.weightLb);
    EXPECT_EQ(a.zeroFuel.cgPctMAC, b.zeroFuel.cgPctMAC);
    EXPECT_EQ(a.takeoff.cgPctMAC, b.takeoff.cgPctMAC);
    EXPECT_EQ(a.landing.cgPctMAC, b.landing.cgPctMAC);
}

TEST(CalcWBandCG, UnsoundLoadingsNeverGiveAnUndefinedResult) {
    struct Case {
        const char* name;
        CalcState s;
    };
    // All weights are zero, so a CG found by dividing by the total weight would divide by zero;
    // the result must still be finite, and its zero fuel CG comes out as 0.
    CalcState empty = Loading(0, 0, {{0, 0}}, {{0, 0}});
    CalcState countsTooLarge = SevenSeatLoading();
    countsTooLarge.NumSeats = 500;  // never read past the station arrays
    countsTooLarge.NumBaggAreas = 30;
    CalcState countsNegative = SevenSeatLoading();
    countsNegative.NumSeats = -4;
    countsNegative.NumBaggAreas = 0;
    // Each Case holds its own copy of the state, so the checks after the loop read the results
    // from cases[i].s.
    std::vector<Case> cases = {{"weight 0", empty}, {"counts too large", countsTooLarge},
                               {"counts below 1", countsNegative}};
    for (Case& c : cases) {
        CalcWBandCG(c.s);
        const WBResults r = WBResultsOf(c.s);
        for (double v : {r.zeroFuel.weightLb, r.zeroFuel.cgPctMAC, r.zeroFuel.fwdLimPctMAC, r.zeroFuel.aftLimPctMAC,
                         r.rampWeightLb, r.takeoff.weightLb, r.takeoff.cgPctMAC, r.landing.weightLb,
                         r.landing.cgPctMAC}) {
            EXPECT_TRUE(std::isfinite(v)) << c.name;
        }
    }
    EXPECT_EQ(cases[0].s.ZFWcgPctMAC[1], 0);
    // A count of 0 adds no station: the BOW alone.
    EXPECT_DOUBLE_EQ(cases[2].s.WBZFWLb[1], 44500);
}

}  // namespace
