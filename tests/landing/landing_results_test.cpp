/*
 * Tests how a finished landing computation is printed: PrintLandingResults rounds the state's
 * results in place, writes the two result texts LDoutTextA and LDoutTextB, and fills a
 * LandingOutcome with the shown outputs, the warning, its colour and point size and a focus flag.
 * Each test starts from ComputedState, a hand-filled state for the maximum landing weight on a dry
 * 8000 ft runway, changes only the fields the case is about, prints it and compares whole texts,
 * single lines or the rounded fields. The cases cover the runway-condition tails, label choice at
 * the 10000 and 100 thresholds, rounding, the wind line, which warning wins and the off-chart "No
 * Data!" output.
 */
#include "landing/landing_run.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/app/startup.h"
#include "core/state/codes.h"
#include "installation_values.h"
#include "tests/landing/standard_landing_texts.h"

namespace {

// A state as the landing computation leaves it (values not yet rounded): sea level, standard day,
// calm, the maximum landing weight on a dry 8000 ft runway.
CalcState ComputedState() {
    CalcState s;
    SetLimitsAndCounts(s);
    s.TailNumber = "N763L";
    s.RWYcond = Dry;
    s.RWYlengthFt = 8000;
    s.PressAltFt = 0;
    s.HeadwindKts = 0;
    s.WeightInputLb = 75300;
    s.WeightLb = 75300;
    s.LDWtLimDistLb = 75300;
    s.LDWtLimApprClimbLb = 91000;
    s.LDWtLimLandClimbLb = 91000;
    s.LDWtLimTireSpeedLb = 91000;
    s.LDWtLimBrakeEnergyLb = 91000;
    s.LDDistFt = 2779.99;
    // The same 0.6 and 1.15 factors as the distance computation: 2779.99 ft gives 4633.32 ft
    // factored and 5328.32 ft wet.
    s.LDFieldLengthFt = 2779.99 / 0.6;
    s.LDWetFieldLengthFt = 2779.99 / 0.6 * 1.15;
    s.LDWetFieldLengthCopyFt = s.LDWetFieldLengthFt;
    // Zero here, so any case that wants a contaminated distance line must set it itself.
    s.ContamLDDistFt = 0;
    s.ApprClimbGradPct = 7.8315;
    s.LandClimbGradPct = 16.3388;
    s.VrefKts = 136.2;
    s.ApprClimbSpeedKts = 141.464;
    s.EPRga = 1.5412;
    // Zero, so the full texts are printed; the off-chart test sets -1 to get "No Data!" instead.
    s.OffChart = 0;
    return s;
}

// Takes the state by non-const reference because printing rounds its values and writes its text
// fields.
LandingOutcome Printed(CalcState& s) {
    LandingOutcome out;
    PrintLandingResults(s, out);
    return out;
}

// Only OutputA carries this header; OutputB is text B alone.
const std::string Header = std::string("(N763L) ") + Installation::MakerNotice + "\r\n\r\n";

// The hand-filled state prints as the standard landing does.
const std::string& DryTextA = StandardLandingTextA;
const std::string& DryTextB = StandardLandingTextB;

TEST(LandingResults, DryRunwayTextsByteForByte) {
    CalcState s = ComputedState();
    const LandingOutcome out = Printed(s);
    EXPECT_EQ(s.LDoutTextA, DryTextA);
    EXPECT_EQ(s.LDoutTextB, DryTextB);
    EXPECT_EQ(out.OutputA, Header + DryTextA);
    EXPECT_EQ(out.OutputB, DryTextB);
    EXPECT_EQ(out.Warning, "");
    EXPECT_EQ(out.WarningColour, GreenText);
    EXPECT_EQ(out.WarningPointSize, 12);
    EXPECT_TRUE(out.FocusBox1);
}

// Wet and contaminated runways add their own distance under a rule at the end of the right text.
TEST(LandingResults, WetAndContaminatedRunwaysEndWithTheirDistance) {
    struct Case {
        int rwyCond;
        std::string tail;
    };
    const std::string rule = "--------------------------\r\n";
    // Both tails end with the rounded distance: 6121.37 ft shows as 6121, and the wet tail reads
    // LDWetFieldLengthCopyFt, 5328.32 shown as 5328.
    const std::string contaminated = rule + "Contaminated Runway Landing\r\nDistance ...  6121 (ft)\r\n";
    const std::vector<Case> cases = {
        {Wet, rule + "Wet Runway Landing (1.92 factor)\r\nDistance ...  5328 (ft)\r\n"},
        {StandingWater, contaminated}, {Slush, contaminated}, {LooseDrySnow, contaminated},
        {CompactedSnow, contaminated}, {Ice, contaminated},
    };
    for (const Case& c : cases) {
        CalcState s = ComputedState();
        s.RWYcond = static_cast<Integer>(c.rwyCond);
        s.ContamLDDistFt = 6121.37;
        Printed(s);
        EXPECT_EQ(s.LDoutTextA, DryTextA) << c.rwyCond;
        EXPECT_EQ(s.LDoutTextB, DryTextB + c.tail) << c.rwyCond;
    }
}

// Each line with two labels takes the shorter one from its threshold on, judged on the rounded value.
TEST(LandingResults, LabelsFollowTheRoundedValueAtEachThreshold) {
    struct Case {
        const char* name;
        double lb, ft, kts, pct;  // limits and weight; distances; speeds; gradients (unrounded)
        std::string a, b;
    };
    // 9999.4 rounds to 9999 and keeps the long labels, while 9999.5 rounds to 10000 and drops a
    // dot or a space; the same holds at 99.4 and 99.5 kt. 9.94 % shows 9.9 and 9.95 % shows 10
    // with no decimal.
    const std::vector<Case> cases = {
        {"just below every threshold", 9999.4, 9999.4, 99.4, 9.94,
         "Landing Weight ....... 9999 (lb)\r\n"
         "Weight Limited By:\r\n"
         " By Landing Distance ....... 9999 (lb)\r\n"
         " By Approach Climb Req.....  9999 (lb)\r\n"
         " By Landing Climb Req......  9999 (lb)\r\n"
         " By Tire Speed (Flaps Up)..  9999 (lb)\r\n"
         " By Brake Energy(Flaps Up).  9999 (lb)\r\n"
         "\r\n"
         "Landing Distance .........  9999 (ft)\r\n"
         "Factored Land. Dist. (60%) 16665 (ft)\r\n"  // the factored distance is past its threshold
         "\r\n"
         "Appr. Climb Gradient: 9.9 (%)\r\n"
         "Land. Climb Gradient: 9.9 (%)\r\n",
         " (Pr. Alt.=  0 ft)\r\n"
         " (0 kts, Headwind)\r\n"
         "\r\n"
         "Landing Speed Vref....  99 (Kts)\r\n"
         "Approach Climb Speed.... 99 (Kts)\r\n"
         "\r\n"
         "Appr. Climb Gradient..   9.9 (%)\r\n"
         "Landing Climb Gradient   9.9 (%)\r\n"
         "\r\n"
         "Go-Around Thrust .....  1.54\r\n"
         "\r\n"
         "--------------------------\r\n"
         "Contaminated Runway Landing\r\n"
         "Distance ...  9999 (ft)\r\n"},
        {"rounding up onto every threshold", 9999.5, 9999.5, 99.5, 9.95,
         "Landing Weight ....... 10000 (lb)\r\n"
         "Weight Limited By:\r\n"
         " By Landing Distance ...... 10000 (lb)\r\n"
         " By Approach Climb Req..... 10000 (lb)\r\n"
         " By Landing Climb Req...... 10000 (lb)\r\n"
         " By Tire Speed (Flaps Up).. 10000 (lb)\r\n"
         " By Brake Energy(Flaps Up). 10000 (lb)\r\n"
         "\r\n"
         "Landing Distance ........  10000 (ft)\r\n"
         "Factored Land. Dist. (60%) 16667 (ft)\r\n"
         "\r\n"
         "Appr. Climb Gradient: 10 (%)\r\n"
         "Land. Climb Gradient: 10 (%)\r\n",
         " (Pr. Alt.=  0 ft)\r\n"
         " (0 kts, Headwind)\r\n"
         "\r\n"
         "Landing Speed Vref.... 100 (Kts)\r\n"
         "Approach Climb Speed.. 100 (Kts)\r\n"
         "\r\n"
         "Appr. Climb Gradient   10 (%)\r\n"
         "Landing Climb Gradient  10 (%)\r\n"
         "\r\n"
         "Go-Around Thrust .....  1.54\r\n"
         "\r\n"
         "--------------------------\r\n"
         "Contaminated Runway Landing\r\n"
         "Distance ..  10000 (ft)\r\n"},
    };
    for (const Case& c : cases) {
        CalcState s = ComputedState();
        s.RWYcond = StandingWater;
        // Longer than the largest factored distance, 10000 / 0.6 = 16667 ft, so no field-length
        // warning changes the output.
        s.RWYlengthFt = 17500;
        s.WeightLb = c.lb;
        // Sets all five weight limits to the case's value, so each limit line is tested at the
        // threshold.
        for (double* v : {&s.LDWtLimDistLb, &s.LDWtLimApprClimbLb, &s.LDWtLimLandClimbLb, &s.LDWtLimTireSpeedLb,
                          &s.LDWtLimBrakeEnergyLb}) {
            *v = c.lb;
        }
        s.LDDistFt = c.ft;
        s.ContamLDDistFt = c.ft;
        s.VrefKts = c.kts;
        s.ApprClimbSpeedKts = c.kts;
        s.ApprClimbGradPct = c.pct;
        s.LandClimbGradPct = c.pct;
        Printed(s);
        EXPECT_EQ(s.LDoutTextA, c.a) << c.name;
        EXPECT_EQ(s.LDoutTextB, c.b) << c.name;
    }
}

// The contaminated and wet distance lines take their label from their own distance.
TEST(LandingResults, RunwayDistanceLineLabelFollowsItsOwnDistance) {
    struct Case {
        int rwyCond;
        double distanceFt;
        const char* line;
    };
    const Case cases[] = {
        {StandingWater, 9980, "Distance ...  9980 (ft)\r\n"},
        {StandingWater, 10020, "Distance ..  10020 (ft)\r\n"},
        {Wet, 9999.49, "Distance ...  9999 (ft)\r\n"},
        {Wet, 10020, "Distance ..  10020 (ft)\r\n"},
    };
    for (const Case& c : cases) {
        CalcState s = ComputedState();
        s.RWYcond = static_cast<Integer>(c.rwyCond);
        s.RWYlengthFt = 17500;
        // Both distances are set because a contaminated runway prints ContamLDDistFt and a wet one
        // prints LDWetFieldLengthCopyFt. 9999.49 rounds to 9999 and keeps the long label.
        s.ContamLDDistFt = c.distanceFt;
        s.LDWetFieldLengthCopyFt = c.distanceFt;
        Printed(s);
        const std::string& b = s.LDoutTextB;
        ASSERT_GE(b.size(), std::string(c.line).size());
        EXPECT_EQ(b.substr(b.size() - std::string(c.line).size()), c.line) << c.distanceFt;
        // Text A still shows LDDistFt's 2780 ft, unaffected by the runway line.
        EXPECT_NE(s.LDoutTextA.find("Landing Distance .........  2780 (ft)"), std::string::npos);
    }
}

TEST(LandingResults, RoundingInPlace) {
    CalcState s = ComputedState();
    // 2199 / 0.6 = 3665 exactly, so the factored line and field both show 3665.
    s.LDDistFt = 2199.354;         // the factored distance is taken from the rounded 2199 ft: 3665
    s.PressAltFt = 1234.5;
    // -0.6 rounds to -1, which prints as 1 kt of tailwind.
    s.HeadwindKts = -0.6;          // rounds to 1 kt of tailwind
    s.LDWtLimDistLb = 68620.5;
    s.LDWtLimApprClimbLb = 75223.2;
    // 2.15 % shows 2.2, 3.249 % shows 3.2 and an EPR of 1.536 shows 1.54; 1234.5 ft becomes 1235
    // ft.
    s.ApprClimbGradPct = 2.15;
    s.LandClimbGradPct = 3.249;
    s.EPRga = 1.536;
    s.VrefKts = 119.5;
    s.ApprClimbSpeedKts = 120.49;
    Printed(s);
    EXPECT_EQ(s.LDDistFt, 2199);
    EXPECT_EQ(s.LDFieldLengthFt, 3665);
    EXPECT_EQ(s.PressAltFt, 1235);
    EXPECT_EQ(s.HeadwindKts, -1);
    EXPECT_EQ(s.LDWtLimDistLb, 68621);
    EXPECT_EQ(s.LDWtLimApprClimbLb, 75223);
    EXPECT_EQ(s.ApprClimbGradPct, 2.2);
    EXPECT_EQ(s.LandClimbGradPct, 3.2);
    EXPECT_EQ(s.EPRga, 1.54);
    EXPECT_EQ(s.VrefKts, 120);
    EXPECT_EQ(s.ApprClimbSpeedKts, 120);
    EXPECT_NE(s.LDoutTextA.find("Factored Land. Dist. (60%)  3665 (ft)\r\n"), std::string::npos);
    // 43 characters are exactly the altitude line and the wind line with their line ends.
    EXPECT_EQ(s.LDoutTextB.substr(0, 43), " (Pr. Alt.=  1235 ft)\r\n (1 kts, Tailwind)\r\n");
}

TEST(LandingResults, WindLineReadsTheRoundedComponent) {
    struct Case {
        double headwind;
        const char* line;
    };
    // Both zeros and -0.5 show 0 kt of headwind, while -0.6 in the test above rounds to 1 kt of
    // tailwind.
    const Case cases[] = {
        {-0.0, " (0 kts, Headwind)\r\n"},  // a calm wind's negative zero
        {-0.4, " (0 kts, Headwind)\r\n"},
        {-0.5, " (0 kts, Headwind)\r\n"},
        {-10, " (10 kts, Tailwind)\r\n"},
        {39.6, " (40 kts, Headwind)\r\n"},
    };
    for (const Case& c : cases) {
        CalcState s = ComputedState();
        s.HeadwindKts = c.headwind;
        Printed(s);
        // The wind line is the second line of text B, so the text up to the first line end is
        // skipped.
        const std::string second = s.LDoutTextB.substr(s.LDoutTextB.find("\r\n") + 2);
        EXPECT_EQ(second.substr(0, second.find("\r\n") + 2), c.line) << c.headwind;
    }
}

TEST(LandingResults, TheLastWarningThatHoldsIsShown) {
    struct Case {
        const char* name;
        int rwyCond;
        double weightLb;
        double distFt;
        double wetFt;
        double contamFt;
        double runwayFt;
        const char* warning;
    };
    // Each case pins which warning survives when several hold: the weight warning is replaced by
    // the field-length ones, a wet distance above the runway warns on a contaminated runway too,
    // an equal distance never warns, and the unfactored-distance warning outlasts all the others.
    const Case cases[] = {
        {"nothing to warn about", Dry, 75300, 2780, 5328, 0, 8000, ""},
        {"heavier than the maximum landing weight", Dry, 80000, 2780, 5328, 0, 8000, "Weight > 75300 lb!"},
        {"wet factored distance above the runway", Wet, 75300, 2779.99, 5328.32, 0, 5000,
         "Lnding Field Length > Runway!"},
        {"the same distances on a dry runway", Dry, 75300, 2779.99, 5328.32, 0, 5000, ""},
        {"contaminated distance above the runway, heavier than the maximum", Slush, 80000, 2779.99, 5328.32,
         6121.37, 6000, "Lnding Field Length > Runway!"},
        {"contaminated distance just on the runway", Slush, 75300, 2779.99, 5328.32, 6000, 6000, ""},
        {"contaminated distance on the runway, wet factored distance above it", StandingWater, 75300, 2779.99,
         5328.32, 5200, 5300, "Lnding Field Length > Runway!"},
        {"factored distance above the runway", Wet, 80000, 2779.99, 5328.32, 0, 4500,
         "Lnding Field Length > Runway Length!"},
        {"factored distance from the rounded distance: 2780 gives 4633", Dry, 75300, 2779.6, 0, 0, 4633, ""},
        {"unfactored distance above the runway", Ice, 75300, 2779.99, 5328.32, 9000, 2779,
         "Landing Distance > Runway Length!"},
        {"rounded unfactored distance on the runway", Dry, 75300, 2779.49, 0, 0, 2779,
         "Lnding Field Length > Runway Length!"},
    };
    for (const Case& c : cases) {
        CalcState s = ComputedState();
        s.RWYcond = static_cast<Integer>(c.rwyCond);
        s.WeightLb = c.weightLb;
        s.LDDistFt = c.distFt;
        s.LDWetFieldLengthCopyFt = c.wetFt;
        s.ContamLDDistFt = c.contamFt;
        s.RWYlengthFt = c.runwayFt;
        const LandingOutcome out = Printed(s);
        EXPECT_EQ(out.Warning, c.warning) << c.name;
        // Red whenever there is a warning, green when it is empty.
        EXPECT_EQ(out.WarningColour, *c.warning ? RedText : GreenText) << c.name;
        EXPECT_EQ(out.WarningPointSize, 12) << c.name;
    }
}

TEST(LandingResults, OffTheChartShowsNoDataEverywhere) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Integer offChart;
        double vrefKts;
    };
    // Either trigger gives the same output: the flag -1, or a result that is not a number, which
    // also sets the flag to -1.
    const Case cases[] = {
        {"a search ran off its chart", -1, 136.2},
        {"a result is not a number", 0, nan},
    };
    for (const Case& c : cases) {
        CalcState s = ComputedState();
        s.OffChart = c.offChart;
        s.VrefKts = c.vrefKts;
        // Earlier texts are planted so the test can prove they are overwritten rather than left in
        // place.
        s.LDoutTextA = "earlier A";
        s.LDoutTextB = "earlier B";
        const LandingOutcome out = Printed(s);
        EXPECT_EQ(out.Warning, "Off the Landing Chart!") << c.name;
        EXPECT_EQ(out.WarningColour, RedText) << c.name;
        EXPECT_EQ(out.OutputA, Header + "    No Data!") << c.name;
        EXPECT_EQ(out.OutputB, "\r\n    No Data!") << c.name;
        EXPECT_EQ(s.OffChart, -1) << c.name;
        // No document pairs the new inputs with the earlier results.
        EXPECT_EQ(s.LDoutTextA, "    No Data!") << c.name;
        EXPECT_EQ(s.LDoutTextB, "\r\n    No Data!") << c.name;
        // Nothing is rounded.
        EXPECT_EQ(s.LDDistFt, 2779.99) << c.name;
    }
}

}  // namespace
