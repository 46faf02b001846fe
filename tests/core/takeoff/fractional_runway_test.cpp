// A takeoff typed with a runway length that is not a whole number of feet returns like any other, and
// its field-length-limited weight lies between those of the whole lengths either side.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/app/startup.h"
#include "core/state/calc_state.h"
#include "core/state/codes.h"
#include "core/takeoff/takeoff_run.h"

namespace {

// A hot day at a low field, downhill with a long clearway: the field-length chains reach the charts'
// top well before the runway ends.
TakeoffInputs HotDownhillRunway(const std::string& lengthFt) {
    TakeoffInputs in;
    const char* texts[16] = {"", "794", "89", "", "-2", "30.00", "50.5", "313", "1.7",
                             "0", "0", "", "", "", "2623.4", "0"};
    for (int box = 1; box <= 15; ++box) in.Text1[box] = texts[box];
    in.Text1[3] = lengthFt;
    in.Flaps = Flaps20;
    in.RunwayCondition = Dry;
    in.DepthText = "0";
    return in;
}

struct Result {
    std::string warning;
    double fieldLb = 0;
};

// The run on a thread of its own with a ceiling far above what any run needs (a few milliseconds),
// so that a search that never ends fails the test instead of hanging the test program. A run past
// the ceiling is left to the end of the program; it owns everything it works on.
std::optional<Result> RunWithinCeiling(const TakeoffInputs& in) {
    auto result = std::make_shared<std::promise<Result>>();
    std::future<Result> done = result->get_future();
    std::thread([in, result] {
        CalcState s;
        SetLimitsAndCounts(s);
        s.UseStdFlightPath = 1;
        const TakeoffOutcome out = RunTakeoff(in, s);
        result->set_value({out.Warning, s.WtLimFieldLb});
    }).detach();
    if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) return std::nullopt;
    return done.get();
}

TEST(FractionalRunwayLength, TakeoffReturnsAndLiesBetweenTheWholeLengthsEitherSide) {
    const struct {
        const char* lengthFt;
        const char* shorterFt;
        const char* longerFt;
    } kCases[] = {
        {"12101.25", "12101", "12102"},
        {"12101.5", "12101", "12102"},
        {"12101.75", "12101", "12102"},
        {"12102.5", "12102", "12103"},
    };
    for (const auto& c : kCases) {
        const std::optional<Result> now = RunWithinCeiling(HotDownhillRunway(c.lengthFt));
        ASSERT_TRUE(now.has_value()) << c.lengthFt << " ft: the takeoff did not return within 60 s";
        const std::optional<Result> shorter = RunWithinCeiling(HotDownhillRunway(c.shorterFt));
        const std::optional<Result> longer = RunWithinCeiling(HotDownhillRunway(c.longerFt));
        ASSERT_TRUE(shorter.has_value() && longer.has_value()) << c.lengthFt << " ft";
        EXPECT_NE(now->warning, "Off the Takeoff Chart!") << c.lengthFt << " ft";
        EXPECT_GE(now->fieldLb, shorter->fieldLb - 1) << c.lengthFt << " ft against " << c.shorterFt << " ft";
        EXPECT_LE(now->fieldLb, longer->fieldLb + 1) << c.lengthFt << " ft against " << c.longerFt << " ft";
    }
}

}  // namespace
