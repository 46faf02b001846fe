// Colours of the result boxes and the warning label, as the runs hand them to their windows.
#pragma once

// A colour for a text: red/green/blue, or the system colour of the window background.
struct TextColour {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool WindowBackground = false;
    friend bool operator==(const TextColour&, const TextColour&) = default;
};

inline constexpr TextColour BlackText{0, 0, 0, false};
inline constexpr TextColour RedText{255, 0, 0, false};
inline constexpr TextColour GreenText{0, 128, 0, false};
inline constexpr TextColour WindowBackgroundText{0, 0, 0, true};
