#include "wb/wb_field_entry.h"

namespace {

// The one row of each list that takes a minus sign.
constexpr int MinusRow = 6;

WBFocusTarget To(WBBoxKind kind, int index) { return {WBFocusKind::Box, {kind, index}}; }

}  // namespace

int FilterWBKeyChar(WBBox box, int code) {
    if (code == EnterCode) return 0;
    if (code > ';') return 0;                // letters, "<" and everything above
    if (code >= 9 && code <= '*') return 0;  // Tab, control characters, blank, "!" to "*"
    if (code < BackspaceCode) return 0;      // the other control characters
    if (code == '+' || code == ',') return 0;
    if (code == '-' && !(box.kind != WBBoxKind::Fuel && box.index == MinusRow)) return 0;
    if (code == '/' || code == '.') return 0;
    return code;  // digits, ":", ";", Backspace, and "-" in row 6
}

WBFocusTarget WBFocusMove(WBBox box, WBMoveKey key, int numSeats, int numBaggAreas) {
    const bool forward = key != WBMoveKey::Up;
    switch (box.kind) {
        case WBBoxKind::Seat:
            if (forward) return box.index < numSeats ? To(WBBoxKind::Seat, box.index + 1) : To(WBBoxKind::Bagg, 1);
            if (box.index > 1) return To(WBBoxKind::Seat, box.index - 1);
            return {};
        case WBBoxKind::Bagg:
            if (forward) return box.index < numBaggAreas ? To(WBBoxKind::Bagg, box.index + 1) : To(WBBoxKind::Fuel, 1);
            return box.index > 1 ? To(WBBoxKind::Bagg, box.index - 1) : To(WBBoxKind::Seat, numSeats);
        case WBBoxKind::Fuel:
            if (!forward) return box.index > 1 ? To(WBBoxKind::Fuel, box.index - 1) : To(WBBoxKind::Bagg, numBaggAreas);
            if (box.index < 3) return To(WBBoxKind::Fuel, box.index + 1);
            // From the trip fuel, Enter goes on to Go; Down goes round to the initial fuel.
            if (key == WBMoveKey::Enter) return {WBFocusKind::Go, {}};
            return To(WBBoxKind::Fuel, 1);
    }
    return {};
}
