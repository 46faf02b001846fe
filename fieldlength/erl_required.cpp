#include "fieldlength/erl_required.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>

#include "core/charts/chart_machinery.h"
#include "fieldlength/erl_required_supplied.h"
#include "fieldlength/erl_required_tables.h"

namespace {

namespace given = erl_required_given;
namespace supplied = erl_required_supplied;

// The grid lengths of the weight lines.
constexpr std::array<double, 17> kLengthGrid = {2000, 2500, 3000, 3500, 4000,  4500,  5000,  6000, 7000,
                                                8000, 9000, 10000, 11000, 12000, 13000, 14000, 15000};

// The contaminated chart reads its factor this much lower than its temperature lines give.
constexpr double kContamFactorOffset = 0.075;

// The length at the factor y among the first `lines` weight lines (weightLine(k) the factor of line
// k). The segment is closed by the first line after line 0 that lies strictly above y (the last
// segment when none does) and the length is computed from its upper end: G(k) - (T(k) - y) / (T(k) -
// T(k-1)) * (G(k) - G(k-1)). Two equal line values at the chosen segment cannot be inverted; the
// segment's lower length is taken. Only the lines up to the segment are evaluated.
template <typename LineValue>
double LengthAtFactor(double y, std::size_t lines, LineValue&& weightLine) {
    assert(lines >= 2 && lines <= kLengthGrid.size());
    const LineSegment seg = InverseSegment(lines - 1, y, weightLine);
    const std::size_t k = seg.j;
    const double height = seg.upper - seg.lower;
    if (height == 0) return kLengthGrid[k - 1];
    const double fraction = (seg.upper - y) / height;
    const double spacing = kLengthGrid[k] - kLengthGrid[k - 1];
    const double shortening = fraction * spacing;
    return kLengthGrid[k] - shortening;
}

// The lines of one member: ten temperature lines (one per altitude of the altitude grid) and the
// weight lines (17, or 16 on a contaminated runway, which stops at 14000 ft).
struct RequiredMember {
    std::array<const PieceList*, 10> temperatureLines;
    std::array<const PieceList*, 17> weightLines;
    std::size_t weightLineCount;
    double factorOffset;
};

// Each phase evaluates only the lines its look-up reads: the two temperature lines of the altitude
// segment, the weight lines up to the segment of the factor. The weight lines read are left in their
// slots of ChartTbl.
double FactorOf(const CalcState& s, const RequiredMember& m) {
    double factor = InterpolateForwardLines(chart_grid::kPA10, s.PressAltFt, [&s, &m](std::size_t j) {
        return Eval(*m.temperatureLines[j], s.OATDegC);
    });
    factor -= m.factorOffset;
    return factor;
}

void RunMemberAtFactor(CalcState& s, const RequiredMember& m, double factor) {
    s.ChartResult = factor;
    s.EffRWYlengthFt = LengthAtFactor(s.ChartResult, m.weightLineCount, [&s, &m](std::size_t k) {
        s.ChartTbl[k] = Eval(*m.weightLines[k], s.WeightLb);
        return s.ChartTbl[k];
    });
}

void RunMember(CalcState& s, const RequiredMember& m) { RunMemberAtFactor(s, m, FactorOf(s, m)); }

template <std::size_t N>
constexpr std::array<const PieceList*, N> Lines(const PieceList (&lines)[N]) {
    std::array<const PieceList*, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = &lines[i];
    return out;
}

// The given first line, the supplied lines between, then the given lines at the end.
template <std::size_t Out, std::size_t Between>
constexpr std::array<const PieceList*, Out> Assemble(std::initializer_list<const PieceList*> head,
                                                     const PieceList (&between)[Between],
                                                     std::initializer_list<const PieceList*> tail) {
    std::array<const PieceList*, Out> out{};
    std::size_t i = 0;
    for (const PieceList* p : head) out[i++] = p;
    for (std::size_t b = 0; b < Between; ++b) out[i++] = &between[b];
    for (const PieceList* p : tail) out[i++] = p;
    return out;
}

constexpr RequiredMember kF10Dry{Lines(given::kF10DryTemperatureLines), Lines(given::kF10DryWeightLines), 17, 0};

constexpr RequiredMember kF10Wet{
    Assemble<10>({&given::kF10WetTemperatureLine0}, supplied::kF10WetTemperatureLines, {}),
    Assemble<17>({&given::kF10WetWeightLine0, &given::kF10WetWeightLine1}, supplied::kF10WetWeightLines,
                 {&given::kF10WetWeightLine16}),
    17, 0};

constexpr RequiredMember kF20Dry{
    Assemble<10>({&given::kF20DryTemperatureLine0}, supplied::kF20DryTemperatureLines, {}),
    Assemble<17>({&given::kF20DryWeightLine0, &given::kF20DryWeightLine1}, supplied::kF20DryWeightLines,
                 {&given::kF20DryWeightLine16}),
    17, 0};

constexpr RequiredMember kF20Wet{
    Assemble<10>({&given::kF20WetTemperatureLine0}, supplied::kF20WetTemperatureLines, {}),
    Assemble<17>({&given::kF20WetWeightLine0, &given::kF20WetWeightLine1}, supplied::kF20WetWeightLines,
                 {&given::kF20WetWeightLine16}),
    17, 0};

constexpr RequiredMember kContam{
    Assemble<10>({&given::kContamTemperatureLine0}, supplied::kContamTemperatureLines, {}),
    Assemble<17>({&given::kContamWeightLine0, &given::kContamWeightLine1}, supplied::kContamWeightLines,
                 {&given::kContamWeightLine15}),
    16, kContamFactorOffset};

static_assert(std::size(supplied::kF10WetTemperatureLines) == 9 && std::size(supplied::kF10WetWeightLines) == 14);
static_assert(std::size(supplied::kF20DryTemperatureLines) == 9 && std::size(supplied::kF20DryWeightLines) == 14);
static_assert(std::size(supplied::kF20WetTemperatureLines) == 9 && std::size(supplied::kF20WetWeightLines) == 14);
static_assert(std::size(supplied::kContamTemperatureLines) == 9 && std::size(supplied::kContamWeightLines) == 13);

}  // namespace

void InvInterpERL17(CalcState& s) {
    s.EffRWYlengthFt = LengthAtFactor(s.ChartResult, kLengthGrid.size(), [&s](std::size_t k) { return s.ChartTbl[k]; });
}

void ERLreqF10Dry(CalcState& s) { RunMember(s, kF10Dry); }
void ERLreqF10Wet(CalcState& s) { RunMember(s, kF10Wet); }
void ERLreqF20Dry(CalcState& s) { RunMember(s, kF20Dry); }
void ERLreqF20Wet(CalcState& s) { RunMember(s, kF20Wet); }
void ERLreqContam(CalcState& s) { RunMember(s, kContam); }

namespace {

const RequiredMember* MemberFor(const CalcState& s) {
    if (s.RWYcond > 1) return &kContam;
    if (s.FlapsTO == 1) {
        if (s.RWYcond == 0) return &kF10Dry;
        if (s.RWYcond == 1) return &kF10Wet;
        return nullptr;
    }
    if (s.RWYcond == 0) return &kF20Dry;
    if (s.RWYcond == 1) return &kF20Wet;
    return nullptr;
}

}  // namespace

void CalcERLreq(CalcState& s) {
    if (const RequiredMember* m = MemberFor(s)) RunMember(s, *m);
}

double ERLreqFactor(const CalcState& s) {
    const RequiredMember* m = MemberFor(s);
    return m != nullptr ? FactorOf(s, *m) : 0;
}

void CalcERLreqAtFactor(CalcState& s, double factor) {
    if (const RequiredMember* m = MemberFor(s)) RunMemberAtFactor(s, *m, factor);
}
