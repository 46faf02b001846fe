#include "landing/landing_driver.h"

#include <gtest/gtest.h>

#include "landing/landing_charts.h"
#include "tests/landing/landing_cases.h"

namespace {

// Sea level, standard day, calm, anti-skid on, auto spoilers, Vref + 0 unless a case says otherwise.
TEST(LandingDriver, LandingDistanceLimitByRunwayCondition) {
    struct Case {
        const char* name;
        LandingConditions c;
        double limitLb;
        Integer offChart;
    };
    const Case cases[] = {
        {"dry, long enough at the maximum landing weight", {.runwayFt = 8000}, 75300, 0},
        // The dry limit fits the unfactored distance (2780 ft) to the runway, not the factored one.
        {"dry 4500 ft", {.runwayFt = 4500}, 75300, 0},
        {"wet 5000 ft: the wet factored distance decides", {.rwyCond = Wet, .runwayFt = 5000}, 68621, 0},
        {"wet 4500 ft", {.rwyCond = Wet, .runwayFt = 4500}, 58114, 0},
        {"standing water 6.35 mm, 5900 ft: the contaminated distance decides",
         {.rwyCond = StandingWater, .runwayFt = 5900, .eqDepthMm = 6.35}, 74530, 0},
        {"too short even at 50000 lb", {.runwayFt = 1500, .weightLb = 50000, .antiSkid = 0}, 0, -1},
    };
    for (const Case& c : cases) {
        CalcState s = LandingState(c.c);
        CalcLanding(s);
        EXPECT_EQ(s.LDWtLimDistLb, c.limitLb) << c.name;
        EXPECT_EQ(s.OffChart, c.offChart) << c.name;
    }
}

TEST(LandingDriver, ClimbLimitsAreTheHeaviestPassingWeightUpToTheMaximumTakeoffWeight) {
    struct Case {
        double pressAltFt;
        double oatDegC;
        int antiIce;
        double approachLb;
        double landingLb;
    };
    const Case cases[] = {
        {0, 15, EAIoff, 91000, 91000},  // both gradients pass at 91000 lb: capped there, not at 75300
        {10000, 30, EAIoff, 75223.2, 85260.0},
        {10000, 30, EAIcowlWing, 71735.74, 79712.7},
        {14000, 20, EAIoff, 67780.88, 77122.32},
        {12000, 30, EAIcowl, 67593.92, 78385.12},
    };
    for (const Case& c : cases) {
        CalcState s = LandingState({.pressAltFt = c.pressAltFt, .oatDegC = c.oatDegC, .antiIce = c.antiIce});
        CalcLanding(s);
        EXPECT_NEAR(s.LDWtLimApprClimbLb, c.approachLb, 1e-6) << c.pressAltFt << " ft, " << c.oatDegC << " C";
        EXPECT_NEAR(s.LDWtLimLandClimbLb, c.landingLb, 1e-6) << c.pressAltFt << " ft, " << c.oatDegC << " C";
        EXPECT_EQ(s.OffChart, 0);
        // A limit below 91000 lb passes its gradient, and 0.82 lb more would not.
        if (c.approachLb < 91000) {
            CalcState t = s;
            t.WeightLb = s.LDWtLimApprClimbLb;
            CalcApprClimbGrad(t);
            EXPECT_GE(t.ApprClimbGradPct, ApprClimbGradReqPct);
            t.WeightLb = s.LDWtLimApprClimbLb + 0.82;
            CalcApprClimbGrad(t);
            EXPECT_LT(t.ApprClimbGradPct, ApprClimbGradReqPct);
        }
    }
}

TEST(LandingDriver, BrakeEnergyAndTireSpeedLimitsAreCutToTheMaximumTakeoffWeight) {
    // At sea level and 0 deg C the tire-speed chart gives 122875 lb.
    CalcState s = LandingState({.oatDegC = 0});
    LDWtLimTireSpeed(s);
    ASSERT_NEAR(s.LDWtLimTireSpeedLb, 122875, 0.5);
    CalcLanding(s);
    EXPECT_EQ(s.LDWtLimTireSpeedLb, 91000);
    EXPECT_EQ(s.LDWtLimBrakeEnergyLb, 91000);

    // Below the cap the chart value stands.
    CalcState hot = LandingState({.oatDegC = 29, .headwindKts = -10, .slopePct = -2});
    CalcLanding(hot);
    EXPECT_NEAR(hot.LDWtLimBrakeEnergyLb, 86815.35, 0.01);
}

TEST(LandingDriver, ResultsAreThoseOfTheLandingWeight) {
    CalcState s = LandingState({.rwyCond = Wet, .pressAltFt = 10000, .oatDegC = 30, .runwayFt = 5000,
                                .weightLb = 70000});
    s.ChartPAFt = 1;
    s.ChartOATDegC = 2;
    CalcLanding(s);

    // The searches moved the working weight; every result is recomputed at the landing weight.
    EXPECT_EQ(s.WeightLb, 70000);
    CalcState at = LandingState({.rwyCond = Wet, .pressAltFt = 10000, .oatDegC = 30, .runwayFt = 5000,
                                 .weightLb = 70000});
    CalcApprClimbGrad(at);
    CalcLandClimbGrad(at);
    CalcLDDist(at);
    CalcApprClimbSpeed(at);
    EXPECT_EQ(s.ApprClimbGradPct, at.ApprClimbGradPct);
    EXPECT_EQ(s.LandClimbGradPct, at.LandClimbGradPct);
    EXPECT_EQ(s.LDDistFt, at.LDDistFt);
    EXPECT_EQ(s.LDWetFieldLengthCopyFt, at.LDWetFieldLengthCopyFt);
    EXPECT_EQ(s.ApprClimbSpeedKts, at.ApprClimbSpeedKts);
    // The go-around thrust is read at the field.
    EXPECT_EQ(s.ChartPAFt, 10000);
    EXPECT_EQ(s.ChartOATDegC, 30);
}

TEST(LandingDriver, ALandingWeightBelowTheChartIsTakenAsTheMaximumLandingWeight) {
    CalcState light = LandingState({.runwayFt = 5000, .weightLb = -60000});
    CalcLanding(light);
    CalcState maximum = LandingState({.runwayFt = 5000, .weightLb = 75300});
    CalcLanding(maximum);
    EXPECT_EQ(light.WeightInputLb, 75300);
    EXPECT_EQ(light.WeightLb, 75300);
    EXPECT_EQ(light.LDDistFt, maximum.LDDistFt);
    EXPECT_EQ(light.VrefKts, maximum.VrefKts);
    EXPECT_EQ(light.ApprClimbGradPct, maximum.ApprClimbGradPct);
}

TEST(LandingDriver, AnOffChartSearchStillComputesEverythingElse) {
    CalcState s = LandingState({.runwayFt = 1500, .weightLb = 50000, .antiSkid = 0});
    CalcLanding(s);
    EXPECT_EQ(s.OffChart, -1);
    EXPECT_EQ(s.LDWtLimDistLb, 0);
    EXPECT_EQ(s.LDWtLimApprClimbLb, 91000);
    EXPECT_EQ(s.LDWtLimLandClimbLb, 91000);
    EXPECT_NEAR(s.LDDistFt, 4214.6, 0.05);
    EXPECT_NEAR(s.ApprClimbSpeedKts, 115, 1e-3);
    EXPECT_EQ(s.EPRga, 1.54);
    EXPECT_GT(s.VrefKts, 100);

    // The driver never clears the flag: that is the run's job.
    CalcState flagged = LandingState({});
    flagged.OffChart = -1;
    CalcLanding(flagged);
    EXPECT_EQ(flagged.OffChart, -1);
    EXPECT_EQ(flagged.LDWtLimDistLb, 75300);
}

}  // namespace
