// The working copy of an input window's box texts that a run reads and rewrites.
#pragma once

#include "core/state/number_text.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

// Box texts indexed like the boxes (from 1). Every value is read afresh from its text when it is
// needed, with the lenient parse; a rewrite changes the working copy and is recorded in the outcome's
// NewBoxText, so the window shows it.
template <std::size_t Count>
class BoxTexts {
public:
    explicit BoxTexts(const std::array<std::string, Count>& texts) : text_(texts) {}
    double Value(int box) const { return ParseLenient(text_[box]); }
    const std::string& Text(int box) const { return text_[box]; }
    template <typename Outcome>
    void Rewrite(int box, std::string text, Outcome& out) {
        text_[box] = text;
        out.NewBoxText[box] = std::move(text);
    }

private:
    std::array<std::string, Count> text_;
};
