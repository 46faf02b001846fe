// What the input boxes of the Takeoff and Landing windows do with a typed character, and where Enter
// and the Up and Down arrows move the focus. Plain tables the windows consult, one row per box.
//
// Boxes are numbered as in their windows (Text1(1) to Text1(15) on takeoff, 1 to 9 on landing); the
// contaminant-depth box of either window is DepthBox. A focus target is a box number, GoButton, or
// the box itself when the focus stays where it is.
#pragma once

#include <string_view>

enum class InputWindowKind { Takeoff, Landing };

inline constexpr int DepthBox = 0;
inline constexpr int GoButton = -1;

// A typed character is taken into the box, dropped, or (Enter) dropped while the focus moves on.
enum class KeyVerdict { Accept, Drop, MoveFocus };

inline constexpr char32_t EnterChar = 13;
inline constexpr char32_t BackspaceChar = 8;

// The filter of a box of either window for one typed character (its code). Only typed characters
// come here: editing keys (arrows, Delete, Home, End, Tab) and shortcuts never reach the filter.
KeyVerdict FilterTypedChar(InputWindowKind window, int box, char32_t code);

// Whether a box may hold the whole text beyond what its characters are: the elevation box (box 1
// of either window) takes a "-" only as the first character, once.
bool BoxTextCanStand(int box, std::u32string_view text);

enum class FocusKey { Enter, Down, Up };

// Where the focus goes from a box on Enter, Down or Up. A box outside the order (the hidden takeoff
// boxes 11 and 12) keeps the focus; so do the arrows in the depth box, where Enter goes to "Go".
int NextFocus(InputWindowKind window, int box, FocusKey key);
