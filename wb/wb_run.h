// The three commands of the Weight & Balance window that act on the loading: "Go" (the W&B run),
// "Total Weight" (the totals message) and "Clear All Data". Each takes a snapshot of the window and
// returns what the window must show; nothing here touches a window. The window applies an outcome
// in this order: box texts, colours, the warning label, the legends and the envelope, then the
// message (if any), then the focus.
#pragma once

#include "core/state/calc_state.h"

#include <array>
#include <optional>
#include <string>

// The Weight & Balance window as the commands read it. Arrays are indexed like the controls:
// seats 1..24, baggage 1..10, fuel 1..5 (TextFuel1 .. TextFuel5); element 0 is unused.
struct WBInputs {
    std::string TextBOW;     // hidden box: BOW, lb
    std::string TextBOWarm;  // hidden box: arm of the BOW, in
    std::array<std::string, 25> TextSeat1{};   // seat station weights, lb
    std::array<std::string, 25> LabelSeat1{};  // seat station names (the captions beside the boxes)
    std::array<std::string, 11> TextBagg1{};   // baggage station weights, lb
    std::array<std::string, 11> LabelBagg1{};  // baggage station names
    std::array<std::string, 6> TextFuel{};     // 1 initial, 2 taxi, 3 trip; 4 wing, 5 fuselage
    bool WBfresh = false;  // the window's flag: the next drawing shows " - " in the legends
};

// The boxes the commands may give the focus to.
enum class WBBoxKind { Seat, Bagg, Fuel };
struct WBBox {
    WBBoxKind kind = WBBoxKind::Seat;
    int index = 1;  // seat 1..24, baggage 1..10, fuel 1..3
    friend bool operator==(const WBBox&, const WBBox&) = default;
};

// Text colours the commands set: the system's button-text colour (which clears an earlier red) or
// red for a value beyond its limit.
enum class WBColour { ButtonText, Red };

// The four locked result boxes, in the order of the frame "Weight (lb):".
enum WBWeightBox : int { RampWeightBox = 0, TakeoffWeightBox = 1, LandingWeightBox = 2, ZeroFuelWeightBox = 3 };
inline constexpr int WBWeightBoxCount = 4;

// What the window shows after a command. An empty optional leaves that control as it is.
struct WBOutcome {
    std::optional<std::string> NewTextBOW;
    std::optional<std::string> NewTextBOWarm;
    std::array<std::optional<std::string>, 25> NewSeatText{};  // 1..24
    std::array<std::optional<std::string>, 11> NewBaggText{};  // 1..10
    std::array<std::optional<std::string>, 6> NewFuelText{};   // 1..3
    // TextRmpW, TextTOW, TextLndW, TextZFW, indexed by WBWeightBox.
    std::array<std::optional<std::string>, WBWeightBoxCount> NewWeightText{};
    std::array<std::optional<WBColour>, WBWeightBoxCount> WeightColour{};
    // LabelLegend1 (takeoff), LabelLegend2 (landing), LabelLegend3 (zero fuel); element 0 unused.
    std::array<std::optional<WBColour>, 4> LegendColour{};
    std::optional<bool> WarningVisible;  // LabelWarning "Warning!"
    // The weight lines, markers and legends are to be drawn again from CalcState as it stands after
    // the command (the drawing rounds the CG values it shows, so drawing from the rounded results
    // gives the same picture as drawing before the rounding). LegendText holds the three legend
    // texts of that drawing, and the window's WBfresh is false afterwards. What the drawing
    // stores is already stored: BOWLb taken from TextBOW by the lenient parse.
    bool Redraw = false;
    std::array<std::string, 4> LegendText{};  // 1..3, set when Redraw is true
    std::optional<bool> NewWBfresh;
    std::optional<std::string> Message;  // one message box with an OK button and no title of its own
    std::optional<WBBox> Focus;          // given only while the window is visible
};

// Messages of the commands.
namespace WBMessages {
inline constexpr const char* CheckBOW = "Check BOW!";
inline constexpr const char* CheckBOWArm = "Check BOW Arm!";
inline constexpr const char* InitialFuel = "Please Correct Fuel amount! (41300 lbs Max.)";
inline constexpr const char* TaxiFuelGo = "Please Correct Taxi Fuel (1000 lbs Max.)";
inline constexpr const char* TaxiFuelTotals = "Please Correct Taxi Fuel ";
inline constexpr const char* TripFuel = "Please Correct Trip Fuel";
inline constexpr const char* MaxRampWeight = "MAX RAMP WEIGHT EXCEEDED!";
// A station weight that is not a number (or too large to add up): the station's name follows.
inline constexpr const char* StationWeight = "Please Correct Weight: ";
// A loading whose zero-fuel weight is not above 0 has no centre of gravity.
inline constexpr const char* NoWeight = "Please Check Loading! (Zero Fuel Weight must be above 0 lb)";
}  // namespace WBMessages

// Largest fuel amounts the checks accept, lb.
inline constexpr double MaxInitialFuelLb = 41300;
inline constexpr double MaxTaxiFuelLb = 1000;

// "Go": checks stopping at the first failure, the computation, rounding of the CG values and
// limits in place, the weight boxes and the limit marks. A run that ends with results keeps the loads
// it computed with for the report (WBDocLoads).
WBOutcome RunWB(const WBInputs& in, CalcState& s);

// The checks of "Go" alone, in order, each stopping at its failure (its message and focus go into
// `out`); every value checked so far is stored. True when the loading can be computed.
bool CheckWBInputs(const WBInputs& in, CalcState& s, WBOutcome& out);

// What "Go" does after the computation: the envelope's legends, rounding in place, the weight boxes
// and the limit marks, the focus.
void PrintWBResults(const WBInputs& in, CalcState& s, WBOutcome& out);

// "Total Weight": the station and fuel checks and one message with the four sums. Stores the
// station weights, SeatsTotalLb and BaggTotalLb; BOWLb is taken as stored.
WBOutcome RunTotalWeight(const WBInputs& in, CalcState& s);

// "Clear All Data": the loading emptied and the window back to its fresh state (presets of 41.0
// %MAC at the maximum weights). No colour, name, arm or count changes; no file is written.
WBOutcome ClearAllData(const WBInputs& in, CalcState& s);

// The results of the last run taken away once the configuration they were computed with is
// replaced: the weight boxes emptied, the warning hidden, the legends black and without values, the
// markers at the presets Clear All Data uses. The loading stays; the report has no run's loads.
WBOutcome ClearWBResults(const WBInputs& in, CalcState& s);

// The three legend texts of the envelope (element 0 unused) for the results as they stand: " - "
// in place of the values while the window is fresh, otherwise each CG and its two limits rounded to
// 0.1 %MAC.
std::array<std::string, 4> WeightLineLegends(const CalcState& s, bool fresh);

// The name a message uses for a station: its caption, or "Seat 3" / "Baggage 2" when that is blank.
std::string StationNameForMessage(WBBoxKind kind, int index, const std::string& caption);
