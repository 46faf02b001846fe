#include "entry/airportdb/scramble.h"

namespace {

using scramble_detail::TextOfStored;

// The alphabet is a permutation: 95 distinct stored bytes, all above the bound, none of them a
// comma or a double quote, which would split or quote an item of a delimited line.
constexpr bool IsPermutationAboveBound() {
    int count = 0;
    for (int b = 0; b < 256; ++b) {
        if (TextOfStored[b] < 0) continue;
        if (b <= StoredCharBound || b == ',' || b == '"') return false;
        ++count;
    }
    return count == 95;
}
static_assert(IsPermutationAboveBound());

}  // namespace

std::string ScrambleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c <= 0x7E) out.push_back(static_cast<char>(StoredByteOfText[c - 0x20]));
    }
    return out;
}
