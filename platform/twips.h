// Window positions and sizes are kept in twips; the screen counts pixels. At the usual 96 dots per
// inch a pixel is 15 twips.
#pragma once

inline constexpr int TwipsPerPixel = 15;

// Pixels for a twips value, rounded down (also for negative positions left of or above the screen).
constexpr int TwipsToPixels(long twips) {
    const long q = twips / TwipsPerPixel;
    return static_cast<int>((twips % TwipsPerPixel != 0 && twips < 0) ? q - 1 : q);
}

constexpr long PixelsToTwips(int pixels) { return static_cast<long>(pixels) * TwipsPerPixel; }
