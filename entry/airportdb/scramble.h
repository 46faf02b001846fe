// The per-character mapping of the airport database files. Every stored byte above the bound that
// belongs to the stored alphabet stands for one printable ASCII character (blank to tilde); bytes at
// or below the bound (controls, CR, blank) carry no text, and so do bytes outside the alphabet.
#pragma once

#include <string>
#include <string_view>

inline constexpr unsigned char StoredCharBound = 0x20;

// The text character a stored byte stands for, or -1 when the byte carries no text.
int DescrambleChar(unsigned char stored);

// The stored form of a text: each printable ASCII character becomes its stored byte; any other
// character cannot be stored and is dropped. Used to build database files and test fixtures.
std::string ScrambleText(std::string_view text);
