// The working copy of an input window's box texts that a run reads and rewrites.
#pragma once

#include "core/state/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

// The largest magnitude at which a typed value is taken. Every check with a limit rejects far less,
// and every conversion of values this large (pressure altitude, wind component, depth in mm, SID
// distance) stays finite; beyond it a text of hundreds of digits would carry an infinity or a NaN
// into CalcState.
inline constexpr double LargestTypedValue = 1e15;

inline double Bounded(double x) {
    if (std::isnan(x)) return 0;
    return std::clamp(x, -LargestTypedValue, LargestTypedValue);
}

// A box value as the input checks take it: its number and whether the whole text is one.
struct CheckedBox {
    double value;
    bool number;
};

// Box texts indexed like the boxes (from 1). Every value is read afresh from its text when it is
// needed, with the lenient parse and bounded to LargestTypedValue; a rewrite changes the working copy and is recorded in the outcome's
// NewBoxText, so the window shows it.
template <std::size_t Count>
class BoxTexts {
public:
    explicit BoxTexts(const std::array<std::string, Count>& texts) : text_(texts) {}
    double Value(int box) const { return Bounded(ParseLenient(text_[box])); }
    // Whether the text stands for a number at Go (IsBoxNumber).
    bool IsNumber(int box) const { return IsBoxNumber(text_[box]); }
    // The value as a check reads it.
    CheckedBox Checked(int box) const { return {Value(box), IsNumber(box)}; }
    const std::string& Text(int box) const { return text_[box]; }
    template <typename Outcome>
    void Rewrite(int box, std::string text, Outcome& out) {
        text_[box] = text;
        out.NewBoxText[box] = std::move(text);
    }

private:
    std::array<std::string, Count> text_;
};
