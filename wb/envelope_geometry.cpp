#include "wb/envelope_geometry.h"

#include "core/state/number_text.h"
#include "wb/wb_run.h"

#include <algorithm>

bool ShowsInFrame(const TwipRectF& r, double frameWidth, double frameHeight) {
    return r.Right() > 0 && r.Left < frameWidth && r.Bottom() > 0 && r.Top < frameHeight;
}

bool ShowsInFrame(const TwipLine& l, double frameWidth, double frameHeight) {
    // The lines of the envelope are straight; one whose bounding box misses the frame misses it too,
    // and the frame's lines (horizontal ones and the outline's edges) need no finer test.
    const double left = std::min(l.From.X, l.To.X);
    const double top = std::min(l.From.Y, l.To.Y);
    const TwipRectF box{left, top, std::max(l.From.X, l.To.X) - left, std::max(l.From.Y, l.To.Y) - top};
    return box.Right() >= 0 && box.Left <= frameWidth && box.Bottom() >= 0 && box.Top <= frameHeight;
}

EnvelopeScale::EnvelopeScale(double frameWidth, double frameHeight, double mzfwLb)
    : c_(frameWidth * 0.6 / 11),
      d_(frameWidth * 0.9 - 45 * c_),
      g_(frameHeight * 0.75 / (mzfwLb - 44000)),
      e_((mzfwLb + 300) * g_ + 0.1 * frameHeight) {}

namespace {

struct EnvelopeCorner {
    double PctMAC;
    double WeightLb;
};

// The zero-fuel envelope, corner to corner: the top edge at the maximum zero-fuel weight of the
// type, the aft edge sloping forward above 49600 lb, the forward edge bending at 45700 and 48250 lb.
constexpr EnvelopeCorner Corners[7] = {
    {34.5, 53500}, {38.9, 53500}, {45, 49600}, {45, 44000}, {35.5, 45700}, {34.5, 48250}, {34.5, 53500},
};

TwipLine AcrossFrame(double y, double frameWidth) { return {{0, y}, {frameWidth, y}}; }

MarkerItem MarkerAt(TwipPoint p, double size) { return {p, {p.X - size / 2, p.Y - size / 2, size, size}}; }

// The labels of the weight lines, twips.
constexpr double LabelLeft = 50;
constexpr double LabelHeight = 250;
constexpr double LabelAbove = 270;  // the ramp weight label stands above its line
constexpr double LabelBelow = 50;   // the others just below theirs

}  // namespace

EnvelopeOutline DrawEnvelop(double frameWidth, double frameHeight, double mzfwLb) {
    const EnvelopeScale scale(frameWidth, frameHeight, mzfwLb);
    EnvelopeOutline outline{};
    for (int edge = 1; edge <= 6; ++edge) {
        const EnvelopeCorner& a = Corners[edge - 1];
        const EnvelopeCorner& b = Corners[edge];
        outline[edge] = {{scale.X(a.PctMAC), scale.Y(a.WeightLb)}, {scale.X(b.PctMAC), scale.Y(b.WeightLb)}};
    }
    return outline;
}

EnvelopeWeights DrawWeightLines(const CalcState& s, double frameWidth, double frameHeight, double bowLb,
                                bool fresh) {
    const EnvelopeScale scale(frameWidth, frameHeight, s.MZFWLb);
    EnvelopeWeights w;
    w.TOWpercMAC = RoundTenth(s.TOcgPctMAC[1]);
    w.LDWpercMAC = RoundTenth(s.LDcgPctMAC[1]);
    w.ZFWpercMAC = RoundTenth(s.ZFWcgPctMAC[1]);

    const auto weightLine = [&](double weightLb, const char* caption, double labelWidth, double labelHeight,
                                bool labelAbove) {
        WeightLineItem item;
        const double y = scale.Y(weightLb);
        item.Line = AcrossFrame(y, frameWidth);
        item.Caption = caption;
        item.Label = {LabelLeft, labelAbove ? y - LabelAbove : y + LabelBelow, labelWidth, labelHeight};
        return item;
    };
    w.MaxRampW = weightLine(s.MaxRampWtLb, "Max. Ramp Weight", 3000, LabelHeight, true);
    w.MaxRampW.Visible = false;
    w.MaxTOW = weightLine(s.MTOWLb, "Max. T.O. Weight", 3000, LabelHeight, false);
    w.MLW = weightLine(s.MLWLb, "Max. Land. Weight", 3000, LabelHeight, false);
    w.MZW = weightLine(s.MZFWLb, "Max. Zero Fuel Wgt.", 1900, 400, false);
    w.BOW = weightLine(bowLb, "BOW", 3000, LabelHeight, false);

    w.Takeoff = MarkerAt({scale.X(w.TOWpercMAC), scale.Y(s.WBTOWLb[1])}, TakeoffMarkerSize);
    w.Landing = MarkerAt({scale.X(w.LDWpercMAC), scale.Y(s.WBLDWLb[1])}, StateMarkerSize);
    w.ZeroFuel = MarkerAt({scale.X(w.ZFWpercMAC), scale.Y(s.WBZFWLb[1])}, StateMarkerSize);

    // The legend block at the foot of the frame: a symbol and a line of text per state.
    const double h = frameHeight;
    w.TakeoffCopy = {-90, h - 750, TakeoffMarkerSize, TakeoffMarkerSize};
    w.LandingCopy = {90, h - 370, LegendSymbolSize, LegendSymbolSize};
    w.ZeroFuelCopy = {90, h - 180, LegendSymbolSize, LegendSymbolSize};
    constexpr double LegendLeft = 250;
    constexpr double LegendWidth = 7000;
    constexpr double LegendHeight = 250;
    w.LegendBox[1] = {LegendLeft, h - 630, LegendWidth, LegendHeight};
    w.LegendBox[2] = {LegendLeft, h - 430, LegendWidth, LegendHeight};
    w.LegendBox[3] = {LegendLeft, h - 230, LegendWidth, LegendHeight};

    w.LegendText = WeightLineLegends(s, fresh);
    return w;
}
