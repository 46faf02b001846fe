// The layout of the Weight & Balance window for a number of seat and baggage stations: where each
// frame, station row, fuel row, result box, button and picture stands, in twips relative to its
// container. The station panel `Frame1` sits in a scrolling view as high as the window's client area;
// when the stations need more height than that, the view scrolls.
#pragma once

#include "wb/envelope_geometry.h"

#include <array>

// One station row: its name label and its weight box, inside the seat or baggage frame.
struct StationRow {
    TwipRectF Label;
    TwipRectF Box;
    bool Visible = false;
};

struct WBFormLayout {
    // Outer size of the window; a maximized window keeps its size.
    bool ResizeWindow = true;
    double WindowWidth = 0;
    double WindowHeight = 0;
    // The height of the scrolling view the panel sits in, and whether the panel needs scrolling.
    double ViewHeight = 0;
    bool Scrolls = false;

    TwipRectF Frame1;  // the panel; its own left and top stay 0
    TwipRectF FrameCGenv1;
    TwipRectF FrameLoad1;
    TwipRectF FrameBags1;
    std::array<StationRow, 25> Seat{};  // rows 1..24
    std::array<StationRow, 11> Bagg{};  // rows 1..10
    TwipRectF FrameWeights1;
    std::array<TwipRectF, 4> WeightLabel{};  // Label0..Label3
    std::array<TwipRectF, 4> WeightBox{};    // TextRmpW, TextTOW, TextLndW, TextZFW
    TwipRectF FrameFuel1;
    std::array<TwipRectF, 6> FuelLabel{};  // LabelFuel1..5; 4 and 5 are never shown
    std::array<TwipRectF, 6> FuelBox{};    // TextFuel1..5
    TwipRectF LabelWarning;                // inside the envelope frame
    TwipRectF CommandClear1;
    TwipRectF CommandGo1;
    TwipRectF Command170All;
    TwipRectF Image3;  // the maker's logo
    TwipRectF Image4;  // the cabin's seat map
};

inline constexpr int FormMinimumTwips = 10000;  // FormMinWidth and FormMinHeight after a layout

// The layout for `numSeats` seat and `numBaggAreas` baggage stations (brought into 1..maxSeats and
// 1..maxBaggAreas). Every row of both lists is placed; rows above the counts are hidden.
WBFormLayout MakeWBFormsMedium(int numSeats, int numBaggAreas, int maxSeats, int maxBaggAreas, bool maximized);

// Lays the window out for the counts `s` holds and sets FormMinWidth and FormMinHeight.
WBFormLayout MakeWBFormsMedium(CalcState& s, bool maximized);
