/*
 * Checks ResultTextLine, which joins a label, the value's number text and a unit, and ends each
 * line with CRLF. The threshold form switches labels so that wide values keep the column.
 */
#include "core/state/result_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineCase {
    std::string label;
    std::string shortLabel;
    double threshold;
    double value;
    std::string unit;
    std::string expected;
};

// At or above the threshold, the short label replaces the long one: 9999 ft uses the long label,
// while 10000 ft uses the one with one dot fewer. 9999.5 stays below 10000, so it keeps the long
// label.
TEST(ResultTextLine, ShortLabelFromTheThresholdOn) {
    const std::vector<LineCase> cases = {
        {"Max TOW Allowed ............ ", "Max TOW Allowed ........... ", 10000, 9999, " (lb)",
         "Max TOW Allowed ............ 9999 (lb)\r\n"},
        {"Max TOW Allowed ............ ", "Max TOW Allowed ........... ", 10000, 91000, " (lb)",
         "Max TOW Allowed ........... 91000 (lb)\r\n"},
        {"Effective Runway Length .... ", "Effective Runway Length ... ", 10000, 9999, " (ft)",
         "Effective Runway Length .... 9999 (ft)\r\n"},
        {"Effective Runway Length .... ", "Effective Runway Length ... ", 10000, 10000, " (ft)",
         "Effective Runway Length ... 10000 (ft)\r\n"},
        {"En-Route Seg. Gradient...... ", "En-Route Seg. Gradient......", 10, 9.9, " (%)",
         "En-Route Seg. Gradient...... 9.9 (%)\r\n"},
        {"En-Route Seg. Gradient...... ", "En-Route Seg. Gradient......", 10, 10, " (%)",
         "En-Route Seg. Gradient......10 (%)\r\n"},
        {" V1 ........... ", " V1 .......... ", 100, 99, " (Kts)", " V1 ........... 99 (Kts)\r\n"},
        {" V1 ........... ", " V1 .......... ", 100, 100, " (Kts)", " V1 .......... 100 (Kts)\r\n"},
        {" Takeoff Thrust .......... ", " Takeoff Thrust ......... ", 100, 1.85, "",
         " Takeoff Thrust .......... 1.85\r\n"},
        {" By Approach Climb Req.....  ", " By Approach Climb Req..... ", 10000, 9999.5, " (lb)",
         " By Approach Climb Req.....  9999.5 (lb)\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResultTextLine(c.label, c.shortLabel, c.threshold, c.value, c.unit), c.expected)
            << "value=" << c.value;
    }
}

// The three-argument form has no threshold and always uses the given label. -0.0 prints as 0.
TEST(ResultTextLine, OneFormLinePrintsValueAndUnit) {
    EXPECT_EQ(ResultTextLine("Initial 2nd. Seg. Gradient...", 1.6, " (%)"), "Initial 2nd. Seg. Gradient...1.6 (%)\r\n");
    EXPECT_EQ(ResultTextLine(" Venr......... ", 180, " (Kts)"), " Venr......... 180 (Kts)\r\n");
    EXPECT_EQ(ResultTextLine(" (", -0.0, " kts, Headwind)"), " (0 kts, Headwind)\r\n");
}

}  // namespace
