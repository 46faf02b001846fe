// A GoogleTest program with one test of each outcome, for the tests of the scripts that run test
// programs inside an X server or a print spooler and count what ran.
#include <gtest/gtest.h>

TEST(Outcome, Passes) { SUCCEED(); }

TEST(Outcome, Skips) { GTEST_SKIP() << "skipped on purpose"; }

TEST(Outcome, Fails) { FAIL() << "fails on purpose"; }
