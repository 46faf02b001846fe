/*
 * Checks the texts of the takeoff and landing documents and the snapshots they are built from.
 * TakeoffDocSnapshot and LandingDocSnapshot fill a FlightDocSnapshot with values from the run's
 * state, option codes from its inputs, the warning from its outcome and the stored result lines;
 * BuildTakeoffDocument and BuildLandingDocument turn that snapshot and a DocumentHeader into
 * CRLF-ended lines. TakeoffOptionLines and LandingOptionLines turn the window's option codes into
 * the lines listed under the runway values. Most tests start from TakeoffRun, change one field,
 * and compare the whole document, or the slice between two known lines, with the expected text.
 */
#include "output/flight_documents.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/state/calc_state.h"
#include "core/takeoff/takeoff_run.h"
#include "landing/landing_run.h"

namespace {

// The three header fields are the tail number, the edition and a third text printed on a line of
// its own under the title.
const DocumentHeader Header{"XQ-BTD", "Ed. 3", "Corvalen"};
const char* const OutA = "A-line1\r\nA-line2\r\n";
const char* const OutB = "B-line1\r\nB-line2\r\n";

// Ends every entry with CRLF, the last included, so an empty entry becomes an empty line.
std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// A finished takeoff run with a SID in percent, slush with its depth, a warning and fixed result
// texts; tests change single fields of it.
FlightDocSnapshot TakeoffRun() {
    FlightDocSnapshot r;
    r.Taken = true;
    r.FieldElevFt = 5280;
    r.RWYhdg = 90;
    r.RWYlengthFt = 8000;
    r.RWYslopePct = -0.5;
    r.AltimeterSetting = 29.92;
    r.OATDegC = 15;
    r.WindDir = 270;
    r.WindSpeedKts = 10;
    r.ObsSIDMode = 1;
    r.SIDunitsPct = 1;
    r.SIDgradient = 2.5;
    r.SIDaltFt = 1500;
    // Option codes 2, 0, 0, 1, 1 read as Flaps 20 Deg., Anti-Ice Off, ECs Off, Ground Spoilers
    // Auto, Anti-Skid On in the expected text.
    r.OptionLines = TakeoffOptionLines({2, 0, 0, 1, 1});
    r.RunwayCondition = 3;
    r.DepthLine = true;
    r.ContamDepthIn = 0.25;
    r.Warning = "Field Length Limited!";
    r.OutputA = OutA;
    r.OutputB = OutB;
    return r;
}

TEST(TakeoffDocument, SlushWithSidReadsLineForLine) {
    // The warning is framed by dashes between empty lines, then come Output: and OutputA's lines,
    // an empty line, and OutputB appended unchanged.
    const std::string expected =
        Lines({"TAKEOFF, For  XQ-BTD   Ed. 3", "Corvalen", "", "Field Elevation...... 5280 ft",
               "Runway Heading.......  90 Deg", "Runway Length........ 8000 ft", "Runway Slope......... -0.5 %",
               "Altimeter Setting.... 29.92", "Temperature..........  15 \u00BAC", "Wind Direction.......  270 Deg",
               "Wind Speed...........  10 Kts", "Required SID Grd..... 2.5 %", "SID Altitude......... 1500 ft",
               "Flaps 20 Deg.", "Anti-Ice Off", "ECs Off", "Ground Spoilers Auto", "Anti-Skid On",
               "Runway Condition: Slush", "Contaminant Depth (inches): 0.25", "", "--- Field Length Limited! ----", "",
               "Output:", "A-line1", "A-line2", ""}) +
        OutB;
    EXPECT_EQ(BuildTakeoffDocument(Header, TakeoffRun()), expected);
}

TEST(TakeoffDocument, ObstacleAndSidLinesFollowTheModeAndUnit) {
    struct Case {
        const char* what;
        double mode;
        int unitsPct;
        double gradient;
        std::string lines;
    };
    // Mode 1 gives the two SID lines, with ft/Nm when SIDunitsPct is 0; mode 2 gives the obstacle
    // lines; modes 0 and 3 give none.
    const Case cases[] = {
        {"neither", 0, 1, 2.5, ""},
        {"SID in percent", 1, 1, 2.5, "Required SID Grd..... 2.5 %\r\nSID Altitude......... 1500 ft\r\n"},
        {"SID in ft/nm", 1, 0, 300, "Required SID Grd..... 300 ft/Nm\r\nSID Altitude......... 1500 ft\r\n"},
        {"obstacle", 2, 1, 2.5, "Obstacle True Height. 400 ft\r\nObstacle Distance.... 12000 ft\r\n"},
        {"unknown mode", 3, 1, 2.5, ""},
    };
    for (const Case& c : cases) {
        FlightDocSnapshot r = TakeoffRun();
        r.ObsSIDMode = c.mode;
        r.SIDunitsPct = c.unitsPct;
        r.SIDgradient = c.gradient;
        r.ObstHeightFt = 400;
        r.ObstDistFt = 12000;
        const std::string doc = BuildTakeoffDocument(Header, r);
        // 31 is the length of the wind-speed line with its CRLF, so the slice starts right after
        // it and ends before the first option line.
        const std::size_t from = doc.find("Wind Speed...........  10 Kts\r\n") + 31;
        const std::size_t to = doc.find("Flaps 20 Deg.");
        EXPECT_EQ(doc.substr(from, to - from), c.lines) << c.what;
    }
}

TEST(FlightDocuments, ConditionLinesByCodeAndDocument) {
    struct Case {
        int code;
        const char* takeoff;
        const char* landing;
    };
    // Codes 0 to 6 name a condition and -1 and 7 give no line; only code 4 is worded differently
    // in the landing document.
    const Case cases[] = {
        {-1, nullptr, nullptr},
        {0, "Runway Condition: Dry", "Runway Condition: Dry"},
        {1, "Runway Condition: Wet", "Runway Condition: Wet"},
        {2, "Runway Condition: Standing Water", "Runway Condition: Standing Water"},
        {3, "Runway Condition: Slush", "Runway Condition: Slush"},
        {4, "Runway Condition: Loose Dry Snow", "Runway Condition: Loose (dry) Snow"},
        {5, "Runway Condition: Compacted Snow", "Runway Condition: Compacted Snow"},
        {6, "Runway Condition: Ice", "Runway Condition: Ice"},
        {7, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        FlightDocSnapshot r = TakeoffRun();
        r.RunwayCondition = c.code;
        // With no depth line, the condition line must be followed directly by an empty line and
        // the warning's dashes.
        r.DepthLine = false;
        const std::string to = BuildTakeoffDocument(Header, r);
        const std::string ld = BuildLandingDocument(Header, r);
        const std::size_t toCount = to.find("Runway Condition:") == std::string::npos ? 0 : 1;
        EXPECT_EQ(toCount, c.takeoff ? 1u : 0u) << c.code;
        if (c.takeoff) {
            EXPECT_NE(to.find(std::string("\r\n") + c.takeoff + "\r\n\r\n---"), std::string::npos) << c.code;
            EXPECT_NE(ld.find(std::string("\r\n") + c.landing + "\r\n\r\n---"), std::string::npos) << c.code;
        } else {
            EXPECT_EQ(ld.find("Runway Condition:"), std::string::npos) << c.code;
        }
    }
}

TEST(LandingDocument, LooseSnowReadsLineForLineWithNoEmptyLineBeforeOutput) {
    FlightDocSnapshot r;
    r.Taken = true;
    r.FieldElevFt = 1200;
    r.RWYhdg = 270;
    r.RWYlengthFt = 6500;
    r.RWYslopePct = 0.3;
    r.AltimeterSetting = 1013;
    r.OATDegC = -5;
    r.WindDir = 250;
    r.WindSpeedKts = 12;
    // Codes 1, 0, 0 give Anti-Ice On, Ground Spoilers Manual and Anti-Skid Off.
    r.OptionLines = LandingOptionLines({1, 0, 0});
    r.RunwayCondition = 4;
    r.DepthLine = true;
    r.ContamDepthIn = 0.5;
    r.Warning = "Landing Distance > Runway Length!";
    r.OutputA = OutA;
    r.OutputB = OutB;
    // Unlike the takeoff document, the title is Landing - 1, there are no SID or obstacle lines,
    // the depth line puts its unit at the end, and Output: follows the warning with no empty line
    // between.
    const std::string expected =
        Lines({"Landing - 1, For  XQ-BTD   Ed. 3", "Corvalen", "", "Field Elevation...... 1200 ft",
               "Runway Heading.......  270 Deg", "Runway Length........ 6500 ft", "Runway Slope......... 0.3 %",
               "Altimeter Setting.... 1013", "Temperature..........  -5 \u00BAC", "Wind Direction.......  250 Deg",
               "Wind Speed...........  12 Kts", "Anti-Ice On", "Ground Spoilers Manual", "Anti-Skid Off",
               "Runway Condition: Loose (dry) Snow", "Contaminant Depth: 0.5 inches", "",
               "--- Landing Distance > Runway Length! ----", "Output:", "A-line1", "A-line2", ""}) +
        OutB;
    EXPECT_EQ(BuildLandingDocument(Header, r), expected);
}

TEST(FlightDocuments, OptionLinesOnePerSelectedButtonInWindowOrder) {
    EXPECT_EQ(TakeoffOptionLines({1, 1, 1, 0, 0}),
              (std::vector<std::string>{"Flaps 10 Deg.", "Anti-Ice Cowl Only", "ECS On", "Ground Spoilers Manual",
                                        "Anti-Skid Off"}));
    // A code with no matching button gives no line: flaps 0, ECS -1 and anti-skid 7 are dropped,
    // leaving two lines.
    EXPECT_EQ(TakeoffOptionLines({0, 2, -1, 1, 7}),
              (std::vector<std::string>{"Anti-Ice Cowl and Wing", "Ground Spoilers Auto"}));
    EXPECT_EQ(LandingOptionLines({2, 1, 1}),
              (std::vector<std::string>{"Anti-Ice Cowl + Wing", "Ground Spoilers Auto", "Anti-Skid On"}));
}

TEST(FlightDocuments, WithoutARunTheDocumentSaysSoUnderItsHeader) {
    // A default snapshot is not Taken, so only the title, the third header line and one sentence
    // are printed; an empty third field still leaves its empty line.
    EXPECT_EQ(BuildTakeoffDocument(Header, {}),
              "TAKEOFF, For  XQ-BTD   Ed. 3\r\nCorvalen\r\n\r\nNo takeoff computation has been run.\r\n");
    EXPECT_EQ(BuildLandingDocument({"N1", "E", ""}, {}),
              "Landing - 1, For  N1   E\r\n\r\n\r\nNo landing computation has been run.\r\n");
}

// The snapshot keeps what the run stored and the window's options, so a document built later pairs
// this run's options with this run's results. Its result texts are the stored result lines, without
// the header line and blank line the output box shows above them.
TEST(TakeoffDocSnapshot, TakesTheRunsInputsOptionsAndResultLines) {
    // Runway inputs are read from index 1 of the state's arrays.
    CalcState s;
    s.FieldElevFt = 100;
    s.RWYhdgArr[1] = 360;
    s.RWYlengthArr[1] = 7000;
    s.OATArr[1] = 20;
    s.TOContamDepthIn = 0.3;
    TakeoffInputs in;
    in.Flaps = 1;
    in.AntiIce = 2;
    in.ECS = 0;
    in.GndSpoilers = 1;
    in.AntiSkid = 1;
    in.RunwayCondition = 4;
    TakeoffOutcome out;
    out.Warning = "Field Length Limited!";
    out.OutputA = "TAKEOFF,  N763QX Corvalen\r\n\r\nTakeoff Weight....... 71234 (lb)\r\n";
    out.OutputB = "V1 121\r\n";
    s.TOoutTextA = "Takeoff Weight....... 71234 (lb)\r\n";
    s.TOoutTextB = "V1 121\r\n";
    const FlightDocSnapshot r = TakeoffDocSnapshot(in, out, s);
    EXPECT_TRUE(r.Taken);
    EXPECT_EQ(r.RWYlengthFt, 7000);
    EXPECT_EQ(r.OptionLines, TakeoffOptionLines({1, 2, 0, 1, 1}));
    EXPECT_TRUE(r.DepthLine);
    EXPECT_EQ(r.ContamDepthIn, 0.3);
    EXPECT_EQ(r.Warning, out.Warning);
    EXPECT_EQ(r.OutputA, s.TOoutTextA);
    EXPECT_EQ(r.OutputB, s.TOoutTextB);
    // Condition 4 gets a depth line and condition 5 does not.
    in.RunwayCondition = 5;
    EXPECT_FALSE(TakeoffDocSnapshot(in, out, s).DepthLine);
}

}  // namespace

namespace {

// The landing snapshot takes the landing depth, 0.5, not the takeoff depth of 0.1; condition 4
// gets a depth line and condition 6 does not.
TEST(LandingDocSnapshot, TakesTheLandingWindowsOptionsAndItsDepth) {
    CalcState s;
    s.RWYlengthArr[1] = 6500;
    s.LDContamDepthIn = 0.5;
    s.TOContamDepthIn = 0.1;
    LandingInputs in;
    in.AntiIce = 1;
    in.GndSpoilers = 0;
    in.AntiSkid = 0;
    in.RunwayCondition = 4;
    LandingOutcome out;
    out.Warning = "Off the Landing Chart!";
    out.OutputA = "(N763QX) Corvalen\r\n\r\n    No Data!";
    out.OutputB = "\r\n    No Data!";
    s.LDoutTextA = "    No Data!";
    s.LDoutTextB = "\r\n    No Data!";
    const FlightDocSnapshot r = LandingDocSnapshot(in, out, s);
    EXPECT_EQ(r.OptionLines, LandingOptionLines({1, 0, 0}));
    EXPECT_TRUE(r.DepthLine);
    EXPECT_EQ(r.ContamDepthIn, 0.5);
    EXPECT_EQ(r.Warning, out.Warning);
    EXPECT_EQ(r.OutputA, s.LDoutTextA);
    EXPECT_EQ(r.OutputB, s.LDoutTextB);
    in.RunwayCondition = 6;
    EXPECT_FALSE(LandingDocSnapshot(in, out, s).DepthLine);
}

}  // namespace
