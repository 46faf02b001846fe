#include "fieldlength/contaminated_distances.h"

#include <array>
#include <cassert>
#include <span>

#include "core/charts/chart_eval_counter.h"
#include "core/charts/chart_machinery.h"
#include "fieldlength/contaminated_given.h"
#include "fieldlength/contaminated_supplied.h"

namespace {

namespace given = contaminated_given;
namespace supplied = contaminated_supplied;

// Grid distances of the two depth-line families (ft). The steps are differences of whole numbers,
// so they are exact: 2000 ft for the first two segments of the accelerate-stop grid, 1000 ft else.
constexpr std::array<double, 13> kASDGrid = {2000, 4000, 6000, 7000, 8000, 9000, 10000,
                                             11000, 12000, 13000, 14000, 15000, 16000};
constexpr std::array<double, 14> kAGDGrid = {3000, 4000, 5000, 6000, 7000, 8000, 9000,
                                             10000, 11000, 12000, 13000, 14000, 15000, 16000};

// The depth-line families: the end lines as the manual gives them, the lines between supplied.
constexpr std::array<PieceList, 13> kASDDepthLines = {
    given::kASDDepthLine0,          supplied::kASDDepthLines[0], supplied::kASDDepthLines[1],
    supplied::kASDDepthLines[2],    supplied::kASDDepthLines[3], supplied::kASDDepthLines[4],
    supplied::kASDDepthLines[5],    supplied::kASDDepthLines[6], supplied::kASDDepthLines[7],
    supplied::kASDDepthLines[8],    supplied::kASDDepthLines[9], supplied::kASDDepthLines[10],
    given::kASDDepthLine12};
constexpr std::array<PieceList, 14> kAGDDepthLines = {
    given::kAGDDepthLine0,       supplied::kAGDDepthLines[0],  supplied::kAGDDepthLines[1],
    supplied::kAGDDepthLines[2], supplied::kAGDDepthLines[3],  supplied::kAGDDepthLines[4],
    supplied::kAGDDepthLines[5], supplied::kAGDDepthLines[6],  supplied::kAGDDepthLines[7],
    supplied::kAGDDepthLines[8], supplied::kAGDDepthLines[9],  supplied::kAGDDepthLines[10],
    supplied::kAGDDepthLines[11], given::kAGDDepthLine13};
static_assert(std::size(supplied::kASDDepthLines) == 11 && std::size(supplied::kAGDDepthLines) == 12);

bool RunsDepthLines(const CalcState& s) { return s.RWYcond >= 2 && s.RWYcond <= 4; }

// The grid distance at which the line values reach the key: the first segment j (from 1 up to the
// next-to-last) whose upper line lies strictly above the key, else the last; X(j-1) + (key - T(j-1))
// * step / (T(j) - T(j-1)), the product formed before the division. Both end segments are extended.
// Two lines meeting would leave no height to divide by; the segment's lower grid distance stands
// then, so no non-finite value reaches a result.
// The contaminated charts form the product before the division, unlike the effective-length
// look-ups (InterpolateInverse), so the last bits follow this chart's own arithmetic.
double InterpolateInverseProductFirst(std::span<const double> grid, std::span<const double> values, double key) {
    CountChartEvaluation();
    const std::size_t n = grid.size() - 1;
    std::size_t j = n;
    for (std::size_t i = 1; i < n; ++i) {
        if (key < values[i]) {
            j = i;
            break;
        }
    }
    const double height = values[j] - values[j - 1];
    if (height == 0) return grid[j - 1];
    const double step = grid[j] - grid[j - 1];
    const double product = (key - values[j - 1]) * step;
    return grid[j - 1] + product / height;
}

// Putting a wind or slope effect back: the factor is taken from the value before the step and the
// product is subtracted.
void UndoInput(CalcState& s, double u, const PieceList& negativeSide, const PieceList& positiveSide) {
    if (!(u < 0) && !(u > 0)) return;
    const double k = CorrectionFactor(s.ChartResult, u, negativeSide, positiveSide);
    const double change = k * u;
    s.ChartResult = s.ChartResult - change;
}

}  // namespace

double ASDDepthLine(std::size_t line, double depthMm) {
    assert(line < kASDDepthLines.size());
    return Eval(kASDDepthLines[line], depthMm);
}

double AGDDepthLine(std::size_t line, double depthMm) {
    assert(line < kAGDDepthLines.size());
    return Eval(kAGDDepthLines[line], depthMm);
}

void InterpDist13(CalcState& s) { ChartInterp(s, kASDGrid, 0, s.ChartResult); }
void InterpDist14(CalcState& s) { ChartInterp(s, kAGDGrid, 0, s.ChartResult); }

void InvInterpDist13(CalcState& s) {
    s.ChartResult = InterpolateInverseProductFirst(kASDGrid, std::span<const double>(s.ChartTbl.data(), kASDGrid.size()),
                                       s.ASDavailCorrFt);
}

void InvInterpDist14(CalcState& s) {
    s.ChartResult = InterpolateInverseProductFirst(kAGDGrid, std::span<const double>(s.ChartTbl.data(), kAGDGrid.size()),
                                       s.AGDavailCorrFt);
}

void ASDavailContam(CalcState& s) {
    s.ChartResult = s.ASDAFt;
    CorrectForInput(s, s.RWYslopePct, supplied::kASDDownhill, supplied::kASDUphill);
    CorrectForInput(s, s.HeadwindKts, supplied::kASDTailwind, supplied::kASDHeadwind);
    if (s.AntiIce == 1) CorrectForConfig(s, supplied::kASDCowl);
    if (s.AntiIce == 2) CorrectForConfig(s, supplied::kASDCowlWing);
    if (s.RWYcond == 5) CorrectForConfig(s, supplied::kASDCompactedSnow);
    if (s.RWYcond == 6) CorrectForConfig(s, supplied::kASDIce);
    if (RunsDepthLines(s)) {
        FillSlots(s, kASDDepthLines, s.TOContamEqDepthMm);
        InterpDist13(s);
    }
    s.ASDavailCorrFt = s.ChartResult;
}

void AGDavailContam(CalcState& s) {
    s.ChartResult = s.TORAFt;
    CorrectForInput(s, s.RWYslopePct, supplied::kAGDDownhill, supplied::kAGDUphill);
    CorrectForInput(s, s.HeadwindKts, supplied::kAGDTailwind, supplied::kAGDHeadwind);
    if (s.AntiIce == 1) CorrectForConfig(s, supplied::kAGDCowl);
    if (s.AntiIce == 2) CorrectForConfig(s, supplied::kAGDCowlWing);
    if (RunsDepthLines(s)) {
        FillSlots(s, kAGDDepthLines, s.TOContamEqDepthMm);
        InterpDist14(s);
    }
    s.AGDavailCorrFt = s.ChartResult;
}

void ASDactualContam(CalcState& s) {
    s.ChartResult = s.ASDavailCorrFt;
    if (RunsDepthLines(s)) {
        FillSlots(s, kASDDepthLines, s.TOContamEqDepthMm);
        InvInterpDist13(s);
    }
    if (s.RWYcond == 6) CorrectForConfig(s, given::kASDIceActual);
    if (s.RWYcond == 5) CorrectForConfig(s, given::kASDCompactedSnowActual);
    if (s.AntiIce == 2) CorrectForConfig(s, supplied::kASDCowlWingActual);
    if (s.AntiIce == 1) CorrectForConfig(s, supplied::kASDCowlActual);
    UndoInput(s, s.HeadwindKts, supplied::kASDTailwind, supplied::kASDHeadwind);
    UndoInput(s, s.RWYslopePct, supplied::kASDDownhill, supplied::kASDUphill);
    s.ASDFt = s.ChartResult;
}

void AGDactualContam(CalcState& s) {
    s.ChartResult = s.AGDavailCorrFt;
    if (RunsDepthLines(s)) {
        FillSlots(s, kAGDDepthLines, s.TOContamEqDepthMm);
        InvInterpDist14(s);
    }
    if (s.AntiIce == 2) CorrectForConfig(s, supplied::kAGDCowlWingActual);
    if (s.AntiIce == 1) CorrectForConfig(s, supplied::kAGDCowlActual);
    UndoInput(s, s.HeadwindKts, supplied::kAGDTailwind, supplied::kAGDHeadwind);
    UndoInput(s, s.RWYslopePct, supplied::kAGDDownhill, supplied::kAGDUphill);
    s.AGDFt = s.ChartResult;
}
