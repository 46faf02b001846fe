/*
 * Reads and writes the two W&B configuration files and the file that names the one in use, all as
 * numbered items. ReadWBConfigItems turns file bytes into numbered items. StoreConfigFill or
 * StoreCurrentSettings copies those items into CalcState and the box texts. FillTextsOf turns the
 * state back into box texts. For saving, CurrentSettingsItems gathers the state and the window's
 * boxes, WBConfigFileBytes flattens line breaks, and the file is written atomically.
 * ConfigFileNameFor maps Original to WBconfig02 and any other code to WBconfig01; the template is
 * read with its own shorter layout.
 */
#include "wb/wb_config_file.h"

#include "core/app/program_folder.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// A line break inside a text becomes one blank: a name is shown on one line, and a file holding it
// reads back item for item.
std::string OnOneLine(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A CR followed by LF is taken as one break, so "A\r\nB" gives "A B", while "A\n\nB"
            // keeps two blanks.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// Sets `field` from a number item; a missing item or one that is not a number keeps it.
void TakeNumber(const std::optional<std::string>& item, double& field) {
    if (auto value = ItemNumber(item)) field = *value;
}

void TakeText(const std::optional<std::string>& item, std::string& field) {
    // A present but empty item still replaces the text; only a missing item keeps it.
    if (item) field = *item;
}

void TakeCounts(const WBConfigItems& items, CalcState& s) {
    // A missing count keeps the previous one, but that value is still brought into 1..max.
    s.NumSeats = ItemCount(items[WBItem::NumSeats], s.NumSeats, MaxSeatsValue);
    s.NumBaggAreas = ItemCount(items[WBItem::NumBaggAreas], s.NumBaggAreas, MaxBaggAreasValue);
}

std::string ReadFileOrNothing(const std::string& appPath, const std::string& name) {
    // An absent or unreadable file gives no bytes, hence no items, and every Take* then leaves
    // CalcState as it was.
    return ReadWholeFile(ResolveInFolder(appPath, name)).value_or(std::string());
}

}  // namespace

WBConfigItems ReadWBConfigItems(std::string_view fileBytes, WBFileLayout layout) {
    WBConfigItems items;
    const int count = layout == WBFileLayout::Configuration ? WBItem::Count : WBTemplateItemCount;
    int n = 0;
    std::size_t pos = 0;
    // Reading stops after the layout's item count; any lines past it are ignored.
    while (n < count && pos < fileBytes.size()) {
        std::size_t end = pos;
        while (end < fileBytes.size() && fileBytes[end] != '\r' && fileBytes[end] != '\n') ++end;
        const std::string_view line = fileBytes.substr(pos, end - pos);
        // One line end: CR LF, LF or CR.
        pos = end;
        // "\n\r" counts as two line ends, and the empty line between them is skipped below.
        if (pos < fileBytes.size() && fileBytes[pos] == '\r') ++pos;
        if (pos < fileBytes.size() && fileBytes[pos] == '\n') ++pos;
        // Blank lines use up no item number, so items are numbered by non-blank lines only.
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;  // blank lines are passed over

        ++n;
        // The template has no wing and fuselage fuel: its items 108 and 109 are the counts.
        const int number = layout == WBFileLayout::Template && n > WBItem::Fuel(3) ? n + 2 : n;
        // A quote that does not close on its line leaves the item unread.
        items.item[static_cast<std::size_t>(number)] = InputItems(line).Text();
    }
    return items;
}

std::optional<double> ItemNumber(const std::optional<std::string>& item) {
    if (!item) return std::nullopt;
    // Strict parse first, then the stored-number form, so a text either parse accepts counts as a
    // number.
    if (auto value = ParseStrict(*item)) return value;
    return ParseStoredNumber(*item);
}

Integer ClampedCount(long long count, int maxCount) {
    // Clamps in long long before narrowing, so 100000 gives maxCount and 0 or -5 gives 1.
    return static_cast<Integer>(std::clamp<long long>(count, 1, maxCount));
}

Integer ItemCount(const std::optional<std::string>& item, Integer previous, int maxCount) {
    long long count = previous;
    if (auto value = ItemNumber(item)) {
        // For example, "24.5" gives 24, "2.5" gives 2, and "30" with a maximum of 24 gives 24
        // after the clamp.
        const double whole = std::nearbyint(*value);  // half to even, as a 16-bit integer item is read
        // A value outside the 16-bit range keeps the previous count rather than being clamped to
        // an end.
        if (whole >= -32768 && whole <= 32767) count = static_cast<long long>(whole);
    }
    return ClampedCount(count, maxCount);
}

// ---- The configuration fill ----

void StoreConfigFill(const WBConfigItems& items, CalcState& s) {
    TakeNumber(items[WBItem::BOW], s.BOWLb);
    TakeNumber(items[WBItem::BOWArm], s.BOWArmIn);
    for (int i = 1; i <= MaxSeatsValue; ++i) {
        TakeNumber(items[WBItem::SeatWeight(i)], s.SeatWeightLb[i]);
        TakeText(items[WBItem::SeatName(i)], s.SeatName[i]);
        TakeNumber(items[WBItem::SeatArm(i)], s.SeatArmIn[i]);
    }
    for (int i = 1; i <= MaxBaggAreasValue; ++i) {
        TakeNumber(items[WBItem::BaggWeight(i)], s.BaggWeightLb[i]);
        TakeText(items[WBItem::BaggName(i)], s.BaggName[i]);
        TakeNumber(items[WBItem::BaggArm(i)], s.BaggArmIn[i]);
    }
    // All five fuel items are read here, while the editor template carries only three.
    for (int k = 1; k <= 5; ++k) TakeNumber(items[WBItem::Fuel(k)], s.FuelLb[k]);
    TakeCounts(items, s);
}

WBFillTexts FillTextsOf(const CalcState& s) {
    WBFillTexts t;
    // Each value feeds both the W&B window's box and the editor's box, so both show the same
    // loaded state.
    for (int k = 1; k <= 5; ++k) t.TextFuel[k] = NumberText(s.FuelLb[k]);
    for (int i = 1; i <= MaxSeatsValue; ++i) {
        t.LabelSeat1[i] = s.SeatName[i];
        t.TextSeat1[i] = NumberText(s.SeatWeightLb[i]);
        t.EditorNameSeat1[i] = s.SeatName[i];
        t.EditorTextSeat1[i] = NumberText(s.SeatArmIn[i]);
    }
    for (int i = 1; i <= MaxBaggAreasValue; ++i) {
        t.LabelBagg1[i] = s.BaggName[i];
        t.TextBagg1[i] = NumberText(s.BaggWeightLb[i]);
        t.EditorNameBagg1[i] = s.BaggName[i];
        t.EditorTextBagg1[i] = NumberText(s.BaggArmIn[i]);
    }
    t.EditorTextBOW = NumberText(s.BOWLb);
    t.EditorTextBOWarm = NumberText(s.BOWArmIn);
    t.EditorText2 = std::to_string(s.NumSeats);
    t.EditorText1 = std::to_string(s.NumBaggAreas);
    return t;
}

std::string ConfigFileNameFor(int code) { return code == Original ? WBconfig02FileName : WBconfig01FileName; }

WBFillTexts LoadWBconfigFile(CalcState& s, int code) {
    // The texts come from the state after the fill, so a missing file still yields texts for the
    // values already held.
    StoreConfigFill(ReadWBConfigItems(ReadFileOrNothing(s.AppPath, ConfigFileNameFor(code))), s);
    return FillTextsOf(s);
}

WBFillTexts LoadWBconfig01(CalcState& s) { return LoadWBconfigFile(s, UserDefined); }

WBFillTexts LoadWBconfig02(CalcState& s) { return LoadWBconfigFile(s, Original); }

// ---- The window's own load and save ----

WBWindowTexts StoreCurrentSettings(const WBConfigItems& items, CalcState& s) {
    WBWindowTexts t;
    // The BOW and its arm go only to the returned texts; only the arms and counts are stored in
    // CalcState.
    t.TextBOW = items[WBItem::BOW];
    t.TextBOWarm = items[WBItem::BOWArm];
    for (int i = 1; i <= MaxSeatsValue; ++i) {
        t.TextSeat1[i] = items[WBItem::SeatWeight(i)];
        t.LabelSeat1[i] = items[WBItem::SeatName(i)];
        TakeNumber(items[WBItem::SeatArm(i)], s.SeatArmIn[i]);
    }
    for (int i = 1; i <= MaxBaggAreasValue; ++i) {
        t.TextBagg1[i] = items[WBItem::BaggWeight(i)];
        t.LabelBagg1[i] = items[WBItem::BaggName(i)];
        TakeNumber(items[WBItem::BaggArm(i)], s.BaggArmIn[i]);
    }
    for (int k = 1; k <= 5; ++k) t.TextFuel[k] = items[WBItem::Fuel(k)];
    TakeCounts(items, s);
    return t;
}

WBWindowTexts LoadCurrentSettings(CalcState& s) {
    return StoreCurrentSettings(ReadWBConfigItems(ReadFileOrNothing(s.AppPath, ConfigFileNameFor(s.WBConfigNum))),
                                s);
}

std::vector<ItemValue> CurrentSettingsItems(const CalcState& s, const WBInputs& window) {
    // Slot 0 is filler, so item numbers index directly until the erase below. After it, index n-1
    // holds item n, as WBConfigSaveItems expects.
    std::vector<ItemValue> items(WBItem::Count + 1, ItemValue{std::string()});
    auto set = [&items](int n, ItemValue v) { items[static_cast<std::size_t>(n)] = std::move(v); };
    set(WBItem::BOW, s.BOWLb);
    set(WBItem::BOWArm, s.BOWArmIn);
    for (int i = 1; i <= MaxSeatsValue; ++i) {
        set(WBItem::SeatWeight(i), window.TextSeat1[i]);
        set(WBItem::SeatName(i), window.LabelSeat1[i]);
        set(WBItem::SeatArm(i), s.SeatArmIn[i]);
    }
    for (int i = 1; i <= MaxBaggAreasValue; ++i) {
        set(WBItem::BaggWeight(i), window.TextBagg1[i]);
        set(WBItem::BaggName(i), window.LabelBagg1[i]);
        set(WBItem::BaggArm(i), s.BaggArmIn[i]);
    }
    for (int k = 1; k <= 5; ++k) set(WBItem::Fuel(k), window.TextFuel[k]);
    set(WBItem::NumSeats, static_cast<long long>(ClampedCount(s.NumSeats, MaxSeatsValue)));
    set(WBItem::NumBaggAreas, static_cast<long long>(ClampedCount(s.NumBaggAreas, MaxBaggAreasValue)));
    items.erase(items.begin());  // item numbers start at 1
    return items;
}

std::string WBConfigFileBytes(const std::vector<ItemValue>& items) {
    // Works on a copy, so the caller's items keep their line breaks; number items are written as
    // they are.
    std::vector<ItemValue> kept = items;
    for (ItemValue& item : kept) {
        if (auto* text = std::get_if<std::string>(&item)) *text = OnOneLine(std::move(*text));
    }
    return WriteItems(kept);
}

WriteResult SaveCurrentSettings(const CalcState& s, const WBInputs& window) {
    return WriteFileAtomically(ResolveInFolder(s.AppPath, ConfigFileNameFor(s.WBConfigNum)),
                               WBConfigFileBytes(CurrentSettingsItems(s, window)));
}

// ---- The configuration in use ----

Integer WBconfigNumFromBytes(std::string_view fileBytes) {
    InputItems in(fileBytes);
    const std::optional<double> code = ItemNumber(in.Text());
    // Only a first item equal to Original selects it. An empty file, a non-number or any other
    // code gives UserDefined.
    return code && *code == static_cast<double>(Original) ? Integer{Original} : Integer{UserDefined};
}

Integer ReadWBconfigNum(const std::string& appPath) {
    return WBconfigNumFromBytes(ReadFileOrNothing(appPath, WBconfigNumFileName));
}

WriteResult SaveWBconfigNum(const CalcState& s) {
    // Any code but Original is written as UserDefined, matching how WBconfigNumFromBytes reads it
    // back.
    const long long code = s.WBConfigNum == Original ? Original : UserDefined;
    return WriteFileAtomically(ResolveInFolder(s.AppPath, WBconfigNumFileName), WriteItems({ItemValue{code}}));
}

WriteResult SelectUserDefined(CalcState& s) {
    // The state changes before the write and stays changed if the write fails; the result carries
    // the outcome.
    s.WBConfigNum = UserDefined;
    return SaveWBconfigNum(s);
}

std::optional<WBConfigChoice> ConfigChoiceFor(int code) {
    if (code == UserDefined) return WBConfigChoice{true, false, "CG-Envelope Q763 User-Defined Configuration", true};
    if (code == Original) return WBConfigChoice{false, true, "CG-Envelope XQ-BTD Original Configuration", false};
    // Codes other than the two known ones have no choice.
    return std::nullopt;
}

// ---- The template ----

std::optional<WBConfigItems> ReadWBconfigTemplate(const std::string& appPath) {
    // Unlike the configuration files, a missing or unreadable template gives no items at all, so
    // the caller can tell it apart from an empty one.
    const auto file = FindInFolder(appPath, WBconfigTemplateFileName);
    if (!file) return std::nullopt;
    const auto bytes = ReadWholeFile(*file);
    if (!bytes) return std::nullopt;
    return ReadWBConfigItems(*bytes, WBFileLayout::Template);
}
