/*
 * Tests RunWB, RunTotalWeight, ClearAllData and WeightLineLegends against a seven-seat cabin. Each
 * test builds a Cabin, changes a few box texts or state values, runs one entry point and checks
 * the WBOutcome: messages, focus, new box texts, colours and legend lines. RunWB writes its
 * weights and CG results into the CalcState, so tests also read them back from there. A run
 * stopped by a check leaves the previous results in place. The last test loads the two shipped
 * configuration files from a fresh folder and runs usual loadings through them.
 */
#include "wb/wb_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/app/startup.h"
#include "core/state/number_text.h"
#include "support/test_paths.h"
#include "wb/wb_calc.h"
#include "wb/wb_config_file.h"

namespace fs = std::filesystem;

namespace {

// A seven-seat cabin with one baggage area, its arms stored as a configuration leaves them, and the
// window showing a typical loading.
struct Cabin {
    // Arms, limits, counts and the results of the last run.
    CalcState s;
    // Box texts and station labels as the window holds them.
    WBInputs in;
};

Cabin SevenSeatCabin() {
    Cabin c;
    SetLimitsAndCounts(c.s);
    c.s.NumSeats = 7;
    c.s.NumBaggAreas = 1;
    // Index 0 is unused; stations count from 1.
    const double arms[8] = {0, 140, 140, 430, 430, 430, 430, 480};
    const char* weights[8] = {"", "170", "170", "180", "180", "180", "180", "180"};
    const char* names[8] = {"", "Pilot", "Co-Pilot", "Seat 3", "Seat 4", "Seat 5", "Seat 6", "Seat 7"};
    for (int i = 1; i <= 7; ++i) {
        c.s.SeatArmIn[i] = arms[i];
        c.in.TextSeat1[i] = weights[i];
        c.in.LabelSeat1[i] = names[i];
    }
    c.s.BaggArmIn[1] = 720;
    c.in.TextBagg1[1] = "400";
    c.in.LabelBagg1[1] = "Tailcone";
    c.in.TextBOW = "44500";
    c.in.TextBOWarm = "596";
    c.in.TextFuel[1] = "15000";
    c.in.TextFuel[2] = "300";
    c.in.TextFuel[3] = "6000";
    // The window's presets before its first run.
    c.s.TOcgPctMAC[1] = c.s.LDcgPctMAC[1] = c.s.ZFWcgPctMAC[1] = 41.0;
    c.s.WBTOWLb[1] = c.s.MTOWLb;
    c.s.WBLDWLb[1] = c.s.MLWLb;
    c.s.WBZFWLb[1] = c.s.MZFWLb;
    return c;
}

// A box given no new text shows as "<unchanged>", so a test can tell it apart from a box set to
// the empty string.
std::array<std::string, 4> WeightTexts(const WBOutcome& out) {
    std::array<std::string, 4> t;
    for (int b = 0; b < WBWeightBoxCount; ++b) t[b] = out.NewWeightText[b].value_or("<unchanged>");
    return t;
}

// Indices of the weight boxes painted red, in ascending box order, so cases list them the same
// way.
std::vector<int> RedBoxes(const WBOutcome& out) {
    std::vector<int> red;
    for (int b = 0; b < WBWeightBoxCount; ++b) {
        if (out.WeightColour[b] == WBColour::Red) red.push_back(b);
    }
    return red;
}

TEST(WBRun, ALoadingGivesEveryWeightCGAndLimit) {
    Cabin c = SevenSeatCabin();
    // Seats 170 + 170 + 5 × 180 = 1240 lb and 400 lb of baggage on the 44500 lb BOW give a
    // zero-fuel weight of 46140. Adding 15000 initial fuel gives a ramp weight of 61140; less 300
    // taxi fuel gives a takeoff weight of 60840; less 6000 trip fuel gives a landing weight of
    // 54840.
    const WBOutcome out = RunWB(c.in, c.s);

    EXPECT_FALSE(out.Message);
    EXPECT_EQ(out.WarningVisible, false);
    EXPECT_EQ(WeightTexts(out), (std::array<std::string, 4>{"61140", "60840", "54840", "46140"}));
    EXPECT_TRUE(RedBoxes(out).empty());
    EXPECT_EQ(out.LegendColour[3], WBColour::ButtonText);
    EXPECT_TRUE(out.Redraw);
    // The pair in brackets is the forward and then the aft limit at that state's weight.
    EXPECT_EQ(out.LegendText[1], "Takoff Weight        29.9 %MAC        (38.6 , 27.3)");
    EXPECT_EQ(out.LegendText[2], "Landing Weight      32.5 %MAC        (35 , 36.8)");
    EXPECT_EQ(out.LegendText[3], "Zero Fuel Weight    38.5 %MAC        (35.3 , 45)");
    EXPECT_EQ(out.NewWBfresh, false);
    EXPECT_EQ(out.Focus, (WBBox{WBBoxKind::Seat, 1}));

    // CG values and limits are rounded in place; the weights are not.
    const WBResults r = WBResultsOf(c.s);
    // 29.9384968 is stored as 29.9, the figure the takeoff legend shows.
    EXPECT_EQ(r.takeoff.cgPctMAC, RoundTenth(29.9384968));
    EXPECT_EQ(r.takeoff.aftLimPctMAC, RoundTenth(27.3371857));
    EXPECT_EQ(r.landing.fwdLimPctMAC, 35.0);
    EXPECT_EQ(r.zeroFuel.cgPctMAC, RoundTenth(38.5138549));
    EXPECT_EQ(r.takeoff.weightLb, 60840);
    EXPECT_EQ(c.s.BOWLb, 44500);
    EXPECT_EQ(c.s.FuelLb[3], 6000);
}

TEST(WBRun, AZeroFuelCGOutsideItsLimitsMarksTheLegendOnly) {
    // One seat of 200 lb far forward on a light aircraft: 19.8 %MAC against a forward limit of 66.2.
    Cabin c = SevenSeatCabin();
    c.s.NumSeats = 1;
    c.s.SeatArmIn[1] = 300;
    c.in.TextSeat1[1] = "200";
    c.in.TextBagg1[1] = "0";
    c.in.TextBOW = "40000";
    c.in.TextBOWarm = "560";
    // With no fuel text every state weight equals the zero-fuel weight of 40200. The takeoff
    // legend therefore shows the same CG and limits as the zero-fuel one, yet only the zero-fuel
    // legend turns red. No weight box does, since no weight is above its limit.
    c.in.TextFuel = {"", "", "", "", "", ""};
    const WBOutcome out = RunWB(c.in, c.s);
    EXPECT_EQ(out.WarningVisible, true);
    EXPECT_EQ(out.LegendColour[3], WBColour::Red);
    EXPECT_EQ(out.LegendColour[1], WBColour::ButtonText);
    EXPECT_TRUE(RedBoxes(out).empty());
    EXPECT_EQ(out.LegendText[3], "Zero Fuel Weight    19.8 %MAC        (66.2 , 45)");
    EXPECT_EQ(out.LegendText[1], "Takoff Weight        19.8 %MAC        (66.2 , 45)");
    EXPECT_EQ(WeightTexts(out), (std::array<std::string, 4>{"40200", "40200", "40200", "40200"}));
    EXPECT_FALSE(out.Message);
}

TEST(WBRun, LimitsAreComparedUnroundedForWeightsAndRoundedForTheZeroFuelCG) {
    struct Case {
        const char* name;
        std::string bow;
        std::string bowArm;
        std::string initialFuel;
        std::vector<int> red;
        bool rampMessage;
        bool legendRed;
    };
    // With the seven-seat loading the zero-fuel weight is 1640 lb above the BOW; the ZFW-CG rows
    // carry the cabin on the BOW arm alone (no other station).
    const std::vector<Case> cases = {
        {"ramp exactly at its limit", "48460", "596", "41300", {TakeoffWeightBox, LandingWeightBox}, false, false},
        {"ramp 0.4 lb above: the box shows 91400 in red", "48460.4", "596", "41300",
         {RampWeightBox, TakeoffWeightBox, LandingWeightBox}, true, false},
        {"zero-fuel weight exactly at its limit", "51860", "596", "0", {}, false, false},
        {"zero-fuel weight above its limit", "51860.5", "596", "0", {ZeroFuelWeightBox}, false, false},
    };
    // The BOW of 48460, plus the 1640 lb cabin, plus 41300 fuel gives 91400, the ramp limit
    // exactly. With taxi and trip fuel at 0, takeoff and landing weigh the same 91400 and go red.
    // A BOW of 48460.4 puts the ramp 0.4 lb over, so it goes red and the message appears, though
    // the box text is the rounded 91400.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Cabin c = SevenSeatCabin();
        c.in.TextBOW = k.bow;
        c.in.TextBOWarm = k.bowArm;
        // The zero-fuel rows carry no fuel, so all four weights equal BOW + 1640 and only the
        // zero-fuel limit can be crossed.
        c.in.TextFuel = {"", k.initialFuel, "0", "0", "", ""};
        const WBOutcome out = RunWB(c.in, c.s);
        EXPECT_EQ(RedBoxes(out), k.red);
        EXPECT_EQ(out.Message.has_value(), k.rampMessage);
        if (k.rampMessage) {
            EXPECT_EQ(*out.Message, "MAX RAMP WEIGHT EXCEEDED!");
            EXPECT_EQ(out.NewWeightText[RampWeightBox], "91400");
        }
        // The ramp message does not stop the run: weight texts are still written and the warning
        // shows with the red boxes.
        EXPECT_EQ(out.WarningVisible, !k.red.empty() || k.legendRed);
        EXPECT_EQ(out.Focus, (WBBox{WBBoxKind::Seat, 1}));
    }

    // At 49000 lb the limits are 34.5 and 45.0. A zero-fuel CG of 34.46 rounds to 34.5 and passes;
    // 34.44 rounds to 34.4 and fails; the same on the aft side.
    struct CGCase {
        double cgPctMAC;
        bool legendRed;
    };
    for (const CGCase& k : {CGCase{34.46, false}, CGCase{34.44, true}, CGCase{45.04, false}, CGCase{45.06, true}}) {
        Cabin c = SevenSeatCabin();
        c.s.NumSeats = 1;
        c.in.TextSeat1[1] = "0";
        c.in.TextBagg1[1] = "0";
        c.in.TextBOW = "49000";
        // The BOW arm is set so the zero-fuel CG is exactly k.cgPctMAC with no other weight
        // aboard: leading edge + CG × one percent of MAC, written out as text for the run to
        // parse.
        c.in.TextBOWarm = NumberText(MACLeadingEdgeIn + k.cgPctMAC * MACOnePercentIn);
        const WBOutcome out = RunWB(c.in, c.s);
        EXPECT_EQ(out.LegendColour[3] == WBColour::Red, k.legendRed) << k.cgPctMAC;
        EXPECT_EQ(out.WarningVisible, k.legendRed) << k.cgPctMAC;
    }
}

TEST(WBRun, EachFailingCheckStopsWithItsMessageAndFocus) {
    const WBBox fuel1{WBBoxKind::Fuel, 1}, fuel2{WBBoxKind::Fuel, 2}, fuel3{WBBoxKind::Fuel, 3};
    struct Case {
        const char* name;
        std::function<void(Cabin&)> change;
        std::optional<std::string> message;  // nothing: the run passes
        std::optional<WBBox> focus;
    };
    const std::string tooLarge = "1" + std::string(308, '0');  // 1e308 written out: a number, but no sum
    // BOW checks stop with no focus. Station checks focus the station and name it by its label; a
    // blank label gives "Seat 5" instead. Initial fuel may be 0..41300 and taxi fuel up to 1000.
    // Trip fuel may not exceed initial minus taxi fuel, so 15000 − 300 = 14700 passes and 14701
    // fails. An initial fuel below the taxi fuel leaves no room for any trip, so that case fails
    // on the trip fuel.
    const std::vector<Case> cases = {
        {"empty BOW", [](Cabin& c) { c.in.TextBOW = ""; }, "Check BOW!", std::nullopt},
        {"empty BOW arm", [](Cabin& c) { c.in.TextBOWarm = ""; }, "Check BOW Arm!", std::nullopt},
        {"BOW not a number", [](Cabin& c) { c.in.TextBOW = "44:500"; }, "Check BOW!", std::nullopt},
        {"BOW arm not a number", [](Cabin& c) { c.in.TextBOWarm = "-"; }, "Check BOW Arm!", std::nullopt},
        {"BOW too large to sum", [&](Cabin& c) { c.in.TextBOW = tooLarge; }, "Check BOW!", std::nullopt},
        {"a lone minus in seat 6", [](Cabin& c) { c.in.TextSeat1[6] = "-"; }, "Please Correct Weight: Seat 6",
         WBBox{WBBoxKind::Seat, 6}},
        {"a colon in the baggage", [](Cabin& c) { c.in.TextBagg1[1] = "4:0"; }, "Please Correct Weight: Tailcone",
         WBBox{WBBoxKind::Bagg, 1}},
        {"a semicolon in the pilot's seat", [](Cabin& c) { c.in.TextSeat1[1] = ";"; }, "Please Correct Weight: Pilot",
         WBBox{WBBoxKind::Seat, 1}},
        {"pasted text", [](Cabin& c) { c.in.TextSeat1[2] = "170 lb"; }, "Please Correct Weight: Co-Pilot",
         WBBox{WBBoxKind::Seat, 2}},
        {"pasted exponent", [](Cabin& c) { c.in.TextSeat1[3] = "1e308"; }, "Please Correct Weight: Seat 3",
         WBBox{WBBoxKind::Seat, 3}},
        {"a weight too large to sum", [&](Cabin& c) { c.in.TextSeat1[4] = tooLarge; },
         "Please Correct Weight: Seat 4", WBBox{WBBoxKind::Seat, 4}},
        {"a station without a name", [](Cabin& c) { c.in.TextSeat1[5] = "x"; c.in.LabelSeat1[5] = "  "; },
         "Please Correct Weight: Seat 5", WBBox{WBBoxKind::Seat, 5}},
        {"initial fuel 41300", [](Cabin& c) { c.in.TextFuel = {"", "41300", "300", "13000", "", ""}; }, std::nullopt,
         std::nullopt},
        {"initial fuel 41301", [](Cabin& c) { c.in.TextFuel[1] = "41301"; },
         "Please Correct Fuel amount! (41300 lbs Max.)", fuel1},
        {"initial fuel below 0", [](Cabin& c) { c.in.TextFuel[1] = "-1"; },
         "Please Correct Fuel amount! (41300 lbs Max.)", fuel1},
        {"taxi fuel 1000", [](Cabin& c) { c.in.TextFuel[2] = "1000"; }, std::nullopt, std::nullopt},
        {"taxi fuel 1001", [](Cabin& c) { c.in.TextFuel[2] = "1001"; }, "Please Correct Taxi Fuel (1000 lbs Max.)",
         fuel2},
        {"trip fuel all that is left", [](Cabin& c) { c.in.TextFuel[3] = "14700"; }, std::nullopt, std::nullopt},
        {"trip fuel one pound more", [](Cabin& c) { c.in.TextFuel[3] = "14701"; }, "Please Correct Trip Fuel", fuel3},
        {"trip fuel below 0", [](Cabin& c) { c.in.TextFuel[3] = "-5"; }, "Please Correct Trip Fuel", fuel3},
        {"less initial fuel than taxi fuel",
         [](Cabin& c) { c.in.TextFuel = {"", "200", "300", "0", "", ""}; }, "Please Correct Trip Fuel", fuel3},
        {"fuel text without a number counts as 0", [](Cabin& c) { c.in.TextFuel = {"", "x", ":", "", "", ""}; },
         std::nullopt, std::nullopt},
        {"a loading of no weight",
         [](Cabin& c) {
             // With the BOW and every station at zero and only fuel aboard, the zero-fuel weight
             // is 0 and the run is refused with NoWeight.
             c.in.TextBOW = "0";
             for (int i = 1; i <= 7; ++i) c.in.TextSeat1[i] = "0";
             c.in.TextBagg1[1] = "";
             c.in.TextFuel = {"", "500", "0", "0", "", ""};
         },
         WBMessages::NoWeight, WBBox{WBBoxKind::Seat, 1}},
        {"a negative zero-fuel weight",
         [](Cabin& c) {
             c.in.TextBOW = "0";
             // Seat 6 takes a minus sign: 170 + 170 + 4 × 180 − 2000 + 400 of baggage = −540 lb on
             // a zero BOW, a negative zero-fuel weight.
             c.in.TextSeat1[6] = "-2000";
         },
         WBMessages::NoWeight, WBBox{WBBoxKind::Seat, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Cabin c = SevenSeatCabin();
        k.change(c);
        // A copy, so a stopped run can be shown to leave the previous results untouched.
        const CalcState before = c.s;
        const WBOutcome out = RunWB(c.in, c.s);
        EXPECT_EQ(out.Message, k.message);
        // Passing cases expect focus on Seat 1; stopped ones expect the box at fault, or no focus
        // for the BOW checks.
        EXPECT_EQ(out.Focus, k.message ? k.focus : std::optional<WBBox>(WBBox{WBBoxKind::Seat, 1}));
        EXPECT_EQ(out.WarningVisible, false);
        if (k.message) {
            // Stopped: nothing computed, nothing redrawn, the previous results stand.
            EXPECT_FALSE(out.Redraw);
            EXPECT_EQ(WeightTexts(out), (std::array<std::string, 4>{"<unchanged>", "<unchanged>", "<unchanged>",
                                                                    "<unchanged>"}));
            EXPECT_EQ(c.s.WBTOWLb[1], before.WBTOWLb[1]);
            EXPECT_EQ(c.s.ZFWcgPctMAC[1], before.ZFWcgPctMAC[1]);
        } else {
            EXPECT_TRUE(out.Redraw);
        }
        // Whatever was typed, including a 309-digit text, the stored CGs and zero-fuel weight stay
        // finite.
        for (double v : {c.s.ZFWcgPctMAC[1], c.s.TOcgPctMAC[1], c.s.LDcgPctMAC[1], c.s.WBZFWLb[1]}) {
            EXPECT_TRUE(std::isfinite(v));
        }
    }
}

TEST(WBRun, EmptyBoxesBecomeZeroOnlyWhereTheyStopTheRunOrAreInUse) {
    Cabin c = SevenSeatCabin();
    c.in.TextBOW = "";
    WBOutcome out = RunWB(c.in, c.s);
    // An empty BOW stops the run, yet its box is rewritten as "0". The arm box, which holds 596,
    // gets no new text.
    EXPECT_EQ(out.NewTextBOW, "0");
    EXPECT_FALSE(out.NewTextBOWarm);
    EXPECT_FALSE(out.WeightColour[0]);  // stopped before the colours are reset

    c = SevenSeatCabin();
    c.in.TextSeat1[2] = "";
    c.in.TextSeat1[8] = "";  // beyond the seats in use
    c.in.TextBagg1[1] = "";
    // Seat 8 lies beyond the seven seats in use, so its empty text is not rewritten. Seat 2 and
    // the baggage count as 0: 46140 − 170 − 400 = 45570.
    out = RunWB(c.in, c.s);
    EXPECT_EQ(out.NewSeatText[2], "0");
    EXPECT_FALSE(out.NewSeatText[8]);
    EXPECT_EQ(out.NewBaggText[1], "0");
    EXPECT_EQ(c.s.SeatWeightLb[2], 0);
    EXPECT_EQ(out.NewWeightText[ZeroFuelWeightBox], "45570");
    for (int b = 0; b < WBWeightBoxCount; ++b) EXPECT_EQ(out.WeightColour[b], WBColour::ButtonText);
}

TEST(WBTotalWeight, TheMessageAddsUpEveryStateWithoutTouchingTheWindow) {
    Cabin c = SevenSeatCabin();
    c.s.BOWLb = 44500;
    c.in.TextBOW = "1";  // the stored BOW is used, not the box
    // The sums use the stored BOWLb of 44500, not the "1" in the box. The run reports the four
    // weights in a message and sets no weight texts, focus, warning or redraw.
    WBOutcome out = RunTotalWeight(c.in, c.s);
    EXPECT_EQ(out.Message,
              "----   Total Weight in Seats and Baggage:    ----\r\n\r\n"
              "    Ramp Weight:     61140 lb.\r\n"
              "    T.O. Weight:     60840 lb.\r\n"
              "    Land.Weight:     54840 lb.\r\n"
              "    ZFW  Weight:     46140 lb.");
    EXPECT_EQ(c.s.SeatsTotalLb, 1240);
    EXPECT_EQ(c.s.BaggTotalLb, 400);
    EXPECT_FALSE(out.Redraw);
    EXPECT_FALSE(out.WarningVisible);
    EXPECT_FALSE(out.Focus);
    for (int b = 0; b < WBWeightBoxCount; ++b) EXPECT_FALSE(out.NewWeightText[b]);

    // Empty fuel boxes: all four lines show the zero-fuel sum; unrounded sums print as they are.
    c.in.TextFuel = {"", "", "", "", "", ""};
    // 46140 − 170 + 170.25 = 46140.25, printed with its fraction.
    c.in.TextSeat1[1] = "170.25";
    out = RunTotalWeight(c.in, c.s);
    EXPECT_EQ(out.Message,
              "----   Total Weight in Seats and Baggage:    ----\r\n\r\n"
              "    Ramp Weight:     46140.25 lb.\r\n"
              "    T.O. Weight:     46140.25 lb.\r\n"
              "    Land.Weight:     46140.25 lb.\r\n"
              "    ZFW  Weight:     46140.25 lb.");
}

TEST(WBTotalWeight, ChecksStopWithTheirMessagesAndFocus) {
    struct Case {
        const char* name;
        std::function<void(Cabin&)> change;
        std::string message;
        WBBox focus;
    };
    const std::vector<Case> cases = {
        {"taxi fuel", [](Cabin& c) { c.in.TextFuel[2] = "1001"; }, "Please Correct Taxi Fuel ", {WBBoxKind::Fuel, 2}},
        {"initial fuel", [](Cabin& c) { c.in.TextFuel[1] = "50000"; }, "Please Correct Fuel amount! (41300 lbs Max.)",
         {WBBoxKind::Fuel, 1}},
        {"trip fuel", [](Cabin& c) { c.in.TextFuel[3] = "20000"; }, "Please Correct Trip Fuel", {WBBoxKind::Fuel, 3}},
        {"station", [](Cabin& c) { c.in.TextBagg1[1] = "-"; }, "Please Correct Weight: Tailcone",
         {WBBoxKind::Bagg, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Cabin c = SevenSeatCabin();
        k.change(c);
        const WBOutcome out = RunTotalWeight(c.in, c.s);
        EXPECT_EQ(out.Message, k.message);
        EXPECT_EQ(out.Focus, k.focus);
    }
}

TEST(WBClear, TheWindowReturnsToItsFreshState) {
    Cabin c = SevenSeatCabin();
    RunWB(c.in, c.s);
    c.in.TextBOW = "44600:";  // the drawing reads the BOW again, leniently
    // Clear writes "0" into the shown stations and the three fuel boxes and "" into the four
    // weight boxes. It resets each state to 41.0 %MAC at 91000, 75300 and 53500 lb, and reads the
    // BOW text into BOWLb.
    const WBOutcome out = ClearAllData(c.in, c.s);
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(out.NewSeatText[i], i <= 7 ? std::optional<std::string>("0") : std::nullopt);
    EXPECT_EQ(out.NewBaggText[1], "0");
    EXPECT_FALSE(out.NewBaggText[2]);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(out.NewFuelText[k], "0");
    EXPECT_EQ(WeightTexts(out), (std::array<std::string, 4>{"", "", "", ""}));
    EXPECT_EQ(out.WarningVisible, false);
    // No colour changes: a red mark of the last run stays until the next run.
    for (int b = 0; b < WBWeightBoxCount; ++b) EXPECT_FALSE(out.WeightColour[b]);
    for (int l = 1; l <= 3; ++l) EXPECT_FALSE(out.LegendColour[l]);
    EXPECT_EQ(out.LegendText[1], "Takoff Weight           -  %MAC");
    EXPECT_EQ(out.LegendText[2], "Landing Weight        -  %MAC");
    EXPECT_EQ(out.LegendText[3], "Zero Fuel Weight     -  %MAC");
    EXPECT_EQ(out.NewWBfresh, false);
    EXPECT_EQ(c.s.ZFWcgPctMAC[1], 41.0);
    EXPECT_EQ(c.s.WBTOWLb[1], 91000);
    EXPECT_EQ(c.s.WBLDWLb[1], 75300);
    EXPECT_EQ(c.s.WBZFWLb[1], 53500);
    EXPECT_EQ(c.s.BOWLb, 44600);
    EXPECT_FALSE(out.Message);
}

TEST(WBLegends, EachLegendRoundsItsCGAndLimits) {
    CalcState s;
    s.ZFWcgPctMAC[1] = 40.04;
    s.ZFWFwdLimPctMAC[1] = FwdCGLimitCalc(50000);
    s.ZFWAftLimPctMAC[1] = AftCGLimitCalc(50000);
    s.TOcgPctMAC[1] = 30;
    s.TOFwdLimPctMAC[1] = FwdCGLimitCalc(80000);
    s.TOAftLimPctMAC[1] = AftCGLimitCalc(80000);
    s.LDcgPctMAC[1] = -2.75;  // half a tenth rounds up, also below 0
    s.LDFwdLimPctMAC[1] = 0;
    s.LDAftLimPctMAC[1] = -0.04;
    // With fresh false the lines carry the computed values. 40.04 prints as "40" with no trailing
    // zero, and −0.04 prints as "0"; the limit functions at 80000 lb round to 50.1 and −2.8.
    const auto legends = WeightLineLegends(s, false);
    EXPECT_EQ(legends[3], "Zero Fuel Weight    40 %MAC        (34.5 , 44.4)");
    EXPECT_EQ(legends[1], "Takoff Weight        30 %MAC        (50.1 , -2.8)");
    EXPECT_EQ(legends[2], "Landing Weight      -2.7 %MAC        (0 , 0)");
    EXPECT_EQ(WeightLineLegends(s, false), legends);  // drawing twice gives the same
}

}  // namespace

namespace {

// The configurations shipped with the program, loaded as the window loads them, with the loadings a
// crew flies: the empty aircraft, crew only, a ferry flight, passengers with bags, every station in
// use. None of them may lie outside the envelope or above a weight limit.
TEST(WBShippedConfigurations, UsualLoadingsLieInsideTheEnvelope) {
    // The two shipped files are copied into a fresh folder, and AppPath points the loader there.
    const fs::path folder = FreshTestFolder("wb-shipped-configurations");
    for (const char* name : {"WBconfig01.txt", "WBconfig02.txt"}) {
        fs::copy_file(SourceFolder() / "data" / name, folder / name);
    }
    struct Loading {
        const char* name;
        int crew;         // seats 1 and 2
        int passengers;   // the seats after them
        double passengerLb;
        bool bags;        // every baggage area
        double bagLb;
        const char* fuel[4];
    };
    const Loading loadings[] = {
        {"empty aircraft", 0, 0, 0, false, 0, {"", "0", "0", "0"}},
        {"one pilot", 1, 0, 0, false, 0, {"", "3000", "200", "1500"}},
        {"crew only", 2, 0, 0, false, 0, {"", "12000", "300", "8000"}},
        {"ferry", 2, 0, 0, false, 0, {"", "41300", "400", "36000"}},
        {"four passengers and bags", 2, 4, 180, true, 150, {"", "20000", "300", "12000"}},
        {"every seat and bay", 2, 22, 200, true, 250, {"", "25000", "300", "15000"}},
    };
    // Both configuration codes must keep every loading inside the envelope.
    for (int code : {UserDefined, Original}) {
        for (const Loading& l : loadings) {
            CalcState s;
            SetLimitsAndCounts(s);
            s.AppPath = folder.string();
            // The BOW and its arm are taken from the state after loading, as the window shows
            // them.
            const WBFillTexts fill = LoadWBconfigFile(s, code);
            WBInputs in;
            in.TextBOW = NumberText(s.BOWLb);
            in.TextBOWarm = NumberText(s.BOWArmIn);
            for (int i = 1; i <= 24; ++i) {
                in.LabelSeat1[i] = fill.LabelSeat1[i];
                const bool crew = i <= l.crew;
                const bool passenger = i > 2 && i <= 2 + l.passengers;
                // Seats 1 and 2 carry 170 lb of crew, and passengers fill from seat 3 on. "four
                // passengers and bags" loads seats 3 to 6 at 180 lb and leaves every other seat at
                // 0.
                in.TextSeat1[i] = crew ? "170" : passenger ? NumberText(l.passengerLb) : "0";
            }
            for (int i = 1; i <= 10; ++i) {
                in.LabelBagg1[i] = fill.LabelBagg1[i];
                in.TextBagg1[i] = l.bags ? NumberText(l.bagLb) : "0";
            }
            for (int k = 1; k <= 3; ++k) in.TextFuel[k] = l.fuel[k];
            // The presets the window holds before its first run.
            s.TOcgPctMAC[1] = s.LDcgPctMAC[1] = s.ZFWcgPctMAC[1] = 41.0;

            const WBOutcome out = RunWB(in, s);
            const std::string where = "configuration " + std::to_string(code) + ", " + l.name + ": ZFW " +
                                      NumberText(s.WBZFWLb[1]) + " lb at " + NumberText(s.ZFWcgPctMAC[1]) +
                                      " %MAC, limits " + NumberText(s.ZFWFwdLimPctMAC[1]) + " to " +
                                      NumberText(s.ZFWAftLimPctMAC[1]);
            EXPECT_FALSE(out.Message) << where << ": " << out.Message.value_or("");
            EXPECT_EQ(out.WarningVisible, false) << where;
            // Not on the edge: half a percent of MAC inside either limit.
            EXPECT_GE(s.ZFWcgPctMAC[1], s.ZFWFwdLimPctMAC[1] + 0.5) << where;
            EXPECT_LE(s.ZFWcgPctMAC[1], s.ZFWAftLimPctMAC[1] - 0.5) << where;
        }
    }
}

}  // namespace
