// Test main for the computation tests: a home of the run's own, then every test.
#include <gtest/gtest.h>

#include "support/test_paths.h"

int main(int argc, char** argv) {
    UseAHomeOfItsOwn();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
