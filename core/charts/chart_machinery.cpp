/*
 * Implements the interpolators, slot filling and correction steps declared in the header. Each
 * family interpolator pairs one fixed grid with a first slot of ChartTbl and a key from CalcState,
 * and ChartInterp interpolates that run of slots into ChartResult. The static_assert checks at
 * compile time that every grid has at least two values and fits in ChartTbl from its first slot,
 * the same conditions the run-time asserts test.
 */
#include "core/charts/chart_machinery.h"

#include <algorithm>
#include <cassert>


using namespace chart_grid;

namespace {

// The size of ChartTbl taken from its type, so the checks follow any change to that array.
constexpr std::size_t kSlots = std::tuple_size_v<decltype(CalcState{}.ChartTbl)>;

template <std::size_t N>
constexpr bool FitsSlots(const std::array<double, N>&, std::size_t firstSlot) {
    return N >= 2 && firstSlot + N <= kSlots;
}
static_assert(FitsSlots(kPA10, 0) && FitsSlots(kPA11, 0) && FitsSlots(kPA5, 5) && FitsSlots(kPA6, 4) &&
              FitsSlots(kPA9, 0) && FitsSlots(kWt8, 0) && FitsSlots(kWt9, 0) && FitsSlots(kVmcg4, 0) &&
              FitsSlots(kWt4, 0) && FitsSlots(kWt10, 0) && FitsSlots(kWt6, 0));

}  // namespace

double InterpolateForward(std::span<const double> grid, std::span<const double> values, double key) {
    // At least two grid values are needed: with one, ForwardSegment returns 0 and the lower line
    // index j - 1 wraps around.
    assert(grid.size() >= 2 && values.size() >= grid.size());
    return InterpolateForwardLines(grid, key, [values](std::size_t i) { return values[i]; });
}

void ChartInterp(CalcState& s, std::span<const double> grid, std::size_t firstSlot, double key) {
    assert(firstSlot + grid.size() <= kSlots);
    const std::span<const double> slots(s.ChartTbl.data() + firstSlot, grid.size());
    s.ChartResult = InterpolateForward(grid, slots, key);
}

void InterpPA10(CalcState& s) { ChartInterp(s, kPA10, 0, s.PressAltFt); }
void InterpChartPA10(CalcState& s) { ChartInterp(s, kPA10, 0, s.ChartPAFt); }
void InterpChartPA11(CalcState& s) { ChartInterp(s, kPA11, 0, s.ChartPAFt); }
void InterpPA5(CalcState& s) { ChartInterp(s, kPA5, 5, s.PressAltFt); }
void InterpPA6(CalcState& s) { ChartInterp(s, kPA6, 4, s.PressAltFt); }
void InterpPA9(CalcState& s) { ChartInterp(s, kPA9, 0, s.PressAltFt); }
void InterpWt8(CalcState& s) { ChartInterp(s, kWt8, 0, s.WeightLb); }
void InterpWt9(CalcState& s) { ChartInterp(s, kWt9, 0, s.WeightLb); }
// Keys on ChartResult itself: the value before the call is the key and is replaced by the result.
void InterpVmcg4(CalcState& s) { ChartInterp(s, kVmcg4, 0, s.ChartResult); }
void InterpWt4(CalcState& s) { ChartInterp(s, kWt4, 0, s.WeightLb); }
void InterpWt10(CalcState& s) { ChartInterp(s, kWt10, 0, s.WeightLb); }
void InterpWt6(CalcState& s) { ChartInterp(s, kWt6, 0, s.WeightLb); }

void FillSlots(CalcState& s, std::span<const PieceList> lines, double x, std::size_t firstSlot) {
    assert(firstSlot + lines.size() <= kSlots);
    for (std::size_t i = 0; i < lines.size(); ++i) s.ChartTbl[firstSlot + i] = Eval(lines[i], x);
}

void FillSlotsAndInterpolate(CalcState& s, std::span<const PieceList> lines, double x,
                             std::span<const double> grid, double key) {
    assert(grid.size() >= 2 && lines.size() >= grid.size() && lines.size() <= kSlots);
    // Each slot is written as it is asked for, so only lines j - 1 and j are evaluated; e.g. kWt8
    // at 72000 lb gives j = 3, f = (75000 - 72000) / 5000 = 0.6 and the result T3 - 0.6 * (T3 -
    // T2).
    s.ChartResult = InterpolateForwardLines(grid, key, [&s, lines, x](std::size_t i) {
        s.ChartTbl[i] = Eval(lines[i], x);
        return s.ChartTbl[i];
    });
}

double CorrectionFactor(double value, double u, const PieceList& negativeSide, const PieceList& positiveSide) {
    if (u < 0) return Eval(negativeSide, value);
    if (u > 0) return Eval(positiveSide, value);
    return 0;
}

void CorrectForInput(CalcState& s, double u, const PieceList& negativeSide, const PieceList& positiveSide) {
    // True for zero and for NaN; otherwise the factor is read at the value before the step, e.g.
    // value 10, u = -5 and factor 0.2 give 10 + (-1) = 9.
    if (!(u < 0) && !(u > 0)) return;  // calm: the running value stays as it is
    const double k = CorrectionFactor(s.ChartResult, u, negativeSide, positiveSide);
    const double change = k * u;
    s.ChartResult = s.ChartResult + change;
}

void CorrectForConfig(CalcState& s, const PieceList& map) { s.ChartResult = Eval(map, s.ChartResult); }

void CorrectForAntiIce(CalcState& s, const PieceList& map) {
    s.ChartResult = std::min(s.ChartResult, Eval(map, s.ChartResult));
}

void FlatRatedReference(CalcState& s, const PieceList& breakTemp, const PieceList& flatRated,
                        std::span<const PieceList> tempLines, void (*interp)(CalcState&)) {
    s.ChartBreakTemp = Eval(breakTemp, s.ChartPAFt);
    // An OAT equal to the break temperature takes the flat-rated value.
    if (s.ChartOATDegC <= s.ChartBreakTemp) {
        s.ChartResult = Eval(flatRated, s.ChartPAFt);
    } else {
        FillSlots(s, tempLines, s.ChartOATDegC);
        interp(s);
    }
}
