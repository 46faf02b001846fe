/*
 * Tests the takeoff run from the window's boxes to its printed texts: CheckTakeoffInputs checks
 * each box, stores what it reads into CalcState and returns the list of failed items;
 * PrintTakeoffResults turns a computed state into the two result texts and a warning caption;
 * RunTakeoff does the checks and, only when the list is empty, the computation and printing. Each
 * test starts from PassingWindow and StartedState, changes one thing and compares whole strings,
 * so the order of the items and their CRLF line ends are checked as well. The checks write into
 * the state even when an item fails, which several tests read back.
 */
#include "core/takeoff/takeoff_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/app/startup.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "core/takeoff/conversions.h"
#include "installation_values.h"
#include "support/calc_state_fields.h"

namespace {

// Every list with a basic item starts with this line; a list of contamination items alone comes
// without it.
const std::string Heading = "Please check the following:\r\n";

// A window that passes every check: dry level runway of 8000 ft at 1000 ft, standard day, calm.
TakeoffInputs PassingWindow() {
    // Index 0 is unused, the loop copying boxes 1 to 15. From the tests: box 1 field elevation, 2
    // runway heading, 3 runway length, 4 slope, 5 altimeter, 6 temperature, 7 and 8 wind direction
    // and speed, 9 and 10 obstacle height and distance or SID gradient and altitude, 13 proposed
    // weight, 14 clearway, 15 stopway. Wind from 360 at 0 kt on heading 360 makes it calm.
    TakeoffInputs in;
    const char* texts[16] = {"", "1000", "360", "8000", "0", "29.92", "15", "360", "0",
                             "0", "0", "", "", "", "0", "0"};
    for (int box = 1; box <= 15; ++box) in.Text1[box] = texts[box];
    in.Flaps = Flaps20;
    in.AntiIce = EAIoff;
    in.AntiSkid = 1;
    in.ECS = 1;
    in.GndSpoilers = 1;
    in.RunwayCondition = Dry;
    in.DepthText = "0";
    in.ObsSIDMode = ObsSIDNone;
    in.SIDunitsPct = 1;
    return in;
}

// A fresh state for each case: SetLimitsAndCounts runs before anything else is set, then a tail
// number, which appears in the result headers, and the standard flight path.
CalcState StartedState() {
    CalcState s;
    SetLimitsAndCounts(s);
    s.TailNumber = "N763T";
    s.UseStdFlightPath = 1;
    return s;
}

// Keeps only the list; an empty string means every check passed. The TakeoffOutcome with its box
// rewrites is thrown away.
std::string CheckList(const TakeoffInputs& in, CalcState& s) {
    TakeoffOutcome out;
    return CheckTakeoffInputs(in, s, out);
}

struct WindowCase {
    const char* name;
    // change is applied to a passing window; list is the entire output, so a case also fails when
    // any other item shows up.
    std::function<void(TakeoffInputs&)> change;
    std::string list;  // the whole check list expected
};

std::string Basic(const std::string& items) { return Heading + items; }

TEST(TakeoffChecks, EachBasicCheckFailsAlone) {
    // Each change breaks exactly one check. A pressure altitude over 14000 ft adds a second line,
    // and a SID gradient of 1100 % lists its item twice, so two checks on that box fail together.
    const std::vector<WindowCase> cases = {
        {"elevation below -1500 ft", [](TakeoffInputs& in) { in.Text1[1] = "-1501"; }, Basic("Field Elevation\r\n")},
        {"altimeter below 18", [](TakeoffInputs& in) { in.Text1[5] = "17.9"; }, Basic("Barometric Pressure\r\n")},
        {"altimeter with point above 1700", [](TakeoffInputs& in) { in.Text1[5] = "2992.0"; },
         Basic("Barometric Pressure\r\n")},
        {"pressure altitude above 14000", [](TakeoffInputs& in) { in.Text1[1] = "14001"; },
         Basic("Pressure Altitude\r\nAbove 14,000 ft!\r\n")},
        {"runway heading above 360", [](TakeoffInputs& in) { in.Text1[2] = "361"; }, Basic("Runway Heading\r\n")},
        {"runway heading negative", [](TakeoffInputs& in) { in.Text1[2] = "-1"; }, Basic("Runway Heading\r\n")},
        {"wind direction above 360", [](TakeoffInputs& in) { in.Text1[7] = "360.5"; }, Basic("Wind Direction\r\n")},
        {"wind direction negative", [](TakeoffInputs& in) { in.Text1[7] = "-10"; }, Basic("Wind Direction\r\n")},
        {"negative wind speed", [](TakeoffInputs& in) { in.Text1[8] = "-5"; }, Basic("Wind Speed\r\n")},
        {"tailwind of 11 kt",
         [](TakeoffInputs& in) {
             // Wind from 180 on a runway heading of 360 is a pure tailwind of the full speed, so
             // 11 kt passes the 10 kt limit.
             in.Text1[7] = "180";
             in.Text1[8] = "11";
         },
         Basic("10 Kts of Tailwind Exceeded!\r\n")},
        {"empty runway length", [](TakeoffInputs& in) { in.Text1[3] = ""; }, Basic("Runway Length\r\n")},
        {"runway length 1799", [](TakeoffInputs& in) { in.Text1[3] = "1799"; }, Basic("Runway Length\r\n")},
        {"runway length 18001", [](TakeoffInputs& in) { in.Text1[3] = "18001"; }, Basic("Runway Length\r\n")},
        {"clearway over a quarter of the runway", [](TakeoffInputs& in) { in.Text1[14] = "2001"; },
         Basic("Clearway > 25% Runway\r\n")},
        {"stopway 16101", [](TakeoffInputs& in) { in.Text1[15] = "16101"; }, Basic("Stopway Length\r\n")},
        {"negative clearway", [](TakeoffInputs& in) { in.Text1[14] = "-1"; }, Basic("Clearway Length\r\n")},
        {"clearway -9000 on 8000 ft", [](TakeoffInputs& in) { in.Text1[14] = "-9000"; },
         Basic("Clearway Length\r\n")},
        {"negative stopway", [](TakeoffInputs& in) { in.Text1[15] = "-0.5"; }, Basic("Stopway Length\r\n")},
        {"stopway of 400 negative digits", [](TakeoffInputs& in) { in.Text1[15] = "-" + std::string(400, '9'); },
         Basic("Stopway Length\r\n")},
        {"slope 2.1 up", [](TakeoffInputs& in) { in.Text1[4] = "2.1"; }, Basic("Runway Slope\r\n")},
        {"slope 2.1 down", [](TakeoffInputs& in) { in.Text1[4] = "-2.1"; }, Basic("Runway Slope\r\n")},
        {"temperature -46", [](TakeoffInputs& in) { in.Text1[6] = "-46"; }, Basic("Temperature\r\n")},
        {"temperature too high at 5000 ft",
         [](TakeoffInputs& in) {
             // At 5000 ft 42.3 deg C is too hot while 42.2 passes, so the hottest temperature
             // allowed there lies between them.
             in.Text1[1] = "5000";
             in.Text1[6] = "42.3";
         },
         Basic("Temperature Too High\r\n")},
        {"anti-ice above 10 deg",
         [](TakeoffInputs& in) {
             // Anti-ice with 12 deg C fails; at exactly 10 deg C it passes.
             in.Text1[6] = "12";
             in.AntiIce = EAIcowl;
         },
         Basic("Temp > 10 Deg. With Anti-Ice On!\r\n")},
        {"SID gradient 20 %",
         [](TakeoffInputs& in) {
             // Field elevation stays 1000 ft, so a SID altitude of 3000 ft passes and only the
             // gradient is tested: 19 % passes, 20 % fails.
             in.ObsSIDMode = ObsSIDModeSID;
             in.Text1[9] = "20";
             in.Text1[10] = "3000";
         },
         Basic("SID Gradient\r\n")},
        {"SID gradient 1100 %",
         [](TakeoffInputs& in) {
             in.ObsSIDMode = ObsSIDModeSID;
             in.Text1[9] = "1100";
             in.Text1[10] = "3000";
         },
         Basic("SID Gradient\r\nSID Gradient\r\n")},
        {"SID gradient 0",
         [](TakeoffInputs& in) {
             // A zero gradient fails as well as a too steep one.
             in.ObsSIDMode = ObsSIDModeSID;
             in.Text1[9] = "0";
             in.Text1[10] = "3000";
         },
         Basic("SID Gradient\r\n")},
        {"SID gradient 1100 ft/nm",
         [](TakeoffInputs& in) {
             // With SIDunitsPct 0 the gradient is read in ft/nm, and 1100 fails once there rather
             // than twice as in percent.
             in.ObsSIDMode = ObsSIDModeSID;
             in.SIDunitsPct = 0;
             in.Text1[9] = "1100";
             in.Text1[10] = "3000";
         },
         Basic("SID Gradient\r\n")},
        {"SID altitude below the field",
         [](TakeoffInputs& in) {
             // 999 ft is one foot below the 1000 ft field.
             in.ObsSIDMode = ObsSIDModeSID;
             in.Text1[9] = "2.5";
             in.Text1[10] = "999";
         },
         Basic("SID Altitude\r\n")},
        {"SID altitude above 18000",
         [](TakeoffInputs& in) {
             in.ObsSIDMode = ObsSIDModeSID;
             in.Text1[9] = "2.5";
             in.Text1[10] = "18001";
         },
         Basic("SID Altitude\r\n")},
        {"obstacle height 0",
         [](TakeoffInputs& in) {
             in.ObsSIDMode = ObsSIDModeObstacle;
             in.Text1[9] = "0";
             in.Text1[10] = "20000";
         },
         Basic("Obstacle Height\r\n")},
        {"obstacle height 18001",
         [](TakeoffInputs& in) {
             in.ObsSIDMode = ObsSIDModeObstacle;
             in.Text1[9] = "18001";
             in.Text1[10] = "20000";
         },
         Basic("Obstacle Height\r\n")},
        {"obstacle distance 0",
         [](TakeoffInputs& in) {
             // An empty distance box fails here, though an empty elevation box passes.
             in.ObsSIDMode = ObsSIDModeObstacle;
             in.Text1[9] = "300";
             in.Text1[10] = "";
         },
         Basic("Obstacle Distance\r\n")},
        {"proposed weight below the minimum",
         [](TakeoffInputs& in) {
             // The weight box is checked only when UseProposedWeight is set; 49999 is one pound
             // below the 50000 lb minimum, and an empty box also fails.
             in.UseProposedWeight = true;
             in.Text1[13] = "49999";
         },
         Basic("Weight\r\n")},
        {"proposed weight above the maximum",
         [](TakeoffInputs& in) {
             in.UseProposedWeight = true;
             in.Text1[13] = "91001";
         },
         Basic("Weight\r\n")},
        {"proposed weight empty", [](TakeoffInputs& in) { in.UseProposedWeight = true; }, Basic("Weight\r\n")},
    };
    // Fresh window and state for each case, since CheckList writes what it reads into the state.
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        TakeoffInputs in = PassingWindow();
        c.change(in);
        CalcState s = StartedState();
        EXPECT_EQ(CheckList(in, s), c.list);
    }
}

TEST(TakeoffChecks, ValuesAtTheLimitsPass) {
    // Each value sits at the edge of its range and must give an empty list.
    const std::vector<WindowCase> cases = {
        {"altimeter typed without point", [](TakeoffInputs& in) { in.Text1[5] = "2992"; }, ""},
        {"altimeter in hPa", [](TakeoffInputs& in) { in.Text1[5] = "1013"; }, ""},
        {"altimeter 18", [](TakeoffInputs& in) { in.Text1[5] = "18"; }, ""},
        {"pressure altitude 14000", [](TakeoffInputs& in) { in.Text1[1] = "14000"; }, ""},
        {"heading 0 and 360 wind", [](TakeoffInputs& in) { in.Text1[2] = "0"; }, ""},
        {"tailwind of 10 kt",
         [](TakeoffInputs& in) {
             // Exactly 10 kt of tailwind passes; 45 kt of headwind also passes, though the stored
             // headwind is cut to 40 kt.
             in.Text1[7] = "180";
             in.Text1[8] = "10";
         },
         ""},
        {"headwind of 45 kt", [](TakeoffInputs& in) { in.Text1[8] = "45"; }, ""},
        {"runway length 1800",
         [](TakeoffInputs& in) {
             // 1800 ft and 18000 ft are the two ends of the runway length range.
             in.Text1[3] = "1800";
         },
         ""},
        {"runway length 18000", [](TakeoffInputs& in) { in.Text1[3] = "18000"; }, ""},
        {"clearway a quarter of the runway", [](TakeoffInputs& in) { in.Text1[14] = "2000"; }, ""},
        {"stopway 16100", [](TakeoffInputs& in) { in.Text1[15] = "16100"; }, ""},
        {"slope 2 and -2 ", [](TakeoffInputs& in) { in.Text1[4] = "-2"; }, ""},
        {"temperature 42.2 at 5000 ft",
         [](TakeoffInputs& in) {
             // One tenth of a degree cooler than the failing case at the same altitude.
             in.Text1[1] = "5000";
             in.Text1[6] = "42.2";
         },
         ""},
        {"temperature -45", [](TakeoffInputs& in) { in.Text1[6] = "-45"; }, ""},
        {"anti-ice at 10 deg",
         [](TakeoffInputs& in) {
             // Cowl and wing anti-ice at exactly 10 deg C passes.
             in.Text1[6] = "10";
             in.AntiIce = EAIcowlWing;
         },
         ""},
        {"SID gradient 19 %",
         [](TakeoffInputs& in) {
             in.ObsSIDMode = ObsSIDModeSID;
             in.Text1[9] = "19";
             in.Text1[10] = "3000";
         },
         ""},
        {"SID altitude 18000",
         [](TakeoffInputs& in) {
             in.ObsSIDMode = ObsSIDModeSID;
             in.Text1[9] = "2.5";
             in.Text1[10] = "18000";
         },
         ""},
        {"obstacle boxes unread with neither mode",
         [](TakeoffInputs& in) {
             // Mode 3 is neither SID nor obstacle, so the -5 in box 9 is never read.
             in.ObsSIDMode = 3;
             in.Text1[9] = "-5";
         },
         ""},
        {"proposed weight 50000",
         [](TakeoffInputs& in) {
             // 50000 and 91000 lb, the two ends of the weight range, pass; the weight box is not
             // read at all when UseProposedWeight is off.
             in.UseProposedWeight = true;
             in.Text1[13] = "50000";
         },
         ""},
        {"proposed weight 91000",
         [](TakeoffInputs& in) {
             in.UseProposedWeight = true;
             in.Text1[13] = "91000";
         },
         ""},
        {"proposed weight not ticked", [](TakeoffInputs& in) { in.Text1[13] = "1"; }, ""},
        {"wet runway with flaps 10",
         [](TakeoffInputs& in) {
             // A wet runway with flaps 10 passes, unlike a contaminated one.
             in.RunwayCondition = Wet;
             in.Flaps = Flaps10;
         },
         ""},
        {"anti-skid off, dry, flaps 20", [](TakeoffInputs& in) { in.AntiSkid = 0; }, ""},
        {"depth unchecked on a dry runway", [](TakeoffInputs& in) { in.DepthText = "5"; }, ""},
        {"slush at its deepest", [](TakeoffInputs& in) {
             // 0.48 in of slush and 1.12 in of loose dry snow are the deepest values their range
             // texts show.
             in.RunwayCondition = Slush;
             in.DepthText = "0.48";
         },
         ""},
        {"loose dry snow at its deepest", [](TakeoffInputs& in) {
             in.RunwayCondition = LooseDrySnow;
             in.DepthText = "1.12";
         },
         ""},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        TakeoffInputs in = PassingWindow();
        c.change(in);
        CalcState s = StartedState();
        EXPECT_EQ(CheckList(in, s), c.list);
    }
}

TEST(TakeoffChecks, SeveralFailuresAreListedInTheirOrder) {
    // Seven boxes fail at once; the list follows the checks' own order, not the order they were
    // set here. Empty obstacle height and distance both fail in obstacle mode.
    TakeoffInputs in = PassingWindow();
    in.Text1[1] = "-1505";
    in.Text1[2] = "400";
    in.Text1[3] = "";
    in.Text1[15] = "17000";
    in.ObsSIDMode = ObsSIDModeObstacle;
    in.Text1[9] = "";
    in.Text1[10] = "";
    in.UseProposedWeight = true;
    in.Text1[13] = "95000";
    CalcState s = StartedState();
    EXPECT_EQ(CheckList(in, s),
              "Please check the following:\r\nField Elevation\r\nRunway Heading\r\nRunway Length\r\n"
              "Stopway Length\r\nObstacle Height\r\nObstacle Distance\r\nWeight\r\n");
}

// Go reads each box whole: a box whose text is not a plain number fails the checks with that box's
// item, listed with the other items, and no value is taken from the number the text starts with.
TEST(TakeoffChecks, ABoxThatIsNotANumberIsListedAtGo) {
    // box returns a change writing one text into box n.
    const auto box = [](int n, const char* text) { return [n, text](TakeoffInputs& in) { in.Text1[n] = text; }; };
    // Boxes 9 and 10 in a mode that reads them, the other box holding a value that passes.
    const auto inMode = [](double mode, int n, const char* text) {
        return [mode, n, text](TakeoffInputs& in) {
            const bool sidMode = mode == ObsSIDModeSID;
            in.ObsSIDMode = mode;
            // Passing values for the mode, a 3 % SID gradient to 3000 ft or a 300 ft obstacle at
            // 6000 ft; box n then gets the text under test.
            in.Text1[9] = sidMode ? "3" : "300";
            in.Text1[10] = sidMode ? "3000" : "6000";
            in.Text1[n] = text;
        };
    };
    const auto proposed = [](const char* text) {
        return [text](TakeoffInputs& in) {
            in.UseProposedWeight = true;
            in.Text1[13] = text;
        };
    };
    // Slush is selected so the depth is read; a depth that is not a number lists the slush range
    // text without the heading.
    const auto depth = [](const char* text) {
        return [text](TakeoffInputs& in) {
            in.RunwayCondition = Slush;
            in.DepthText = text;
        };
    };
    const std::string slushDepth = "Runway Contaminant Depth Out of Range\r\n0 to 0.48 inches (12.2 mm)\r\n";
    const std::vector<WindowCase> cases = {
        {"elevation with a blank", box(1, "7 820"), Basic("Field Elevation\r\n")},
        {"elevation with a semicolon", box(1, "7;820"), Basic("Field Elevation\r\n")},
        {"elevation with a bracket", box(1, "7(820"), Basic("Field Elevation\r\n")},
        {"elevation with a letter", box(1, "7q820"), Basic("Field Elevation\r\n")},
        {"elevation of a minus sign alone", box(1, "-"), Basic("Field Elevation\r\n")},
        {"heading", box(2, "36#0"), Basic("Runway Heading\r\n")},
        {"runway length", box(3, "8000:"), Basic("Runway Length\r\n")},
        {"slope", box(4, "0 5"), Basic("Runway Slope\r\n")},
        {"altimeter", box(5, "29.92*"), Basic("Barometric Pressure\r\n")},
        {"altimeter typed without its point, then a sign", box(5, "2992)"), Basic("Barometric Pressure\r\n")},
        {"temperature", box(6, "1 5"), Basic("Temperature\r\n")},
        {"wind direction", box(7, "36)0"), Basic("Wind Direction\r\n")},
        {"wind speed", box(8, "5;"), Basic("Wind Speed\r\n")},
        {"clearway", box(14, "0 0"), Basic("Clearway Length\r\n")},
        {"stopway", box(15, "0#"), Basic("Stopway Length\r\n")},
        {"SID gradient", inMode(ObsSIDModeSID, 9, "3 5"), Basic("SID Gradient\r\n")},
        {"SID altitude", inMode(ObsSIDModeSID, 10, "30;00"), Basic("SID Altitude\r\n")},
        {"obstacle height", inMode(ObsSIDModeObstacle, 9, "3(00"), Basic("Obstacle Height\r\n")},
        {"obstacle distance", inMode(ObsSIDModeObstacle, 10, "6 000"), Basic("Obstacle Distance\r\n")},
        {"proposed weight", proposed("81 000"), Basic("Weight\r\n")},
        {"slush depth", depth("0.2 5"), slushDepth},
        {"several boxes, each in its place among the others",
         [](TakeoffInputs& in) {
             // Three failing boxes: a blank inside the elevation, a runway of 1700 ft under the
             // 1800 ft minimum and a trailing semicolon in the temperature; each item sits in its
             // check's place.
             in.Text1[1] = "7 820";
             in.Text1[3] = "1700";
             in.Text1[6] = "15;";
         },
         Basic("Field Elevation\r\nRunway Length\r\nTemperature\r\n")},
        // What stays a number: blanks around it, the repairs of an empty box and of the altimeter's
        // point, an empty box the run does not repair, and boxes the run does not read.
        {"blanks around a number", box(1, "  7820 "), ""},
        {"empty elevation", box(1, ""), ""},
        {"altimeter typed without its point", box(5, "2992"), ""},
        {"empty clearway and stopway",
         [](TakeoffInputs& in) {
             // Empty clearway and stopway pass; the empty window test shows their boxes get no
             // rewrite.
             in.Text1[14] = "";
             in.Text1[15] = "";
         },
         ""},
        {"obstacle boxes without their mode", box(9, "3 5"), ""},
        {"proposed weight not used", box(13, "81 000"), ""},
        {"depth of a dry runway", [](TakeoffInputs& in) { in.DepthText = "0.2 5"; }, ""},
        {"field at -1500 ft", box(1, "-1500"), ""},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        TakeoffInputs in = PassingWindow();
        c.change(in);
        CalcState s = StartedState();
        // RunTakeoff is used so a passing case must also reach the computation: a non-empty
        // caption and no check heading in OutputA. A failing case shows its list in OutputA and no
        // caption.
        const TakeoffOutcome out = RunTakeoff(in, s);
        if (c.list.empty()) {
            EXPECT_EQ(out.Warning.empty(), false);
            EXPECT_EQ(out.OutputA.find("Please check"), std::string::npos) << out.OutputA;
        } else {
            EXPECT_EQ(out.OutputA, c.list);
            EXPECT_EQ(out.Warning, "");
        }
    }
}

struct ContaminationCase {
    const char* name;
    int runwayCondition;
    const char* depth;
    int flaps;
    int antiSkid;
    int spoilers;
    std::string list;
};

TEST(TakeoffChecks, ContaminationItemsComeWithoutTheHeading) {
    // Contamination items carry no heading, and the last one may end without CRLF, as "Use Flaps
    // 20 Deg.!" and "Anti-Skid is Inoperative, Use 20 Deg. Flaps!" do.
    const std::string depthRange = "Runway Contaminant Depth Out of Range\r\n";
    const std::vector<ContaminationCase> cases = {
        {"standing water too deep", StandingWater, "0.4", Flaps20, 1, 1,
         depthRange + "0 to 0.39 inches (10 mm)\r\nContaminant Depth Too High!\r\n"},
        {"standing water negative", StandingWater, "-0.1", Flaps20, 1, 1, depthRange + "0 to 0.39 inches (10 mm)\r\n"},
        {"slush too deep", Slush, "0.6", Flaps20, 1, 1,
         depthRange + "0 to 0.48 inches (12.2 mm)\r\nContaminant Depth Too High!\r\n"},
        {"loose dry snow too deep", LooseDrySnow, "1.2", Flaps20, 1, 1,
         depthRange + "0 to 1.12 inches (28.6 mm)\r\nContaminant Depth Too High!\r\n"},
        {"slush with flaps 10", Slush, "0.2", Flaps10, 1, 1,
         "Must Use Flaps - 20 Degrees!\r\nContaminated Runway:\r\nUse Flaps 20 Deg.!"},
        {"slush with flaps 10 and anti-skid off", Slush, "0.2", Flaps10, 0, 1,
         "Anti-Skid Must Be On!\r\nMust Use Flaps - 20 Degrees!\r\nContaminated Runway:\r\nUse Flaps 20 Deg.!\r\n"
         "Anti-Skid is Inoperative, Use 20 Deg. Flaps!"},
        {"ice with anti-skid off", Ice, "0", Flaps20, 0, 1, "Anti-Skid Must Be On!\r\n"},
        {"compacted snow with manual spoilers", CompactedSnow, "0", Flaps20, 1, 0,
         "Auto Ground Spoilers Must Be Operative!\r\n"},
        {"wet with anti-skid off", Wet, "0", Flaps20, 0, 1, "Anti-Skid Inoperative, Wet Runway!\r\n"},
        {"wet with anti-skid off and flaps 10", Wet, "0", Flaps10, 0, 1,
         "Anti-Skid Inoperative, Wet Runway!\r\nAnti-Skid is Inoperative, Use 20 Deg. Flaps!"},
        {"dry with anti-skid off and flaps 10", Dry, "0", Flaps10, 0, 0,
         "Anti-Skid is Inoperative, Use 20 Deg. Flaps!"},
    };
    for (const ContaminationCase& c : cases) {
        SCOPED_TRACE(c.name);
        TakeoffInputs in = PassingWindow();
        in.RunwayCondition = c.runwayCondition;
        in.DepthText = c.depth;
        in.Flaps = c.flaps;
        in.AntiSkid = c.antiSkid;
        in.GndSpoilers = c.spoilers;
        CalcState s = StartedState();
        EXPECT_EQ(CheckList(in, s), c.list);
    }
}

TEST(TakeoffChecks, ItemsAfterContaminationItemsStartOnTheirOwnLine) {
    // Slush with flaps 10 and a 40000 lb proposed weight: the weight item starts on a new line
    // after the flaps item that ended without one.
    TakeoffInputs in = PassingWindow();
    in.RunwayCondition = Slush;
    in.DepthText = "0.2";
    in.Flaps = Flaps10;
    in.UseProposedWeight = true;
    in.Text1[13] = "40000";
    CalcState s = StartedState();
    EXPECT_EQ(CheckList(in, s),
              "Must Use Flaps - 20 Degrees!\r\nContaminated Runway:\r\nUse Flaps 20 Deg.!\r\nWeight\r\n");

    // Reuses the same state; a bad heading now adds a basic item, so the heading line leads the
    // list, ahead of the contamination items.
    in.Text1[2] = "400";
    EXPECT_EQ(CheckList(in, s),
              "Please check the following:\r\nRunway Heading\r\nMust Use Flaps - 20 Degrees!\r\n"
              "Contaminated Runway:\r\nUse Flaps 20 Deg.!\r\nWeight\r\n");
}

TEST(TakeoffChecks, EmptyWindowListsItsFailuresInRedAndComputesNothing) {
    TakeoffInputs in = PassingWindow();
    // Every box is emptied; the depth text and the option settings stay as PassingWindow left
    // them.
    for (std::string& text : in.Text1) text.clear();
    CalcState s = StartedState();
    s.TOoutTextB = "earlier results";
    s.WeightLb = 12345;
    const TakeoffOutcome out = RunTakeoff(in, s);

    // Only four items fail: empty elevation, heading, slope, winds, clearway and stopway pass, but
    // the altimeter, the pressure altitude from it, the runway length and the temperature do not.
    const std::string list =
        "Please check the following:\r\nBarometric Pressure\r\nPressure Altitude\r\nAbove 14,000 ft!\r\n"
        "Runway Length\r\nTemperature Too High\r\n";
    EXPECT_EQ(out.OutputA, list);
    // A failed check list is shown in red and focus goes back to box 1.
    EXPECT_EQ(out.OutputAColour, RedText);
    EXPECT_EQ(out.OutputB, "");
    EXPECT_EQ(out.Warning, "");
    EXPECT_TRUE(out.FocusBox1);
    // The list is also kept in the state's text A, and text B is cleared, so earlier results do
    // not linger.
    EXPECT_EQ(s.TOoutTextA, list);
    EXPECT_EQ(s.TOoutTextB, "");
    EXPECT_EQ(s.WeightLb, 12345);  // nothing computed

    // Boxes 1 to 10 are rewritten to "0", 11 and 12 get the texts shown, and 13 to 15 hold no
    // rewrite.
    for (int box = 1; box <= 10; ++box) EXPECT_EQ(out.NewBoxText[box], "0") << "box " << box;
    EXPECT_EQ(out.NewBoxText[11], "txt11");
    EXPECT_EQ(out.NewBoxText[12], "txt12");
    for (int box = 13; box <= 15; ++box) EXPECT_FALSE(out.NewBoxText[box].has_value()) << "box " << box;
}

// ---- What the checks store ----

TEST(TakeoffConversions, AltimeterSettingAndPressureAltitude) {
    // newBox5 is the text the altimeter box is rewritten to, or nullopt when it gets no rewrite.
    struct Case {
        const char* elevation;
        const char* altimeter;
        std::optional<std::string> newBox5;
        double setting;
        double pressAlt;
    };
    // From the cases, pressure altitude rises 1000 ft per inch below 29.92: 29.91 at 0 ft gives 10
    // ft, 31.00 gives -1080, stored as 0. Only "2992" without a point is rewritten, to "29.92";
    // 1013 is taken as hPa and gives 1000 ft at a 1000 ft field.
    const std::vector<Case> cases = {
        {"1000", "2992", "29.92", 29.92, 1000},
        {"1000", "29.92", std::nullopt, 29.92, 1000},
        {"1000", "1013", std::nullopt, 1013, 1000},
        {"1000", "2992.0", std::nullopt, 2992, 0},  // hPa far too high: below sea level, stored as 0
        {"0", "31.00", std::nullopt, 31, 0},  // -1080 is stored as 0
        {"0", "30.12", std::nullopt, 30.12, 0},
        {"0", "29.91", std::nullopt, 29.91, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.elevation) + " ft, " + c.altimeter);
        TakeoffInputs in = PassingWindow();
        in.Text1[1] = c.elevation;
        in.Text1[5] = c.altimeter;
        CalcState s = StartedState();
        TakeoffOutcome out;
        CheckTakeoffInputs(in, s, out);
        EXPECT_EQ(out.NewBoxText[5], c.newBox5);
        EXPECT_DOUBLE_EQ(s.AltimeterSetting, c.setting);
        EXPECT_EQ(s.PressAltFt, c.pressAlt);
        // The saved copy matches the stored pressure altitude.
        EXPECT_EQ(s.PressAltSavedFt, c.pressAlt);
    }
}

TEST(TakeoffConversions, WindComponentIsStoredAndCutAt40) {
    struct Case {
        const char* direction;
        const char* speed;
        double headwind;
    };
    // On heading 360: 15 kt from 360 is 15 kt of headwind, 11 kt from 180 is 11 kt of tailwind, 45
    // kt is cut to 40, and 20 kt from 90 is pure crosswind, 0 to within rounding.
    const std::vector<Case> cases = {{"360", "15", 15}, {"180", "11", -11}, {"360", "45", 40}, {"90", "20", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + "/" + c.speed);
        TakeoffInputs in = PassingWindow();
        in.Text1[7] = c.direction;
        in.Text1[8] = c.speed;
        CalcState s = StartedState();
        CheckList(in, s);
        // The tolerance covers the cosine of 90 deg, which is not exactly 0 in floating point.
        EXPECT_NEAR(s.HeadwindKts, c.headwind, 1e-9);
        // Speed, direction and heading are kept as typed; only the headwind component is cut.
        EXPECT_EQ(s.WindSpeedArr[1], ParseLenient(c.speed));
        EXPECT_EQ(s.WindDirArr[1], ParseLenient(c.direction));
        EXPECT_EQ(s.RWYhdgArr[1], 360);
    }
}

TEST(TakeoffConversions, TemperatureIsRaisedToItsFloorButTheTypedValueKept) {
    TakeoffInputs in = PassingWindow();
    in.Text1[1] = "5000";
    in.Text1[6] = "-10";
    CalcState s = StartedState();
    EXPECT_EQ(CheckList(in, s), "");
    EXPECT_EQ(s.PressAltFt, 5000);
    // At 5000 ft the standard temperature is 15 - 0.00198 × 5000 = 5.1 deg C and the floor 15 deg
    // below it is -9.9 deg C, so the typed -10 is raised to -9.9 while OATArr keeps -10.
    EXPECT_DOUBLE_EQ(s.ISATempDegC, 5.1);
    EXPECT_DOUBLE_EQ(s.OATDegC, (15 - 0.00198 * 5000) - 15);
    EXPECT_EQ(s.OATArr[1], -10);
    EXPECT_EQ(s.OATSavedDegC, s.OATDegC);
}

TEST(TakeoffConversions, SIDBecomesAnObstacleAtTheSIDAltitude) {
    struct Case {
        int unitPct;
        const char* gradient;
        double distance;
    };
    // The SID climbs 2000 ft, the 3000 ft SID altitude above the 1000 ft field. At 2.5 % that
    // takes 2000 / 0.025 = 80000 ft; at 300 ft per nautical mile of 6076.115 ft it takes 2000 ×
    // 6076.115 / 300 ≈ 40507.43 ft, which the last line pins.
    const std::vector<Case> cases = {{1, "2.5", 80000}, {0, "300", 2000 * 6076.115 / 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gradient);
        TakeoffInputs in = PassingWindow();
        in.ObsSIDMode = ObsSIDModeSID;
        in.SIDunitsPct = c.unitPct;
        in.Text1[9] = c.gradient;
        in.Text1[10] = "3000";
        CalcState s = StartedState();
        EXPECT_EQ(CheckList(in, s), "");
        EXPECT_EQ(s.SIDaltFt, 3000);
        EXPECT_EQ(s.ObstHeightFt, 2000);
        EXPECT_DOUBLE_EQ(s.ObstDistFt, c.distance);
    }
    EXPECT_NEAR(2000 * 6076.115 / 300, 40507.43, 0.01);
}

TEST(TakeoffConversions, ObstacleBoxesAreReadOnlyInTheirMode) {
    // Modes 0 and 3 leave the stored obstacle and SID values alone, and mode 3 is stored as 0.
    for (double mode : {0.0, 3.0}) {
        TakeoffInputs in = PassingWindow();
        in.ObsSIDMode = mode;
        in.Text1[9] = "500";
        in.Text1[10] = "9000";
        CalcState s = StartedState();
        s.ObstHeightFt = 123;
        s.ObstDistFt = 456;
        s.SIDgradient = 7;
        s.SIDaltFt = 8;
        s.ObsSIDMode = mode;
        EXPECT_EQ(CheckList(in, s), "");
        EXPECT_EQ(s.ObstHeightFt, 123);
        EXPECT_EQ(s.ObstDistFt, 456);
        EXPECT_EQ(s.SIDgradient, 7);
        EXPECT_EQ(s.SIDaltFt, 8);
        EXPECT_EQ(s.ObsSIDMode, 0);
    }
    // In obstacle mode the boxes are stored as typed, 500 ft high at 9000 ft.
    TakeoffInputs in = PassingWindow();
    in.ObsSIDMode = ObsSIDModeObstacle;
    in.Text1[9] = "500";
    in.Text1[10] = "9000";
    CalcState s = StartedState();
    EXPECT_EQ(CheckList(in, s), "");
    EXPECT_EQ(s.ObstHeightFt, 500);
    EXPECT_EQ(s.ObstDistFt, 9000);
}

TEST(TakeoffConversions, DepthCodesAndWeightAreStored) {
    TakeoffInputs in = PassingWindow();
    in.RunwayCondition = Slush;
    in.DepthText = "0.6";
    in.Flaps = Flaps10;
    in.AntiIce = EAIcowlWing;
    in.AntiSkid = 0;
    in.ECS = 0;
    in.GndSpoilers = 0;
    in.Text1[6] = "5";
    in.UseProposedWeight = true;
    in.Text1[13] = "80000";
    CalcState s = StartedState();
    // Checks fail here (0.6 in is over slush's 0.48 in, and flaps 10 on slush), yet every value is
    // stored.
    EXPECT_NE(CheckList(in, s), "");
    EXPECT_EQ(s.TORWYcondSel, Slush);
    EXPECT_EQ(s.RWYcond, Slush);
    EXPECT_DOUBLE_EQ(s.TOContamDepthIn, 0.6);
    // 0.6 in is 15.24 mm; times the factor shown it gives an equivalent depth of about 12.4918 mm.
    EXPECT_DOUBLE_EQ(s.TOContamDepthMm, 0.6 * 25.4);
    EXPECT_DOUBLE_EQ(s.TOContamEqDepthMm, 0.6 * 25.4 * 0.819672131147541);
    EXPECT_NEAR(s.TOContamEqDepthMm, 12.4918, 1e-4);
    // The codes stored: 1 for flaps 10 and 2 for cowl-and-wing anti-ice, in both AntiIce and
    // TOAntiIceSel.
    EXPECT_EQ(s.FlapsTO, 1);
    EXPECT_EQ(s.AntiIce, 2);
    EXPECT_EQ(s.TOAntiIceSel, 2);
    EXPECT_EQ(s.AntiSkid, 0);
    EXPECT_EQ(s.ECSon, 0);
    EXPECT_EQ(s.GndSpoilersAuto, 0);
    EXPECT_EQ(s.UseProposedWt, 1);
    EXPECT_EQ(s.WeightInputLb, 80000);

    in.RunwayCondition = LooseDrySnow;
    in.DepthText = "1.2";
    CheckList(in, s);
    // 1.2 in of loose dry snow gives about 10.6573 mm of equivalent depth.
    EXPECT_NEAR(s.TOContamEqDepthMm, 10.6573, 1e-4);

    // Unticking the proposed weight clears both the flag and the stored weight.
    in.UseProposedWeight = false;
    CheckList(in, s);
    EXPECT_EQ(s.UseProposedWt, 0);
    EXPECT_EQ(s.WeightInputLb, 0);
}

// Like the option groups, a runway-condition index or SID unit the window cannot hold selects
// nothing: the stored selection stays, and is never a code narrowed out of a larger number.
TEST(TakeoffConversions, CodesOutsideTheirListsKeepTheStoredSelection) {
    // -1 and RWYcondCount lie just outside the list; 65536 + Slush has Slush in its low 16 bits,
    // and -65536 has 0 there.
    for (int condition : {-1, RWYcondCount, 65536 + Slush, -65536}) {
        TakeoffInputs in = PassingWindow();
        in.RunwayCondition = condition;
        CalcState s = StartedState();
        s.TORWYcondSel = Wet;
        CheckList(in, s);
        EXPECT_EQ(s.TORWYcondSel, Wet) << condition;
        EXPECT_EQ(s.RWYcond, Wet) << condition;
    }
    // 2 and 65537 are outside the two units; the stored 0 stays, so 300 is read as ft/nm and the
    // distance is 2000 × 6076.115 / 300.
    for (int unit : {-1, 2, 65536 + 1}) {
        TakeoffInputs in = PassingWindow();
        in.ObsSIDMode = ObsSIDModeSID;
        in.SIDunitsPct = unit;
        in.Text1[9] = "300";
        in.Text1[10] = "3000";
        CalcState s = StartedState();
        s.SIDunitsPct = 0;
        EXPECT_EQ(CheckList(in, s), "") << unit;
        EXPECT_EQ(s.SIDunitsPct, 0) << unit;
        EXPECT_NEAR(s.ObstDistFt, 2000 * 6076.115 / 300, 1e-9) << unit;
    }
}

// Texts of hundreds of digits in any box, alone or all at once, in every mode and runway condition:
// whatever the run lists or computes, no field of CalcState is left infinite or NaN, and no text
// shows such a value.
TEST(TakeoffRun, NoTypedValueLeavesANonFiniteValue) {
    ASSERT_GT(CountedStateFields(), 50) << "the field list was read from the record's header";
    // 400 nines overflow a double to infinity, and 0.000…1 with 400 zeros lies below the smallest
    // positive double; each is tried with both signs.
    const std::string huge(400, '9');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const std::vector<std::string> texts = {huge, "-" + huge, tiny, "-" + tiny};
    std::vector<std::pair<std::string, std::function<void(TakeoffInputs&, const std::string&)>>> changes;
    // One change per box, one for all boxes and the depth together, one for the depth alone, and
    // two that keep the partner box passing so the SID gradient and obstacle distance are actually
    // read.
    for (int box = 1; box <= 15; ++box) {
        changes.push_back({"box " + std::to_string(box), [box](TakeoffInputs& in, const std::string& x) {
                               in.Text1[box] = x;
                           }});
    }
    changes.push_back({"every box", [](TakeoffInputs& in, const std::string& x) {
                           for (int box = 1; box <= 15; ++box) in.Text1[box] = x;
                           in.DepthText = x;
                       }});
    changes.push_back({"depth", [](TakeoffInputs& in, const std::string& x) { in.DepthText = x; }});
    // The SID gradient and the obstacle distance that pass their checks.
    changes.push_back({"SID gradient", [](TakeoffInputs& in, const std::string& x) {
                           in.Text1[9] = x;
                           in.Text1[10] = "3000";
                       }});
    changes.push_back({"obstacle distance", [](TakeoffInputs& in, const std::string& x) {
                           in.Text1[9] = "300";
                           in.Text1[10] = x;
                       }});

    // Modes 0, 1 and 2 (none, SID, obstacle, as the warning table shows) times four runway
    // conditions, each change and each of the four texts.
    for (double mode : {0.0, 1.0, 2.0}) {
        for (int condition : {Dry, StandingWater, Slush, LooseDrySnow}) {
            for (const auto& [what, change] : changes) {
                for (const std::string& x : texts) {
                    TakeoffInputs in = PassingWindow();
                    in.ObsSIDMode = mode;
                    in.RunwayCondition = condition;
                    change(in, x);
                    CalcState s = StartedState();
                    const TakeoffOutcome out = RunTakeoff(in, s);
                    // The label keeps the first 8 characters of the text, enough to tell the four
                    // texts apart.
                    const std::string where = what + " = " + x.substr(0, 8) + "..., mode " + NumberText(mode) +
                                              ", condition " + std::to_string(condition);
                    // NonFiniteFields lists each CalcState field holding infinity or NaN; the list
                    // must be empty.
                    EXPECT_EQ(NonFiniteFields(s), std::vector<std::string>{}) << where;
                    // The depth stays as the window stores it, so that the settings file keeps it.
                    EXPECT_EQ(s.TOContamDepthIn, ParseLenient(in.DepthText)) << where;
                    // Both the outputs and the texts kept in the state are searched for "NaN" and
                    // "Infinity".
                    for (const std::string& text : {out.OutputA, out.OutputB, s.TOoutTextA, s.TOoutTextB}) {
                        EXPECT_EQ(text.find("NaN"), std::string::npos) << where;
                        EXPECT_EQ(text.find("Infinity"), std::string::npos) << where;
                    }
                }
            }
        }
    }
}

// Only the weight fails, and it is checked last, so every other box has been stored by then.
TEST(TakeoffConversions, InputsAreStoredWhenALaterCheckFails) {
    TakeoffInputs in = PassingWindow();
    in.Text1[1] = "2500";
    in.Text1[3] = "9000";
    in.Text1[4] = "1.5";
    in.Text1[14] = "500";
    in.Text1[15] = "700";
    in.UseProposedWeight = true;
    // 100000 lb is over the 91000 lb maximum.
    in.Text1[13] = "100000";  // fails last
    CalcState s = StartedState();
    s.TOoutTextB = "earlier";
    const TakeoffOutcome out = RunTakeoff(in, s);
    EXPECT_EQ(out.OutputA, Heading + "Weight\r\n");
    EXPECT_EQ(s.FieldElevFt, 2500);
    EXPECT_EQ(s.FieldElevCalcFt, 2500);
    EXPECT_EQ(s.RWYlengthArr[1], 9000);
    EXPECT_EQ(s.RWYslopeArr[1], 1.5);
    EXPECT_EQ(s.ClearwayFt, 500);
    EXPECT_EQ(s.StopwayFt, 700);
    EXPECT_EQ(s.PressAltFt, 2500);
    EXPECT_EQ(s.WeightInputLb, 100000);
    EXPECT_EQ(s.TOoutTextA, out.OutputA);
    EXPECT_EQ(s.TOoutTextB, "");
    EXPECT_EQ(s.RWYlengthFt, 0);  // taken only on the way to the computation
}

// ---- Result texts, on CalcState as the computation leaves it ----

CalcState ComputedState() {
    // Fractional values test rounding: 87654.46 lb prints 87655 and -0.4 kt of headwind prints 0.
    // The field limit equals the weight and the other limits lie above it, so the caption names
    // the field length.
    CalcState s = StartedState();
    s.OffChart = 0;
    s.WeightLb = 87654.46;
    s.WtLimFieldLb = 87654.46;
    s.WtLimClimbLb = 90000.2;
    s.WtLimBrakeLb = 95000;
    s.WtLimObsLb = 200000;
    s.WtLimTireSpeedLb = 150000;
    s.RWYreqFt = 6500.3;
    s.EffRWYlengthFt = 6543.2;
    s.ASDFt = 6001.4;
    s.AGDFt = 6200.5;
    s.Grad2ndSegPct = 2.46;
    s.ReqGrad2ndSegPct = 2.44;
    s.GradEnrPct = 3.14;
    s.EPRto = 1.854;
    s.EPRmct = 1.7249;
    s.EPRga = 1.8;
    s.PressAltFt = 1000;
    s.HeadwindKts = -0.4;
    s.V1Kts = 120.6;
    s.VRKts = 125;
    s.V2Kts = 131.2;
    s.VenrKts = 180;
    s.VrefKts = 128;
    s.V1mcgKts = 101;
    s.VmbeKts = 165;
    s.FieldElevCalcFt = 1000.2;
    return s;
}

// Compares every byte of both texts, dot leaders, spaces and CRLF ends included, for the state
// ComputedState builds.
TEST(TakeoffResults, TextsByteForByte) {
    CalcState s = ComputedState();
    TakeoffOutcome out;
    PrintTakeoffResults(s, out);
    const std::string a =
        "Max TOW Allowed ........... 87655 (lb)\r\n"
        "Effective Runway Length .... 6543 (ft)\r\n"
        "Actual Accel.-Stop Dist..... 6001 (ft)\r\n"
        "Actual Accel.-Go Dist....... 6201 (ft)\r\n"
        "\r\n"
        "Initial 2nd. Seg. Gradient...2.5 (%)\r\n"
        "En-Route Seg. Gradient...... 3.1 (%)\r\n"
        "\r\n"
        " Takeoff Thrust .......... 1.85\r\n"
        " Max. Continuous Thrust .. 1.72\r\n"
        " Go-Around Thrust EPR..... 1.8\r\n"
        "\r\n";
    const std::string b =
        "Pressure Altitude = 1000 ft\r\n"
        "0 Kts Headwind\r\n"
        "\r\n"
        " V1 .......... 121 (Kts)\r\n"
        " VR .......... 125 (Kts)\r\n"
        " V2 .......... 131 (Kts)\r\n"
        " Venr......... 180 (Kts)\r\n"
        "\r\n"
        " Return Vref.. 128 (Kts)\r\n"
        " V1mcg........ 101 (Kts)\r\n"
        " Vmbe......... 165 (Kts)\r\n"
        "\r\n";
    EXPECT_EQ(s.TOoutTextA, a);
    EXPECT_EQ(s.TOoutTextB, b);
    // OutputA adds a header with the tail number and owner note; the state's text A holds the body
    // only.
    EXPECT_EQ(out.OutputA, std::string("TAKEOFF,  N763T ") + Installation::OwnerNote + "\r\n\r\n" + a);
    EXPECT_EQ(out.OutputB, b);
    EXPECT_EQ(out.Warning, "Field Length Limited!");
    EXPECT_EQ(out.WarningColour, RedText);
    EXPECT_TRUE(out.FocusBox1);

    // Rounded in place.
    EXPECT_EQ(s.WeightLb, 87655);
    // Rounded in place as well: 90000.2 to 90000, 6500.3 to 6500, 2.44 to 2.4 and 1000.2 to 1000.
    EXPECT_EQ(s.WtLimClimbLb, 90000);
    EXPECT_EQ(s.RWYreqFt, 6500);
    EXPECT_EQ(s.ReqGrad2ndSegPct, 2.4);
    EXPECT_EQ(s.HeadwindKts, 0);
    EXPECT_EQ(s.FieldElevCalcFt, 1000);
}

struct LineCase {
    const char* name;
    std::function<void(CalcState&)> set;
    std::string line;  // expected somewhere in text A or B
};

TEST(TakeoffResults, LabelFormFollowsTheRoundedValue) {
    // Number widths change the dots: 9999 has four dots before it, 10000 three, and 9999.5 rounds
    // first to 10000. The second-segment gradient goes up to the next tenth (1.54 prints 1.6)
    // while the en-route one rounds (9.96 prints 10); -0.6 kt of headwind prints "1 Kts Tailwind".
    const std::vector<LineCase> cases = {
        {"runway 9999", [](CalcState& s) { s.EffRWYlengthFt = 9999; }, "Effective Runway Length .... 9999 (ft)\r\n"},
        {"runway 10000", [](CalcState& s) { s.EffRWYlengthFt = 10000; },
         "Effective Runway Length ... 10000 (ft)\r\n"},
        {"runway 9999.5", [](CalcState& s) { s.EffRWYlengthFt = 9999.5; },
         "Effective Runway Length ... 10000 (ft)\r\n"},
        {"ASD 10000", [](CalcState& s) { s.ASDFt = 10000; }, "Actual Accel.-Stop Dist.... 10000 (ft)\r\n"},
        {"AGD 10000", [](CalcState& s) { s.AGDFt = 10000; }, "Actual Accel.-Go Dist...... 10000 (ft)\r\n\r\n"},
        {"en-route 9.9", [](CalcState& s) { s.GradEnrPct = 9.9; }, "En-Route Seg. Gradient...... 9.9 (%)\r\n\r\n"},
        {"en-route 10", [](CalcState& s) { s.GradEnrPct = 10; }, "En-Route Seg. Gradient......10 (%)\r\n"},
        {"en-route 9.96", [](CalcState& s) { s.GradEnrPct = 9.96; }, "En-Route Seg. Gradient......10 (%)\r\n"},
        {"EPR 100", [](CalcState& s) { s.EPRga = 100; }, " Go-Around Thrust EPR ... 100\r\n\r\n"},
        {"V1 99", [](CalcState& s) { s.V1Kts = 99; }, " V1 ........... 99 (Kts)\r\n"},
        {"V1 100", [](CalcState& s) { s.V1Kts = 100; }, " V1 .......... 100 (Kts)\r\n"},
        {"V1 99.5", [](CalcState& s) { s.V1Kts = 99.5; }, " V1 .......... 100 (Kts)\r\n"},
        {"VR 99.4", [](CalcState& s) { s.VRKts = 99.4; }, " VR ........... 99 (Kts)\r\n"},
        {"V2 100", [](CalcState& s) { s.V2Kts = 100; }, " V2 .......... 100 (Kts)\r\n"},
        {"Venr one form", [](CalcState& s) { s.VenrKts = 99; }, " Venr......... 99 (Kts)\r\n\r\n"},
        {"second segment 1.54", [](CalcState& s) { s.Grad2ndSegPct = 1.54; },
         "Initial 2nd. Seg. Gradient...1.6 (%)\r\n"},
        {"second segment 1.55", [](CalcState& s) { s.Grad2ndSegPct = 1.55; },
         "Initial 2nd. Seg. Gradient...1.6 (%)\r\n"},
        {"second segment 1.66", [](CalcState& s) { s.Grad2ndSegPct = 1.66; },
         "Initial 2nd. Seg. Gradient...1.7 (%)\r\n"},
        {"headwind -0.4", [](CalcState& s) { s.HeadwindKts = -0.4; }, "\r\n0 Kts Headwind\r\n\r\n"},
        {"headwind -0.6", [](CalcState& s) { s.HeadwindKts = -0.6; }, "\r\n1 Kts Tailwind\r\n\r\n"},
        {"headwind 12.5", [](CalcState& s) { s.HeadwindKts = 12.5; }, "\r\n13 Kts Headwind\r\n\r\n"},
        {"pressure altitude", [](CalcState& s) { s.PressAltFt = 0; }, "Pressure Altitude = 0 ft\r\n"},
        {"weight at MTOW", [](CalcState& s) { s.WeightLb = 91000; }, "Max TOW Allowed ........... 91000 (lb)\r\n"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalcState s = ComputedState();
        c.set(s);
        TakeoffOutcome out;
        PrintTakeoffResults(s, out);
        const std::string both = s.TOoutTextA + s.TOoutTextB;
        EXPECT_NE(both.find(c.line), std::string::npos) << both;
    }
}

struct LimitCase {
    const char* name;
    // mode 0 is none, 1 SID and 2 obstacle.
    double weight, field, climb, brake, obs, mode;
    const char* warning;
};

TEST(TakeoffResults, WarningNamesTheLimitThatSetTheWeight) {
    // 80000.04 lb against a field limit of 80000 still names the field length; a field-and-climb
    // tie names the climb; an obstacle limit without a mode is ignored; and a takeoff weight of
    // 91000 is not limited even with limits above it.
    const std::vector<LimitCase> cases = {
        {"maximum takeoff weight", 91000, 91000, 91000, 91000, 91000, 0, "Weight Not Limited!"},
        {"field length", 80000.04, 80000, 85000, 90000, 200000, 0, "Field Length Limited!"},
        {"climb", 80000, 85000, 80000, 90000, 200000, 0, "Climb Limited!"},
        {"field and climb tie", 80000, 80000, 80000, 90000, 200000, 0, "Climb Limited!"},
        {"brake energy", 80000, 85000, 85000, 80000, 200000, 0, "Brake Energy Limited!"},
        {"proposed or tire speed", 60000, 85000, 85000, 90000, 200000, 0, "Weight Not Limited!"},
        {"SID", 78000, 80000, 85000, 90000, 78000, 1, "SID Limited!"},
        {"obstacle", 78000, 80000, 85000, 90000, 78000, 2, "Obstacle Limited!"},
        {"SID at the field-length limit", 80000, 80000, 85000, 90000, 80000, 1, "Field Length Limited!"},
        {"obstacle at the field-length limit", 80000, 80000, 85000, 90000, 80000, 2, "Field Length Limited!"},
        {"obstacle limit without a mode", 78000, 80000, 85000, 90000, 78000, 0, "Weight Not Limited!"},
        {"limit above MTOW", 91000, 95000.46, 200000, 95000, 200000, 0, "Weight Not Limited!"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalcState s = ComputedState();
        s.WeightLb = c.weight;
        s.WtLimFieldLb = c.field;
        s.WtLimClimbLb = c.climb;
        s.WtLimBrakeLb = c.brake;
        s.WtLimObsLb = c.obs;
        s.ObsSIDMode = c.mode;
        TakeoffOutcome out;
        PrintTakeoffResults(s, out);
        EXPECT_EQ(out.Warning, c.warning);
        // Only "Weight Not Limited!" is green; every limit caption is red.
        EXPECT_EQ(out.WarningColour, std::string(c.warning) == "Weight Not Limited!" ? GreenText : RedText);
    }
}

TEST(TakeoffResults, WeightsAreRoundedToTenthsFirstUnlessAtMTOW) {
    CalcState s = ComputedState();
    s.WeightLb = 91000;
    s.WtLimFieldLb = 95000.46;  // a single rounding to whole pounds
    TakeoffOutcome out;
    PrintTakeoffResults(s, out);
    EXPECT_EQ(s.WtLimFieldLb, 95000);

    s = ComputedState();
    s.WtLimFieldLb = 95000.46;  // tenths first: 95000.5, then 95001
    PrintTakeoffResults(s, out);
    EXPECT_EQ(s.WtLimFieldLb, 95001);
    EXPECT_EQ(s.WeightLb, 87655);
}

TEST(TakeoffResults, OffTheChartShowsNoDataAndKeepsTheResults) {
    // Runs once off the chart and once with an on-chart state whose V2 is NaN; both show No Data.
    for (bool nonFinite : {false, true}) {
        SCOPED_TRACE(nonFinite ? "a result not finite" : "off the chart");
        CalcState s = ComputedState();
        if (nonFinite) {
            s.V2Kts = std::nan("");
        } else {
            s.OffChart = -1;
        }
        s.TOoutTextA = "earlier A";
        s.TOoutTextB = "earlier B";
        TakeoffOutcome out;
        PrintTakeoffResults(s, out);
        EXPECT_EQ(out.Warning, "Off the Takeoff Chart!");
        EXPECT_EQ(out.WarningColour, RedText);
        // The off-chart header differs from the normal one: "For" before the tail number and a
        // line break before the owner note.
        EXPECT_EQ(out.OutputA,
                  std::string("TAKEOFF, For  N763T   \r\n") + Installation::OwnerNote + "\r\n\r\n    No Data!");
        EXPECT_EQ(out.OutputB, "\r\n    No Data!");
        EXPECT_EQ(s.TOoutTextA, "    No Data!");
        EXPECT_EQ(s.TOoutTextB, "\r\n    No Data!");
        EXPECT_EQ(s.OffChart, -1);
        // Nothing is rounded: weight and headwind keep their fractions.
        EXPECT_EQ(s.WeightLb, 87654.46);  // nothing rounded
        EXPECT_EQ(s.HeadwindKts, -0.4);
        EXPECT_TRUE(out.FocusBox1);
    }
}

// ---- Whole runs through the computation ----

struct RunCase {
    const char* name;
    std::function<void(TakeoffInputs&)> change;
    const char* warning;
    std::string a;
    std::string b;
};

// A 6000 ft runway at 2000 ft, 25 deg C, 5 kt of headwind, flaps 20, standard flight path; the
// values are what the charts give (checked for plausibility: wet and slush lighter than dry, the SID
// and the obstacle lighter still, V1 held up by V1mcg at the light weights).
TEST(TakeoffRun, PrintsTheComputation) {
    const std::vector<RunCase> cases = {
        {"dry", [](TakeoffInputs&) {}, "Field Length Limited!",
         "Max TOW Allowed ........... 83884 (lb)\r\n"
         "Effective Runway Length .... 5942 (ft)\r\n"
         "Actual Accel.-Stop Dist..... 5999 (ft)\r\n"
         "Actual Accel.-Go Dist....... 5986 (ft)\r\n"
         "\r\n"
         "Initial 2nd. Seg. Gradient...5.4 (%)\r\n"
         "En-Route Seg. Gradient...... 4 (%)\r\n"
         "\r\n"
         " Takeoff Thrust .......... 1.58\r\n"
         " Max. Continuous Thrust .. 1.48\r\n"
         " Go-Around Thrust EPR..... 1.56\r\n"
         "\r\n",
         "Pressure Altitude = 2000 ft\r\n"
         "5 Kts Headwind\r\n"
         "\r\n"
         " V1 .......... 133 (Kts)\r\n"
         " VR .......... 136 (Kts)\r\n"
         " V2 .......... 142 (Kts)\r\n"
         " Venr......... 186 (Kts)\r\n"
         "\r\n"
         " Return Vref.. 147 (Kts)\r\n"
         " V1mcg........ 108 (Kts)\r\n"
         " Vmbe......... 183 (Kts)\r\n"
         "\r\n"},
        {"wet", [](TakeoffInputs& in) { in.RunwayCondition = Wet; }, "Field Length Limited!",
         "Max TOW Allowed ........... 82534 (lb)\r\n"
         "Effective Runway Length .... 5887 (ft)\r\n"
         "Actual Accel.-Stop Dist..... 5999 (ft)\r\n"
         "Actual Accel.-Go Dist....... 5986 (ft)\r\n"
         "\r\n"
         "Initial 2nd. Seg. Gradient...5.6 (%)\r\n"
         "En-Route Seg. Gradient...... 4.2 (%)\r\n"
         "\r\n"
         " Takeoff Thrust .......... 1.58\r\n"
         " Max. Continuous Thrust .. 1.48\r\n"
         " Go-Around Thrust EPR..... 1.56\r\n"
         "\r\n",
         "Pressure Altitude = 2000 ft\r\n"
         "5 Kts Headwind\r\n"
         "\r\n"
         " V1 .......... 128 (Kts)\r\n"
         " VR .......... 134 (Kts)\r\n"
         " V2 .......... 140 (Kts)\r\n"
         " Venr......... 184 (Kts)\r\n"
         "\r\n"
         " Return Vref.. 146 (Kts)\r\n"
         " V1mcg........ 108 (Kts)\r\n"
         " Vmbe......... 185 (Kts)\r\n"
         "\r\n"},
        {"slush", [](TakeoffInputs& in) {
             in.RunwayCondition = Slush;
             in.DepthText = "0.25";
         }, "Field Length Limited!",
         "Max TOW Allowed ........... 68946 (lb)\r\n"
         "Effective Runway Length .... 4823 (ft)\r\n"
         "Actual Accel.-Stop Dist..... 5733 (ft)\r\n"
         "Actual Accel.-Go Dist....... 5998 (ft)\r\n"
         "\r\n"
         "Initial 2nd. Seg. Gradient...8.5 (%)\r\n"
         "En-Route Seg. Gradient...... 6.7 (%)\r\n"
         "\r\n"
         " Takeoff Thrust .......... 1.58\r\n"
         " Max. Continuous Thrust .. 1.48\r\n"
         " Go-Around Thrust EPR..... 1.56\r\n"
         "\r\n",
         "Pressure Altitude = 2000 ft\r\n"
         "5 Kts Headwind\r\n"
         "\r\n"
         " V1 .......... 121 (Kts)\r\n"
         " VR .......... 121 (Kts)\r\n"
         " V2 .......... 126 (Kts)\r\n"
         " Venr......... 165 (Kts)\r\n"
         "\r\n"
         " Return Vref.. 130 (Kts)\r\n"
         " V1mcg........ 109 (Kts)\r\n"
         " Vmbe......... 201 (Kts)\r\n"
         "\r\n"},
        {"SID", [](TakeoffInputs& in) {
             in.ObsSIDMode = ObsSIDModeSID;
             in.Text1[9] = "5";
             in.Text1[10] = "8000";
         }, "SID Limited!",
         "Max TOW Allowed ........... 65676 (lb)\r\n"
         "Effective Runway Length .... 3778 (ft)\r\n"
         "Actual Accel.-Stop Dist..... 3796 (ft)\r\n"
         "Actual Accel.-Go Dist....... 3798 (ft)\r\n"
         "\r\n"
         "Initial 2nd. Seg. Gradient...9.3 (%)\r\n"
         "En-Route Seg. Gradient...... 7.6 (%)\r\n"
         "\r\n"
         " Takeoff Thrust .......... 1.58\r\n"
         " Max. Continuous Thrust .. 1.48\r\n"
         " Go-Around Thrust EPR..... 1.56\r\n"
         "\r\n",
         "Pressure Altitude = 2000 ft\r\n"
         "5 Kts Headwind\r\n"
         "\r\n"
         " V1 .......... 109 (Kts)\r\n"
         " VR .......... 117 (Kts)\r\n"
         " V2 .......... 123 (Kts)\r\n"
         " Venr......... 160 (Kts)\r\n"
         "\r\n"
         " Return Vref.. 126 (Kts)\r\n"
         " V1mcg........ 109 (Kts)\r\n"
         " Vmbe......... 204 (Kts)\r\n"
         "\r\n"},
        {"obstacle", [](TakeoffInputs& in) {
             in.ObsSIDMode = ObsSIDModeObstacle;
             in.Text1[9] = "400";
             in.Text1[10] = "8000";
         }, "Obstacle Limited!",
         "Max TOW Allowed ........... 61559 (lb)\r\n"
         "Effective Runway Length .... 3475 (ft)\r\n"
         "Actual Accel.-Stop Dist..... 3501 (ft)\r\n"
         "Actual Accel.-Go Dist....... 3503 (ft)\r\n"
         "\r\n"
         "Initial 2nd. Seg. Gradient...10.8 (%)\r\n"
         "En-Route Seg. Gradient...... 8.7 (%)\r\n"
         "\r\n"
         " Takeoff Thrust .......... 1.58\r\n"
         " Max. Continuous Thrust .. 1.48\r\n"
         " Go-Around Thrust EPR..... 1.56\r\n"
         "\r\n",
         "Pressure Altitude = 2000 ft\r\n"
         "5 Kts Headwind\r\n"
         "\r\n"
         " V1 .......... 109 (Kts)\r\n"
         " VR .......... 117 (Kts)\r\n"
         " V2 .......... 122 (Kts)\r\n"
         " Venr......... 154 (Kts)\r\n"
         "\r\n"
         " Return Vref.. 121 (Kts)\r\n"
         " V1mcg........ 109 (Kts)\r\n"
         " Vmbe......... 208 (Kts)\r\n"
         "\r\n"},
    };
    // Every run uses 2000 ft, a 6000 ft runway, 25 deg C and 5 kt from 360 on heading 360, a 5 kt
    // headwind.
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        TakeoffInputs in = PassingWindow();
        in.Text1[1] = "2000";
        in.Text1[3] = "6000";
        in.Text1[6] = "25";
        in.Text1[8] = "5";
        c.change(in);
        CalcState s = StartedState();
        // With inverted colours text A takes WindowBackgroundText; without it the proposed-weight
        // run shows BlackText.
        s.InvertColors = true;
        const TakeoffOutcome out = RunTakeoff(in, s);
        EXPECT_EQ(out.Warning, c.warning);
        EXPECT_EQ(out.WarningColour, RedText);
        EXPECT_EQ(s.TOoutTextA, c.a);
        EXPECT_EQ(s.TOoutTextB, c.b);
        EXPECT_EQ(out.OutputA, std::string("TAKEOFF,  N763T ") + Installation::OwnerNote + "\r\n\r\n" + c.a);
        EXPECT_EQ(out.OutputB, c.b);
        EXPECT_EQ(out.OutputAColour, WindowBackgroundText);
        EXPECT_EQ(s.OffChart, 0);
        // TOThrustTimeLim is expected to be 1 in every case.
        EXPECT_EQ(s.TOThrustTimeLim, 1);
    }
}

TEST(TakeoffRun, ProposedWeightAndOffTheChartRuns) {
    TakeoffInputs in = PassingWindow();
    in.Text1[1] = "2000";
    in.Text1[3] = "6000";
    in.Text1[6] = "25";
    in.UseProposedWeight = true;
    in.Text1[13] = "60000";
    CalcState s = StartedState();
    TakeoffOutcome out = RunTakeoff(in, s);
    EXPECT_EQ(out.Warning, "Weight Not Limited!");
    EXPECT_EQ(out.WarningColour, GreenText);
    EXPECT_EQ(out.OutputAColour, BlackText);
    // rfind from position 0 tests only whether text A starts with that line, the 60000 lb weight.
    EXPECT_EQ(s.TOoutTextA.rfind("Max TOW Allowed ........... 60000 (lb)\r\n", 0), 0u);

    // A SID that cannot be flown at any chart weight.
    in.UseProposedWeight = false;
    // Same window and state: the off-chart run replaces the previous results with No Data.
    in.ObsSIDMode = ObsSIDModeSID;
    in.Text1[9] = "6";
    in.Text1[10] = "15000";
    out = RunTakeoff(in, s);
    EXPECT_EQ(out.Warning, "Off the Takeoff Chart!");
    EXPECT_EQ(out.WarningColour, RedText);
    EXPECT_EQ(out.OutputB, "\r\n    No Data!");
    EXPECT_EQ(s.TOoutTextA, "    No Data!");
    EXPECT_EQ(s.TOoutTextB, "\r\n    No Data!");
}

}  // namespace
