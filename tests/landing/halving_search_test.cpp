#include "landing/halving_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The landing-distance search: 75300 lb down to 50000 lb for a 5000 ft runway.
HalvingPlan LandingPlan(double runwayFt = 5000) { return HalvingPlan{75300, 50000, 50000, runwayFt}; }

// A distance that grows with the weight and equals the runway at `crossingLb`.
std::function<double(double)> Crossing(double crossingLb, std::vector<double>* tried) {
    return [crossingLb, tried](double w) {
        tried->push_back(w);
        return 5000 + (w - crossingLb) * 0.1;
    };
}

TEST(HalvingSearch, EndsWithinHalfAStepOfTheCrossing) {
    struct Case {
        const char* what;
        double crossingLb;
        double expected;
        bool offChart;
        int trials;
    };
    const Case cases[] = {
        {"fits at the maximum landing weight: one trial", 80000, 75300, false, 1},
        {"fits just at the maximum landing weight", 75300, 75300, false, 1},
        {"does not fit even at the lightest weight: off the chart after two trials", 49999, 0, true, 2},
        {"fits just at the lightest weight", 50000, 50000.77209472656, false, 17},
        {"a crossing inside the range", 68621.3, 68620.60852050781, false, 17},
        {"a crossing just below the maximum", 75299.9, 75299.22790527344, false, 17},
        {"the first split weight itself: the search stops there", 62650, 62650, false, 3},
    };
    for (const Case& c : cases) {
        std::vector<double> tried;
        const HalvingResult r = HalvingSearch(LandingPlan(), Crossing(c.crossingLb, &tried));
        EXPECT_EQ(r.value, c.expected) << c.what;
        EXPECT_EQ(r.offChart, c.offChart) << c.what;
        EXPECT_EQ(r.trials, c.trials) << c.what;
        EXPECT_EQ(static_cast<int>(tried.size()), r.trials) << c.what;
        if (!c.offChart && c.crossingLb < 75300 && c.crossingLb > 50000) {
            EXPECT_LE(std::abs(r.value - c.crossingLb), 0.8) << c.what;
            // The last trial is at the result, so the charts are left at that weight.
            EXPECT_EQ(tried.back(), r.value) << c.what;
        }
    }
}

TEST(HalvingSearch, TriesTheEndsThenHalvesTheStep) {
    std::vector<double> tried;
    HalvingSearch(LandingPlan(), Crossing(60000, &tried));
    ASSERT_GE(tried.size(), 5u);
    EXPECT_EQ(tried[0], 75300);
    EXPECT_EQ(tried[1], 50000);
    EXPECT_EQ(tried[2], 62650);           // 75300 - 12650
    EXPECT_EQ(tried[3], 62650 - 6325);    // too long: down
    EXPECT_EQ(tried[4], 56325 + 3162.5);  // fits: up
}

TEST(HalvingSearch, ADistanceThatIsNotANumberIsOffTheChart) {
    struct Case {
        const char* what;
        std::function<double(double)> distance;
        int trials;
    };
    const Case cases[] = {
        {"at the maximum landing weight", [](double w) { return w == 75300 ? kNaN : 4000.0; }, 1},
        {"at every weight", [](double) { return kNaN; }, 1},
        {"inside the range", [](double w) { return w < 55000 ? 4000.0 : w < 75300 ? kNaN : 9000.0; }, 3},
    };
    for (const Case& c : cases) {
        int trials = 0;
        const HalvingResult r = HalvingSearch(LandingPlan(), [&](double w) {
            ++trials;
            return c.distance(w);
        });
        EXPECT_TRUE(r.offChart) << c.what;
        EXPECT_EQ(r.value, 0) << c.what;
        EXPECT_EQ(trials, c.trials) << c.what;
    }
    // Not a number only at the lightest weight: it does not count as fitting there.
    const HalvingResult r = HalvingSearch(LandingPlan(), [](double w) { return w == 50000 ? kNaN : 9000.0; });
    EXPECT_TRUE(r.offChart);
}

TEST(HalvingSearch, EndsOnAnyPlan) {
    // A plan whose steps never fall below half a pound ends at the trial cap, off the chart.
    const HalvingPlan endless{1e300, 0, -1e300, 1};
    const HalvingResult r = HalvingSearch(endless, [](double w) { return w > 0 ? 2.0 : 0.0; });
    EXPECT_TRUE(r.offChart);
    EXPECT_LE(r.trials, kHalvingTrialCap);
}

}  // namespace
