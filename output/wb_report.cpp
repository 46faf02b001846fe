/*
 * Turns a WBReportInput into the text of the loading sheet, one PrintLine per row, and fills the
 * input's numbers from a CalcState. RoundWBWeightsInPlace is meant to run before
 * FillWBReportResults, so the copied weights are already whole pounds. Both functions read only
 * element [1] of the per-case result arrays. The window supplies the station texts, the warning
 * flag, the tail number and the date.
 */
#include "output/wb_report.h"

#include "core/state/calc_state.h"
#include "core/state/number_text.h"
#include "output/print_text.h"

namespace {

// A station line: names of up to 13 characters take one more zone step, so that the weight of
// every ordinary name starts in the third zone.
std::string StationLine(const WBReportStation& st) {
    PrintLine line;
    line.Text(st.Name).Zone();
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped. A 13-letter
    // name with one accented letter is 14 bytes but still counts as 13 and so still gets the extra
    // zone.
    std::size_t chars = 0;
    for (unsigned char c : st.Name) {
        if ((c & 0xC0) != 0x80) ++chars;
    }
    if (chars <= 13) line.Text("").Zone();
    return line.Text(st.WeightText).End();
}

std::string FuelLine(const WBReportStation& fuel, bool extraZone) {
    PrintLine line;
    line.Text(fuel.Name).Zone();
    // Taxi and trip fuel (Fuel[1], Fuel[2]) get the extra empty zone; initial fuel does not.
    if (extraZone) line.Text("").Zone();
    return line.Text(fuel.WeightText).Text(" lb").End();
}

std::string LimitLine(const char* label, double lb) {
    // Unlike FuelLine, the unit follows the number with no space in between.
    return PrintLine().Text(label).Zone().Number(lb).Text("lb").End();
}

std::string Plain(const std::string& text) { return PrintLine().Text(text).End(); }

}  // namespace

std::string BuildWBReport(const WBReportInput& in) {
    const std::string crlf = "\r\n";
    std::string r;
    r += Plain("Weight & Balance, For  " + in.TailNumber + "   " + in.MakerNotice + crlf);
    r += Plain("Date: " + in.Date + crlf);
    for (const char* blank : {"Origin: ", "Destination: ", "Date of Flight: ", "PIC: ", "SIC: "}) {
        r += Plain(blank + crlf);
    }
    r += Plain("Signature: ");
    r += Plain("          ______________________________");
    r += Plain(" " + crlf);
    // A missing computation outranks the limits warning, so the warning is shown only when weights
    // were computed.
    if (!in.Computed) {
        r += Plain("- NO W&B COMPUTATION: PRESS GO BEFORE PRINTING -" + crlf);
    } else if (in.WarningVisible) {
        r += Plain("- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -" + crlf);
    }
    r += PrintLine()
             .Text(" ")
             .Zone()
             .Text("(Weight)")
             .Zone()
             .Text("(C.G.)     (Fwd. CG Lim.)            (Aft CG Lim.)")
             .End();
    if (in.Computed) {
        r += PrintLine().Text("Ramp    ").Zone().Number(RoundWhole(in.RampLb)).End();
        r += PrintLine().Text("Takeoff").Zone().Number(RoundWhole(in.TOWLb)).End();
        r += PrintLine().Text("Landing").Zone().Number(RoundWhole(in.LDWLb)).End();
        // Only the zero-fuel row carries the CG and its limits, rounded to tenths. An empty zone
        // between the forward and aft limits lines them up under the wide header text.
        r += PrintLine()
                 .Text("Zero-Fuel")
                 .Zone()
                 .Number(RoundWhole(in.ZFWLb))
                 .Zone()
                 .Number(RoundTenth(in.ZFWcgPctMAC))
                 .Zone()
                 .Number(RoundTenth(in.ZFWFwdLimPctMAC))
                 .Zone()
                 .Text("")
                 .Zone()
                 .Number(RoundTenth(in.ZFWAftLimPctMAC))
                 .End();
    } else {
        // Without a computation the four rows keep their labels but show no numbers. "Ramp    "
        // keeps the same padding as in the computed branch.
        for (const char* label : {"Ramp    ", "Takeoff", "Landing", "Zero-Fuel"}) r += Plain(label);
    }
    r += Plain(" ");
    r += Plain("Seat Stations and Baggage Stations (lbs):");
    r += Plain("    ");
    for (const WBReportStation& st : in.Seats) r += StationLine(st);
    r += Plain("-----------------------------------");
    for (const WBReportStation& st : in.Baggage) r += StationLine(st);
    r += Plain("    ");
    r += FuelLine(in.Fuel[0], false);
    r += FuelLine(in.Fuel[1], true);
    r += FuelLine(in.Fuel[2], true);
    r += Plain("    ");
    r += Plain("Structural Limits:    ");
    r += LimitLine("Max. Ramp Weight:", in.MaxRampWtLb);
    r += LimitLine("Max. Takeoff Weight", in.MTOWLb);
    r += LimitLine("Max. Landing Weight:", in.MLWLb);
    r += LimitLine("Max. Zero Fuel Weight", in.MZFWLb);
    return r;
}

// Only the ramp weight and the [1] entries of the ZFW, TOW and LDW arrays are rounded; CG values
// are left as they are.
void RoundWBWeightsInPlace(CalcState& s) {
    s.WBRampWtLb = RoundWhole(s.WBRampWtLb);
    s.WBZFWLb[1] = RoundWhole(s.WBZFWLb[1]);
    s.WBTOWLb[1] = RoundWhole(s.WBTOWLb[1]);
    s.WBLDWLb[1] = RoundWhole(s.WBLDWLb[1]);
}

// Copies the values as they stand. BuildWBReport rounds the weights to whole pounds and the CG
// values to tenths again when printing.
void FillWBReportResults(const CalcState& s, WBReportInput& in) {
    in.RampLb = s.WBRampWtLb;
    in.TOWLb = s.WBTOWLb[1];
    in.LDWLb = s.WBLDWLb[1];
    in.ZFWLb = s.WBZFWLb[1];
    in.ZFWcgPctMAC = s.ZFWcgPctMAC[1];
    in.ZFWFwdLimPctMAC = s.ZFWFwdLimPctMAC[1];
    in.ZFWAftLimPctMAC = s.ZFWAftLimPctMAC[1];
    in.MaxRampWtLb = s.MaxRampWtLb;
    in.MTOWLb = s.MTOWLb;
    in.MLWLb = s.MLWLb;
    in.MZFWLb = s.MZFWLb;
}
