#include "entry/forms/input_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr auto T = InputWindowKind::Takeoff;
constexpr auto L = InputWindowKind::Landing;

// Characters a user can type, each standing for its kind: a digit, letters, the signs the filters
// name, the signs up to code 59 they let through, the first codes above 59, a letter beyond ASCII,
// Backspace and a control character below it.
const std::u32string Probes = U"7aZ-.+,/:; !\"<=\u00E9\u0008\u0001";

// The probes a box takes, in probe order.
std::u32string Taken(InputWindowKind window, int box) {
    std::u32string taken;
    for (char32_t c : Probes) {
        if (FilterTypedChar(window, box, c) == KeyVerdict::Accept) taken += c;
    }
    return taken;
}

TEST(InputKeys, EachBoxTakesItsCharacters) {
    const std::u32string signs = U":; !\"";  // codes up to 59 that no rule names
    const std::u32string digitsOnly = U"7\u0008";
    const struct {
        InputWindowKind window;
        int box;
        std::u32string taken;
    } cases[] = {
        {T, 1, U"7-" + signs + U"\u0008\u0001"},  // "-" in front only (whole-text rule)
        {T, 2, U"7" + signs + U"\u0008\u0001"},
        {T, 3, digitsOnly},
        {T, 4, U"7-." + signs + U"\u0008\u0001"},
        {T, 5, U"7." + signs + U"\u0008\u0001"},
        {T, 6, U"7-." + signs + U"\u0008\u0001"},
        {T, 7, U"7" + signs + U"\u0008\u0001"},
        {T, 8, U"7" + signs + U"\u0008\u0001"},
        {T, 9, U"7." + signs + U"\u0008\u0001"},
        {T, 10, U"7" + signs + U"\u0008\u0001"},
        {T, 11, digitsOnly},
        {T, 12, digitsOnly},
        {T, 13, digitsOnly},
        {T, 14, digitsOnly},
        {T, 15, U"7" + signs + U"\u0008\u0001"},
        {T, DepthBox, U"7." + signs + U"\u0008\u0001"},
        // Landing: no digits-only box, control characters below Backspace dropped everywhere but in
        // the depth box, "." also in the wind direction and not in the weight.
        {L, 1, U"7-" + signs + U"\u0008"},
        {L, 3, U"7" + signs + U"\u0008"},
        {L, 4, U"7-." + signs + U"\u0008"},
        {L, 5, U"7." + signs + U"\u0008"},
        {L, 6, U"7-." + signs + U"\u0008"},
        {L, 7, U"7." + signs + U"\u0008"},
        {L, 8, U"7" + signs + U"\u0008"},
        {L, 9, U"7" + signs + U"\u0008"},
        {L, DepthBox, U"7." + signs + U"\u0008\u0001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Taken(c.window, c.box), c.taken) << (c.window == T ? "takeoff box " : "landing box ") << c.box;
        EXPECT_EQ(FilterTypedChar(c.window, c.box, EnterChar), KeyVerdict::MoveFocus) << c.box;
    }
}

// Following a key from a box until the order comes back or leaves the boxes.
std::vector<int> Walk(InputWindowKind window, int from, FocusKey key, int steps) {
    std::vector<int> visited{from};
    for (int i = 0; i < steps; ++i) visited.push_back(NextFocus(window, visited.back(), key));
    return visited;
}

TEST(InputKeys, TheElevationHoldsOneMinusInFrontOnly) {
    const struct {
        int box;
        std::u32string text;
        bool stands;
    } cases[] = {
        {1, U"-11", true}, {1, U"-", true},     {1, U"1-1", false}, {1, U"--11", false},
        {1, U"11-", false}, {1, U"", true},     {4, U"1-1", true},  {6, U"--5", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoxTextCanStand(c.box, c.text), c.stands) << "box " << c.box << ", " << c.text.size() << " characters";
    }
}

TEST(InputKeys, EnterDownAndUpFollowTheFixedOrders) {
    const struct {
        const char* name;
        InputWindowKind window;
        int from;
        FocusKey key;
        int steps;
        std::vector<int> visited;
    } cases[] = {
        {"takeoff Down cycles through the main boxes, skipping 9 and 10", T, 1, FocusKey::Down, 11,
         {1, 2, 3, 14, 15, 4, 5, 6, 7, 8, 13, 1}},
        {"takeoff Up runs the cycle backwards", T, 1, FocusKey::Up, 11, {1, 13, 8, 7, 6, 5, 4, 15, 14, 3, 2, 1}},
        {"takeoff Enter ends on Go after the proposed weight", T, 1, FocusKey::Enter, 11,
         {1, 2, 3, 14, 15, 4, 5, 6, 7, 8, 13, GoButton}},
        {"takeoff obstacle boxes: Enter from 9 to 10, then 10 keeps it", T, 9, FocusKey::Enter, 2, {9, 10, 10}},
        {"takeoff obstacle boxes: Down from 9 to 10, then 10 keeps it", T, 9, FocusKey::Down, 2, {9, 10, 10}},
        {"takeoff obstacle boxes are left upwards to box 8", T, 10, FocusKey::Up, 3, {10, 9, 8, 7}},
        {"takeoff depth box: Enter goes to Go", T, DepthBox, FocusKey::Enter, 1, {DepthBox, GoButton}},
        {"takeoff depth box: the arrows keep the focus", T, DepthBox, FocusKey::Down, 1, {DepthBox, DepthBox}},
        {"takeoff hidden box keeps the focus", T, 11, FocusKey::Enter, 1, {11, 11}},
        {"landing Down cycles 1 to 9", L, 1, FocusKey::Down, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}},
        {"landing Up from 1 goes to 9", L, 1, FocusKey::Up, 9, {1, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"landing Enter ends on Go after the weight", L, 1, FocusKey::Enter, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, GoButton}},
        {"landing depth box: Enter goes to Go", L, DepthBox, FocusKey::Enter, 1, {DepthBox, GoButton}},
    };
    for (const auto& c : cases) EXPECT_EQ(Walk(c.window, c.from, c.key, c.steps), c.visited) << c.name;
}

}  // namespace
