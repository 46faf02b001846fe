// The per-character mapping of the airport database files. Every stored byte above the bound that
// belongs to the stored alphabet stands for one printable ASCII character (blank to tilde); bytes at
// or below the bound (controls, CR, blank) carry no text, and so do bytes outside the alphabet.
#pragma once

#include "entry/airportdb/scramble_table.h"

#include <array>
#include <string>
#include <string_view>

inline constexpr unsigned char StoredCharBound = 0x20;

namespace scramble_detail {
constexpr std::array<signed char, 256> TextOfStoredByte() {
    std::array<signed char, 256> table{};
    for (auto& t : table) t = -1;
    for (int c = 0; c < 95; ++c) table[StoredByteOfText[c]] = static_cast<signed char>(0x20 + c);
    return table;
}
inline constexpr std::array<signed char, 256> TextOfStored = TextOfStoredByte();
}  // namespace scramble_detail

// The text character a stored byte stands for, or -1 when the byte carries no text. Inline: the
// search descrambles every byte of both files.
inline int DescrambleChar(unsigned char stored) { return scramble_detail::TextOfStored[stored]; }

// The stored form of a text: each printable ASCII character becomes its stored byte; any other
// character cannot be stored and is dropped. Used to build database files and test fixtures.
std::string ScrambleText(std::string_view text);
