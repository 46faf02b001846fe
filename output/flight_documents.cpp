/*
 * Turns a finished takeoff or landing run into a text document, with CR LF after each line it
 * writes. TakeoffDocSnapshot and LandingDocSnapshot come first: they copy the run's stored inputs,
 * option codes, condition, warning and result texts out of CalcState into a FlightDocSnapshot.
 * BuildTakeoffDocument and BuildLandingDocument then read only that snapshot and the header. A
 * document is its header, the input block, the option lines, the condition and depth lines, the
 * warning, and the two result texts. Option codes become lines through small code-to-text tables.
 */
#include "output/flight_documents.h"

#include "core/state/calc_state.h"
#include "core/state/number_text.h"
#include "core/takeoff/takeoff_run.h"
#include "landing/landing_run.h"

#include <array>

namespace {

constexpr const char* CRLF = "\r\n";

// The condition lines by runway-condition code; the two documents name loose snow differently.
constexpr std::array<const char*, 7> TakeoffConditions = {
    "Runway Condition: Dry",   "Runway Condition: Wet",           "Runway Condition: Standing Water",
    "Runway Condition: Slush", "Runway Condition: Loose Dry Snow", "Runway Condition: Compacted Snow",
    "Runway Condition: Ice"};
constexpr std::array<const char*, 7> LandingConditions = {
    "Runway Condition: Dry",   "Runway Condition: Wet",             "Runway Condition: Standing Water",
    "Runway Condition: Slush", "Runway Condition: Loose (dry) Snow", "Runway Condition: Compacted Snow",
    "Runway Condition: Ice"};

// The number goes straight after the label's dot leader, so the labels' widths set the column. The
// altimeter line passes an empty unit, so nothing follows its number.
std::string Line(const std::string& label, double value, const char* unit) {
    return label + NumberText(value) + unit + CRLF;
}

std::string InputBlock(const FlightDocSnapshot& r) {
    // The eight inputs always come in this order, and both documents share them.
    return Line("Field Elevation...... ", r.FieldElevFt, " ft") +
           Line("Runway Heading.......  ", r.RWYhdg, " Deg") +
           Line("Runway Length........ ", r.RWYlengthFt, " ft") +
           Line("Runway Slope......... ", r.RWYslopePct, " %") +
           Line("Altimeter Setting.... ", r.AltimeterSetting, "") +
           Line("Temperature..........  ", r.OATDegC, " \u00BAC") +
           Line("Wind Direction.......  ", r.WindDir, " Deg") +
           Line("Wind Speed...........  ", r.WindSpeedKts, " Kts");
}

std::string OptionBlock(const FlightDocSnapshot& r) {
    std::string text;
    // Each stored option line gets its own line end; an empty list adds nothing.
    for (const std::string& option : r.OptionLines) text += option + CRLF;
    return text;
}

std::string ConditionLine(const std::array<const char*, 7>& table, int code) {
    // A code outside 0 to 6 gives no condition line at all rather than a wrong one. For example,
    // code 4 picks the loose snow line and code 7 gives an empty string.
    if (code < 0 || code >= static_cast<int>(table.size())) return {};
    return std::string(table[static_cast<std::size_t>(code)]) + CRLF;
}

std::string Header(const char* title, const DocumentHeader& h) {
    // The title and tail number are followed by three blanks and the edition note, then the maker
    // notice on its own line, then a blank line.
    return title + h.TailNumber + "   " + h.EditionNote + CRLF + h.MakerNotice + CRLF + CRLF;
}

template <std::size_t N>
void AddLine(std::vector<std::string>& lines, int code, const std::array<std::pair<int, const char*>, N>& table) {
    // Every pair whose code matches adds its text. In the shown tables each code appears once, so
    // this adds at most one line, and a code that is not listed adds none.
    for (const auto& [c, text] : table) {
        if (c == code) lines.emplace_back(text);
    }
}

}  // namespace

std::string BuildTakeoffDocument(const DocumentHeader& header, const FlightDocSnapshot& r) {
    std::string doc = Header("TAKEOFF, For  ", header);
    // Without a run, the document is the header and this one notice, with no inputs.
    if (!r.Taken) return doc + "No takeoff computation has been run." + CRLF;

    std::string body = InputBlock(r);
    // Mode 1 adds the SID lines, mode 2 the obstacle lines, and any other mode adds neither. A
    // nonzero SIDunitsPct shows the gradient in percent; zero shows ft/Nm.
    if (r.ObsSIDMode == 1) {
        body += Line("Required SID Grd..... ", r.SIDgradient, r.SIDunitsPct != 0 ? " %" : " ft/Nm");
        body += Line("SID Altitude......... ", r.SIDaltFt, " ft");
    } else if (r.ObsSIDMode == 2) {
        body += Line("Obstacle True Height. ", r.ObstHeightFt, " ft");
        body += Line("Obstacle Distance.... ", r.ObstDistFt, " ft");
    }
    body += OptionBlock(r);
    body += ConditionLine(TakeoffConditions, r.RunwayCondition);
    if (r.DepthLine) body += "Contaminant Depth (inches): " + NumberText(r.ContamDepthIn) + CRLF;

    doc += body + CRLF;
    doc += "--- " + r.Warning + " ----" + CRLF + CRLF;
    doc += std::string("Output:") + CRLF;
    doc += r.OutputA + CRLF;
    doc += r.OutputB;
    return doc;
}

std::string BuildLandingDocument(const DocumentHeader& header, const FlightDocSnapshot& r) {
    std::string doc = Header("Landing - 1, For  ", header);
    if (!r.Taken) return doc + "No landing computation has been run." + CRLF;

    std::string body = InputBlock(r) + OptionBlock(r) + ConditionLine(LandingConditions, r.RunwayCondition);
    // Unlike the takeoff depth line, the unit here comes after the number.
    if (r.DepthLine) body += "Contaminant Depth: " + NumberText(r.ContamDepthIn) + " inches" + CRLF;

    doc += body + CRLF;
    doc += "--- " + r.Warning + " ----" + CRLF;
    doc += std::string("Output:") + CRLF;
    doc += r.OutputA + CRLF;
    doc += r.OutputB;
    return doc;
}

std::vector<std::string> TakeoffOptionLines(const TakeoffOptionCodes& c) {
    std::vector<std::string> lines;
    // Flaps code 0 matches neither pair, so no flaps line is written.
    AddLine<2>(lines, c.Flaps, {{{1, "Flaps 10 Deg."}, {2, "Flaps 20 Deg."}}});
    AddLine<3>(lines, c.AntiIce, {{{0, "Anti-Ice Off"}, {1, "Anti-Ice Cowl Only"}, {2, "Anti-Ice Cowl and Wing"}}});
    AddLine<2>(lines, c.ECS, {{{1, "ECS On"}, {0, "ECs Off"}}});
    AddLine<2>(lines, c.GndSpoilers, {{{1, "Ground Spoilers Auto"}, {0, "Ground Spoilers Manual"}}});
    AddLine<2>(lines, c.AntiSkid, {{{1, "Anti-Skid On"}, {0, "Anti-Skid Off"}}});
    return lines;
}

std::vector<std::string> LandingOptionLines(const LandingOptionCodes& c) {
    std::vector<std::string> lines;
    AddLine<3>(lines, c.AntiIce, {{{0, "Anti-Ice Off"}, {1, "Anti-Ice On"}, {2, "Anti-Ice Cowl + Wing"}}});
    AddLine<2>(lines, c.GndSpoilers, {{{1, "Ground Spoilers Auto"}, {0, "Ground Spoilers Manual"}}});
    AddLine<2>(lines, c.AntiSkid, {{{1, "Anti-Skid On"}, {0, "Anti-Skid Off"}}});
    return lines;
}

namespace {

// The eight inputs both runs store in the same fields, as the run left them.
FlightDocSnapshot StoredInputs(const CalcState& s) {
    FlightDocSnapshot r;
    // A snapshot built from a run always counts as taken, so Build writes the full document.
    r.Taken = true;
    r.FieldElevFt = s.FieldElevFt;
    r.RWYhdg = s.RWYhdgArr[1];
    r.RWYlengthFt = s.RWYlengthArr[1];
    r.RWYslopePct = s.RWYslopeArr[1];
    r.AltimeterSetting = s.AltimeterSetting;
    r.OATDegC = s.OATArr[1];
    r.WindDir = s.WindDirArr[1];
    r.WindSpeedKts = s.WindSpeedArr[1];
    return r;
}

// A depth is typed for standing water, slush and loose snow only.
bool TakesADepth(int runwayCondition) { return runwayCondition >= 2 && runwayCondition <= 4; }

}  // namespace

FlightDocSnapshot TakeoffDocSnapshot(const TakeoffInputs& in, const TakeoffOutcome& out, const CalcState& s) {
    FlightDocSnapshot r = StoredInputs(s);
    r.ObsSIDMode = s.ObsSIDMode;
    r.SIDunitsPct = s.SIDunitsPct;
    r.SIDgradient = s.SIDgradient;
    r.SIDaltFt = s.SIDaltFt;
    r.ObstHeightFt = s.ObstHeightFt;
    r.ObstDistFt = s.ObstDistFt;
    // The codes are passed in the order TakeoffOptionCodes declares its fields.
    r.OptionLines = TakeoffOptionLines({in.Flaps, in.AntiIce, in.ECS, in.GndSpoilers, in.AntiSkid});
    r.RunwayCondition = in.RunwayCondition;
    r.DepthLine = TakesADepth(in.RunwayCondition);
    // The depth is copied whatever the condition; only DepthLine decides whether it is printed.
    r.ContamDepthIn = s.TOContamDepthIn;
    r.Warning = out.Warning;
    r.OutputA = s.TOoutTextA;
    r.OutputB = s.TOoutTextB;
    return r;
}

FlightDocSnapshot LandingDocSnapshot(const LandingInputs& in, const LandingOutcome& out, const CalcState& s) {
    FlightDocSnapshot r = StoredInputs(s);
    // BuildLandingDocument reads no SID or obstacle fields, so none are copied here.
    r.OptionLines = LandingOptionLines({in.AntiIce, in.GndSpoilers, in.AntiSkid});
    r.RunwayCondition = in.RunwayCondition;
    r.DepthLine = TakesADepth(in.RunwayCondition);
    r.ContamDepthIn = s.LDContamDepthIn;
    r.Warning = out.Warning;
    r.OutputA = s.LDoutTextA;
    r.OutputB = s.LDoutTextB;
    return r;
}
