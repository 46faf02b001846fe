// The settings file "Kel93p.ini" in the program folder: the state of the Takeoff and Landing windows
// and a few values of the running program, carried from one use to the next. 66 items in a fixed
// order, written whole on every save and read back in the same order.
#pragma once

#include "core/app/atomic_file.h"
#include "core/app/item_file.h"
#include "core/state/calc_state.h"
#include "core/state/codes.h"

#include <array>
#include <optional>
#include <string>

inline constexpr const char* SettingsFileName = "Kel93p.ini";
inline constexpr int SettingsItemCount = 66;

// The controls of the input windows that the settings file stores and that have no field of their own
// in CalcState: the box texts, the airport-name boxes, "Use Proposed Weight" and the takeoff option
// groups. Codes as in the file. The member defaults are the windows' own defaults: what a first start
// without a settings file shows.
inline constexpr const char* DesignedAirportText = "Airport Name, Location";

struct SettingsWindowValues {
    // Form1T.Text1(1..15), element 0 unused: the load sets boxes 1 to 13 to "0".
    std::array<std::string, 16> takeoffBoxes{"", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    std::string takeoffAirport = DesignedAirportText;  // Form1T.TextInfo(1)
    bool useProposedWeight = true;                      // Form1T.CheckWeight(1), designed ticked
    int flaps = Flaps10;                         // 1 OptionFlaps1 "10 Deg.", 2 OptionFlaps2 "20 Deg."
    int takeoffAntiIce = EAIoff;                 // 0, 1, 2: OptionEAI1..3
    int ecs = 1;                                 // 1 OptionRB1 "ON", 0 OptionRB2 "OFF"
    int takeoffSpoilers = 1;                     // 1 OptionAPR1 "Auto", 0 OptionAPR2 "Manual"
    int takeoffAntiSkid = 1;                     // 1 OptionASK1 "ON", 0 OptionASK2 "OFF"
    std::array<std::string, 10> landingBoxes{};  // Form1L.Text1(1..9); element 0 unused
    std::string landingAirport = DesignedAirportText;  // Form1L.TextInfo(1)

    bool operator==(const SettingsWindowValues&) const = default;
};

// The windows' own defaults for the values the settings file keeps in CalcState. A stored code
// outside its range falls back to these.
namespace WindowDefaults {
inline constexpr bool ShowTermsForm = true;
inline constexpr const char* CurrentMode = "Takeoff";
inline constexpr int PageNum = 1;
inline constexpr int ObsSIDMode = ObsSIDNone;
inline constexpr int UseStdFlightPath = 1;
inline constexpr int RunwayCondition = Dry;
inline constexpr int VrefIncrKts = 0;
inline constexpr int LandingAntiIce = EAIoff;
inline constexpr int LandingSpoilers = 1;  // 1 OptionSPL1 "AUTO", 0 OptionSPL2 "Manual"
inline constexpr int LandingAntiSkid = 1;  // 1 OptionASK1 "ON", 0 OptionASK2 "OFF"
inline constexpr bool SIDunitsPercent = true;
inline constexpr double ContaminantDepthIn = 0;
}  // namespace WindowDefaults

// Every value of the file, in the types the file holds. The member defaults are what a missing file
// or a missing item gives.
struct SettingsRecord {
    bool SettingsFlag1 = true;                                    // 1
    bool ShowTermsForm = WindowDefaults::ShowTermsForm;           // 2
    int PageNum = WindowDefaults::PageNum;                        // 3
    std::string CurrentMode = WindowDefaults::CurrentMode;        // 4
    bool InvertColors = false;                                    // 5, written only
    SettingsWindowValues windows;                                 // 11-25, 27, 29-33, 52-62
    double ObsSIDMode = WindowDefaults::ObsSIDMode;               // 26
    int UseStdFlightPath = WindowDefaults::UseStdFlightPath;      // 34
    int TORWYcondSel = WindowDefaults::RunwayCondition;           // 36
    double VrefIncrKts = WindowDefaults::VrefIncrKts;             // 41
    int LDRWYcondSel = WindowDefaults::RunwayCondition;           // 44
    int LDAntiIceSel = WindowDefaults::LandingAntiIce;            // 46
    int LDGndSpoilersSel = WindowDefaults::LandingSpoilers;       // 48
    int LDAntiSkidSel = WindowDefaults::LandingAntiSkid;          // 50
    std::string LastArptID;                                       // 63
    bool SIDunitsPref = WindowDefaults::SIDunitsPercent;          // 64
    double TOContamDepthIn = WindowDefaults::ContaminantDepthIn;  // 65
    double LDContamDepthIn = WindowDefaults::ContaminantDepthIn;  // 66

    bool operator==(const SettingsRecord&) const = default;
};

// ---- Saving ----

// What a save writes: sets PageNum to 1 and stores the check box and the takeoff anti-ice, spoiler
// and anti-skid selections in CalcState, as a save does; the rest comes from CalcState as it is.
SettingsRecord RecordForSave(CalcState& s, const SettingsWindowValues& windows);

// The file bytes of a record: the 66 items, Windows-1252, CR LF.
std::string SettingsFileBytes(const SettingsRecord& record);

// Writes the settings file in s.AppPath (an existing file of the name in any case is replaced).
// On failure the old file stays as it was and the result says which file could not be written.
WriteResult SaveSettingsFile(CalcState& s, const SettingsWindowValues& windows);

// ---- Loading ----

enum class SettingsFileState {
    Complete,  // all 66 items read
    Missing,   // no settings file: every value is the default, and nothing is reported
    Partial,   // short, unreadable or of the wrong types: the items before the first bad one are
               // kept, the rest are defaults, and the user is told once
};

struct SettingsLoad {
    SettingsRecord record;
    SettingsFileState state = SettingsFileState::Complete;
    std::string message;  // for Partial: a plain sentence for an information box
    std::string fileBytes;  // for Partial: what the file held (nothing when it could not be read)
};

// Reads a record from file bytes: items in order up to the first bad one, defaults after it, then
// every code outside its range replaced by its default.
SettingsLoad ReadSettingsRecord(std::string_view fileBytes);

// Replaces every stored code outside its range by the window's default.
void KeepCodesInRange(SettingsRecord& record);

// Stores the read-back values of a record in CalcState (the fields named in the file's item table);
// the window values are the caller's to show.
void ApplyRecordToState(const SettingsRecord& record, CalcState& s);

// Reads the settings file of s.AppPath and stores its values in CalcState; returns the whole load
// so that the windows can show their values and the caller can report a partial file.
SettingsLoad LoadSettingsFile(CalcState& s);
