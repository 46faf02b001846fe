/*
 * Tests the keystroke filter and the focus movement of the weight-and-balance entry boxes. Small
 * constexpr helpers build boxes and focus targets. Name turns them into text for failure messages.
 * Typed runs a whole string through FilterWBKeyChar one character at a time and keeps each
 * character the filter does not refuse. The first two tests check which characters each kind of
 * box keeps, including the minus sign, which Seat 6 and Bagg 6 keep and the other boxes tested
 * drop. The third test walks WBFocusMove through seats, baggage and fuel for several seat and
 * baggage counts.
 */
#include "wb/wb_field_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr WBBox Seat(int i) { return {WBBoxKind::Seat, i}; }
constexpr WBBox Bagg(int i) { return {WBBoxKind::Bagg, i}; }
constexpr WBBox Fuel(int i) { return {WBBoxKind::Fuel, i}; }
constexpr WBFocusTarget Go{WBFocusKind::Go, {}};
// Value-initialized. The movement cases expect it where a key leaves every box, such as Up from
// Seat 1.
constexpr WBFocusTarget Nowhere{};
constexpr WBFocusTarget To(WBBox b) { return {WBFocusKind::Box, b}; }

// Used only to label failures. The trailing "?" covers a kind value that none of the three switch
// cases matches.
std::string Name(WBBox b) {
    switch (b.kind) {
        case WBBoxKind::Seat: return "Seat" + std::to_string(b.index);
        case WBBoxKind::Bagg: return "Bagg" + std::to_string(b.index);
        case WBBoxKind::Fuel: return "Fuel" + std::to_string(b.index);
    }
    return "?";
}

std::string Name(WBFocusTarget t) {
    if (t.kind == WBFocusKind::Go) return "Go";
    if (t.kind == WBFocusKind::Nowhere) return "nowhere";
    return Name(t.box);
}

// What a box keeps of a typed text.
std::string Typed(WBBox box, const std::string& keys) {
    std::string kept;
    for (char ch : keys) {
        // The char goes through unsigned char first, so bytes above 127 reach the filter as
        // 128..255 and not as negative codes. A result of 0 means the key is refused; any other
        // result is appended as the kept character.
        const int code = FilterWBKeyChar(box, static_cast<unsigned char>(ch));
        if (code != 0) kept += static_cast<char>(code);
    }
    return kept;
}

TEST(WBFieldEntry, BoxesKeepWholePoundsAndTheSignsTheyTake) {
    struct Case {
        WBBox box;
        std::string typed;
        std::string kept;
    };
    // Boxes hold whole pounds. "1,250" keeps "1250" once the comma is dropped, and "1.5" keeps
    // "15", which is ten times the typed value rather than a rounded one. The colon, the semicolon
    // and Backspace pass through unchanged.
    const std::vector<Case> cases = {
        {Seat(1), "1.5", "15"},
        {Seat(1), "12a", "12"},
        {Bagg(3), "1,250", "1250"},
        {Fuel(1), "+41300/", "41300"},
        {Seat(1), "-170", "170"},
        {Seat(6), "-170", "-170"},
        {Bagg(6), "-20", "-20"},
        {Bagg(5), "-20", "20"},
        {Fuel(2), "-300", "300"},
        {Seat(2), "12:5;", "12:5;"},
        {Fuel(3), "1;2:", "1;2:"},
        {Seat(4), "1 2\t3!*<>?AZaz~", "123"},
        {Bagg(1), "9\b", "9\b"},
    };
    for (const Case& c : cases) EXPECT_EQ(Typed(c.box, c.typed), c.kept) << Name(c.box) << " typed " << c.typed;
}

TEST(WBFieldEntry, EveryCodeIsTakenOrRefusedAlike) {
    // Codes 0..255 against a plain seat box: exactly the digits, ":", ";" and Backspace pass.
    for (int code = 0; code < 256; ++code) {
        const bool passes = (code >= '0' && code <= '9') || code == ':' || code == ';' || code == 8;
        // Backspace is code 8. Every other control code, letter, space, punctuation mark and byte
        // from 128 up must give 0.
        EXPECT_EQ(FilterWBKeyChar(Seat(2), code) != 0, passes) << code;
        EXPECT_EQ(FilterWBKeyChar(Fuel(1), code) != 0, passes) << code;
        // Seat 6 differs from the plain boxes only by also taking '-'.
        EXPECT_EQ(FilterWBKeyChar(Seat(6), code) != 0, passes || code == '-') << code;
    }
    // Enter is refused by the filter; it moves focus through WBFocusMove instead.
    EXPECT_EQ(FilterWBKeyChar(Seat(6), EnterCode), 0) << "Enter never reaches the box";
}

TEST(WBFieldEntry, EnterAndArrowsMoveThroughSeatsBaggageAndFuel) {
    struct Case {
        WBBox from;
        WBMoveKey key;
        int seats, baggs;
        WBFocusTarget to;
    };
    using K = WBMoveKey;
    // Enter and Down go to the next box: from the last shown seat to Bagg 1, and from the last
    // shown baggage area to Fuel 1. From Fuel 3, Enter goes to Go while Down wraps to Fuel 1. Up
    // walks the same chain backwards and leaves Seat 1 for nowhere. The last seat and baggage area
    // come from the counts: Fuel 1 Up with 10 baggage areas lands on Bagg 10.
    const std::vector<Case> cases = {
        {Seat(1), K::Enter, 8, 3, To(Seat(2))},
        {Seat(1), K::Down, 8, 3, To(Seat(2))},
        {Seat(1), K::Up, 8, 3, Nowhere},
        {Seat(5), K::Up, 8, 3, To(Seat(4))},
        {Seat(8), K::Enter, 8, 3, To(Bagg(1))},
        {Seat(8), K::Down, 8, 3, To(Bagg(1))},
        {Seat(8), K::Up, 8, 3, To(Seat(7))},
        {Seat(1), K::Enter, 1, 1, To(Bagg(1))},
        {Seat(1), K::Up, 1, 1, Nowhere},
        {Seat(24), K::Down, 24, 10, To(Bagg(1))},
        {Bagg(1), K::Up, 8, 3, To(Seat(8))},
        {Bagg(1), K::Up, 24, 10, To(Seat(24))},
        {Bagg(2), K::Enter, 8, 3, To(Bagg(3))},
        {Bagg(2), K::Up, 8, 3, To(Bagg(1))},
        {Bagg(3), K::Enter, 8, 3, To(Fuel(1))},
        {Bagg(3), K::Down, 8, 3, To(Fuel(1))},
        {Bagg(1), K::Enter, 8, 1, To(Fuel(1))},
        {Bagg(1), K::Up, 8, 1, To(Seat(8))},
        {Fuel(1), K::Up, 8, 3, To(Bagg(3))},
        {Fuel(1), K::Up, 8, 10, To(Bagg(10))},
        {Fuel(1), K::Enter, 8, 3, To(Fuel(2))},
        {Fuel(1), K::Down, 8, 3, To(Fuel(2))},
        {Fuel(2), K::Up, 8, 3, To(Fuel(1))},
        {Fuel(2), K::Enter, 8, 3, To(Fuel(3))},
        {Fuel(3), K::Up, 8, 3, To(Fuel(2))},
        {Fuel(3), K::Enter, 8, 3, Go},
        {Fuel(3), K::Down, 8, 3, To(Fuel(1))},
    };
    for (const Case& c : cases) {
        // The message repeats the call so a failure shows where the focus actually went.
        EXPECT_EQ(WBFocusMove(c.from, c.key, c.seats, c.baggs), c.to)
            << Name(c.from) << " key " << static_cast<int>(c.key) << " with " << c.seats << "/" << c.baggs
            << " went to " << Name(WBFocusMove(c.from, c.key, c.seats, c.baggs));
    }
}

}  // namespace
