// The rules of the W&B configuration editor, the window in which the user sets up the cabin layout:
// the BOW and its arm, the numbers of seat and baggage stations in use, and the name and arm of every
// station. Which characters each box takes, where Enter and the arrow keys move the focus, what
// Enter stores, what Save checks, stores and writes, and what the installation's template puts into
// the boxes when the editor is created. Nothing here touches a window.
#pragma once

#include "core/state/calc_state.h"
#include "wb/wb_config_file.h"
#include "wb/wb_field_entry.h"
#include "wb/wb_run.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The editor's boxes: the BOW and its arm, the seat count (Text2) and the baggage count (Text1), and
// the name and arm boxes of seat stations 1..24 and baggage stations 1..10.
enum class WBCBoxKind { BOW, BOWArm, SeatCount, BaggCount, SeatName, SeatArm, BaggName, BaggArm };
struct WBCBox {
    WBCBoxKind kind = WBCBoxKind::BOW;
    int index = 0;  // the station of a name or arm box; 0 for the others
    friend bool operator==(const WBCBox&, const WBCBox&) = default;
};

// The character code the box receives for a typed character, or 0 when the box refuses it. The
// number boxes take digits, "." and Backspace, the station arms a "-" too; the name boxes take every
// character. Enter never reaches a box.
int FilterWBConfigKeyChar(WBCBox box, int code);

// Where a key sends the focus from `box`; nothing when it stays. Enter goes round the stations of
// each column from the last (24 or 10) back to the first, whatever the counts in use.
std::optional<WBCBox> WBConfigFocusMove(WBCBox box, WBMoveKey key);

// Enter in a box: the BOW, its arm and the two counts are stored from the box text by the strict
// parse (a text it rejects leaves the value held); a count is rounded to the nearest whole number
// (halves to the even one) and brought into 1..24 or 1..10. The other boxes store nothing.
void StoreOnEnter(WBCBox box, std::string_view text, CalcState& s);

// The editor's boxes as Save reads them. Station arrays are indexed from 1.
struct WBConfigEditorInputs {
    std::string TextBOW;
    std::string TextBOWarm;
    std::string Text2;  // seats in use
    std::string Text1;  // baggage areas in use
    std::array<std::string, 25> NameSeat1{};
    std::array<std::string, 25> TextSeat1{};  // seat arms, in
    std::array<std::string, 11> NameBagg1{};
    std::array<std::string, 11> TextBagg1{};  // baggage arms, in
};

// What Save shows, and whether it wrote the configuration file (then the editor closes and the W&B
// window reads the file again). An empty optional leaves that box as it is.
struct WBConfigSaveOutcome {
    std::optional<std::string> NewTextBOW;
    std::optional<std::string> NewTextBOWarm;
    std::optional<std::string> NewText2;
    std::optional<std::string> NewText1;
    std::array<std::optional<std::string>, 25> NewSeatArmText{};
    std::array<std::optional<std::string>, 11> NewBaggArmText{};
    std::optional<std::string> Message;  // one message box with an OK button
    std::optional<WBCBox> Focus;
    bool Saved = false;
};

// A station arm the strict parse rejects at Save: the station's name follows.
inline constexpr const char* WBConfigArmMessage = "Please Correct Arm: ";

// Save: the count boxes bounded (an empty one or one that is not a number takes the count in use),
// in configuration 1 the counts stored; the BOW and its arm must be numbers ("Check BOW!", "Check BOW
// Arm!": an empty box shows "0", the focus goes to the box, nothing is written); in configuration 1
// every station arm must be a number (an empty one becomes "0"). Then the values are stored in
// CalcState and the configuration file of the one in use is written from the editor's boxes and the
// W&B window's loading. Configuration 2 keeps its station names and arms and its counts. A failed
// write shows its message and stores nothing beyond the counts.
WBConfigSaveOutcome SaveWBConfig(const WBConfigEditorInputs& editor, const WBInputs& window, CalcState& s);

// The 111 items Save writes (after its checks passed and its values are stored).
std::vector<ItemValue> WBConfigSaveItems(const WBConfigEditorInputs& editor, const WBInputs& window,
                                         const CalcState& s);

// What Enter may change while the editor is open; Cancel puts it back.
struct WBConfigHeld {
    double BOWLb = 0;
    double BOWArmIn = 0;
    Integer NumSeats = 1;
    Integer NumBaggAreas = 1;
};
WBConfigHeld HoldForCancel(const CalcState& s);
void RestoreOnCancel(const WBConfigHeld& held, CalcState& s);

// What the template "WBconfig.txt" puts into the boxes when the editor is created: the editor's BOW,
// arm, names and arms, the W&B window's station weights and first three fuel amounts. An item the
// file does not hold leaves its box as it is. The counts go into CalcState (bounded) and the count
// boxes.
struct WBTemplateTexts {
    std::optional<std::string> TextBOW;
    std::optional<std::string> TextBOWarm;
    std::optional<std::string> Text2;
    std::optional<std::string> Text1;
    std::array<std::optional<std::string>, 25> NameSeat1{};
    std::array<std::optional<std::string>, 25> TextSeat1{};
    std::array<std::optional<std::string>, 11> NameBagg1{};
    std::array<std::optional<std::string>, 11> TextBagg1{};
    // The W&B window's boxes.
    std::array<std::optional<std::string>, 25> WindowTextSeat1{};
    std::array<std::optional<std::string>, 11> WindowTextBagg1{};
    std::array<std::optional<std::string>, 4> WindowTextFuel{};  // 1..3
};
WBTemplateTexts StoreTemplate(const WBConfigItems& items, CalcState& s);
