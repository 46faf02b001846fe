// Whole landing runs, from the window's texts and options to what the window shows.
#include "landing/landing_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/startup.h"
#include "core/state/codes.h"
#include "installation_values.h"
#include "tests/landing/standard_landing_texts.h"

namespace {

// Gives each run the state the program starts with after SetLimitsAndCounts, with the tail number
// N763L that the Header constant below expects at the front of OutputA.
CalcState StartedState() {
    CalcState s;
    SetLimitsAndCounts(s);
    s.TailNumber = "N763L";
    return s;
}

// Sea level, runway 360 of 8000 ft, level, standard day, calm, weight box empty; dry, anti-ice off,
// auto spoilers, anti-skid on, Vref + 0.
struct Window {
    const char* elevation = "0";
    const char* runwayFt = "8000";
    const char* slope = "0";
    const char* oat = "15";
    const char* windDir = "0";
    const char* windSpeed = "0";
    // An empty weight box; the standard run still leaves WeightLb at 75300 and sets box 9 of
    // NewBoxText to "0".
    const char* weight = "";
    int rwyCond = Dry;
    const char* depth = "0";
    int antiIce = EAIoff;
    int spoilers = 1;
    int antiSkid = 1;
    // Not a window text: LandedRun puts this on the state as VrefIncrKts, not in LandingInputs.
    double vrefIncrKts = 0;
};

// The default member initialiser builds s before the constructor body runs, so RunLanding always
// starts from StartedState and its results stay readable in both s and out.
struct LandedRun {
    CalcState s = StartedState();
    LandingOutcome out;
    explicit LandedRun(const Window& w) {
        LandingInputs in;
        // Text1 holds the ten window boxes in order: index 0 left empty, 1 elevation, 2 the runway
        // heading fixed at 360, 3 length, 4 slope, 5 altimeter 29.92, 6 OAT, 7 wind direction, 8
        // wind speed, 9 weight. With heading 360, a wind from 180 is a tailwind and from 0 or 360
        // a headwind.
        in.Text1 = {"", w.elevation, "360", w.runwayFt, w.slope, "29.92", w.oat, w.windDir, w.windSpeed, w.weight};
        in.RunwayCondition = w.rwyCond;
        in.DepthText = w.depth;
        in.AntiIce = w.antiIce;
        in.GndSpoilers = w.spoilers;
        in.AntiSkid = w.antiSkid;
        s.VrefIncrKts = w.vrefIncrKts;
        out = RunLanding(in, s);
    }
};

// OutputA is the stored left text behind this header line and an empty line; OutputB has no
// header, so it equals the stored right text.
const std::string Header = std::string("(N763L) ") + Installation::MakerNotice + "\r\n\r\n";

// The size test comes first because text.size() - tail.size() is unsigned and would wrap to a huge
// position for a text shorter than its tail.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The empty warning still carries the green colour, and the empty weight box leaves WeightLb at
// 75300 with no off-chart flag.
TEST(LandingRun, StandardDryLandingByteForByte) {
    const LandedRun r(Window{});
    const std::string& a = StandardLandingTextA;
    const std::string& b = StandardLandingTextB;
    EXPECT_EQ(r.s.LDoutTextA, a);
    EXPECT_EQ(r.s.LDoutTextB, b);
    EXPECT_EQ(r.out.OutputA, Header + a);
    EXPECT_EQ(r.out.OutputB, b);
    EXPECT_EQ(r.out.OutputAColour, BlackText);
    EXPECT_EQ(r.out.Warning, "");
    EXPECT_EQ(r.out.WarningColour, GreenText);
    EXPECT_EQ(r.out.NewBoxText[9], "0");
    EXPECT_EQ(r.s.WeightLb, 75300);
    EXPECT_EQ(r.s.OffChart, 0);
}

TEST(LandingRun, RunwayConditionsLimitsAndWarnings) {
    struct Case {
        const char* name;
        Window w;
        double distLimitLb;
        const char* warning;
        std::string tailB;  // the end of the right text
    };
    // Wet and contaminated results end with this rule and a block of their own; the dry cases end
    // at the go-around thrust line and its empty line instead.
    const std::string rule = "\r\n--------------------------\r\n";
    // Both wet cases show the same 5328 ft wet distance, so only the distance limit and the
    // warning change with the runway length. Each warning is compared word for word, as the two
    // field-length warnings differ in their endings.
    const std::vector<Case> cases = {
        {"wet 5000 ft: long enough for the factored distance, not for the wet one",
         {.runwayFt = "5000", .rwyCond = Wet}, 68621, "Lnding Field Length > Runway!",
         rule + "Wet Runway Landing (1.92 factor)\r\nDistance ...  5328 (ft)\r\n"},
        {"wet 4500 ft: too short for the factored distance", {.runwayFt = "4500", .rwyCond = Wet}, 58114,
         "Lnding Field Length > Runway Length!", rule + "Wet Runway Landing (1.92 factor)\r\nDistance ...  5328 (ft)\r\n"},
        {"dry 4500 ft: the limit fits the unfactored distance", {.runwayFt = "4500"}, 75300,
         "Lnding Field Length > Runway Length!", "Go-Around Thrust .....  1.54\r\n\r\n"},
        {"standing water 0.25 in, 5900 ft", {.runwayFt = "5900", .rwyCond = StandingWater, .depth = "0.25"}, 74530,
         "Lnding Field Length > Runway!", rule + "Contaminated Runway Landing\r\nDistance ...  5963 (ft)\r\n"},
        {"standing water 0.59 in, 5000 ft, 2 % uphill, 0 C, 5 kt tailwind, Vref + 10, 60000 lb: the wet limit",
         {.runwayFt = "5000", .slope = "2", .oat = "0", .windDir = "180", .windSpeed = "5", .weight = "60000",
          .rwyCond = StandingWater, .depth = "0.59", .vrefIncrKts = 10},
         50742, "Lnding Field Length > Runway!", rule + "Contaminated Runway Landing\r\nDistance ...  4479 (ft)\r\n"},
        {"compacted snow, 6000 ft", {.runwayFt = "6000", .rwyCond = CompactedSnow}, 75300, "",
         rule + "Contaminated Runway Landing\r\nDistance ...  5439 (ft)\r\n"},
        {"ice, 8000 ft", {.rwyCond = Ice}, 75300, "", rule + "Contaminated Runway Landing\r\nDistance ...  7666 (ft)\r\n"},
        {"80000 lb on a long dry runway", {.weight = "80000"}, 75300, "Weight > 75300 lb!",
         "Go-Around Thrust .....  1.54\r\n\r\n"},
    };
    for (const Case& c : cases) {
        const LandedRun r(c.w);
        EXPECT_EQ(r.s.LDWtLimDistLb, c.distLimitLb) << c.name;
        EXPECT_EQ(r.out.Warning, c.warning) << c.name;
        // *c.warning reads the first character, so an empty warning expects green and any text
        // expects red.
        EXPECT_EQ(r.out.WarningColour, *c.warning ? RedText : GreenText) << c.name;
        // Streams the whole right text on failure so a differing ending can be seen.
        EXPECT_TRUE(EndsWith(r.s.LDoutTextB, c.tailB)) << c.name << "\n" << r.s.LDoutTextB;
        EXPECT_EQ(r.out.OutputB, r.s.LDoutTextB) << c.name;
    }
}

// A downhill runway with a tailwind lowers the brake-energy limit; a long wet runway with anti-skid
// off, manual spoilers and Vref + 10 takes the short labels of its long distances.
TEST(LandingRun, BrakeEnergyCorrectionsAndLongDistancesByteForByte) {
    struct Case {
        const char* name;
        Window w;
        const char* warning;
        std::string a, b;
    };
    // Worked numbers: 3335 / 0.6 = 5558.3, shown as 5558, and 7904 / 0.6 = 13173.3, shown as
    // 13173. In the first case 80000 lb is over the 75300 lb distance limit and gets the warning
    // naming 75300 lb, while brake energy alone would allow 86815 lb.
    const std::vector<Case> cases = {
        {"80000 lb, 29 deg C, 2 % downhill, 10 kt of tailwind",
         {.runwayFt = "9000", .slope = "-2", .oat = "29", .windDir = "180", .windSpeed = "10", .weight = "80000"},
         "Weight > 75300 lb!",
         "Landing Weight ....... 80000 (lb)\r\n"
         "Weight Limited By:\r\n"
         " By Landing Distance ...... 75300 (lb)\r\n"
         " By Approach Climb Req..... 91000 (lb)\r\n"
         " By Landing Climb Req...... 91000 (lb)\r\n"
         " By Tire Speed (Flaps Up).. 91000 (lb)\r\n"
         " By Brake Energy(Flaps Up). 86815 (lb)\r\n"
         "\r\n"
         "Landing Distance .........  3335 (ft)\r\n"
         "Factored Land. Dist. (60%)  5558 (ft)\r\n"
         "\r\n"
         "Appr. Climb Gradient: 6.8 (%)\r\n"
         "Land. Climb Gradient: 14.3 (%)\r\n",
         " (Pr. Alt.=  0 ft)\r\n"
         " (10 kts, Tailwind)\r\n"
         "\r\n"
         "Landing Speed Vref.... 142 (Kts)\r\n"
         "Approach Climb Speed.. 147 (Kts)\r\n"
         "\r\n"
         "Appr. Climb Gradient..   6.8 (%)\r\n"
         "Landing Climb Gradient  14.3 (%)\r\n"
         "\r\n"
         "Go-Around Thrust .....  1.54\r\n"
         "\r\n"},
        {"wet 17500 ft, 70000 lb, anti-skid off, manual spoilers, Vref + 10",
         {.runwayFt = "17500", .oat = "20", .windDir = "180", .windSpeed = "10", .weight = "70000", .rwyCond = Wet,
          .spoilers = 0, .antiSkid = 0, .vrefIncrKts = 10},
         "",
         "Landing Weight ....... 70000 (lb)\r\n"
         "Weight Limited By:\r\n"
         " By Landing Distance ...... 75300 (lb)\r\n"
         " By Approach Climb Req..... 91000 (lb)\r\n"
         " By Landing Climb Req...... 91000 (lb)\r\n"
         " By Tire Speed (Flaps Up).. 91000 (lb)\r\n"
         " By Brake Energy(Flaps Up). 89879 (lb)\r\n"
         "\r\n"
         "Landing Distance .........  7904 (ft)\r\n"
         "Factored Land. Dist. (60%) 13173 (ft)\r\n"
         "\r\n"
         "Appr. Climb Gradient: 9.1 (%)\r\n"
         "Land. Climb Gradient: 18.9 (%)\r\n",
         " (Pr. Alt.=  0 ft)\r\n"
         " (10 kts, Tailwind)\r\n"
         "\r\n"
         "Landing Speed Vref.... 130 (Kts)\r\n"
         "Approach Climb Speed.. 135 (Kts)\r\n"
         "\r\n"
         "Appr. Climb Gradient..   9.1 (%)\r\n"
         "Landing Climb Gradient  18.9 (%)\r\n"
         "\r\n"
         "Go-Around Thrust .....  1.54\r\n"
         "\r\n"
         "--------------------------\r\n"
         "Wet Runway Landing (1.92 factor)\r\n"
         "Distance ..  15149 (ft)\r\n"},
    };
    for (const Case& c : cases) {
        const LandedRun r(c.w);
        EXPECT_EQ(r.out.Warning, c.warning) << c.name;
        EXPECT_EQ(r.s.LDoutTextA, c.a) << c.name;
        EXPECT_EQ(r.s.LDoutTextB, c.b) << c.name;
    }
}

// The run at 50040 lb must show 3665 ft, which is the shown 2199 ft divided by 0.6 with nothing
// left over.
TEST(LandingRun, FactoredDistanceIsTakenFromTheRoundedDistance) {
    const LandedRun r(Window{.weight = "50040"});
    EXPECT_NE(r.s.LDoutTextA.find("Landing Distance .........  2199 (ft)\r\n"
                                  "Factored Land. Dist. (60%)  3665 (ft)\r\n"),
              std::string::npos)
        << r.s.LDoutTextA;
}

// With the runway on 360, a 45 kt wind from 360 is all headwind; HeadwindKts keeps only 40, and
// the right text reports that 40.
TEST(LandingRun, StrongHeadwindIsCreditedUpTo40Kts) {
    const LandedRun r(Window{.windDir = "360", .windSpeed = "45"});
    EXPECT_EQ(r.s.HeadwindKts, 40);
    const std::string lines = " (Pr. Alt.=  0 ft)\r\n (40 kts, Headwind)\r\n";
    EXPECT_EQ(r.s.LDoutTextB.substr(0, lines.size()), lines);
}

// The same state runs twice, so any text or limit the good first run left behind would show up in
// the second.
TEST(LandingRun, OffTheChartAfterAGoodRunLeavesNoOldResults) {
    CalcState s = StartedState();
    LandingInputs in;
    in.Text1 = {"", "0", "360", "8000", "0", "29.92", "15", "0", "0", ""};
    // ASSERT stops the test if the first run fails, since the second half only means something
    // after a run with results.
    ASSERT_EQ(RunLanding(in, s).Warning, "");
    ASSERT_NE(s.LDoutTextA.find("Landing Weight"), std::string::npos);

    // Index 3 is the runway length and 9 the weight; with 1500 ft and anti-skid off the run falls
    // off the landing chart.
    in.Text1[3] = "1500";
    in.Text1[9] = "50000";
    in.AntiSkid = 0;
    const LandingOutcome out = RunLanding(in, s);
    EXPECT_EQ(out.Warning, "Off the Landing Chart!");
    EXPECT_EQ(out.WarningColour, RedText);
    // Even with no data the left output keeps its header line and empty line.
    EXPECT_EQ(out.OutputA, Header + "    No Data!");
    EXPECT_EQ(out.OutputB, "\r\n    No Data!");
    EXPECT_EQ(s.LDoutTextA, "    No Data!");
    EXPECT_EQ(s.LDoutTextB, "\r\n    No Data!");
    // The distance limit is reset to 0, not kept from the first run.
    EXPECT_EQ(s.LDWtLimDistLb, 0);
}

// An entered -20 C is stored as 0 C at sea level, so OATDegC and ChartOATDegC hold the temperature
// the run used, not the one typed, along with its ISA deviation.
TEST(LandingRun, TheTemperatureTheRunComputedForIsKept) {
    const LandedRun r(Window{.oat = "-20"});
    EXPECT_EQ(r.s.OATDegC, 0);  // ISA - 15 at sea level
    EXPECT_EQ(r.s.ISAdevDegC, -15);
    EXPECT_EQ(r.s.ChartOATDegC, 0);
}

}  // namespace
