#include "entry/forms/input_keys.h"

#include <span>
#include <string_view>

namespace {

// What a box takes beyond the digits: digits-only boxes take Backspace and nothing else; the others
// drop the codes above 59 (letters and most signs) and "+", "," and "/", and take "-" and "." only
// where the row says so.
struct BoxKeys {
    int box;
    bool digitsOnly;
    bool takesMinus;
    bool takesPoint;
};

constexpr BoxKeys TakeoffBoxKeys[] = {
    // box  digits only  "-"    "."
    {1, false, true, false},    // airport elevation: "-" in front only
    {2, false, false, false},   // runway heading
    {3, true, false, false},    // runway length
    {4, false, true, true},     // runway slope
    {5, false, false, true},    // altimeter setting
    {6, false, true, true},     // temperature
    {7, false, false, false},   // wind direction
    {8, false, false, false},   // wind speed
    {9, false, false, true},    // SID gradient or obstacle height
    {10, false, false, false},  // SID altitude or obstacle distance
    {11, true, false, false},   // hidden
    {12, true, false, false},   // hidden
    {13, true, false, false},   // proposed weight
    {14, true, false, false},   // clearway
    {15, false, false, false},  // stopway
    {DepthBox, false, false, true},
};

constexpr BoxKeys LandingBoxKeys[] = {
    {1, false, true, false},   // field elevation: "-" in front only
    {2, false, false, false},  // runway heading
    {3, false, false, false},  // runway length
    {4, false, true, true},    // runway slope
    {5, false, false, true},   // altimeter setting
    {6, false, true, true},    // temperature
    {7, false, false, true},   // wind direction
    {8, false, false, false},  // wind speed
    {9, false, false, false},  // landing weight
    {DepthBox, false, false, true},
};

// The focus order: from a box, where Enter, Down and Up go.
struct FocusRow {
    int box;
    int enter;
    int down;
    int up;
};

// Takeoff: the main cycle runs through the airport, weather and proposed-weight boxes; the
// obstacle/SID boxes 9 and 10 stand outside it and are left upwards only.
constexpr FocusRow TakeoffFocus[] = {
    // box  enter     down  up
    {1, 2, 2, 13},
    {2, 3, 3, 1},
    {3, 14, 14, 2},
    {14, 15, 15, 3},
    {15, 4, 4, 14},
    {4, 5, 5, 15},
    {5, 6, 6, 4},
    {6, 7, 7, 5},
    {7, 8, 8, 6},
    {8, 13, 13, 7},
    {13, GoButton, 1, 8},
    {9, 10, 10, 8},
    {10, 10, 10, 9},
    {DepthBox, GoButton, DepthBox, DepthBox},
};

constexpr FocusRow LandingFocus[] = {
    {1, 2, 2, 9},
    {2, 3, 3, 1},
    {3, 4, 4, 2},
    {4, 5, 5, 3},
    {5, 6, 6, 4},
    {6, 7, 7, 5},
    {7, 8, 8, 6},
    {8, 9, 9, 7},
    {9, GoButton, 1, 8},
    {DepthBox, GoButton, DepthBox, DepthBox},
};

template <typename Row>
const Row* Find(std::span<const Row> rows, int box) {
    for (const Row& row : rows) {
        if (row.box == box) return &row;
    }
    return nullptr;
}

}  // namespace

KeyVerdict FilterTypedChar(InputWindowKind window, int box, char32_t code) {
    if (code == EnterChar) return KeyVerdict::MoveFocus;
    const bool takeoff = window == InputWindowKind::Takeoff;
    const BoxKeys* keys = takeoff ? Find<BoxKeys>(TakeoffBoxKeys, box) : Find<BoxKeys>(LandingBoxKeys, box);
    if (keys == nullptr) return KeyVerdict::Drop;
    const bool digit = code >= U'0' && code <= U'9';
    if (keys->digitsOnly) return digit || code == BackspaceChar ? KeyVerdict::Accept : KeyVerdict::Drop;
    // The landing boxes also drop the control characters below Backspace; the depth boxes of both
    // windows follow the takeoff rule.
    if (!takeoff && box != DepthBox && code < BackspaceChar) return KeyVerdict::Drop;
    if (code > 59 || code == U'+' || code == U',' || code == U'/') return KeyVerdict::Drop;
    if (code == U'-' && !keys->takesMinus) return KeyVerdict::Drop;
    if (code == U'.' && !keys->takesPoint) return KeyVerdict::Drop;
    return KeyVerdict::Accept;
}

bool BoxTextCanStand(int box, std::u32string_view text) {
    if (box != 1) return true;
    // A field below sea level: one "-", in front of the elevation.
    const std::size_t minus = text.find(U'-');
    return minus == std::u32string_view::npos || (minus == 0 && text.find(U'-', 1) == std::u32string_view::npos);
}

int NextFocus(InputWindowKind window, int box, FocusKey key) {
    const FocusRow* row = window == InputWindowKind::Takeoff ? Find<FocusRow>(TakeoffFocus, box)
                                                             : Find<FocusRow>(LandingFocus, box);
    if (row == nullptr) return box;
    switch (key) {
        case FocusKey::Enter: return row->enter;
        case FocusKey::Down: return row->down;
        case FocusKey::Up: return row->up;
    }
    return box;
}
