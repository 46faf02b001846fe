// End to end through the takeoff run: the obstacle- or SID-limited weight, and the takeoff weight, of a
// wetter runway, a failed anti-skid or manual ground spoilers are never above those of the drier
// runway, anti-skid on or automatic spoilers. Both flight paths, SID gradients in both units, and
// obstacles either side of 1,500 ft above the runway, where the wet runway's extra 20 ft and the change
// of checks move the limit most.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/startup.h"
#include "core/state/calc_state.h"
#include "core/state/codes.h"
#include "core/takeoff/takeoff_run.h"
#include "tests/core/takeoff/takeoff_cases.h"

namespace {

// The runway conditions as the window offers them, with a depth in inches for the contaminants.
const NamedRunwayCondition kConditions[] = {
    {"dry", Dry, 0}, {"wet", Wet, 0}, {"slush 0.25 in", Slush, 0}, {"compacted snow", CompactedSnow, 0}};
const char* const kDepthsIn[] = {"0", "0", "0.25", "0"};

// One window: the weather and runway boxes, and the obstacle or SID.
struct Window {
    std::string elevationFt, oatDegC;
    std::string windKts;  // along the runway: a headwind, or from behind when negative
    std::string slopePct, runwayFt, clearwayFt, stopwayFt;
    int mode;  // ObsSIDModeSID or ObsSIDModeObstacle
    int sidUnitsPct;
    std::string box9;   // SID gradient or obstacle height
    std::string box10;  // SID altitude or obstacle distance
    int ecs = 1;
};

struct Outcome {
    double obstacleLb;  // 0 off the chart
    double takeoffLb;
    std::string warning;
};

Outcome RunWindow(const Window& w, bool stepIntegrated, std::size_t cond, const Braking& b) {
    TakeoffInputs in;
    const bool tailwind = w.windKts[0] == '-';
    const std::string texts[16] = {"", w.elevationFt, "360", w.runwayFt, w.slopePct, "29.92", w.oatDegC,
                                   tailwind ? "180" : "360", tailwind ? w.windKts.substr(1) : w.windKts,
                                   w.box9, w.box10, "", "", "", w.clearwayFt, w.stopwayFt};
    for (int box = 1; box <= 15; ++box) in.Text1[box] = texts[box];
    in.ECS = w.ecs;
    in.Flaps = Flaps20;
    in.AntiSkid = b.antiSkid;
    in.GndSpoilers = b.spoilersAuto;
    in.RunwayCondition = kConditions[cond].rwyCond;
    in.DepthText = kDepthsIn[cond];
    in.ObsSIDMode = w.mode;
    in.SIDunitsPct = w.sidUnitsPct;
    CalcState s;
    SetLimitsAndCounts(s);
    s.UseStdFlightPath = stepIntegrated ? 0 : 1;
    s.NonStdFlightPath = stepIntegrated ? 1 : 0;
    const TakeoffOutcome out = RunTakeoff(in, s);
    const bool off = s.OffChart != 0;
    return {off ? 0 : s.WtLimObsLb, off ? 0 : s.WeightLb, out.Warning};
}

std::vector<Window> Windows() {
    std::vector<Window> windows = {
        // Wet off the chart where compacted snow took the wet runway's distances and cleared.
        {"10390", "15", "2", "-1", "8980", "1590", "0", ObsSIDModeObstacle, 1, "450", "11900"},
        // The wet runway's 20 ft lift the last standard trial above 1,500 ft.
        {"6740", "-10", "1", "-0.8", "10080", "2520", "2410", ObsSIDModeObstacle, 1, "1470", "35200", 0},
        // The wet runway off the chart where compacted snow took its distances and met the SID.
        {"13520", "-1", "-10", "-0.1", "17750", "1650", "2640", ObsSIDModeSID, 1, "7.7", "15020"},
    };
    // A smaller spread under the sanitizers, where a takeoff costs far more.
#if defined(__SANITIZE_ADDRESS__)
    const char* elevations[] = {"0", "9000"};
    const char* oats[] = {"-5", "30"};
#else
    const char* elevations[] = {"0", "5000", "9000"};
    const char* oats[] = {"-5", "15", "30"};
#endif
    const struct {
        int mode;
        int units;
        const char* box9;
        const char* box10;  // a SID altitude above the field, added to its elevation
    } kClimbs[] = {
        {ObsSIDModeObstacle, 1, "1300", "30000"}, {ObsSIDModeObstacle, 1, "1480", "35000"},
        {ObsSIDModeObstacle, 1, "1490", "20000"}, {ObsSIDModeObstacle, 1, "1520", "40000"},
        {ObsSIDModeObstacle, 1, "2500", "60000"}, {ObsSIDModeObstacle, 1, "300", "12000"},
        {ObsSIDModeSID, 1, "3.5", "3000"},        {ObsSIDModeSID, 1, "6", "1500"},
        {ObsSIDModeSID, 0, "300", "3000"},        {ObsSIDModeSID, 0, "450", "1400"},
    };
    int turn = 0;
    for (const char* elevation : elevations) {
        for (const char* oat : oats) {
            for (const auto& climb : kClimbs) {
                ++turn;
                const std::string box10 = climb.mode == ObsSIDModeSID
                                              ? std::to_string(std::stoi(climb.box10) + std::stoi(elevation))
                                              : std::string(climb.box10);
                const char* runways[] = {"6000", "9000", "12500"};
                const char* winds[] = {"0", "10", "-5"};
                const char* slopes[] = {"0", "-1", "1"};
                windows.push_back({elevation, oat, winds[turn % 3], slopes[(turn / 3) % 3], runways[turn % 3],
                                   turn % 2 == 0 ? "0" : "1000", turn % 4 < 2 ? "0" : "500", climb.mode, climb.units,
                                   climb.box9, box10, turn % 5 == 0 ? 0 : 1});
            }
        }
    }
    return windows;
}

std::string Describe(const Window& w, bool stepIntegrated) {
    std::ostringstream o;
    o << w.elevationFt << " ft, " << w.oatDegC << " C, wind " << w.windKts << " kt, slope " << w.slopePct
      << " %, runway " << w.runwayFt << " / " << w.clearwayFt << " / " << w.stopwayFt << ", "
      << (w.mode == ObsSIDModeSID ? (w.sidUnitsPct ? "SID % " : "SID ft/nm ") : "obstacle ") << w.box9 << " / "
      << w.box10 << (stepIntegrated ? ", step-integrated path" : ", standard path");
    return o.str();
}

TEST(ObstacleOrder, WetterRunwayFailedAntiSkidOrManualSpoilersNeverClearWithMoreWeight) {
    // Whole pounds as the run prints them, each within one final search step of the heaviest passing.
    constexpr double kToleranceLb = 2.0;
    constexpr std::size_t kConds = std::size(kConditions);
    constexpr std::size_t kBrakes = std::size(kBraking);
    int failures = 0;
    int compared = 0;
    int limiting = 0;
    const auto expectNotAbove = [&](const std::string& what, const Outcome& worse, const Outcome& better) {
        ++compared;
        if (better.warning == "Obstacle Limited!" || better.warning == "SID Limited!") ++limiting;
        if (worse.obstacleLb > better.obstacleLb + kToleranceLb || worse.takeoffLb > better.takeoffLb + kToleranceLb) {
            if (++failures <= 8) {
                ADD_FAILURE() << what << ": obstacle " << worse.obstacleLb << " lb against " << better.obstacleLb
                              << " lb, takeoff " << worse.takeoffLb << " lb against " << better.takeoffLb << " lb";
            }
        }
    };
    for (const Window& w : Windows()) {
        for (const bool stepIntegrated : {false, true}) {
            Outcome o[kConds][kBrakes];
            for (std::size_t i = 0; i < kConds; ++i) {
                for (std::size_t b = 0; b < kBrakes; ++b) {
                    if (CanBeEntered(Flaps20, kConditions[i], kBraking[b])) {
                        o[i][b] = RunWindow(w, stepIntegrated, i, kBraking[b]);
                    }
                }
            }
            ForEachEnteredBetterPair(Flaps20, kConditions, [&](std::size_t i, std::size_t b, std::size_t d,
                                                               std::size_t k, const std::string& what) {
                expectNotAbove(Describe(w, stepIntegrated) + ", " + what, o[i][b], o[d][k]);
            });
        }
    }
    EXPECT_EQ(failures, 0) << "of " << compared << " pairs";
    EXPECT_GT(limiting, compared / 10) << "the obstacle or SID sets the better configuration's weight in few pairs";
}

}  // namespace
