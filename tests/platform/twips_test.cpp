/*
 * Checks that twips turn into pixels at fifteen a pixel, rounded down even when negative, and
 * pixels back into twips.
 */
#include "platform/twips.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, PixelsAreFifteenTwipsRoundedDown) {
    const struct {
        long twips;
        int pixels;
    } cases[] = {{0, 0}, {14, 0}, {15, 1}, {1500, 100}, {3010, 200}, {-1, -1}, {-15, -1}, {-16, -2},
                 {40000, 2666}};
    // Rounding goes toward minus infinity, so -1 twip gives -1 pixel and -16 gives -2.
    for (const auto& c : cases) EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(PixelsToTwips(200), 3000);
}

}  // namespace
