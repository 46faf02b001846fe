// End to end over runway lengths from 1,000 to 20,000 ft: a longer runway never allows less
// field-length-limited weight and never takes a takeoff off the chart that a shorter one kept on it,
// also where the field-length charts run out long before the runway does.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/takeoff/conversions.h"
#include "core/takeoff/takeoff_driver.h"
#include "tests/core/takeoff/takeoff_cases.h"

namespace {

using Condition = NamedRunwayCondition;
constexpr const auto& kConditions = kSweptRunwayConditions;

std::string Describe(const TakeoffConditions& c, const char* condition) {
    std::ostringstream o;
    o << "flaps " << (c.flaps == Flaps10 ? 10 : 20) << ", " << condition << ", " << c.pressAltFt << " ft, " << c.oatDegC
      << " C, wind " << c.headwindKts << " kt, slope " << c.slopePct << " %";
    return o.str();
}

std::string Lb(double lb) {
    std::ostringstream o;
    o.precision(10);
    o << lb << " lb";
    return o.str();
}

struct Outcome {
    double fieldLb;  // 0 when the field-length search went off the chart
    bool offChart;
    bool brakeEnergyOffChart;
};

Outcome Takeoff(TakeoffConditions c) {
    CalcState s = TakeoffState(c);
    CalcTakeoff(s);
    return {s.WtLimFieldLb, s.OffChart != 0, s.WtLimBrakeLb == 0};
}

// The weather points: sea level on a standard and the hottest day, and higher fields in the middle
// and at the top of their temperature range (a smaller spread under the sanitizers, where a takeoff
// costs far more).
std::vector<TakeoffConditions> WeatherPoints() {
    std::vector<TakeoffConditions> points;
#if defined(__SANITIZE_ADDRESS__)
    const double altitudes[] = {0, 10000};
#else
    const double altitudes[] = {0, 5000, 10000, 14000};
#endif
    for (const double pa : altitudes) {
        const double coldest = std::ceil(ColdestTakeoffOATAt(pa));
        const double hottest = std::floor(HottestTakeoffOATAt(pa));
        for (const double oat : {pa == 0 ? 15.0 : std::round((coldest + hottest) / 2), hottest}) {
            points.push_back({.pressAltFt = pa, .oatDegC = oat});
        }
    }
    return points;
}

TEST(LongerRunway, NeverAllowsLessFieldLimitedWeightNorGoesOffTheChart) {
    // Two weight searches each end within one final step (0.82 lb) below the heaviest passing weight.
    constexpr double kSearchToleranceLb = 1.0;
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kRunwayStepFt = 1000;
    const double slopes[] = {0, -2};
#else
    constexpr double kRunwayStepFt = 250;
    const double slopes[] = {0, -1, -2};
#endif
    int failures = 0;
    int compared = 0;
    const auto fail = [&failures](const std::string& what) {
        if (++failures <= 8) ADD_FAILURE() << what;
    };
    for (const int flaps : {Flaps10, Flaps20}) {
        for (const Condition& cond : kConditions) {
            for (const double slope : slopes) {
                for (const double wind : {-10.0, 0.0, 10.0, 40.0}) {
                    for (TakeoffConditions c : WeatherPoints()) {
                        c.flaps = flaps;
                        c.rwyCond = cond.rwyCond;
                        c.eqDepthMm = cond.eqDepthMm;
                        c.slopePct = slope;
                        c.headwindKts = wind;
                        bool first = true;
                        Outcome shorter{};
                        double shorterFt = 0;
                        for (double runway = 1000; runway <= 20000; runway += kRunwayStepFt) {
                            c.runwayFt = runway;
                            const Outcome now = Takeoff(c);
                            if (!first) {
                                ++compared;
                                std::ostringstream where;
                                where << Describe(c, cond.what) << ": " << runway << " ft against " << shorterFt
                                      << " ft: ";
                                if (now.fieldLb < shorter.fieldLb - kSearchToleranceLb) {
                                    fail(where.str() + Lb(now.fieldLb) + " field limited against " +
                                         Lb(shorter.fieldLb));
                                }
                                // The brake-energy limit may bite on a longer runway, whose V1 is higher.
                                if (now.offChart && !shorter.offChart && !now.brakeEnergyOffChart) {
                                    fail(where.str() + "off the chart");
                                }
                            }
                            first = false;
                            shorter = now;
                            shorterFt = runway;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0) << "of " << compared << " runway pairs";
}

// The takeoff on the flaps-20 dry runway downhill with a headwind, where the field-length charts end
// near 15,500 ft of runway: every longer runway stays on the chart and allows at least the weight of a
// 14,000 ft one.
TEST(LongerRunway, BeyondTheChartsKeepsTheWeightOfTheLongestRunwayWithinThem) {
    for (const double wind : {10.0, 40.0}) {
        TakeoffConditions c{.flaps = Flaps20, .oatDegC = 15, .headwindKts = wind, .slopePct = -2, .runwayFt = 14000};
        const Outcome within = Takeoff(c);
        ASSERT_FALSE(within.offChart) << wind << " kt";
        for (const double runway : {15500.0, 15750.0, 16000.0, 16500.0, 17000.0, 17500.0, 20000.0}) {
            c.runwayFt = runway;
            const Outcome beyond = Takeoff(c);
            EXPECT_FALSE(beyond.offChart) << wind << " kt, " << runway << " ft";
            EXPECT_GE(beyond.fieldLb, within.fieldLb) << wind << " kt, " << runway << " ft";
        }
    }
}

}  // namespace
