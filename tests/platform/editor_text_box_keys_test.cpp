#include "tests/platform/editor_keys_against_plain_box.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Random texts and random keys, input-method texts, clipboard actions and undo: the box edits and
// moves as the plain box holding the same text one line per block. A fixed range of seeds, so a run
// repeats the last; the fuzz target runs many more. Q763_KEYS_SEED=n runs seed n alone, and
// Q763_KEYS_TRACE=1 prints both boxes' state after each action.
TEST(EditorTextBoxKeys, EditAndMoveAsThePlainBoxDoes) {
    const unsigned only = qEnvironmentVariableIntValue("Q763_KEYS_SEED");
    for (unsigned seed = only ? only : 1; seed <= (only ? only : 300); ++seed) {
        std::mt19937 random(seed);
        std::vector<std::uint8_t> bytes(600);
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
        editor_keys::Choices choices(bytes.data(), bytes.size());
        const std::string parted = editor_keys::RunAgainstPlainBox(choices, 120);
        EXPECT_TRUE(parted.empty()) << "seed " << seed << ": " << parted;
    }
}

}  // namespace
