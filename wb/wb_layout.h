// The layout of the Weight & Balance window for a number of seat and baggage stations: where each
// frame, station row, fuel row, result box, button and picture stands, in twips relative to its
// container. The station panel `Frame1` sits in a scrolling view as high as the window's client area;
// when the stations need more height than that, the view scrolls.
#pragma once

#include "wb/envelope_geometry.h"

#include <array>

// One station row: its name label and its weight box, inside the seat or baggage frame.
struct StationRow {
    TwipRect Label;
    TwipRect Box;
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

    TwipRect Frame1;  // the panel; its own left and top stay 0
    TwipRect FrameCGenv1;
    TwipRect FrameLoad1;
    TwipRect FrameBags1;
    std::array<StationRow, 25> Seat{};  // rows 1..24
    std::array<StationRow, 11> Bagg{};  // rows 1..10
    TwipRect FrameWeights1;
    std::array<TwipRect, 4> WeightLabel{};  // Label0..Label3
    std::array<TwipRect, 4> WeightBox{};    // TextRmpW, TextTOW, TextLndW, TextZFW
    TwipRect FrameFuel1;
    std::array<TwipRect, 6> FuelLabel{};  // LabelFuel1..5; 4 and 5 are never shown
    std::array<TwipRect, 6> FuelBox{};    // TextFuel1..5
    TwipRect LabelWarning;                // inside the envelope frame
    TwipRect CommandClear1;
    TwipRect CommandGo1;
    TwipRect Command170All;
    TwipRect Image3;  // the maker's logo
    TwipRect Image4;  // the cabin's seat map
};

inline constexpr int FormMinimumTwips = 10000;  // FormMinWidth and FormMinHeight after a layout

// The layout for `numSeats` seat and `numBaggAreas` baggage stations (brought into 1..maxSeats and
// 1..maxBaggAreas). Every row of both lists is placed; rows above the counts are hidden.
WBFormLayout MakeWBFormsMedium(int numSeats, int numBaggAreas, int maxSeats, int maxBaggAreas, bool maximized);

// Lays the window out for the counts `s` holds and sets FormMinWidth and FormMinHeight.
WBFormLayout MakeWBFormsMedium(CalcState& s, bool maximized);
