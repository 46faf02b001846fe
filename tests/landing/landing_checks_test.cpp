/*
 * Exercises the Landing window's input checks through CheckLandingInputs, and the whole run
 * through RunLanding. Each case starts from PassingWindow, a set of box texts and option codes
 * that passes every check, and changes one or several of them. It then compares either the
 * returned check list or the values the checks store into a state prepared by SetLimitsAndCounts.
 * The list is a heading line followed by one CRLF-ended item per failure, in a fixed order. Text1
 * boxes 1 to 9 are elevation, runway heading, runway length, slope, altimeter, temperature, wind
 * direction, wind speed and weight; the contaminant depth has its own text.
 */
#include "landing/landing_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/startup.h"
#include "core/state/codes.h"

namespace {

// Basic prepends this line. A list whose first item is the contaminant depth carries no heading at
// all.
const std::string Heading = "Please check the following:\r\n";

// A window that passes every check: dry level runway of 8000 ft at sea level, standard day, calm,
// the maximum landing weight.
LandingInputs PassingWindow() {
    LandingInputs in;
    // Index 0 is unused. The empty weight in slot 9 is read as the maximum landing weight of 75300
    // lb, and a 360 wind of 0 kt on a 360 runway is calm.
    const char* texts[10] = {"", "0", "360", "8000", "0", "29.92", "15", "360", "0", ""};
    for (int box = 1; box <= 9; ++box) in.Text1[box] = texts[box];
    in.AntiIce = EAIoff;
    in.GndSpoilers = 1;
    in.AntiSkid = 1;
    in.RunwayCondition = Dry;
    in.DepthText = "0";
    return in;
}

CalcState StartedState() {
    CalcState s;
    // Each case gets a new state prepared as at startup, so nothing stored by one case reaches the
    // next.
    SetLimitsAndCounts(s);
    s.TailNumber = "N763L";
    return s;
}

// Runs only the checks and discards the outcome. The returned list is empty when every check
// passes.
std::string CheckList(const LandingInputs& in, CalcState& s) {
    LandingOutcome out;
    return CheckLandingInputs(in, s, out);
}

std::string Basic(const std::string& items) { return Heading + items; }

struct WindowCase {
    const char* name;
    std::function<void(LandingInputs&)> change;
    std::string list;  // the whole check list expected
};

// Every case starts from the passing window and a fresh state, so its expected list is exactly
// what its own change causes; the case name labels any failure.
void ExpectLists(const std::vector<WindowCase>& cases) {
    for (const WindowCase& c : cases) {
        LandingInputs in = PassingWindow();
        c.change(in);
        CalcState s = StartedState();
        EXPECT_EQ(CheckList(in, s), c.list) << c.name;
    }
}

// Each limit is probed on itself and just outside it. The limits are: elevation from -1500 ft;
// altimeter 18 to 1700, with 1013 passing as hPa; pressure altitude to 14000 ft, two lines when
// exceeded; heading and wind direction 0 to 360; tailwind to 10 kt; runway 1500 to 17500 ft; slope
// ±2 %; temperature to ISA + 40; cowl anti-ice only to 10 deg C; anti-skid on when contaminated;
// weight 50000 to 91000 lb, even above the maximum landing weight.
TEST(LandingChecks, EachCheckFailsAloneAndPassesOnItsLimit) {
    ExpectLists({
        {"the passing window", [](LandingInputs&) {}, ""},
        {"elevation below -1500 ft", [](LandingInputs& in) { in.Text1[1] = "-1501"; }, Basic("Field Elevation\r\n")},
        {"altimeter below 18", [](LandingInputs& in) { in.Text1[5] = "17.5"; }, Basic("Barometric Pressure\r\n")},
        {"altimeter above 1700 with its point", [](LandingInputs& in) { in.Text1[5] = "1700.5"; },
         Basic("Barometric Pressure\r\n")},
        {"altimeter in hPa", [](LandingInputs& in) { in.Text1[5] = "1013"; }, ""},
        {"pressure altitude above 14000", [](LandingInputs& in) { in.Text1[1] = "14001"; },
         Basic("Pressure Altitude\r\nAbove 14,000 ft!\r\n")},
        {"pressure altitude 14000", [](LandingInputs& in) { in.Text1[1] = "14000"; }, ""},
        {"runway heading 361", [](LandingInputs& in) { in.Text1[2] = "361"; }, Basic("Runway Heading\r\n")},
        {"runway heading -1", [](LandingInputs& in) { in.Text1[2] = "-1"; }, Basic("Runway Heading\r\n")},
        {"runway heading 0 and wind direction 360", [](LandingInputs& in) { in.Text1[2] = "0"; }, ""},
        {"wind direction 360.1", [](LandingInputs& in) { in.Text1[7] = "360.1"; }, Basic("Wind Direction\r\n")},
        {"wind direction -1", [](LandingInputs& in) { in.Text1[7] = "-1"; }, Basic("Wind Direction\r\n")},
        {"negative wind speed", [](LandingInputs& in) { in.Text1[8] = "-5"; }, Basic("Wind Speed\r\n")},
        {"tailwind of exactly 10 kt",
         [](LandingInputs& in) {
             // With the runway on 360, a wind from 180 is straight behind, so its whole speed
             // counts as tailwind.
             in.Text1[7] = "180";
             in.Text1[8] = "10";
         },
         ""},
        {"tailwind of 11 kt",
         [](LandingInputs& in) {
             in.Text1[7] = "180";
             in.Text1[8] = "11";
         },
         Basic("10 Kts of Tailwind Exceeded!\r\n")},
        {"runway 1499 ft", [](LandingInputs& in) { in.Text1[3] = "1499"; }, Basic("Runway Length\r\n")},
        {"runway 1500 ft", [](LandingInputs& in) { in.Text1[3] = "1500"; }, ""},
        {"runway 17500 ft", [](LandingInputs& in) { in.Text1[3] = "17500"; }, ""},
        {"runway 17501 ft", [](LandingInputs& in) { in.Text1[3] = "17501"; }, Basic("Runway Length\r\n")},
        {"slope 2.1", [](LandingInputs& in) { in.Text1[4] = "2.1"; }, Basic("Runway Slope\r\n")},
        {"slope -2.1", [](LandingInputs& in) { in.Text1[4] = "-2.1"; }, Basic("Runway Slope\r\n")},
        {"slope -2", [](LandingInputs& in) { in.Text1[4] = "-2"; }, ""},
        {"ISA + 40 at sea level", [](LandingInputs& in) { in.Text1[6] = "55"; }, ""},
        {"above ISA + 40", [](LandingInputs& in) { in.Text1[6] = "55.1"; }, Basic("Temperature Too High\r\n")},
        {"anti-ice on at 10 deg C",
         [](LandingInputs& in) {
             // Cowl anti-ice fails above 10 deg C, while cowl and wing anti-ice passes at the same
             // 25 deg C in a later case.
             in.AntiIce = EAIcowl;
             in.Text1[6] = "10";
         },
         ""},
        {"anti-ice on at 25 deg C",
         [](LandingInputs& in) {
             in.AntiIce = EAIcowl;
             in.Text1[6] = "25";
         },
         Basic("Temp > 10 Deg. With Anti-Ice On!\r\n")},
        {"cowl and wing anti-ice at 25 deg C",
         [](LandingInputs& in) {
             in.AntiIce = EAIcowlWing;
             in.Text1[6] = "25";
         },
         ""},
        {"anti-skid off on a contaminated runway",
         [](LandingInputs& in) {
             // Compacted snow counts as contaminated, so anti-skid off fails. On Wet, in the next
             // case, the same setting passes.
             in.RunwayCondition = CompactedSnow;
             in.AntiSkid = 0;
         },
         Basic("Anti-Skid Must be On - Contaminated Runway!\r\n")},
        {"anti-skid off on a wet runway",
         [](LandingInputs& in) {
             in.RunwayCondition = Wet;
             in.AntiSkid = 0;
         },
         ""},
        {"weight 49999", [](LandingInputs& in) { in.Text1[9] = "49999"; }, Basic("Weight\r\n")},
        {"weight 50000", [](LandingInputs& in) { in.Text1[9] = "50000"; }, ""},
        {"weight 80000, above the maximum landing weight", [](LandingInputs& in) { in.Text1[9] = "80000"; }, ""},
        {"weight 91000", [](LandingInputs& in) { in.Text1[9] = "91000"; }, ""},
        {"weight 91001", [](LandingInputs& in) { in.Text1[9] = "91001"; }, Basic("Weight\r\n")},
        {"negative weight", [](LandingInputs& in) { in.Text1[9] = "-60000"; }, Basic("Weight\r\n")},
    });
}

TEST(LandingChecks, ContaminantDepthItemHasNoHeading) {
    // Depths are in inches. The limits are standing water below 0.6, slush below 0.73 and loose
    // dry snow below 1.69, and a negative depth fails. Compacted snow and ice accept 5, and on Dry
    // and Wet the box is not read. When the depth item is the only failure, the list has no
    // heading.
    struct Case {
        int rwyCond;
        const char* depth;
        bool fails;
    };
    const Case cases[] = {
        {StandingWater, "0.59", false}, {StandingWater, "0.6", true},  {StandingWater, "-0.01", true},
        {Slush, "0.72", false},         {Slush, "0.73", true},         {LooseDrySnow, "1.68", false},
        {LooseDrySnow, "1.69", true},   {CompactedSnow, "5", false},   {Ice, "5", false},
        {Dry, "5", false},              {Wet, "5", false},
    };
    for (const Case& c : cases) {
        LandingInputs in = PassingWindow();
        in.RunwayCondition = c.rwyCond;
        in.DepthText = c.depth;
        CalcState s = StartedState();
        EXPECT_EQ(CheckList(in, s), c.fails ? "RWY. Contaminant Depth Out Of Range\r\n" : "")
            << "condition " << c.rwyCond << ", depth " << c.depth;
    }
}

TEST(LandingChecks, SeveralFailuresAreListedInOrder) {
    ExpectLists({
        {"every kind of failure at once",
         [](LandingInputs& in) {
             // The failing items come out in the checks' own order, not box order. Anti-ice
             // temperature and anti-skid, for example, come between slope and depth.
             in.Text1 = {"", "0", "400", "1000", "3", "17.5", "25", "370", "20", "95000"};
             in.AntiIce = EAIcowl;
             in.RunwayCondition = StandingWater;
             in.AntiSkid = 0;
             in.DepthText = "0.6";
         },
         Basic("Barometric Pressure\r\nRunway Heading\r\nWind Direction\r\nRunway Length\r\nRunway Slope\r\n"
               "Temp > 10 Deg. With Anti-Ice On!\r\nAnti-Skid Must be On - Contaminated Runway!\r\n"
               "RWY. Contaminant Depth Out Of Range\r\nWeight\r\n")},
        {"the depth item first: the weight after it gets no heading either",
         [](LandingInputs& in) {
             // A 2 in depth of loose dry snow fails and heads the list. The weight item that
             // follows it is then listed without the heading as well.
             in.RunwayCondition = LooseDrySnow;
             in.DepthText = "2";
             in.Text1[9] = "40000";
         },
         "RWY. Contaminant Depth Out Of Range\r\nWeight\r\n"},
        {"a high field with a strong tailwind",
         [](LandingInputs& in) {
             // At a 29.92 altimeter, 15000 ft of elevation is a pressure altitude above 14000 ft.
             // Its two-line item precedes the tailwind item.
             in.Text1[1] = "15000";
             in.Text1[7] = "180";
             in.Text1[8] = "11";
         },
         Basic("Pressure Altitude\r\nAbove 14,000 ft!\r\n10 Kts of Tailwind Exceeded!\r\n")},
    });
}

// Go reads each box whole: a box whose text is not a plain number fails the checks with that box's
// item, listed with the other items, and no value is taken from the number the text starts with.
TEST(LandingChecks, ABoxThatIsNotANumberIsListedAtGo) {
    // box and depth return change functions that capture their arguments by value, so each case
    // keeps its own box number and text.
    const auto box = [](int n, const char* text) { return [n, text](LandingInputs& in) { in.Text1[n] = text; }; };
    const auto depth = [](int condition, const char* text) {
        return [condition, text](LandingInputs& in) {
            in.RunwayCondition = condition;
            in.DepthText = text;
        };
    };
    // A malformed box fails only its own item, whatever number its text begins with. In the
    // several-box case each item keeps its place in the fixed order, and the 1000 ft runway fails
    // on its value rather than its text.
    const std::vector<WindowCase> cases = {
        {"elevation with a blank", box(1, "7 820"), Basic("Field Elevation\r\n")},
        {"elevation with a semicolon", box(1, "7;820"), Basic("Field Elevation\r\n")},
        {"elevation with a bracket", box(1, "7(820"), Basic("Field Elevation\r\n")},
        {"elevation of a minus sign alone", box(1, "-"), Basic("Field Elevation\r\n")},
        {"heading", box(2, "36#0"), Basic("Runway Heading\r\n")},
        {"runway length", box(3, "8000 ft"), Basic("Runway Length\r\n")},
        {"slope", box(4, "0 5"), Basic("Runway Slope\r\n")},
        {"altimeter with a decimal comma", box(5, "29,92"), Basic("Barometric Pressure\r\n")},
        {"temperature", box(6, "1 5"), Basic("Temperature\r\n")},
        {"wind direction", box(7, "36)0"), Basic("Wind Direction\r\n")},
        {"wind speed", box(8, "5*"), Basic("Wind Speed\r\n")},
        {"weight", box(9, "64 000"), Basic("Weight\r\n")},
        {"standing water depth", depth(StandingWater, "0.2:"), "RWY. Contaminant Depth Out Of Range\r\n"},
        {"several boxes, each in its place among the others",
         [](LandingInputs& in) {
             in.Text1[1] = "7 820";
             in.Text1[3] = "1000";
             in.Text1[9] = "6;4000";
         },
         Basic("Field Elevation\r\nRunway Length\r\nWeight\r\n")},
        // What stays a number: blanks around it, the repairs of an empty box and of the altimeter's
        // point, and the depth where the run does not read it.
        {"blanks around a number", box(1, " 7820  "), ""},
        {"empty weight", box(9, ""), ""},
        {"altimeter typed without its point", box(5, "2992"), ""},
        {"depth of compacted snow", depth(CompactedSnow, "0.2:"), ""},
        {"field at -1500 ft", box(1, "-1500"), ""},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        LandingInputs in = PassingWindow();
        c.change(in);
        CalcState s = StartedState();
        // Runs the whole Landing procedure, so the checks are run as at Go and the outcome carries
        // what the window would show.
        const LandingOutcome out = RunLanding(in, s);
        // A passing case must show neither the check heading nor the depth item in OutputA; a
        // failing case must show exactly its list.
        if (c.list.empty()) {
            EXPECT_EQ(out.OutputA.find("Please check"), std::string::npos) << out.OutputA;
            EXPECT_EQ(out.OutputA.find("Contaminant"), std::string::npos) << out.OutputA;
        } else {
            EXPECT_EQ(out.OutputA, c.list);
        }
    }
}

TEST(LandingChecks, EmptyWindowListsItsFailuresInRedAndComputesNothing) {
    LandingInputs in = PassingWindow();
    // Every box is cleared, index 0 included. Each box's replacement text comes back as "0", yet
    // the empty weight is still read as 75300 lb.
    for (std::string& text : in.Text1) text.clear();
    CalcState s = StartedState();
    s.LDoutTextB = "earlier results";
    s.LDWtLimDistLb = 12345;
    s.WeightLb = 23456;
    const LandingOutcome out = RunLanding(in, s);

    // Empty boxes read as zero. As the list shows, a zero altimeter fails and puts the pressure
    // altitude above 14000 ft, where 0 deg C exceeds ISA + 40; a 0 ft runway also fails.
    // Elevation, heading, slope, wind and weight pass.
    const std::string list = Basic("Barometric Pressure\r\nPressure Altitude\r\nAbove 14,000 ft!\r\n"
                                   "Runway Length\r\nTemperature Too High\r\n");
    EXPECT_EQ(out.OutputA, list);
    // A failing check list is shown red, with OutputB and the warning left empty, and focus
    // returns to box 1.
    EXPECT_EQ(out.OutputAColour, RedText);
    EXPECT_EQ(out.OutputB, "");
    EXPECT_EQ(out.Warning, "");
    EXPECT_EQ(out.WarningPointSize, 0);
    EXPECT_TRUE(out.FocusBox1);
    // The state keeps the list as its text A and clears text B, while the computed fields set
    // above stay as they were.
    EXPECT_EQ(s.LDoutTextA, list);
    EXPECT_EQ(s.LDoutTextB, "");
    // Nothing computed: the earlier results stay.
    EXPECT_EQ(s.LDWtLimDistLb, 12345);
    EXPECT_EQ(s.WeightLb, 23456);
    for (int box = 1; box <= 9; ++box) EXPECT_EQ(out.NewBoxText[box], "0") << "box " << box;
    // The empty weight box is the maximum landing weight.
    EXPECT_EQ(s.WeightInputLb, 75300);
}

// Text that is not a plain number (letters, a decimal comma, a unit after the number, a number too
// large for a double) is listed at its box's item; nothing typed or pasted leaves a value that is
// not a finite number.
TEST(LandingChecks, PastedAndOddTextIsListedAtItsBox) {
    // Three hundred twenty nines make a value near 1e320, above the largest finite double of about
    // 1.8e308.
    const std::string huge(320, '9');  // beyond the largest double
    ExpectLists({
        {"letters in every box",
         [](LandingInputs& in) {
             for (int box = 1; box <= 9; ++box) in.Text1[box] = "abc";
         },
         Basic("Field Elevation\r\nBarometric Pressure\r\nPressure Altitude\r\nAbove 14,000 ft!\r\n"
               "Runway Heading\r\nWind Direction\r\nWind Speed\r\nRunway Length\r\nRunway Slope\r\n"
               "Temperature\r\nTemperature Too High\r\nWeight\r\n")},
        {"a decimal comma", [](LandingInputs& in) { in.Text1[5] = "29,92"; }, Basic("Barometric Pressure\r\n")},
        {"a pasted line with words after the number", [](LandingInputs& in) { in.Text1[3] = "8000 ft"; },
         Basic("Runway Length\r\n")},
        {"huge elevation: far too high, and far too warm for its altitude",
         [&huge](LandingInputs& in) { in.Text1[1] = huge; },
         Basic("Field Elevation\r\nPressure Altitude\r\nAbove 14,000 ft!\r\nTemperature Too High\r\n")},
        {"huge runway and weight",
         [&huge](LandingInputs& in) {
             in.Text1[3] = huge;
             in.Text1[9] = huge;
         },
         Basic("Runway Length\r\nWeight\r\n")},
        {"huge negative temperature", [&huge](LandingInputs& in) { in.Text1[6] = "-" + huge; },
         Basic("Temperature\r\n")},
    });

    // This mix includes a huge depth on compacted snow, where the depth is stored but not
    // range-checked. It must leave every stored value finite even though the list fails.
    LandingInputs in = PassingWindow();
    in.Text1[8] = huge;
    in.Text1[7] = "90";
    in.Text1[6] = "-" + huge;
    in.RunwayCondition = CompactedSnow;
    in.DepthText = huge;
    CalcState s = StartedState();
    CheckList(in, s);
    for (double v : {s.HeadwindKts, s.OATDegC, s.PressAltFt, s.ISATempDegC, s.WeightInputLb, s.LDContamDepthIn,
                     s.LDContamDepthMm, s.LDContamEqDepthMm}) {
        EXPECT_TRUE(std::isfinite(v)) << v;
    }
}

// ---- What the checks store ----

TEST(LandingConversions, AltimeterSettingAndPressureAltitude) {
    struct Case {
        const char* elevation;
        const char* altimeter;
        std::optional<std::string> newBox5;
        double setting;
        double pressAlt;  // as stored, after the clamp to 0
        bool fails;
    };
    // An altimeter text without a point gets one after its first two digits and keeps two
    // decimals, and box 5 is rewritten. A text with a point stays as typed, so "2992.0" fails at
    // 2992. The inch cases fit 1000 ft per inch below 29.92, for example 500 + (29.92 - 17.5) ×
    // 1000 = 12920, and a negative result is stored as 0.
    const Case cases[] = {
        {"0", "2992", "29.92", 29.92, 0, false},
        {"0", "29925", "29.92", 29.92, 0, false},  // only two digits after the point are kept
        {"0", "02992", "02.99", 2.99, 26930, true},
        {"0", "2992.0", std::nullopt, 2992, 0, true},
        {"1000", "1013", std::nullopt, 1013, 1000, false},  // taken as hPa
        {"1000", "30.12", std::nullopt, 30.12, 800, false},
        {"0", "1013.25", std::nullopt, 1013.25, 0, false},  // -8 ft is computed at 0
        {"500", "17.5", std::nullopt, 17.5, 12920, true},
    };
    for (const Case& c : cases) {
        LandingInputs in = PassingWindow();
        in.Text1[1] = c.elevation;
        in.Text1[5] = c.altimeter;
        CalcState s = StartedState();
        LandingOutcome out;
        const std::string list = CheckLandingInputs(in, s, out);
        const std::string what = std::string(c.elevation) + " ft, " + c.altimeter;
        // nullopt means box 5 is left as typed.
        EXPECT_EQ(out.NewBoxText[5], c.newBox5) << what;
        EXPECT_DOUBLE_EQ(s.AltimeterSetting, c.setting) << what;
        EXPECT_EQ(s.PressAltFt, c.pressAlt) << what;
        EXPECT_EQ(list.find("Barometric Pressure") != std::string::npos, c.fails) << what;
    }
}

TEST(LandingConversions, WindTemperatureAndWeight) {
    struct Case {
        const char* name;
        std::function<void(LandingInputs&)> change;
        double headwind;
        double oat;
        double isa;
        double weightInput;
    };
    // Headwinds above 40 kt are stored as 40, and tailwinds as a negative headwind. Temperatures
    // below ISA - 15 are raised to it: at 10000 ft ISA is 15 - 19.8 = -4.8, so -50 becomes -19.8.
    // The ISA temperature is stored as well.
    const std::vector<Case> cases = {
        {"calm standard day, empty weight", [](LandingInputs&) {}, 0, 15, 15, 75300},
        {"45 kt of headwind is taken as 40", [](LandingInputs& in) { in.Text1[8] = "45"; }, 40, 15, 15, 75300},
        {"10 kt of tailwind",
         [](LandingInputs& in) {
             in.Text1[7] = "180";
             in.Text1[8] = "10";
         },
         -10, 15, 15, 75300},
        {"a cold day is raised to ISA - 15", [](LandingInputs& in) { in.Text1[6] = "-20"; }, 0, 0, 15, 75300},
        {"at 10000 ft: ISA - 15 is -14.8",
         [](LandingInputs& in) {
             in.Text1[1] = "10000";
             in.Text1[6] = "-50";
         },
         0, -19.8, -4.8, 75300},
        {"a typed weight", [](LandingInputs& in) { in.Text1[9] = "68000"; }, 0, 15, 15, 68000},
    };
    for (const Case& c : cases) {
        LandingInputs in = PassingWindow();
        c.change(in);
        CalcState s = StartedState();
        CheckList(in, s);
        EXPECT_NEAR(s.HeadwindKts, c.headwind, 1e-9) << c.name;
        EXPECT_NEAR(s.OATDegC, c.oat, 1e-9) << c.name;
        EXPECT_NEAR(s.ISATempDegC, c.isa, 1e-9) << c.name;
        EXPECT_EQ(s.WeightInputLb, c.weightInput) << c.name;
    }
}

TEST(LandingConversions, ContaminantDepthAndItsWaterEquivalent) {
    struct Case {
        int rwyCond;
        const char* depth;
        double depthIn;
        double eqDepthMm;
    };
    // The depth is stored in inches and in millimetres, inches × 25.4, with a water-equivalent
    // depth alongside. That depth equals the depth for standing water and compacted snow, is
    // scaled for loose dry snow, and for slush uses three bands by depth in mm.
    const Case cases[] = {
        {StandingWater, "0.25", 0.25, 6.35},
        {Slush, "0.2", 0.2, 5.08 * 0.819672131147541},     // below 6.1 mm
        {Slush, "0.3", 0.3, 7.62 * 0.819672131147542},     // 6.1 to 12.2 mm
        {Slush, "0.5", 0.5, 12.7 * 0.81967213114754},      // from 12.2 mm
        {LooseDrySnow, "0.5", 0.5, 4.440559440559445},
        {CompactedSnow, "0.1", 0.1, 2.54},
        {Ice, "0", 0, 0},
    };
    for (const Case& c : cases) {
        LandingInputs in = PassingWindow();
        in.RunwayCondition = c.rwyCond;
        in.DepthText = c.depth;
        CalcState s = StartedState();
        EXPECT_EQ(CheckList(in, s), "") << c.rwyCond;
        EXPECT_EQ(s.RWYcond, c.rwyCond);
        EXPECT_EQ(s.LDContamDepthIn, c.depthIn) << c.rwyCond;
        EXPECT_DOUBLE_EQ(s.LDContamDepthMm, c.depthIn * 25.4) << c.rwyCond;
        EXPECT_DOUBLE_EQ(s.LDContamEqDepthMm, c.eqDepthMm) << c.rwyCond;
    }

    // On a dry or wet runway the depth box is not read.
    LandingInputs in = PassingWindow();
    in.RunwayCondition = Wet;
    in.DepthText = "0.4";
    CalcState s = StartedState();
    // Setting a value before the call shows that on Wet the depth box is skipped, not rewritten.
    s.LDContamDepthIn = 0.1;
    CheckList(in, s);
    EXPECT_EQ(s.LDContamDepthIn, 0.1);
}

TEST(LandingConversions, OptionsAreStoredWithTheirSelections) {
    // Each selected option is stored twice, in the field the charts read and in its
    // window-selection field.
    LandingInputs in = PassingWindow();
    in.AntiIce = EAIcowlWing;
    in.GndSpoilers = 0;
    in.AntiSkid = 0;
    in.RunwayCondition = Wet;
    CalcState s = StartedState();
    CheckList(in, s);
    EXPECT_EQ(s.AntiIce, EAIcowlWing);
    EXPECT_EQ(s.LDAntiIceSel, EAIcowlWing);
    EXPECT_EQ(s.GndSpoilersAuto, 0);
    EXPECT_EQ(s.LDGndSpoilersSel, 0);
    EXPECT_EQ(s.AntiSkid, 0);
    EXPECT_EQ(s.LDAntiSkidSel, 0);
    EXPECT_EQ(s.RWYcond, Wet);
    EXPECT_EQ(s.LDRWYcondSel, Wet);

    // A group without a selected button keeps its code.
    in.AntiIce = -1;
    in.GndSpoilers = -1;
    in.AntiSkid = -1;
    in.RunwayCondition = -1;
    // The state from the first call is reused, so its codes are what a selection of -1 must leave
    // in place.
    CheckList(in, s);
    EXPECT_EQ(s.AntiIce, EAIcowlWing);
    EXPECT_EQ(s.GndSpoilersAuto, 0);
    EXPECT_EQ(s.AntiSkid, 0);
    EXPECT_EQ(s.RWYcond, Wet);
}

}  // namespace
