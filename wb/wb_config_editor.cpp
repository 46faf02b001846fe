#include "wb/wb_config_editor.h"

#include "core/app/program_folder.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsStationName(WBCBoxKind kind) { return kind == WBCBoxKind::SeatName || kind == WBCBoxKind::BaggName; }
bool IsStationArm(WBCBoxKind kind) { return kind == WBCBoxKind::SeatArm || kind == WBCBoxKind::BaggArm; }

int StationCount(WBCBoxKind kind) {
    return kind == WBCBoxKind::SeatName || kind == WBCBoxKind::SeatArm ? MaxSeatsValue : MaxBaggAreasValue;
}

// A count as a whole number, halves to the even one, brought into 1..maxCount. The value is bounded
// before it becomes an integer, so that no text can overflow it.
Integer WholeCount(double value, int maxCount) {
    return ClampedCount(static_cast<long long>(std::clamp(std::nearbyint(value), 1.0, double(maxCount))), maxCount);
}

// The count box as Save leaves it: an empty box reads "1", a text that is not a number the count in
// use, and a value beyond 1..maxCount its nearer end.
std::string BoundedCountText(const std::string& text, Integer inUse, int maxCount) {
    std::string bounded = text.empty() ? std::string("1") : text;
    std::optional<double> value = ParseStrict(bounded);
    if (!value) {
        bounded = std::to_string(ClampedCount(inUse, maxCount));
        value = ParseStrict(bounded);
    }
    if (*value > maxCount) return std::to_string(maxCount);
    if (*value < 1) return "1";
    return bounded;
}

std::string ArmText(const std::string& text) { return text.empty() ? std::string("0") : text; }

}  // namespace

int FilterWBConfigKeyChar(WBCBox box, int code) {
    if (code == EnterCode) return 0;
    if (IsStationName(box.kind)) return code;
    if (code < BackspaceCode) return 0;
    if (code >= 9 && code <= '*') return 0;  // Tab, control characters, blank, "!" to "*"
    if (code == '+' || code == ',' || code == '/') return 0;
    if (code > '9') return 0;
    if (code == '-' && !IsStationArm(box.kind)) return 0;
    return code;  // digits, ".", Backspace, and "-" in the station arms
}

std::optional<WBCBox> WBConfigFocusMove(WBCBox box, WBMoveKey key) {
    switch (box.kind) {
        case WBCBoxKind::BOW:
            if (key == WBMoveKey::Up) return std::nullopt;
            return WBCBox{WBCBoxKind::BOWArm};
        case WBCBoxKind::BOWArm:
            if (key == WBMoveKey::Enter) return WBCBox{WBCBoxKind::SeatCount};
            if (key == WBMoveKey::Up) return WBCBox{WBCBoxKind::BOW};
            return std::nullopt;
        case WBCBoxKind::SeatCount:
            if (key == WBMoveKey::Up) return std::nullopt;
            return WBCBox{WBCBoxKind::BaggCount};
        case WBCBoxKind::BaggCount:
            if (key == WBMoveKey::Up) return WBCBox{WBCBoxKind::SeatCount};
            return std::nullopt;  // Enter stores the count and the focus stays
        default: break;
    }
    const int last = StationCount(box.kind);
    switch (key) {
        case WBMoveKey::Enter: return WBCBox{box.kind, box.index < last ? box.index + 1 : 1};
        case WBMoveKey::Up:
            if (box.index > 1) return WBCBox{box.kind, box.index - 1};
            return std::nullopt;
        case WBMoveKey::Down:
            if (box.index < last) return WBCBox{box.kind, box.index + 1};
            return std::nullopt;
    }
    return std::nullopt;
}

void StoreOnEnter(WBCBox box, std::string_view text, CalcState& s) {
    const std::optional<double> value = ParseStrict(text);
    if (!value) return;
    switch (box.kind) {
        case WBCBoxKind::BOW: s.BOWLb = *value; break;
        case WBCBoxKind::BOWArm: s.BOWArmIn = *value; break;
        case WBCBoxKind::SeatCount: s.NumSeats = WholeCount(*value, MaxSeatsValue); break;
        case WBCBoxKind::BaggCount: s.NumBaggAreas = WholeCount(*value, MaxBaggAreasValue); break;
        default: break;
    }
}

std::vector<ItemValue> WBConfigSaveItems(const WBConfigEditorInputs& editor, const WBInputs& window,
                                         const CalcState& s) {
    // The layout the W&B window writes, with the BOW and its arm as typed here, and in
    // configuration 1 the station names and arms of the editor.
    std::vector<ItemValue> items = CurrentSettingsItems(s, window);
    auto set = [&items](int n, ItemValue v) { items[static_cast<std::size_t>(n - 1)] = std::move(v); };
    set(WBItem::BOW, editor.TextBOW);
    set(WBItem::BOWArm, editor.TextBOWarm);
    if (s.WBConfigNum == Original) return items;
    for (int i = 1; i <= MaxSeatsValue; ++i) {
        set(WBItem::SeatName(i), editor.NameSeat1[i]);
        set(WBItem::SeatArm(i), ArmText(editor.TextSeat1[i]));
    }
    for (int i = 1; i <= MaxBaggAreasValue; ++i) {
        set(WBItem::BaggName(i), editor.NameBagg1[i]);
        set(WBItem::BaggArm(i), ArmText(editor.TextBagg1[i]));
    }
    return items;
}

WBConfigSaveOutcome SaveWBConfig(const WBConfigEditorInputs& editor, const WBInputs& window, CalcState& s) {
    WBConfigSaveOutcome out;
    const bool userDefined = s.WBConfigNum != Original;

    WBConfigEditorInputs in = editor;
    in.Text2 = BoundedCountText(editor.Text2, s.NumSeats, MaxSeatsValue);
    in.Text1 = BoundedCountText(editor.Text1, s.NumBaggAreas, MaxBaggAreasValue);
    out.NewText2 = in.Text2;
    out.NewText1 = in.Text1;
    // Configuration 2 takes its counts from Enter alone.
    if (userDefined) {
        s.NumSeats = WholeCount(ParseLenient(in.Text2), MaxSeatsValue);
        s.NumBaggAreas = WholeCount(ParseLenient(in.Text1), MaxBaggAreasValue);
    }

    // The BOW and its arm go into the file as typed and are read back by the strict parse, so each
    // must be a number; an empty box shows "0", which a second Save takes.
    const auto refuse = [&out](WBCBox box, std::string message) {
        out.Message = std::move(message);
        out.Focus = box;
        return out;
    };
    if (in.TextBOW.empty()) {
        out.NewTextBOW = "0";
        return refuse({WBCBoxKind::BOW}, WBMessages::CheckBOW);
    }
    if (!ParseStrict(in.TextBOW)) return refuse({WBCBoxKind::BOW}, WBMessages::CheckBOW);
    if (in.TextBOWarm.empty()) {
        out.NewTextBOWarm = "0";
        return refuse({WBCBoxKind::BOWArm}, WBMessages::CheckBOWArm);
    }
    if (!ParseStrict(in.TextBOWarm)) return refuse({WBCBoxKind::BOWArm}, WBMessages::CheckBOWArm);

    // The station arms of configuration 1 likewise: an arm the file could not give back would leave
    // the station computed with an arm the user never typed.
    if (userDefined) {
        for (int i = 1; i <= MaxSeatsValue; ++i) {
            if (!in.TextSeat1[i].empty() && !ParseStrict(in.TextSeat1[i])) {
                return refuse({WBCBoxKind::SeatArm, i},
                              WBConfigArmMessage + StationNameForMessage(WBBoxKind::Seat, i, in.NameSeat1[i]));
            }
        }
        for (int i = 1; i <= MaxBaggAreasValue; ++i) {
            if (!in.TextBagg1[i].empty() && !ParseStrict(in.TextBagg1[i])) {
                return refuse({WBCBoxKind::BaggArm, i},
                              WBConfigArmMessage + StationNameForMessage(WBBoxKind::Bagg, i, in.NameBagg1[i]));
            }
        }
        for (int i = 1; i <= MaxSeatsValue; ++i) {
            if (in.TextSeat1[i].empty()) out.NewSeatArmText[i] = in.TextSeat1[i] = "0";
        }
        for (int i = 1; i <= MaxBaggAreasValue; ++i) {
            if (in.TextBagg1[i].empty()) out.NewBaggArmText[i] = in.TextBagg1[i] = "0";
        }
    }

    const WriteResult written = WriteFileAtomically(ResolveInFolder(s.AppPath, ConfigFileNameFor(s.WBConfigNum)),
                                                    WBConfigFileBytes(WBConfigSaveItems(in, window, s)));
    if (!written.ok) {
        out.Message = written.message;
        return out;
    }
    s.BOWLb = ParseLenient(in.TextBOW);
    s.BOWArmIn = ParseLenient(in.TextBOWarm);
    if (userDefined) {
        for (int i = 1; i <= MaxSeatsValue; ++i) {
            s.SeatName[i] = in.NameSeat1[i];
            s.SeatArmIn[i] = ParseLenient(in.TextSeat1[i]);
        }
        for (int i = 1; i <= MaxBaggAreasValue; ++i) {
            s.BaggName[i] = in.NameBagg1[i];
            s.BaggArmIn[i] = ParseLenient(in.TextBagg1[i]);
        }
    }
    out.Saved = true;
    return out;
}

WBConfigHeld HoldForCancel(const CalcState& s) { return {s.BOWLb, s.BOWArmIn, s.NumSeats, s.NumBaggAreas}; }

void RestoreOnCancel(const WBConfigHeld& held, CalcState& s) {
    s.BOWLb = held.BOWLb;
    s.BOWArmIn = held.BOWArmIn;
    s.NumSeats = held.NumSeats;
    s.NumBaggAreas = held.NumBaggAreas;
}

WBTemplateTexts StoreTemplate(const WBConfigItems& items, CalcState& s) {
    WBTemplateTexts t;
    t.TextBOW = items[WBItem::BOW];
    t.TextBOWarm = items[WBItem::BOWArm];
    for (int i = 1; i <= MaxSeatsValue; ++i) {
        t.WindowTextSeat1[i] = items[WBItem::SeatWeight(i)];
        t.NameSeat1[i] = items[WBItem::SeatName(i)];
        t.TextSeat1[i] = items[WBItem::SeatArm(i)];
    }
    for (int i = 1; i <= MaxBaggAreasValue; ++i) {
        t.WindowTextBagg1[i] = items[WBItem::BaggWeight(i)];
        t.NameBagg1[i] = items[WBItem::BaggName(i)];
        t.TextBagg1[i] = items[WBItem::BaggArm(i)];
    }
    for (int k = 1; k <= 3; ++k) t.WindowTextFuel[k] = items[WBItem::Fuel(k)];
    if (items[WBItem::NumSeats]) {
        s.NumSeats = ItemCount(items[WBItem::NumSeats], s.NumSeats, MaxSeatsValue);
        t.Text2 = std::to_string(s.NumSeats);
    }
    if (items[WBItem::NumBaggAreas]) {
        s.NumBaggAreas = ItemCount(items[WBItem::NumBaggAreas], s.NumBaggAreas, MaxBaggAreasValue);
        t.Text1 = std::to_string(s.NumBaggAreas);
    }
    return t;
}
