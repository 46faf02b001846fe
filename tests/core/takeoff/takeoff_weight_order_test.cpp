// End to end: the takeoff weight a wetter runway, a failed anti-skid or manual ground spoilers allow
// is never above the weight of the drier runway, anti-skid on or automatic spoilers, the brake-energy
// limit included.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/codes.h"
#include "core/takeoff/conversions.h"
#include "core/takeoff/takeoff_driver.h"
#include "tests/core/takeoff/takeoff_cases.h"

namespace {

using Condition = NamedRunwayCondition;
constexpr const auto& kConditions = kSweptRunwayConditions;

std::string Describe(const TakeoffConditions& c) {
    std::ostringstream o;
    o << "flaps " << (c.flaps == Flaps10 ? 10 : 20) << ", " << c.pressAltFt << " ft, " << c.oatDegC << " C, wind "
      << c.headwindKts << " kt, slope " << c.slopePct << " %, runway " << c.runwayFt << " ft";
    return o.str();
}

struct Weight {
    double lb;  // 0 off the chart
    bool brakeEnergyLimited;
};

Weight TakeoffWeight(TakeoffConditions c, const Condition& cond, const Braking& b) {
    c.rwyCond = cond.rwyCond;
    c.eqDepthMm = cond.eqDepthMm;
    c.antiSkid = b.antiSkid;
    c.spoilersAuto = b.spoilersAuto;
    CalcState s = TakeoffState(c);
    CalcTakeoff(s);
    return {s.OffChart != 0 ? 0 : s.WeightLb, s.WtLimBrakeLb < s.MTOWLb};
}

std::vector<TakeoffConditions> Points() {
    std::vector<TakeoffConditions> points;
    // A takeoff where the brake-energy limit bites on the dry runway and not on the wet one, nor with
    // anti-skid off or manual spoilers, whose lower V1 asks less of the brakes.
    points.push_back(
        {.flaps = Flaps20, .pressAltFt = 9000, .oatDegC = 12.2, .headwindKts = -10, .slopePct = -2, .runwayFt = 14000});
#if defined(__SANITIZE_ADDRESS__)
    const double altitudes[] = {0, 9000};
    const double runways[] = {5000, 9000, 14000};
#else
    const double altitudes[] = {0, 5000, 9000, 14000};
    const double runways[] = {4000, 6000, 9000, 12000, 14000};
#endif
    for (const int flaps : {Flaps10, Flaps20}) {
        for (const double pa : altitudes) {
            const double coldest = std::ceil(ColdestTakeoffOATAt(pa));
            const double hottest = std::floor(HottestTakeoffOATAt(pa));
            for (const double oat : {coldest, std::round((coldest + hottest) / 2), hottest}) {
                for (const double wind : {-10.0, 0.0, 10.0}) {
                    for (const double slope : {0.0, -2.0}) {
                        for (const double runway : runways) {
                            points.push_back({.flaps = flaps, .pressAltFt = pa, .oatDegC = oat, .headwindKts = wind,
                                              .slopePct = slope, .runwayFt = runway});
                        }
                    }
                }
            }
        }
    }
    return points;
}

TEST(TakeoffWeightOrder, WetterRunwayFailedAntiSkidOrManualSpoilersNeverAllowMore) {
    // Two weight searches each end within one final step (0.82 lb) below the heaviest passing weight.
    constexpr double kSearchToleranceLb = 1.0;
    constexpr std::size_t kConds = std::size(kConditions);
    constexpr std::size_t kBrakes = std::size(kBraking);
    int failures = 0;
    int brakeEnergyPairs = 0;
    const auto expectNotAbove = [&](const std::string& what, const Weight& worse, const Weight& better) {
        if (worse.brakeEnergyLimited || better.brakeEnergyLimited) ++brakeEnergyPairs;
        if (worse.lb > better.lb + kSearchToleranceLb && ++failures <= 8) {
            ADD_FAILURE() << what << ": " << worse.lb << " lb against " << better.lb << " lb";
        }
    };
    for (const TakeoffConditions& p : Points()) {
        Weight w[kConds][kBrakes];
        for (std::size_t i = 0; i < kConds; ++i) {
            for (std::size_t b = 0; b < kBrakes; ++b) {
                if (CanBeEntered(p.flaps, kConditions[i], kBraking[b])) {
                    w[i][b] = TakeoffWeight(p, kConditions[i], kBraking[b]);
                }
            }
        }
        ForEachEnteredBetterPair(p.flaps, kConditions, [&](std::size_t i, std::size_t b, std::size_t d, std::size_t o,
                                                           const std::string& what) {
            expectNotAbove(Describe(p) + ", " + what, w[i][b], w[d][o]);
        });
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(brakeEnergyPairs, 0);  // the grid reaches the brake-energy limit
}

}  // namespace
