/*
 * Builds the Weight & Balance window layout from the seat and baggage counts. The window keeps a
 * fixed outer size, and only the station frames and the panel height change with the counts. Every
 * station row up to the maximum counts is placed, and the rows above the counts in use are hidden.
 * The panel grows below the baggage frame, and `Scrolls` reports when it outgrows the view. The
 * `CalcState` overload also sets the form minimums in the state before it lays out.
 */
#include "wb/wb_layout.h"

#include <algorithm>

namespace {

constexpr double WindowWidth = 11800;
constexpr double WindowHeight = 10000;
// The window's title bar and menu take this much of its height, its borders this much of its width;
// the panel fills the rest.
constexpr double TitleAndMenuHeight = 750;
constexpr double BorderWidth = 160;

constexpr double EnvelopeLeft = 4100;
constexpr double RightColumn = 1800;  // the seat map beside the envelope

constexpr double RowFirstTop = 200;
constexpr double RowHeight = 325;
constexpr double RowGap = 10;
constexpr double RowLabelLeft = 50;
constexpr double RowLabelWidth = 2500;
constexpr double RowBoxWidth = 1200;

constexpr double StationFrameLeft = 50;
constexpr double StationFrameWidth = 3830;
constexpr double LowestPanel = 8100;

// Station frames grow 333 twips per seat and 330 per baggage area over a 300-twip caption and foot;
// with many stations the baggage frame closes up to the seat frame.
constexpr int SeatFramePitch = 333;
constexpr int BaggFramePitch = 330;
constexpr int FrameFoot = 300;
int StationFrameGap(int numSeats, int numBaggAreas) { return numSeats + numBaggAreas >= 16 ? 70 : 270; }

template <std::size_t N>
void PlaceRows(std::array<StationRow, N>& rows, int maxRows, int shown) {
    // Rows start at index 1 and leave element 0 unused, so `maxRows` must stay below N. The pitch
    // is 325 + 10 = 335, which puts row 3's top at 200 + 2·335 = 870.
    double top = RowFirstTop;
    for (int i = 1; i <= maxRows; ++i) {
        rows[i].Label = {RowLabelLeft, top, RowLabelWidth, RowHeight};
        rows[i].Box = {RowLabelLeft + RowLabelWidth + RowGap, top, RowBoxWidth, RowHeight};
        rows[i].Visible = i <= shown;
        top += RowHeight + RowGap;
    }
}

}  // namespace

WBFormLayout MakeWBFormsMedium(int numSeats, int numBaggAreas, int maxSeats, int maxBaggAreas, bool maximized) {
    // The maximums are clamped first so the counts can be clamped under them; a count is therefore
    // never above the number of rows placed.
    maxSeats = std::clamp(maxSeats, 1, 24);
    maxBaggAreas = std::clamp(maxBaggAreas, 1, 10);
    numSeats = std::clamp(numSeats, 1, maxSeats);
    numBaggAreas = std::clamp(numBaggAreas, 1, maxBaggAreas);

    WBFormLayout l;
    l.ResizeWindow = !maximized;
    l.WindowWidth = WindowWidth;
    l.WindowHeight = WindowHeight;
    l.ViewHeight = WindowHeight - TitleAndMenuHeight;
    l.Frame1 = {0, 0, WindowWidth - BorderWidth, WindowHeight - TitleAndMenuHeight};
    // The envelope frame takes the panel width (11640) minus 4100 and 1800, which is 5740, and 0.7
    // · 9250 = 6475 of the height.
    l.FrameCGenv1 = {EnvelopeLeft, 0, l.Frame1.Width - EnvelopeLeft - RightColumn, 0.7 * l.Frame1.Height};

    PlaceRows(l.Seat, maxSeats, numSeats);
    PlaceRows(l.Bagg, maxBaggAreas, numBaggAreas);
    l.FrameLoad1 = {StationFrameLeft, 0, StationFrameWidth, double(SeatFramePitch * numSeats + FrameFoot)};
    // For 10 seats the seat frame is 333·10 + 300 = 3630 high. The baggage frame starts below it
    // after the gap.
    l.FrameBags1 = {StationFrameLeft, l.FrameLoad1.Bottom() + StationFrameGap(numSeats, numBaggAreas),
                    StationFrameWidth, double(BaggFramePitch * numBaggAreas + FrameFoot)};

    l.CommandClear1 = {7900, 8700, 1155, 360};
    l.CommandGo1 = {l.CommandClear1.Right() + 800, l.CommandClear1.Top, 675, 375};

    l.FrameWeights1 = {l.Frame1.Width - 3150 - 1000, l.FrameCGenv1.Height + 150, 3150, 1550};
    constexpr double WeightLabelTops[4] = {250, 560, 860, 1160};
    constexpr double WeightBoxTops[4] = {190, 520, 840, 1160};
    for (int i = 0; i < 4; ++i) {
        l.WeightLabel[i] = {50, WeightLabelTops[i], 2400, 295};
        l.WeightBox[i] = {2100, WeightBoxTops[i], 1000, 325};
    }

    l.FrameFuel1 = {l.FrameCGenv1.Left, l.FrameWeights1.Top, 3300, 1400};
    // Index 0 is unused so that the indexes match the fuel rows 1..5.
    constexpr double FuelTops[6] = {0, 350, 620, 890, 1850, 2150};
    for (int i = 1; i <= 5; ++i) {
        l.FuelLabel[i] = {50, FuelTops[i], 2100, 295};
        l.FuelBox[i] = {2100, FuelTops[i], 950, 285};
    }

    l.LabelWarning = {100, 200, 3300, 400};
    l.Command170All = {l.FrameWeights1.Left, l.FrameWeights1.Bottom() + 30, 1635, 335};
    l.Image3 = {150, 7605, 3210, 1500};
    l.Image4 = {10005, 165, 1500, 6150};

    // The panel grows to hold the baggage frame with a foot below it.
    l.Frame1.Height = std::max({l.Frame1.Height, l.FrameBags1.Bottom() + 300, LowestPanel});
    l.Scrolls = l.Frame1.Height > l.ViewHeight;
    return l;
}

WBFormLayout MakeWBFormsMedium(CalcState& s, bool maximized) {
    // The counts in `s` are left unclamped; only the returned layout uses the clamped counts.
    s.FormMinWidth = FormMinimumTwips;
    s.FormMinHeight = FormMinimumTwips;
    return MakeWBFormsMedium(s.NumSeats, s.NumBaggAreas, s.MaxSeats, s.MaxBaggAreas, maximized);
}
