// Every way text reaches an input box: typed with a key (with any modifier: Alt, Alt+Shift, Meta or
// AltGr chords that no menu takes enter their text as plain keys do), pasted (with the keys, the
// box's context menu or the middle mouse button), dropped, or committed by an input method. All of
// it passes the one rule of the box: taken, each character as the rule takes it, when the rule takes
// every character and the box's whole text may stand so afterwards; refused whole otherwise, and the
// box keeps its text. One line end at the end of an inserted text (a copied spreadsheet cell) is
// dropped first; any other control character (Tab, a line end inside, Backspace, Escape) refuses the
// text, since typing never enters one. The box's own commands (copy, cut, undo, select all, the
// editing and moving keys) are left to it.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

// What a box's key filter makes of one typed character: the character it enters, or nothing.
using CharacterRule = std::function<std::optional<char32_t>(char32_t)>;

// Whether a box may hold a whole text, beyond what its characters are (a sign only in front, say).
using WholeTextRule = std::function<bool(const QString&)>;

// The rule of a filter that only takes or refuses a character: taken as it is when `takes` says so.
CharacterRule TakenAsTyped(std::function<bool(char32_t)> takes);

// The text as the rule enters it, without one line end at its end, or nothing when it holds a
// control character or the rule refuses one of its characters.
std::optional<QString> TakenWhole(const QString& text, const CharacterRule& rule);

// Puts every way of entering text into `box` through `rule` and, when given, `whole`.
void GuardInsertedText(QLineEdit* box, CharacterRule rule, WholeTextRule whole = {});
