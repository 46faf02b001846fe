/*
 * Tests the fixed-width print line builder and the weight and balance report. PrintLine chains
 * Text, Zone and Number items, and Line returns the finished string; the cases pin zone steps of
 * 14 columns, a blank on each side of a number, and -0 printed as 0. BuildWBReport is compared
 * with whole expected reports built from the shared Head, Heads, Weights and Tail pieces, with
 * Loading giving the input and each test changing one flag. RoundWBWeightsInPlace is checked
 * directly on a CalcState.
 */
#include "output/wb_report.h"

#include <gtest/gtest.h>

#include "core/state/calc_state.h"
#include "output/print_text.h"

namespace {

TEST(PrintLine, ZoneStepsAndNumberItems) {
    struct Case {
        const char* what;
        std::string line;
        std::string expected;
    };
    const std::string fourteen = "Jump Seat Left";
    // Zone moves to the next multiple of 14 columns: "ab" is padded by 12, while a 14-character
    // text already at a boundary moves a full 14 more, as does an empty item. A number is written
    // with a blank before and after; a minus sign replaces the leading blank, as in "-1.5 ". Text
    // after a number follows its trailing blank, and trailing padding is kept. Columns count
    // characters, not bytes.
    const Case cases[] = {
        {"number after a zone step", PrintLine().Text("ab").Zone().Number(5).Line(), "ab" + std::string(12, ' ') + " 5 "},
        {"a line at a zone start moves a whole zone", PrintLine().Text(fourteen).Zone().Text("x").Line(),
         fourteen + std::string(14, ' ') + "x"},
        {"empty item then a step", PrintLine().Text("").Zone().Text("x").Line(), std::string(14, ' ') + "x"},
        {"two empty items", PrintLine().Text("").Zone().Text("").Zone().Text("x").Line(), std::string(28, ' ') + "x"},
        {"negative number", PrintLine().Number(-1.5).Line(), "-1.5 "},
        {"zero", PrintLine().Number(0).Line(), " 0 "},
        {"negative zero", PrintLine().Number(-0.0).Line(), " 0 "},
        {"joint after a number", PrintLine().Number(91400).Text("lb").Line(), " 91400 lb"},
        {"padding is written", PrintLine().Text("name").Zone().Text("").Zone().Text("").Line(), std::string("name") + std::string(24, ' ')},
        {"a multi-byte character counts once", PrintLine().Text("\u00BA").Zone().Text("x").Line(), "\u00BA" + std::string(13, ' ') + "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line, c.expected) << c.what;
}

// The fractional weights test rounding in the report: 62345.5 prints as 62346 and 62045.49 as
// 62045, and the CG values 23.44 and 31.75 print as 23.4 and 31.8.
WBReportInput Loading() {
    WBReportInput in;
    in.TailNumber = "XQ-BTD";
    in.MakerNotice = "Corvalen";
    in.Date = "12/16/2024";
    in.Computed = true;
    in.WarningVisible = true;
    in.RampLb = 62345.5;
    in.TOWLb = 62045.49;
    in.LDWLb = 53045.5;
    in.ZFWLb = 50045.5;
    in.ZFWcgPctMAC = 23.44;
    in.ZFWFwdLimPctMAC = -1.5;
    in.ZFWAftLimPctMAC = 31.75;
    in.Seats = {{"Pilot", "170"},
                {"Jump Seat Lft", "185"},
                {"Jump Seat Left", "200"},
                {"Seat 3 (Divan Forward)", ""},
                {"Divan Forward Left Outboard", "165"},
                {"Divan Forward Right Outboard", "190"}};
    in.Baggage = {{"Nose Bay", "50"}, {"Aft Baggage Compartment Right", "300"}};
    in.Fuel = {WBReportStation{"Initial (41300 lb)", "12000"}, WBReportStation{"Taxi Fuel", "300"},
               WBReportStation{"Trip Fuel", "9000"}};
    in.MaxRampWtLb = 91400;
    in.MTOWLb = 91000;
    in.MLWLb = 75300;
    in.MZFWLb = 53500;
    return in;
}

std::string Join(std::initializer_list<std::string> lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// The Head block sits above any notice and the column heads; only tail number, maker notice and
// date come from the input.
const std::string Head = Join({"Weight & Balance, For  XQ-BTD   Corvalen", "", "Date: 12/16/2024", "", "Origin: ", "",
                               "Destination: ", "", "Date of Flight: ", "", "PIC: ", "", "SIC: ", "", "Signature: ",
                               "          ______________________________", " ", ""});
const std::string Heads = "              (Weight)      (C.G.)     (Fwd. CG Lim.)            (Aft CG Lim.)\r\n";
// Station values start at column 28. A name 28 characters long moves its value one zone to column
// 42, and an empty value still keeps the name's padding. Fuel amounts get " lb".
const std::string Tail = Join({" ", "Seat Stations and Baggage Stations (lbs):", "    ",
                               "Pilot                       170", "Jump Seat Lft               185",
                               "Jump Seat Left              200", "Seat 3 (Divan Forward)      ",
                               "Divan Forward Left Outboard 165", "Divan Forward Right Outboard              190",
                               "-----------------------------------", "Nose Bay                    50",
                               "Aft Baggage Compartment Right             300", "    ",
                               "Initial (41300 lb)          12000 lb", "Taxi Fuel                   300 lb",
                               "Trip Fuel                   9000 lb", "    ", "Structural Limits:    ",
                               "Max. Ramp Weight:            91400 lb", "Max. Takeoff Weight          91000 lb",
                               "Max. Landing Weight:         75300 lb", "Max. Zero Fuel Weight        53500 lb"});
// Each label fills one 14-column zone and each number has a blank on both sides, so "Ramp" is
// followed by eleven blanks; after " 50046 " ends at column 21, the CG starts in the zone at 28.
const std::string Weights =
    Join({"Ramp           62346 ", "Takeoff        62045 ", "Landing        53046 ",
          "Zero-Fuel      50046         23.4         -1.5                         31.8 "});

TEST(WBReport, LoadingSheetWithWarningReadsLineForLine) {
    // The warning line goes between the signature block and the column heads, followed by an empty
    // line.
    EXPECT_EQ(BuildWBReport(Loading()),
              Head + Join({"- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -", ""}) + Heads + Weights + Tail);
}

TEST(WBReport, WithoutWarningTheColumnHeadsFollowTheSignature) {
    WBReportInput in = Loading();
    in.WarningVisible = false;
    EXPECT_EQ(BuildWBReport(in), Head + Heads + Weights + Tail);
}

TEST(WBReport, BeforeAnyComputationSaysSoAndLeavesTheWeightsEmpty) {
    WBReportInput in = Loading();
    in.Computed = false;
    // With Computed false the no-computation notice replaces the warning even though Loading
    // leaves WarningVisible true, and the weight labels print with no numbers.
    EXPECT_EQ(BuildWBReport(in), Head + Join({"- NO W&B COMPUTATION: PRESS GO BEFORE PRINTING -", ""}) + Heads +
                                     Join({"Ramp    ", "Takeoff", "Landing", "Zero-Fuel"}) + Tail);
}

// A half rounds up and anything below it rounds down: 62345.5 becomes 62346, 62045.49 becomes
// 62045 and 50045.4 becomes 50045. The CG 23.44 stays as it is, so only weights are rounded, at
// the index 1 slots set here.
TEST(WBReport, WeightsAreRoundedInPlaceToWholePounds) {
    CalcState s;
    s.WBRampWtLb = 62345.5;
    s.WBTOWLb[1] = 62045.49;
    s.WBLDWLb[1] = 53045.5;
    s.WBZFWLb[1] = 50045.4;
    s.ZFWcgPctMAC[1] = 23.44;
    RoundWBWeightsInPlace(s);
    EXPECT_EQ(s.WBRampWtLb, 62346);
    EXPECT_EQ(s.WBTOWLb[1], 62045);
    EXPECT_EQ(s.WBLDWLb[1], 53046);
    EXPECT_EQ(s.WBZFWLb[1], 50045);
    EXPECT_EQ(s.ZFWcgPctMAC[1], 23.44);
}

}  // namespace
