// Prints what the Takeoff and Landing windows would show for a large fixed grid of whole runs: every
// runway condition, flaps, anti-ice, anti-skid, ECS and spoiler option, the SID and obstacle modes
// with both flight paths, over a fixed spread of airports, weather, runways and weights. Each run goes
// through RunTakeoff or RunLanding, so the texts are the ones the windows print; the takeoff lines
// also give the unrounded limits and speeds of the same computation in hexadecimal.
//
// Two builds that print the same text compute the same results for every case of the grid:
//
//   sh scripts/compare-result-grid.sh <base revision>
//
// builds this program from the worktree and from the base revision and compares the two outputs.
//
//   result_grid [weather points per option set]   (default 16)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/app/startup.h"
#include "core/state/calc_state.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "core/takeoff/takeoff_driver.h"
#include "core/takeoff/takeoff_run.h"
#include "landing/landing_run.h"

namespace {

// A fixed pseudo-random sequence, so that every build walks the same grid.
struct Picker {
    std::uint64_t state;
    std::size_t Next(std::size_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>((state >> 33) % n);
    }
    template <typename T, std::size_t N>
    const T& From(const T (&list)[N]) {
        return list[Next(N)];
    }
};

std::string Colour(const TextColour& c) {
    return std::to_string(c.Red) + "," + std::to_string(c.Green) + "," + std::to_string(c.Blue) +
           (c.WindowBackground ? ",bg" : "");
}

// Line breaks shown, so that one case stays on few lines of the output.
std::string Shown(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\n') {
            out += "\\n\n    ";
        } else {
            out += ch;
        }
    }
    return out;
}

template <typename Outcome>
void PrintOutcome(const Outcome& out, const std::string& storedA, const std::string& storedB) {
    for (std::size_t box = 0; box < out.NewBoxText.size(); ++box) {
        if (out.NewBoxText[box]) std::printf("  box %zu := \"%s\"\n", box, out.NewBoxText[box]->c_str());
    }
    std::printf("  A [%s]\n    %s\n", Colour(out.OutputAColour).c_str(), Shown(out.OutputA).c_str());
    std::printf("  B\n    %s\n", Shown(out.OutputB).c_str());
    std::printf("  warning [%s] %s\n", Colour(out.WarningColour).c_str(), out.Warning.c_str());
    std::printf("  stored A\n    %s\n", Shown(storedA).c_str());
    std::printf("  stored B\n    %s\n", Shown(storedB).c_str());
    std::printf("  focus box 1: %d\n", out.FocusBox1 ? 1 : 0);
}

CalcState StartedState(int stdFlightPath) {
    CalcState s;
    SetLimitsAndCounts(s);
    s.TailNumber = "N763G";
    s.UseStdFlightPath = static_cast<Integer>(stdFlightPath);
    s.NonStdFlightPath = stdFlightPath == 1 ? 0 : 1;
    return s;
}

// The unrounded results of the computation the takeoff run makes, before it rounds them for printing.
// The run's steps before its computation are written out here rather than called, so that the same
// grid program builds against an earlier revision for the comparison.
void PrintUnroundedTakeoff(const TakeoffInputs& in, int stdFlightPath) {
    CalcState s = StartedState(stdFlightPath);
    TakeoffOutcome out;
    if (!CheckTakeoffInputs(in, s, out).empty()) return;
    s.PressAltFt = RoundWhole(s.PressAltFt);
    s.RWYlengthFt = s.RWYlengthArr[1];
    s.RWYslopePct = s.RWYslopeArr[1];
    s.WeightLb = s.WeightInputLb < s.MinTOWLb ? s.MinTOWLb : s.WeightInputLb;
    s.OffChart = 0;
    s.TOThrustTimeLim = 1;
    CalcTakeoff(s);
    std::printf("  unrounded off=%d", static_cast<int>(s.OffChart));
    for (double v : {s.WeightLb, s.WtLimFieldLb, s.WtLimClimbLb, s.WtLimBrakeLb, s.WtLimObsLb, s.WtLimTireSpeedLb,
                     s.RWYreqFt, s.EffRWYlengthFt, s.EffRWYlengthAvailFt, s.ASDFt, s.AGDFt, s.V1VRratio,
                     s.V1Kts, s.VRKts, s.V2Kts, s.V1mcgKts, s.VmbeKts, s.Grad2ndSegPct, s.GradEnrPct,
                     s.ReqGrad2ndSegPct, s.ReqGradEnrPct, s.EPRto, s.EPRmct, s.EPRga, s.VenrKts, s.VrefKts}) {
        std::printf(" %a", v);
    }
    std::printf("\n");
}

// Boxes 1 to 8 of either input window: the field elevation, a runway due north with its length and
// slope, the altimeter setting, a temperature (a difference from the standard day at the field, or
// with anti-ice on one of the cold-day temperatures) and the wind, each picked from its list.
void PickAirportAndWeather(auto& in, Picker& pick, int antiIce, const auto& elevations, const auto& runways,
                           const auto& slopes, const auto& altimeters, const auto& isaDeviations,
                           const auto& antiIceOats, const auto& winds) {
    in.Text1[1] = pick.From(elevations);
    in.Text1[2] = "360";
    in.Text1[3] = pick.From(runways);
    in.Text1[4] = pick.From(slopes);
    in.Text1[5] = pick.From(altimeters);
    if (antiIce == EAIoff) {
        const double elevFt = std::atof(in.Text1[1].c_str());
        in.Text1[6] = std::to_string(static_cast<int>(15 - 2 * elevFt / 1000) + pick.From(isaDeviations));
    } else {
        in.Text1[6] = pick.From(antiIceOats);
    }
    const auto& wind = pick.From(winds);
    in.Text1[7] = wind[0];
    in.Text1[8] = wind[1];
}

struct Contaminant {
    int cond;
    const char* depthIn;
};

constexpr Contaminant kTakeoffConditions[] = {
    {Dry, "0"},           {Wet, "0"},           {StandingWater, "0.12"}, {StandingWater, "0.39"},
    {Slush, "0.2"},       {Slush, "0.48"},      {LooseDrySnow, "0.5"},   {LooseDrySnow, "1.1"},
    {CompactedSnow, "0"}, {Ice, "0"},
};

void TakeoffGrid(int pointsPerSet) {
    const char* elevations[] = {"0", "0", "1000", "2500", "4300", "6000", "8000", "10500", "13000"};
    const char* altimeters[] = {"29.92", "29.92", "30.45", "29.10", "2992"};
    // Temperatures as a difference from the standard day at the field; with anti-ice on, at most 10 C.
    const int isaDeviations[] = {-25, -15, -5, 0, 0, 10, 15, 20, 25, 30, 35};
    const char* antiIceOats[] = {"-30", "-18", "-5", "0", "6", "10"};
    const char* runways[] = {"3500", "4800", "5500", "6500", "7500", "9000", "11000", "14000"};
    const char* slopes[] = {"0", "0", "-1.5", "-0.6", "0.8", "2"};
    const char* winds[][2] = {{"360", "0"}, {"360", "12"}, {"30", "25"}, {"90", "15"}, {"180", "5"}, {"190", "9"}};
    const char* clearways[] = {"0", "0", "400", "1000"};
    const char* stopways[] = {"0", "0", "300", "800"};
    const char* weights[] = {"", "", "", "66000", "74500", "83000"};
    const char* sidGradientsPct[] = {"2.5", "3.3", "4.8", "6"};
    const char* sidGradientsFtNm[] = {"200", "300", "450"};
    const char* sidAltitudes[] = {"1500", "3000", "6000"};
    const char* obstHeights[] = {"35", "300", "900", "2500"};
    const char* obstDistances[] = {"9000", "15000", "30000", "60000"};

    Picker pick{0x51d5eedULL};
    int caseNo = 0;
    for (const Contaminant& c : kTakeoffConditions) {
        for (int flaps : {Flaps10, Flaps20}) {
            for (int antiIce : {EAIoff, EAIcowl, EAIcowlWing}) {
                for (int antiSkid : {1, 0}) {
                    for (int ecs : {1, 0}) {
                        for (int spoilers : {1, 0}) {
                            // Modes: none, SID in percent, SID in ft/nm, obstacle on the standard path,
                            // obstacle on the step-integrated path.
                            // A set of options the checks refuse whatever the weather is tried once.
                            const bool contaminated = c.cond > Wet;
                            const bool refused = (antiSkid == 0 && (c.cond != Dry || flaps == Flaps10)) ||
                                                 (contaminated && (flaps == Flaps10 || spoilers == 0));
                            for (int mode = 0; mode < 5; ++mode) {
                                for (int point = 0; point < (refused ? 1 : pointsPerSet); ++point) {
                                    TakeoffInputs in;
                                    PickAirportAndWeather(in, pick, antiIce, elevations, runways, slopes,
                                                          altimeters, isaDeviations, antiIceOats, winds);
                                    in.Text1[13] = pick.From(weights);
                                    in.Text1[14] = pick.From(clearways);
                                    in.Text1[15] = pick.From(stopways);
                                    in.UseProposedWeight = !in.Text1[13].empty();
                                    in.Flaps = flaps;
                                    in.AntiIce = antiIce;
                                    in.AntiSkid = antiSkid;
                                    in.ECS = ecs;
                                    in.GndSpoilers = spoilers;
                                    in.RunwayCondition = c.cond;
                                    in.DepthText = c.depthIn;
                                    int stdPath = 1;
                                    if (mode == 1 || mode == 2) {
                                        in.ObsSIDMode = ObsSIDModeSID;
                                        in.SIDunitsPct = mode == 1 ? 1 : 0;
                                        in.Text1[9] = mode == 1 ? pick.From(sidGradientsPct)
                                                                : pick.From(sidGradientsFtNm);
                                        in.Text1[10] = pick.From(sidAltitudes);
                                        // SID altitudes are above sea level: keep them above the field.
                                        in.Text1[10] = std::to_string(std::atoi(in.Text1[10].c_str()) +
                                                                      std::atoi(in.Text1[1].c_str()));
                                        stdPath = static_cast<int>(pick.Next(2));
                                    } else if (mode >= 3) {
                                        in.ObsSIDMode = ObsSIDModeObstacle;
                                        in.Text1[9] = pick.From(obstHeights);
                                        in.Text1[10] = pick.From(obstDistances);
                                        stdPath = mode == 3 ? 1 : 0;
                                    }
                                    std::printf("takeoff %d: cond %d depth %s flaps %d ai %d as %d ecs %d gs %d "
                                                "mode %g units %d std path %d |",
                                                ++caseNo, c.cond, c.depthIn, flaps, antiIce, antiSkid, ecs, spoilers,
                                                in.ObsSIDMode, in.SIDunitsPct, stdPath);
                                    for (int box = 1; box <= 15; ++box) std::printf(" %s|", in.Text1[box].c_str());
                                    std::printf("\n");
                                    CalcState s = StartedState(stdPath);
                                    const TakeoffOutcome out = RunTakeoff(in, s);
                                    PrintOutcome(out, s.TOoutTextA, s.TOoutTextB);
                                    PrintUnroundedTakeoff(in, stdPath);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

constexpr Contaminant kLandingConditions[] = {
    {Dry, "0"},           {Wet, "0"},           {StandingWater, "0.2"}, {StandingWater, "0.59"},
    {Slush, "0.3"},       {Slush, "0.72"},      {LooseDrySnow, "0.6"},  {LooseDrySnow, "1.68"},
    {CompactedSnow, "0"}, {Ice, "0"},
};

void LandingGrid(int pointsPerSet) {
    const char* elevations[] = {"0", "0", "1500", "4000", "6500", "8000", "10000", "12500"};
    const char* altimeters[] = {"29.92", "30.40", "29.20"};
    const int isaDeviations[] = {-20, -10, 0, 0, 10, 20, 30, 35};
    const char* antiIceOats[] = {"-35", "-12", "0", "4", "10"};
    const char* runways[] = {"3000", "4000", "5000", "6000", "7500", "9000", "12000"};
    const char* slopes[] = {"0", "0", "-1.2", "1", "2"};
    const char* winds[][2] = {{"360", "0"}, {"360", "15"}, {"320", "30"}, {"90", "20"}, {"180", "8"}, {"190", "9"}};
    const char* weights[] = {"", "", "62000", "70000", "74000", "77000"};
    const double vrefIncrements[] = {0, 0, 5, 10, 20};

    Picker pick{0x1a2d1ULL};
    int caseNo = 0;
    for (const Contaminant& c : kLandingConditions) {
        for (int antiIce : {EAIoff, EAIcowl, EAIcowlWing}) {
            for (int spoilers : {1, 0}) {
                for (int antiSkid : {1, 0}) {
                    const bool refused = antiSkid == 0 && c.cond > Wet;
                    for (int point = 0; point < (refused ? 1 : 4 * pointsPerSet); ++point) {
                        LandingInputs in;
                        PickAirportAndWeather(in, pick, antiIce, elevations, runways, slopes, altimeters,
                                              isaDeviations, antiIceOats, winds);
                        in.Text1[9] = pick.From(weights);
                        in.AntiIce = antiIce;
                        in.GndSpoilers = spoilers;
                        in.AntiSkid = antiSkid;
                        in.RunwayCondition = c.cond;
                        in.DepthText = c.depthIn;
                        const double vrefIncr = pick.From(vrefIncrements);
                        std::printf("landing %d: cond %d depth %s ai %d gs %d as %d vref+%g |", ++caseNo, c.cond,
                                    c.depthIn, antiIce, spoilers, antiSkid, vrefIncr);
                        for (int box = 1; box <= 9; ++box) std::printf(" %s|", in.Text1[box].c_str());
                        std::printf("\n");
                        CalcState s = StartedState(1);
                        s.VrefIncrKts = vrefIncr;
                        const LandingOutcome out = RunLanding(in, s);
                        PrintOutcome(out, s.LDoutTextA, s.LDoutTextB);
                        std::printf("  warning point size %d\n", out.WarningPointSize);
                    }
                }
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int points = argc > 1 ? std::atoi(argv[1]) : 16;
    if (points <= 0) {
        std::fprintf(stderr, "usage: result_grid [weather points per option set]\n");
        return 2;
    }
    TakeoffGrid(points);
    LandingGrid(points);
    return 0;
}
