// W&B configurations: the cabin layout the Weight & Balance window computes with (BOW and its arm,
// the seat and baggage stations in use, each station's name and arm) together with the loading last
// typed. Two configurations, each in a file of the program folder: 1 "UserDefined" in
// "WBconfig01.txt", set up by the user in the configuration editor, and 2 "Original" in
// "WBconfig02.txt", the cabin of the customer aircraft XQ-BTD. "WBconfigNum.txt" keeps which one is
// in use; "WBconfig.txt" is the installation's template that the configuration editor reads.
//
// Readers never stop the program and never show what is not an item of the file: an item that is
// missing (a short file) or whose number does not parse keeps the value held before, and the station
// counts are brought into 1..24 and 1..10 by every reader. Writers go through the atomic writer.
#pragma once

#include "core/app/atomic_file.h"
#include "core/app/item_file.h"
#include "core/state/calc_state.h"
#include "wb/wb_run.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* WBconfig01FileName = "WBconfig01.txt";
inline constexpr const char* WBconfig02FileName = "WBconfig02.txt";
inline constexpr const char* WBconfigNumFileName = "WBconfigNum.txt";
inline constexpr const char* WBconfigTemplateFileName = "WBconfig.txt";

// The configuration in use, as WBConfigNum holds it.
enum WBconfigCode : int { UserDefined = 1, Original = 2 };

// Item numbers of a configuration file: 111 items, one per line. All 24 seat and all 10 baggage
// stations are always written, whatever the counts in use.
namespace WBItem {
inline constexpr int BOW = 1;
inline constexpr int BOWArm = 2;
constexpr int SeatWeight(int seat) { return 2 + seat; }   // 3..26, a box text
constexpr int SeatName(int seat) { return 26 + seat; }    // 27..50
constexpr int SeatArm(int seat) { return 50 + seat; }     // 51..74
constexpr int BaggWeight(int bagg) { return 74 + bagg; }  // 75..84, a box text
constexpr int BaggName(int bagg) { return 84 + bagg; }    // 85..94
constexpr int BaggArm(int bagg) { return 94 + bagg; }     // 95..104
constexpr int Fuel(int k) { return 104 + k; }             // 105..109: initial, taxi, trip, wing, fuselage
inline constexpr int NumSeats = 110;
inline constexpr int NumBaggAreas = 111;
inline constexpr int Count = 111;
}  // namespace WBItem

// The template holds 109 items: the same layout with three fuel items, the counts as 108 and 109.
inline constexpr int WBTemplateItemCount = 109;
enum class WBFileLayout { Configuration, Template };

// The items of a file as texts (between the quotes, or the bare characters), by the configuration
// file's item numbers 1..111; an item the file does not hold is empty. A template's counts come out
// as items 110 and 111, and its items 108 and 109 (wing and fuselage fuel) are empty.
struct WBConfigItems {
    std::array<std::optional<std::string>, WBItem::Count + 1> item{};
    const std::optional<std::string>& operator[](int n) const { return item[static_cast<std::size_t>(n)]; }
};

// Reads the items of a file from its bytes; any bytes give a result. Every writer puts each item on
// a line of its own, so each line that is not blank is one item: a quote that does not close on its
// line leaves that item unread (empty) and the items after it in place. Items beyond the end of the
// bytes are empty.
WBConfigItems ReadWBConfigItems(std::string_view fileBytes, WBFileLayout layout = WBFileLayout::Configuration);

// A number item: the strict parse, or a number as the program's files store it (an exponent
// allowed). Nothing for a missing item or one that is not a number.
std::optional<double> ItemNumber(const std::optional<std::string>& item);

// A station count: a number item rounded to a whole number (half to even), kept when it is missing,
// not a number or beyond a 16-bit integer, then brought into 1..`maxCount`.
Integer ItemCount(const std::optional<std::string>& item, Integer previous, int maxCount);

// A station count brought into 1..`maxCount`.
Integer ClampedCount(long long count, int maxCount);

// ---- The configuration fill (LoadWBconfig01, LoadWBconfig02) ----

// What the fill writes into the W&B window and into the configuration editor, as texts. Arrays are
// indexed like the controls (seats 1..24, baggage 1..10, fuel 1..5).
struct WBFillTexts {
    // Weight & Balance window: fuel boxes, station names (captions) and weight boxes.
    std::array<std::string, 6> TextFuel{};
    std::array<std::string, 25> LabelSeat1{};
    std::array<std::string, 25> TextSeat1{};
    std::array<std::string, 11> LabelBagg1{};
    std::array<std::string, 11> TextBagg1{};
    // Configuration editor: BOW and arm, the counts (Text2 seats, Text1 baggage), names and arms.
    std::string EditorTextBOW;
    std::string EditorTextBOWarm;
    std::string EditorText2;
    std::string EditorText1;
    std::array<std::string, 25> EditorNameSeat1{};
    std::array<std::string, 25> EditorTextSeat1{};
    std::array<std::string, 11> EditorNameBagg1{};
    std::array<std::string, 11> EditorTextBagg1{};
};

// Stores the items in CalcState as the fill reads them: BOW, arm, station weights and arms and the
// five fuel amounts as numbers, the names as texts, the counts clamped.
void StoreConfigFill(const WBConfigItems& items, CalcState& s);

// The texts the fill writes, from CalcState: every number as plain number text.
WBFillTexts FillTextsOf(const CalcState& s);

// The file of a configuration code: "WBconfig02.txt" for 2, "WBconfig01.txt" for any other code.
std::string ConfigFileNameFor(int code);

// Reads the configuration file of `code` from s.AppPath (a missing file reads as no items), stores
// it and returns the texts to show.
WBFillTexts LoadWBconfigFile(CalcState& s, int code);
WBFillTexts LoadWBconfig01(CalcState& s);
WBFillTexts LoadWBconfig02(CalcState& s);

// ---- The window's own load and save of the configuration in use ----

// What Form1WB.LoadCurrentSettings puts into the window: the texts as the file holds them (an empty
// weight text comes back empty). An item the file does not hold leaves its control as it is.
struct WBWindowTexts {
    std::optional<std::string> TextBOW;
    std::optional<std::string> TextBOWarm;
    std::array<std::optional<std::string>, 25> TextSeat1{};
    std::array<std::optional<std::string>, 25> LabelSeat1{};
    std::array<std::optional<std::string>, 11> TextBagg1{};
    std::array<std::optional<std::string>, 11> LabelBagg1{};
    std::array<std::optional<std::string>, 6> TextFuel{};
};

// Takes the window texts from the items, and stores the station arms (as numbers) and the counts
// (clamped) in CalcState.
WBWindowTexts StoreCurrentSettings(const WBConfigItems& items, CalcState& s);

// Reads the file of the configuration in use (WBConfigNum) from s.AppPath.
WBWindowTexts LoadCurrentSettings(CalcState& s);

// The 111 items Form1WB.SaveCurrentSettings writes: BOW, arm, station arms and counts from
// CalcState, station weights, names and fuel amounts as the window shows them.
std::vector<ItemValue> CurrentSettingsItems(const CalcState& s, const WBInputs& window);

// The bytes of a configuration file: Windows-1252, CR LF. In every text item `"` is written as `'`
// and a line break as a blank, so that the file always reads back item for item.
std::string WBConfigFileBytes(const std::vector<ItemValue>& items);

// Writes the file of the configuration in use. On failure the old file stays and the result says
// which file could not be written.
WriteResult SaveCurrentSettings(const CalcState& s, const WBInputs& window);

// ---- The configuration in use ----

// The code a number file holds: 2 when it holds 2, else 1 (also for a missing or unreadable file).
Integer WBconfigNumFromBytes(std::string_view fileBytes);
Integer ReadWBconfigNum(const std::string& appPath);

// Writes WBConfigNum into "WBconfigNum.txt" as one bare whole number.
WriteResult SaveWBconfigNum(const CalcState& s);

// "&User Defined": configuration 1 becomes the one in use and the number file says so.
WriteResult SelectUserDefined(CalcState& s);

// How the window shows the configuration in use: the check marks of the menu "&Select
// Configuration", the caption of the envelope frame, and whether the editor's station names and
// arms may be changed. Nothing for a code other than 1 or 2.
struct WBConfigChoice {
    bool userDefinedChecked = false;
    bool originalChecked = false;
    std::string envelopeCaption;
    bool editorStationsEnabled = false;
};
std::optional<WBConfigChoice> ConfigChoiceFor(int code);

// ---- The template ----

// The template's items from s.AppPath; nothing when the file is missing (passed over in silence).
std::optional<WBConfigItems> ReadWBconfigTemplate(const std::string& appPath);
