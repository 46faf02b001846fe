#include "tests/platform/editor_keys_against_plain_box.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Random texts and random keys (page and line keys among them), input-method texts and preedits,
// mouse clicks and drags, clipboard actions and undo: the box edits and moves as the plain box
// holding the same text one line per block, every line stands where it stands there, and the blocks
// stay bounded. A fixed range of seeds, so a run
// repeats the last; the fuzz target runs many more. Q763_KEYS_SEED=n runs seed n alone, and
// Q763_KEYS_TRACE=1 prints both boxes' state after each action.
// (The build with the sanitizers, several times slower, runs the first 100.)
#ifdef __SANITIZE_ADDRESS__
constexpr unsigned Seeds = 100;
#else
constexpr unsigned Seeds = 300;
#endif

TEST(EditorTextBoxKeys, EditAndMoveAsThePlainBoxDoes) {
    const unsigned only = qEnvironmentVariableIntValue("Q763_KEYS_SEED");
    for (unsigned seed = only ? only : 1; seed <= (only ? only : Seeds); ++seed) {
        std::mt19937 random(seed);
        std::vector<std::uint8_t> bytes(600);
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
        editor_keys::Choices choices(bytes.data(), bytes.size());
        const std::string parted = editor_keys::RunAgainstPlainBox(choices, 120);
        EXPECT_TRUE(parted.empty()) << "seed " << seed << ": " << parted;
    }
}

}  // namespace
