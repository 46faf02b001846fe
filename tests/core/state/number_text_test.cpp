/*
 * Checks the program's number rounding, printing and parsing. RoundWhole, RoundTenth and
 * RoundHundredth are pinned to floor-of-half-up results, including cases where double arithmetic
 * moves the half. NumberText must print the shortest plain decimal that reads back as the same
 * double, whatever the global locale. ParseLenient takes a leading number and gives 0 when there
 * is none, while ParseStrict accepts only a whole text. A large random set checks that printing
 * and then parsing returns every finite double exactly.
 */
#include "core/state/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// why is printed with the value when a case fails.
struct RoundCase {
    double x;
    double expected;
    const char* why;
};

// Adding 0.5 then flooring sends every half upward: -2.5 becomes floor(-2.0) = -2, not -3. The
// last case shows that adding 0.5 can itself round up before the floor.
TEST(PrintRounding, RoundWholeIsFloorOfHalfUp) {
    const std::vector<RoundCase> cases = {
        {0.5, 1, "half goes up"},
        {1.5, 2, "half goes up, not to even"},
        {2.5, 3, "half goes up, not to even"},
        {-0.5, 0, "negative half goes up"},
        {-1.5, -1, "negative half goes up"},
        {-2.5, -2, "negative half goes up, not away from zero"},
        {-0.4, 0, "small negative to zero"},
        {-0.6, -1, "negative below the half"},
        {87654.5, 87655, "a weight already rounded to a tenth"},
        {0.49999999999999994, 1, "x + 0.5 rounds to 1 in doubles before the floor"},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundWhole(c.x), c.expected) << c.why << " x=" << c.x;
}

// 0.15 times 10 comes out as 1.5 in doubles; adding 0.5 gives 2, and the floor gives 2, so the
// result is 0.2, where printf's rounding of the stored value gives 0.1.
TEST(PrintRounding, RoundTenthIsFloorOfTenTimesHalfUp) {
    const std::vector<RoundCase> cases = {
        {0.15, 0.2, "printf would give 0.1"},
        {1.25, 1.3, "printf would give 1.2"},
        {0.05, 0.1, "half goes up"},
        {-0.15, -0.1, "negative half goes up"},
        {-0.25, -0.2, "negative half goes up"},
        {-0.05, 0, "negative half to zero"},
        {87654.46, 87654.5, "weight before the whole-pound rounding"},
        {1.54, 1.5, "below the half"},
        {2.46, 2.5, "above the half"},
        {9.95, 10, "reaches the gradient threshold"},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundTenth(c.x), c.expected) << c.why << " x=" << c.x;
}

TEST(PrintRounding, RoundHundredthIsFloorOfHundredTimesHalfUp) {
    const std::vector<RoundCase> cases = {
        {1.845, 1.85, "half goes up"},
        {1.855, 1.86, "half goes up, not to even"},
        {0.125, 0.13, "half goes up"},
        {-0.125, -0.12, "negative half goes up"},
        {2.675, 2.68, "the double of 2.675 times 100 reaches the half"},
        {1.005, 1.0, "the double of 1.005 times 100 stays below the half"},
        {1.8449999, 1.84, "below the half"},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHundredth(c.x), c.expected) << c.why << " x=" << c.x;
}

// Never uses an exponent, even for 1e20 or 1.5e-10. It uses 15 significant digits when they read
// back to the same double, and 16 or 17 only when they do not. -0.0 prints as 0.
TEST(NumberText, PrintsShortestPlainForm) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {87655, "87655"},
        {1.6, "1.6"},
        {1.85, "1.85"},
        {91000, "91000"},
        {-11, "-11"},
        {0.3, "0.3"},
        {40507.4333333333, "40507.4333333333"},
        {123456789.123457, "123456789.123457"},
        {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},
        // Values that 15 digits do not hold get the 16 or 17 digits that read back as the same double.
        {40507.433333333334, "40507.433333333334"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.0 / 3.0, "0.6666666666666666"},
        {123456789.123456789, "123456789.12345679"},
        {123456789012345678.0, "123456789012345680"},
        {-2.5e16, "-25000000000000000"},
        {0.0000001, "0.0000001"},
        {1.5e-10, "0.00000000015"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(NumberText(x), text) << "x=" << x;
}

// A locale with a decimal comma and thousands grouping, as many installations have.
struct CommaPunct : std::numpunct<char> {
    // Makes the installed global locale use a comma as the decimal point and a period between
    // groups of three digits.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberText, IgnoresTheLocale) {
    // std::locale::global returns the previous global locale, which is restored at the end. The
    // locale owns the facet allocated with new.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    EXPECT_EQ(NumberText(1234.5), "1234.5");
    EXPECT_EQ(NumberText(87655), "87655");
    EXPECT_EQ(ParseLenient("29.92"), 29.92);
    // The lenient parse stops at the comma, so 29 is the result rather than 29.92.
    EXPECT_EQ(ParseLenient("29,92"), 29);
    EXPECT_EQ(ParseStrict("1234.5"), 1234.5);
    // Restores the saved locale so that later tests run under the original one. The checks above
    // are non-fatal, so this line is reached even when they fail.
    std::locale::global(saved);
}

TEST(NumberText, LenientParseReadsWhatItPrints) {
    // Printing, parsing and printing again must reproduce the same text.
    for (double x : {0.5, -0.5, 87655.0, 1e20, 1.5e-10, 40507.4333333333, -1234.56}) {
        EXPECT_EQ(NumberText(ParseLenient(NumberText(x))), NumberText(x)) << "x=" << x;
    }
}

// Every finite double, written as number text, reads back as the same double through both the parse
// of the program's files and the parse of a box: random bit patterns, the extremes and subnormals.
TEST(NumberText, EveryFiniteDoubleReadsBackExactly) {
    std::vector<double> values = {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0), DBL_MIN, -DBL_MIN,
                                  std::nextafter(DBL_MIN, 0.0), std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(), 1e308, 9.999999999999999e307,
                                  1e-308, 0.1, 1e23, 9007199254740993.0, 5e-324 * 3};
    // A fixed seed makes the random values the same on every run.
    std::mt19937_64 random(763);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double x = 0;
        // Reinterprets 64 random bits as a double; NaNs and infinities are dropped.
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x)) values.push_back(x);
    }
    // Typed-looking values: a few digits at every scale.
    std::uniform_int_distribution<int> digits(0, 999999), scale(-320, 300);
    // Values of up to six digits at powers of ten from -320 to 300; the smallest scales give
    // subnormals or zero.
    for (int i = 0; i < 5000; ++i) values.push_back(digits(random) * std::pow(10.0, scale(random)));

    for (double x : values) {
        const std::string text = NumberText(x);
        const std::optional<double> stored = ParseStoredNumber(text);
        ASSERT_TRUE(stored.has_value()) << text;
        EXPECT_EQ(*stored, x) << text;
        EXPECT_EQ(ParseLenient(text), x) << text;
        // At most 17 significant digits, and only where 15 do not hold the value.
        std::string significant = text;
        // Strips the sign and the point, then the leading and trailing zeros, leaving the
        // significant digits: "0.00000000015" becomes "15".
        std::erase_if(significant, [](char c) { return c < '0' || c > '9'; });
        significant.erase(0, significant.find_first_not_of('0'));
        significant.erase(significant.find_last_not_of('0') + 1);
        EXPECT_LE(significant.size(), 17u) << text;
        char fifteen[40];
        // %.14e prints 15 significant digits. If those read back to x, NumberText must not have
        // used more than 15.
        std::snprintf(fifteen, sizeof fifteen, "%.14e", x);
        if (std::strtod(fifteen, nullptr) == x) {
            EXPECT_LE(significant.size(), 15u) << text;
        }
    }
}

// Skips leading whitespace, then reads an optional sign and digits with at most one point. There
// is no exponent and no comma decimal. A text with no digits gives 0.
TEST(ParseLenient, TakesTheLeadingNumber) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"29.92", 29.92},
        {"  1000", 1000},
        {"\t42", 42},
        {"-10", -10},
        {"+5", 5},
        {".39", 0.39},
        {"-.5", -0.5},
        {"5.", 5},
        {"29,92", 29},  // a comma is not a decimal point
        {"2992.0", 2992},
        {"1.2.3", 1.2},
        {"12abc", 12},
        {"1E+05", 1},  // no exponent
        {"1000 ft", 1000},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {".", 0},
        {"-", 0},
        {"- 5", 0},
        {"--5", 0},
        {"-0", 0},
        {"007", 7},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseLenient(text), expected) << "text=\"" << text << "\"";
    }
}

// A negative zero must come back with its sign bit clear.
TEST(ParseLenient, NegativeZeroReadsAsPlainZero) {
    EXPECT_FALSE(std::signbit(ParseLenient("-0")));
    EXPECT_FALSE(std::signbit(ParseLenient("-.0")));
}

// 1 followed by 400 zeros clamps to ±DBL_MAX instead of infinity. A value far below the smallest
// subnormal becomes 0.
TEST(ParseLenient, HugeNumberStaysFiniteSoRangeChecksRejectIt) {
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(ParseLenient(huge), DBL_MAX);
    EXPECT_EQ(ParseLenient("-" + huge), -DBL_MAX);
    EXPECT_EQ(ParseLenient("0." + std::string(400, '0') + "1"), 0);
}

// Whitespace is allowed only around the number. Any other leftover text, a missing digit or a
// value out of range gives nullopt.
TEST(ParseStrict, AcceptsOnlyAWholeNumberText) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases = {
        {"12.5", 12.5},
        {"  12.5  ", 12.5},
        {"-3", -3},
        {"+3", 3},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"0", 0},
        {"\t7\t", 7},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"+.", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.2.3", std::nullopt},
        {"29,92", std::nullopt},
        {"1E+05", std::nullopt},
        {"- 5", std::nullopt},
        {"--5", std::nullopt},
        {"1" + std::string(400, '0'), std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseStrict(text), expected) << "text=\"" << text << "\"";
    }
}

}  // namespace
