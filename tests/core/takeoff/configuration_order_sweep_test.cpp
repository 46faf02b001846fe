// End to end over runways up to 20,000 ft, also where the field-length charts end long before the
// runway does: the better configuration never allows less weight. ECS off, anti-ice off (or cowl only
// against cowl and wing), more headwind and automatic ground spoilers each allow at least the
// field-length-limited weight and the takeoff weight of the other; on the takeoff weight ECS or
// anti-ice on may gain where the brake-energy limit sets the better configuration's weight, since
// their lower thrust reads a lower V1.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/codes.h"
#include "core/takeoff/conversions.h"
#include "core/takeoff/takeoff_driver.h"
#include "tests/core/takeoff/takeoff_cases.h"

namespace {

struct Weights {
    double fieldLb;  // 0 when the field-length search went off the chart
    double takeoffLb;  // 0 off the chart
    bool brakeEnergySetsIt;
};

Weights Takeoff(const TakeoffConditions& c) {
    CalcState s = TakeoffState(c);
    CalcTakeoff(s);
    const double takeoffLb = s.OffChart != 0 ? 0 : s.WeightLb;
    return {s.WtLimFieldLb, takeoffLb, s.WtLimBrakeLb <= takeoffLb};
}

std::string Describe(const TakeoffConditions& c, const char* condition) {
    std::ostringstream o;
    o << "flaps " << (c.flaps == Flaps10 ? 10 : 20) << ", " << condition << ", " << c.pressAltFt << " ft, " << c.oatDegC
      << " C, wind " << c.headwindKts << " kt, slope " << c.slopePct << " %, runway " << c.runwayFt << " ft, clearway "
      << c.clearwayFt << " ft, stopway " << c.stopwayFt << " ft, ECS " << c.ecs << ", anti-ice " << c.antiIce
      << ", spoilers " << (c.spoilersAuto ? "auto" : "manual");
    return o.str();
}

// One better configuration against its worse one.
struct Change {
    const char* what;  // the worse configuration, as the failure names it
    bool mayGainThroughBrakeEnergy;
    std::function<bool(const TakeoffConditions&)> applies;
    std::function<void(TakeoffConditions&)> worsen;
};

const Change kChanges[] = {
    {"ECS on", true, [](const TakeoffConditions& c) { return c.ecs == 0; },
     [](TakeoffConditions& c) { c.ecs = 1; }},
    {"cowl anti-ice", true, [](const TakeoffConditions& c) { return c.antiIce == EAIoff && c.oatDegC <= 10; },
     [](TakeoffConditions& c) { c.antiIce = EAIcowl; }},
    {"cowl and wing anti-ice", true, [](const TakeoffConditions& c) { return c.antiIce == EAIcowl && c.oatDegC <= 10; },
     [](TakeoffConditions& c) { c.antiIce = EAIcowlWing; }},
    {"5 kt less headwind", false, [](const TakeoffConditions& c) { return c.headwindKts >= -5; },
     [](TakeoffConditions& c) { c.headwindKts -= 5; }},
    {"manual spoilers", false, [](const TakeoffConditions& c) { return c.spoilersAuto == 1 && c.rwyCond <= Wet; },
     [](TakeoffConditions& c) { c.spoilersAuto = 0; }},
};

// Downhill and level runways from 8,000 to 20,000 ft, with and without a clearway and stopway, at
// fields from sea level to 14,000 ft on cold, middling and hot days; the wind and the configuration
// each take turns through their values (a coarser spread under the sanitizers, where a takeoff costs
// far more).
std::vector<TakeoffConditions> Points(int flaps, const NamedRunwayCondition& cond) {
    std::vector<TakeoffConditions> points;
#if defined(__SANITIZE_ADDRESS__)
    const double altitudes[] = {0, 8000};
    constexpr double kRunwayStepFt = 2000;
#else
    const double altitudes[] = {0, 4000, 8000, 12000, 14000};
    constexpr double kRunwayStepFt = 500;
#endif
    const double winds[] = {0, 10, 40, -5, 25};
    const int antiIces[] = {EAIoff, EAIcowl};
    int turn = 0;
    for (const double slope : {0.0, -1.0, -2.0}) {
        for (const double pa : altitudes) {
            const double coldest = std::ceil(ColdestTakeoffOATAt(pa));
            const double hottest = std::floor(HottestTakeoffOATAt(pa));
            for (const double oat : {coldest, std::min(10.0, std::round((coldest + hottest) / 2)), hottest}) {
                for (double runway = 8000; runway <= 20000; runway += kRunwayStepFt) {
                    for (const bool extras : {false, true}) {
                        ++turn;
                        TakeoffConditions c{.flaps = flaps, .rwyCond = cond.rwyCond, .pressAltFt = pa, .oatDegC = oat,
                                            .headwindKts = winds[turn % 5], .slopePct = slope, .runwayFt = runway,
                                            .clearwayFt = extras ? 1800.0 : 0.0, .stopwayFt = extras ? 600.0 : 0.0,
                                            .eqDepthMm = cond.eqDepthMm};
                        c.ecs = 0;
                        c.antiIce = oat <= 10 ? antiIces[(turn / 5) % 2] : EAIoff;
                        points.push_back(c);
                    }
                }
            }
        }
    }
    return points;
}

TEST(ConfigurationOrder, BetterConfigurationNeverAllowsLessOnRunwaysToTwentyThousandFeet) {
    // Two weight searches each end within one final step (0.82 lb) below the heaviest passing weight.
    constexpr double kSearchToleranceLb = 1.0;
    int failures = 0;
    int compared = 0;
    int brakeEnergyExceptions = 0;
    std::map<std::string, int> failuresBy;  // by the worse configuration
    const auto fail = [&failures](const std::string& what) {
        if (++failures <= 8) ADD_FAILURE() << what;
    };
    for (const int flaps : {Flaps10, Flaps20}) {
        for (const NamedRunwayCondition& cond : kSweptRunwayConditions) {
            if (IsContaminated(cond.rwyCond) && flaps == Flaps10) continue;
            for (const TakeoffConditions& better : Points(flaps, cond)) {
                const Weights b = Takeoff(better);
                for (const Change& change : kChanges) {
                    if (!change.applies(better)) continue;
                    TakeoffConditions worse = better;
                    change.worsen(worse);
                    const Weights w = Takeoff(worse);
                    ++compared;
                    const std::string where = Describe(better, cond.what) + " against " + change.what + ": ";
                    if (w.fieldLb > b.fieldLb + kSearchToleranceLb) {
                        ++failuresBy[std::string(change.what) + ", field limit"];
                        fail(where + std::to_string(w.fieldLb) + " lb field limited against " +
                             std::to_string(b.fieldLb) + " lb");
                    }
                    if (w.takeoffLb > b.takeoffLb + kSearchToleranceLb) {
                        if (change.mayGainThroughBrakeEnergy && b.brakeEnergySetsIt && b.takeoffLb > 0) {
                            ++brakeEnergyExceptions;
                        } else {
                            ++failuresBy[std::string(change.what) + ", takeoff weight"];
                            fail(where + std::to_string(w.takeoffLb) + " lb takeoff weight against " +
                                 std::to_string(b.takeoffLb) + " lb");
                        }
                    }
                }
            }
        }
    }
    std::string by;
    for (const auto& [what, n] : failuresBy) by += "; " + what + ": " + std::to_string(n);
    EXPECT_EQ(failures, 0) << "of " << compared << " pairs (" << brakeEnergyExceptions
                           << " gains through the brake-energy limit)" << by;
}

}  // namespace
