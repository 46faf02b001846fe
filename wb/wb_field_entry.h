// Typing in the loading boxes of the Weight & Balance window: which characters each box takes, and
// where Enter and the Up and Down keys move the focus. Weights are typed as whole pounds; only seat
// row 6 and baggage row 6 take a minus sign.
#pragma once

#include "wb/wb_run.h"

inline constexpr int EnterCode = 13;
inline constexpr int BackspaceCode = 8;

// The character code the box receives for a typed character: the code itself, or 0 when the box
// refuses it. Enter is never passed on (it moves the focus instead).
int FilterWBKeyChar(WBBox box, int code);

enum class WBMoveKey { Enter, Up, Down };

// Where a key sends the focus: a box, the Go button, or nowhere (the focus stays).
enum class WBFocusKind { Nowhere, Box, Go };
struct WBFocusTarget {
    WBFocusKind kind = WBFocusKind::Nowhere;
    WBBox box{};
    friend bool operator==(const WBFocusTarget&, const WBFocusTarget&) = default;
};

// Where the key moves the focus from `box` with `numSeats` seat and `numBaggAreas` baggage rows shown.
WBFocusTarget WBFocusMove(WBBox box, WBMoveKey key, int numSeats, int numBaggAreas);
