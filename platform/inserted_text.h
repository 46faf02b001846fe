// Text that reaches an input box other than by typing: pasted (with the keys, the box's context
// menu or the middle mouse button), dropped, or committed by an input method. It passes the same
// rule as the typed characters of the box: taken, each character as the rule takes it, when the rule
// takes every character; refused whole otherwise, and the box keeps its text. One line end at the
// end of the text (a copied spreadsheet cell) is dropped first; any other control character (Tab,
// a line end inside, Backspace, Escape) refuses the text, since typing never enters one.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

// What a box's key filter makes of one typed character: the character it enters, or nothing.
using CharacterRule = std::function<std::optional<char32_t>(char32_t)>;

// The rule of a filter that only takes or refuses a character: taken as it is when `takes` says so.
CharacterRule TakenAsTyped(std::function<bool(char32_t)> takes);

// The text as the rule enters it, without one line end at its end, or nothing when it holds a
// control character or the rule refuses one of its characters.
std::optional<QString> TakenWhole(const QString& text, const CharacterRule& rule);

// Puts every way of inserting text into `box` other than typing through `rule`.
void GuardInsertedText(QLineEdit* box, CharacterRule rule);
