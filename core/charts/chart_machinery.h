// What every chart shares: polynomials and piece lists held as constant tables that read like the
// flight manual's rows, the forward interpolators over the fixed grids, and the correction steps.
//
// A chart fills the slots of CalcState::ChartTbl with the values of its lines, calls one of the
// interpolators below, which leaves the value at the key in ChartResult, and then corrects
// ChartResult in place. Nothing here allocates, validates or clamps: beyond its lines a chart
// extrapolates, and only the searches and drivers decide that a value is off the chart.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

#include "core/charts/chart_eval_counter.h"
#include "core/state/calc_state.h"

// ---------------------------------------------------------------------------------------------
// Polynomials
//
// Coefficients are stored constant first: c[0] + c[1] x + c[2] x² + c[3] x³. The manual writes its
// piece lists highest power first ("a x² + b x + c") and its column tables constant first; build a
// polynomial with the helper named after the notation of the row, never with the struct directly, so
// that no row is silently reversed:
//
//   Lin(b, c)           "b x + c"
//   Quad(a, b, c)       "a x² + b x + c"
//   Cubic(a, b, c, d)   "a x³ + b x² + c x + d"
//   Const(c)            "c"
//   Asc(c0, c1, c2, c3) a column table "c0, c1, c2, c3" (constant first)
//
// Evaluation follows the written form exactly: the square is x * x, the cube x * x * x, each term is
// its coefficient times that power, and the terms are added left to right in the order the row writes
// them (highest power first for Lin/Quad/Cubic, constant first for Asc). Terms a row does not write
// are not evaluated at all. With -ffp-contract=off this gives the same bits on every build.
enum class TermOrder : std::uint8_t { HighestFirst, ConstantFirst };

struct Poly {
    std::array<double, 4> c{};  // c[k] multiplies x^k
    std::uint8_t degree = 0;    // highest power the row writes (0 to 3)
    TermOrder order = TermOrder::HighestFirst;
};

constexpr Poly Const(double c) { return Poly{{c, 0, 0, 0}, 0, TermOrder::HighestFirst}; }
constexpr Poly Lin(double b, double c) { return Poly{{c, b, 0, 0}, 1, TermOrder::HighestFirst}; }
constexpr Poly Quad(double a, double b, double c) { return Poly{{c, b, a, 0}, 2, TermOrder::HighestFirst}; }
constexpr Poly Cubic(double a, double b, double c, double d) {
    return Poly{{d, c, b, a}, 3, TermOrder::HighestFirst};
}
constexpr Poly Asc(double c0, double c1 = 0) { return Poly{{c0, c1, 0, 0}, 1, TermOrder::ConstantFirst}; }
constexpr Poly Asc(double c0, double c1, double c2) { return Poly{{c0, c1, c2, 0}, 2, TermOrder::ConstantFirst}; }
constexpr Poly Asc(double c0, double c1, double c2, double c3) {
    return Poly{{c0, c1, c2, c3}, 3, TermOrder::ConstantFirst};
}

constexpr double Eval(const Poly& p, double x) {
    // Each power once, as written: x * x and x * x * x.
    if (p.order == TermOrder::HighestFirst) {
        switch (p.degree) {
            case 0: return p.c[0];
            case 1: return p.c[1] * x + p.c[0];
            case 2: return p.c[2] * (x * x) + p.c[1] * x + p.c[0];
            default: return p.c[3] * (x * x * x) + p.c[2] * (x * x) + p.c[1] * x + p.c[0];
        }
    }
    switch (p.degree) {
        case 0: return p.c[0];
        case 1: return p.c[0] + p.c[1] * x;
        case 2: return p.c[0] + p.c[1] * x + p.c[2] * (x * x);
        default: return p.c[0] + p.c[1] * x + p.c[2] * (x * x) + p.c[3] * (x * x * x);
    }
}

// ---------------------------------------------------------------------------------------------
// Piece lists
//
// A line or map made of pieces with ascending limits: "< b1: f1; < b2: f2; ...; else: fn". A piece
// is chosen when the input lies below its limit; a value equal to a limit takes the piece above it.
// A chart that puts a limit value into the piece below marks that piece AtLimit::Below (the test is
// then x <= limit). The last piece of a list is the "else" piece: write its limit as Else. An input
// beyond the last limit (or NaN) takes the last piece.
//
//   constexpr PieceList kLine60000 = {{7.2941, Lin(0.129664972014177, 1.99951)},
//                                     {28.9412, Quad(9.12640135218858e-05, 0.127694402338203, 2.00903)},
//                                     {Else, Lin(0.127588480984832, 2.18445)}};
inline constexpr double Else = std::numeric_limits<double>::infinity();

enum class AtLimit : std::uint8_t { Above, Below };

struct Piece {
    double limit = Else;  // the piece holds inputs below this value
    Poly poly{};
    AtLimit atLimit = AtLimit::Above;  // Below: an input equal to the limit also takes this piece
};

// The smallest double above x, for a finite x (the test x <= limit is the test x < the next double).
constexpr double NextDoubleUp(double x) {
    if (x == 0) return std::numeric_limits<double>::denorm_min();
    const auto bits = std::bit_cast<std::uint64_t>(x);
    return std::bit_cast<double>(x > 0 ? bits + 1 : bits - 1);
}

struct PieceList {
    static constexpr std::size_t kMaxPieces = 12;
    std::array<Piece, kMaxPieces> pieces{};
    std::size_t count = 0;
    // Each piece's limit as a strict bound, side by side for the look-up: the limit itself for
    // AtLimit::Above, the next double above it for AtLimit::Below (x <= L is x < that double for every
    // x, and false for NaN alike). Kept by Add; the pieces above stay the list as written.
    std::array<double, kMaxPieces> below{};

    constexpr PieceList() = default;
    constexpr PieceList(std::initializer_list<Piece> list) {
        for (const Piece& p : list) Add(p);
    }
    // A single polynomial over the whole range.
    constexpr PieceList(const Poly& whole) : PieceList({Piece{Else, whole}}) {}

    constexpr void Add(const Piece& p) {
        if (count == kMaxPieces) throw "PieceList: more pieces than kMaxPieces";  // fails constant evaluation
        const bool belowIsStrict = p.atLimit == AtLimit::Above || !(p.limit < Else);
        below[count] = belowIsStrict ? p.limit : NextDoubleUp(p.limit);
        pieces[count++] = p;
    }
};

// The piece an input falls in (index into pieces); the last piece when no limit lies above it.
constexpr std::size_t PieceIndex(const PieceList& list, double x) {
    const std::size_t last = list.count == 0 ? 0 : list.count - 1;
    std::size_t i = 0;
    while (i < last && !(x < list.below[i])) ++i;
    return i;
}

constexpr double Eval(const PieceList& list, double x) {
    return Eval(list.pieces[PieceIndex(list, x)].poly, x);
}

// ---------------------------------------------------------------------------------------------
// Forward interpolation over a fixed grid
//
// The key x is located on an ascending grid x_0 < ... < x_n: j is the first of 1 .. n-1 with
// x < x_j, or n when there is none. With f = (x_j - x) / (x_j - x_{j-1}) the value is
// T_j - f * (T_j - T_{j-1}), f and the difference each a double before they are multiplied. A key on
// an interior grid value lies on the segment above it (f = 1); both end segments are extended with
// their slope; only the two values of the chosen segment are read.
//
// The values may be given as a table or as a function of the line number (value(i) is T_i): a chart
// whose lines are piece lists then evaluates only the two lines of the segment, with the same result.
constexpr std::size_t ForwardSegment(std::span<const double> grid, double key) {
    const std::size_t n = grid.size() - 1;
    for (std::size_t i = 1; i < n; ++i) {
        if (key < grid[i]) return i;
    }
    return n;
}

template <typename LineValue>
double InterpolateForwardLines(std::span<const double> grid, double key, LineValue&& value) {
    CountChartEvaluation();
    const std::size_t j = ForwardSegment(grid, key);
    const double upper = value(j);
    const double lower = value(j - 1);
    const double step = grid[j] - grid[j - 1];
    const double f = (grid[j] - key) / step;
    const double diff = upper - lower;
    const double product = f * diff;
    return upper - product;
}

double InterpolateForward(std::span<const double> grid, std::span<const double> values, double key);

// The same on CalcState: the values are the consecutive slots ChartTbl[firstSlot ..] (one per grid
// value), the result goes into ChartResult. For charts with grids of their own.
void ChartInterp(CalcState& s, std::span<const double> grid, std::size_t firstSlot, double key);

namespace chart_grid {

// The fixed grids of the chart families. The step of each segment is the difference of its two grid
// values, which are whole numbers, so it is exact.
inline constexpr std::array<double, 10> kPA10 = {0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000};
inline constexpr std::array<double, 11> kPA11 = {0,     5000,  10000, 15000, 20000, 25000,
                                          30000, 35000, 40000, 45000, 51000};
inline constexpr std::array<double, 5> kPA5 = {8000, 10000, 12000, 14000, 15000};
inline constexpr std::array<double, 6> kPA6 = {6000, 8000, 10000, 12000, 14000, 15000};
inline constexpr std::array<double, 9> kPA9 = {0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 15000};
inline constexpr std::array<double, 8> kWt8 = {60000, 65000, 70000, 75000, 80000, 85000, 90000, 95000};
inline constexpr std::array<double, 9> kWt9 = {55000, 60000, 65000, 70000, 75000, 80000, 85000, 90000, 95000};
inline constexpr std::array<double, 4> kVmcg4 = {86, 98, 106, 112};
inline constexpr std::array<double, 4> kWt4 = {80000, 85000, 90000, 95000};
inline constexpr std::array<double, 10> kWt10 = {50000, 55000, 60000, 65000, 70000,
                                          75000, 80000, 85000, 90000, 95000};
inline constexpr std::array<double, 6> kWt6 = {50000, 60000, 70000, 80000, 90000, 95000};

}  // namespace chart_grid

// The interpolators of the chart families. Each reads its key and the slots of its chosen segment and
// writes ChartResult.
void InterpPA10(CalcState& s);       // PressAltFt; slots 0-9; 0, 2000, 4000, 5000, 6000, 8000, ... 15000 ft
void InterpChartPA10(CalcState& s);  // ChartPAFt; slots 0-9; the same ten altitudes
void InterpChartPA11(CalcState& s);  // ChartPAFt; slots 0-10; 0, 5000, ... 45000, 51000 ft
void InterpPA5(CalcState& s);        // PressAltFt; slots 5-9; 8000, 10000, 12000, 14000, 15000 ft
void InterpPA6(CalcState& s);        // PressAltFt; slots 4-9; 6000, 8000, ... 15000 ft
void InterpPA9(CalcState& s);        // PressAltFt; slots 0-8; 0, 2000, 4000, 6000, ... 15000 ft (no 5000)
void InterpWt8(CalcState& s);        // WeightLb; slots 0-7; 60000 .. 95000 lb
void InterpWt9(CalcState& s);        // WeightLb; slots 0-8; 55000 .. 95000 lb
void InterpVmcg4(CalcState& s);      // ChartResult (the VMCG reference); slots 0-3; 86, 98, 106, 112 kt
void InterpWt4(CalcState& s);        // WeightLb; slots 0-3; 80000 .. 95000 lb
void InterpWt10(CalcState& s);       // WeightLb; slots 0-9; 50000 .. 95000 lb
void InterpWt6(CalcState& s);        // WeightLb; slots 0-5; 50000, 60000, 70000, 80000, 90000, 95000 lb

// The segment of an inverse look-up among line values T_0 .. T_n taken in order: j is the first of
// 1 .. n-1 whose value lies strictly above the key, or n when none does; lower and upper are T_{j-1}
// and T_j. value(i) gives T_i; only T_0 .. T_j are asked for, T_0 only when j is 1.
struct LineSegment {
    std::size_t j = 1;
    double lower = 0;
    double upper = 0;
};

template <typename LineValue>
LineSegment InverseSegment(std::size_t n, double key, LineValue&& value) {
    double previous = 0;  // T_{i-1} once i > 1
    for (std::size_t i = 1; i < n; ++i) {
        const double v = value(i);
        if (key < v) return {i, i == 1 ? value(0) : previous, v};
        previous = v;
    }
    const double upper = value(n);
    return {n, n == 1 ? value(0) : previous, upper};
}

// ---------------------------------------------------------------------------------------------
// Filling slots
//
// Writes lines[i] evaluated at x into ChartTbl[firstSlot + i] for every line.
void FillSlots(CalcState& s, std::span<const PieceList> lines, double x, std::size_t firstSlot = 0);

// FillSlots followed by the interpolation over grid at key (slots 0 ..), into ChartResult, with only
// the two lines of the chosen segment evaluated: they are left in their slots, the other slots keep
// what they held. The same value as the two steps.
void FillSlotsAndInterpolate(CalcState& s, std::span<const PieceList> lines, double x,
                             std::span<const double> grid, double key);

// ---------------------------------------------------------------------------------------------
// Correction steps on the running value ChartResult
//
// An input that can have either sign (wind, slope, ISA deviation) corrects the value by a factor
// taken from the value before the step: the negative-side fit when u < 0 (tailwind, downhill), the
// positive-side fit when u > 0 (headwind, uphill), nothing when u = 0.
double CorrectionFactor(double value, double u, const PieceList& negativeSide, const PieceList& positiveSide);
void CorrectForInput(CalcState& s, double u, const PieceList& negativeSide, const PieceList& positiveSide);

// A configuration effect (anti-ice, ECS off, ...) maps the running value; the caller tests the code.
void CorrectForConfig(CalcState& s, const PieceList& map);

// Engine anti-ice takes thrust, so its map never raises a climb gradient: the running value becomes
// the smaller of itself and its map (at low gradients some fitted maps lie a little above the value).
void CorrectForAntiIce(CalcState& s, const PieceList& map);

// ---------------------------------------------------------------------------------------------
// Flat-rated climb charts
//
// The reference value of a climb chart at the climb point ChartPAFt / ChartOATDegC, into ChartResult:
// up to the flat-rating break temperature (breakTemp at ChartPAFt, left in ChartBreakTemp, the break
// itself included) the engine gives full rated thrust and the value depends on the altitude alone
// (flatRated); above it the temperature lines are filled at ChartOATDegC and interpolated by interp.
void FlatRatedReference(CalcState& s, const PieceList& breakTemp, const PieceList& flatRated,
                        std::span<const PieceList> tempLines, void (*interp)(CalcState&));
