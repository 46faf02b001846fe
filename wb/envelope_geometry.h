// The CG envelope of the Weight & Balance window as geometry: the outline of the zero-fuel envelope,
// the dotted lines at the structural weights and at the basic operating weight with their labels,
// the markers of the takeoff, landing and zero-fuel states and the legend block, each in twips inside
// the envelope frame (origin at the frame's top-left corner, x to the right, y downward). Across is
// the CG in %MAC, up the weight in lb; the scale is fixed by the frame's size, never by the loading,
// so a line or a marker beyond the frame lies outside it and is clipped by the frame, not moved.
#pragma once

#include "core/state/calc_state.h"

#include <array>
#include <string>

struct TwipPoint {
    double X = 0;
    double Y = 0;
};

struct TwipLine {
    TwipPoint From;
    TwipPoint To;
};

// A rectangle in twips that may fall between whole twips (the envelope scales chart units onto the
// frame).
struct TwipRectF {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    TwipPoint Centre() const { return {Left + Width / 2, Top + Height / 2}; }
};

// Whether any part of a rectangle or a line falls inside a frame of the given size; what lies
// outside is not seen.
bool ShowsInFrame(const TwipRectF& r, double frameWidth, double frameHeight);
bool ShowsInFrame(const TwipLine& l, double frameWidth, double frameHeight);

// The scale of the envelope: 45 %MAC at 0.9 of the width, 0.6/11 of the width per percent; the
// maximum zero-fuel weight plus 300 lb at 0.1 of the height, 44000 lb at 0.85 of it.
class EnvelopeScale {
public:
    EnvelopeScale(double frameWidth, double frameHeight, double mzfwLb);
    double X(double pctMAC) const { return d_ + c_ * pctMAC; }
    double Y(double weightLb) const { return e_ - g_ * weightLb; }

private:
    double c_;  // twips per %MAC
    double d_;
    double g_;  // twips per lb
    double e_;
};

// Sizes of the markers and legend symbols, twips.
inline constexpr double TakeoffMarkerSize = 480;
inline constexpr double StateMarkerSize = 110;
inline constexpr double LegendSymbolSize = 105;

// A dotted horizontal line across the frame with its label.
struct WeightLineItem {
    TwipLine Line;
    TwipRectF Label;
    std::string Caption;
    bool Visible = true;
};

// A marker: the point it marks and the box it is drawn in, centred on the point.
struct MarkerItem {
    TwipPoint Point;
    TwipRectF Box;
};

// The envelope outline, edges 1..6 (element 0 unused).
using EnvelopeOutline = std::array<TwipLine, 7>;

// The weight lines, markers and legends of one drawing, and the rounded CGs it placed the markers at.
struct EnvelopeWeights {
    WeightLineItem MaxRampW;  // never shown
    WeightLineItem MaxTOW;
    WeightLineItem MLW;
    WeightLineItem MZW;
    WeightLineItem BOW;
    MarkerItem Takeoff;   // Image2
    MarkerItem Landing;   // Shape1
    MarkerItem ZeroFuel;  // Shape2
    TwipRectF TakeoffCopy;   // ImageTOWcopy
    TwipRectF LandingCopy;   // ShapeLDWcopy
    TwipRectF ZeroFuelCopy;  // ShapeZFWcopy
    std::array<TwipRectF, 4> LegendBox{};       // LabelLegend1..3
    std::array<std::string, 4> LegendText{};  // LabelLegend1..3
    double TOWpercMAC = 0;
    double LDWpercMAC = 0;
    double ZFWpercMAC = 0;
};

// The outline of the envelope in a frame of the given size.
EnvelopeOutline DrawEnvelop(double frameWidth, double frameHeight, double mzfwLb);

// The weight lines, markers and legends for the W&B results and structural limits `s` holds, with
// the basic operating weight line at `bowLb`. While `fresh` the legends show " - " in place of values.
// The markers stand at the CGs rounded to a tenth, at the unrounded weights.
EnvelopeWeights DrawWeightLines(const CalcState& s, double frameWidth, double frameHeight, double bowLb,
                                bool fresh);
