/*
 * Checks the pressure-altitude and wind-component conversions. EXPECT_EQ is used, so even a
 * difference in the last bit fails, and each case's reason is printed when it does.
 */
#include "core/takeoff/conversions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct AltCase {
    double elevationFt;
    double setting;
    double expectedFt;
    const char* why;
};

// A setting of 100 or less is read as inches of mercury, and above 100 as hectopascals. The result
// is floored, so a value a hair below a whole foot drops a foot, and -7.34 becomes -8 rather than
// -7.
TEST(PressAltFromAltimeter, RoundsDownFromInchesAndHectopascals) {
    const std::vector<AltCase> cases = {
        {1000, 29.92, 1000, "standard setting"},
        {0, 29.92, 0, "standard setting at sea level"},
        {0, 28.92, 1000, "one inch low"},
        {0, 31.00, -1080, "-1079.999... before the floor"},
        {0, 30.12, -200, "-199.999... before the floor"},
        {0, 29.91, 10, "10.000...2 before the floor"},
        {5000, 32.02, 2899, "2899.999... before the floor"},
        {0, 32.02, -2101, "-2100.000...1 before the floor"},
        {500, 30.00, 420, "420.000...2 before the floor"},
        {0, 100, -70080, "100 itself is taken as inches"},
        {0, 100.0001, 26966, "just above 100 is hectopascals"},
        {1000, 1013, 1000, "1000.04 before the floor"},
        {1000, 1015.71, 920, "920.000...2 before the floor"},
        {80, 1015.71, 0, "0.0000000000017 before the floor"},
        {80, 1049.567, -1000, "-999.999... before the floor"},
        {0, 1083.424, -2080, "-2079.999... before the floor"},
        {0, 1013.25, -8, "-7.34 rounds down, not towards zero"},
        {0, 677.14, 9920, "9920.000...2 before the floor"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PressAltFromAltimeter(c.elevationFt, c.setting), c.expectedFt)
            << c.why << ": elevation " << c.elevationFt << ", setting " << c.setting;
    }
}

struct WindCase {
    double runwayHeadingDeg;
    double windDirDeg;
    double windSpeedKts;
    double expectedKts;
    const char* why;
};

// The 60-degree case expects 9.999999999999966 rather than 10, because 20 × cos 60° is not exact
// in doubles.
TEST(WindComponent, HeadwindPositiveTailwindNegative) {
    const std::vector<WindCase> cases = {
        {360, 360, 15, 15, "straight headwind"},
        {90, 90, 20, 20, "straight headwind, east runway"},
        {360, 180, 11, -11, "straight tailwind"},
        {180, 0, 15, -15, "straight tailwind, south runway"},
        {360, 300, 20, 9.999999999999966, "sixty degrees off the nose"},
        {360, 0, 15, 15, "a direction of 0 is the same as 360"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindComponent(c.runwayHeadingDeg, c.windDirDeg, c.windSpeedKts), c.expectedKts)
            << c.why;
    }
}

TEST(WindComponent, ExactCrosswindLeansToTheTailwindSide) {
    // The manual's pi leaves a component of about -1.6e-14 kt, a hair on the tailwind side.
    for (double dir : {270.0, 90.0}) {
        // A pure crosswind must come out below zero, but by less than 1e-12 kt.
        const double component = WindComponent(360, dir, 10);
        EXPECT_LT(component, 0) << "wind from " << dir;
        EXPECT_GT(component, -1e-12) << "wind from " << dir;
    }
}

}  // namespace
