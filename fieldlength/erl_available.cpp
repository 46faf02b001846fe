#include "fieldlength/erl_available.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

#include "core/charts/chart_eval_counter.h"
#include "core/charts/chart_machinery.h"
#include "fieldlength/erl_available_supplied.h"
#include "fieldlength/erl_available_tables.h"

namespace {

namespace given = erl_available_given;
namespace supplied = erl_available_supplied;

constexpr std::array<double, 5> kRatioGrid = {0.80, 0.85, 0.90, 0.95, 1.00};
constexpr std::array<double, 14> kErlGrid14 = {2000, 3000, 4000,  5000,  6000,  7000,  8000,
                                               9000, 10000, 11000, 12000, 13000, 14000, 15000};
constexpr std::array<double, 13> kErlGrid13 = {2000, 3000,  4000,  5000,  6000,  7000, 8000,
                                               9000, 10000, 11000, 12000, 13000, 14000};

constexpr double kLowestRatio = 0.80;
constexpr double kHighestRatio = 1.00;

// The lines of one member. The ERL lines are held as the first line, the lines between and the last
// line, since the manual gives the first and the last of every member.
struct AvailableMember {
    const PieceList& balance;  // accelerate-stop distance at V1/VR = 1.00 against accelerate-go distance
    const PieceList& limit;    // usable accelerate-go distance against accelerate-stop distance
    std::span<const PieceList, 4> ratio;  // V1/VR 0.80, 0.85, 0.90, 0.95
    const PieceList& erlFirst;
    std::span<const PieceList> erlBetween;
    const PieceList& erlLast;
    std::span<const double> erlGrid;  // the ERL grid the lines belong to
};

void Inverse(CalcState& s, std::span<const double> grid) {
    const std::span<const double> slots(s.ChartTbl.data(), grid.size());
    s.ChartResult = InterpolateInverse(grid, slots, s.ASDtargetFt);
}

// The inverse look-up on the value of each line: the first line after line 0 that lies strictly
// above the key closes the segment (the last segment when none does), and the grid value is
// interpolated from its lower end. Two equal line values give the segment's lower grid value.
template <typename LineValue>
double InverseOnLines(std::span<const double> grid, double key, LineValue&& value) {
    CountChartEvaluation();
    assert(grid.size() >= 2);
    const LineSegment seg = InverseSegment(grid.size() - 1, key, value);
    const std::size_t j = seg.j;
    const double height = seg.lower - seg.upper;
    if (height == 0) return grid[j - 1];
    const double f = (seg.lower - key) / height;
    const double width = grid[j] - grid[j - 1];
    const double step = f * width;
    return grid[j - 1] + step;
}

// Both look-ups read only the lines up to their segment, each line evaluated at the usable
// accelerate-go distance; the ERL lines read are left in their slots of ChartTbl.
void V1VRratioOf(CalcState& s, const AvailableMember& m, double usableAgd) {
    const double ratio = InverseOnLines(kRatioGrid, s.ASDtargetFt, [&m, usableAgd](std::size_t i) {
        return Eval(i < m.ratio.size() ? m.ratio[i] : m.balance, usableAgd);
    });
    s.V1VRratio = std::clamp(ratio, kLowestRatio, kHighestRatio);
}

// Without the ratio (withRatio false) V1VRratio is left as it was: a search that only compares lengths
// reads the ratio of its last trial alone.
void RunMember(CalcState& s, const AvailableMember& m, bool withRatio = true) {
    // A longer accelerate-stop distance than the balance line allows for this accelerate-go distance
    // cannot be used; the variable itself is lowered.
    s.ASDmaxFt = Eval(m.balance, s.AGDavailCorrFt);
    if (s.ASDavailCorrFt > s.ASDmaxFt) s.ASDavailCorrFt = s.ASDmaxFt;
    s.AGDmaxFt = Eval(m.limit, s.ASDavailCorrFt);
    s.ASDtargetFt = std::min(s.ASDavailCorrFt, s.ASDmaxFt);

    // Every line is entered at the accelerate-go distance that the accelerate-stop side can still use.
    const double usableAgd = std::min(s.AGDavailCorrFt, s.AGDmaxFt);

    // V1/VR 0.80, 0.85, 0.90, 0.95, then the balance line at 1.00.
    if (withRatio) V1VRratioOf(s, m, usableAgd);

    // The first line, the lines between, the last line.
    const std::size_t lastErl = m.erlBetween.size() + 1;
    s.ChartResult = InverseOnLines(m.erlGrid, s.ASDtargetFt, [&s, &m, usableAgd, lastErl](std::size_t i) {
        const PieceList& line = i == 0 ? m.erlFirst : i == lastErl ? m.erlLast : m.erlBetween[i - 1];
        s.ChartTbl[i] = Eval(line, usableAgd);
        return s.ChartTbl[i];
    });
    s.EffRWYlengthAvailFt = s.ChartResult;
}

const AvailableMember kF20Dry{given::kF20DryBalance,
                              given::kF20DryLimit,
                              std::span<const PieceList, 4>(given::kF20DryRatioLines),
                              given::kF20DryErlLines[0],
                              std::span<const PieceList>(given::kF20DryErlLines).subspan(1, 12),
                              given::kF20DryErlLines[13],
                              kErlGrid14};
const AvailableMember kF20Wet{supplied::kF20WetBalance,
                              supplied::kF20WetLimit,
                              std::span<const PieceList, 4>(supplied::kF20WetRatioLines),
                              given::kF20WetErlLineFirst,
                              supplied::kF20WetErlLinesBetween,
                              given::kF20WetErlLineLast,
                              kErlGrid13};
const AvailableMember kF10Dry{supplied::kF10DryBalance,
                              supplied::kF10DryLimit,
                              std::span<const PieceList, 4>(supplied::kF10DryRatioLines),
                              given::kF10DryErlLineFirst,
                              supplied::kF10DryErlLinesBetween,
                              given::kF10DryErlLineLast,
                              kErlGrid14};
const AvailableMember kF10Wet{supplied::kF10WetBalance,
                              supplied::kF10WetLimit,
                              std::span<const PieceList, 4>(supplied::kF10WetRatioLines),
                              given::kF10WetErlLineFirst,
                              supplied::kF10WetErlLinesBetween,
                              given::kF10WetErlLineLast,
                              kErlGrid13};
const AvailableMember kContam{supplied::kContamBalance,
                              supplied::kContamLimit,
                              std::span<const PieceList, 4>(supplied::kContamRatioLines),
                              given::kContamErlLineFirst,
                              supplied::kContamErlLinesBetween,
                              given::kContamErlLineLast,
                              kErlGrid14};

static_assert(std::size(supplied::kF20WetErlLinesBetween) == 11);
static_assert(std::size(supplied::kF10DryErlLinesBetween) == 12);
static_assert(std::size(supplied::kF10WetErlLinesBetween) == 11);
static_assert(std::size(supplied::kContamErlLinesBetween) == 12);

}  // namespace

double InterpolateInverse(std::span<const double> grid, std::span<const double> values, double key) {
    assert(values.size() >= grid.size());
    return InverseOnLines(grid, key, [values](std::size_t i) { return values[i]; });
}

void InvInterpV1VR5(CalcState& s) { Inverse(s, kRatioGrid); }
void InvInterpERL14(CalcState& s) { Inverse(s, kErlGrid14); }
void InvInterpERL13(CalcState& s) { Inverse(s, kErlGrid13); }

void ERLavailF10Dry(CalcState& s) { RunMember(s, kF10Dry); }
void ERLavailF10Wet(CalcState& s) { RunMember(s, kF10Wet); }
void ERLavailF20Dry(CalcState& s) { RunMember(s, kF20Dry); }
void ERLavailF20Wet(CalcState& s) { RunMember(s, kF20Wet); }
void ERLavailContam(CalcState& s) { RunMember(s, kContam); }

namespace {

// The member of the flaps and runway condition; none for flaps 10 on a contaminated runway (refused
// before any computation) or a negative condition.
const AvailableMember* MemberFor(const CalcState& s) {
    if (s.FlapsTO == 1) {
        if (s.RWYcond == 0) return &kF10Dry;
        if (s.RWYcond == 1) return &kF10Wet;
        return nullptr;
    }
    if (s.RWYcond == 0) return &kF20Dry;
    if (s.RWYcond == 1) return &kF20Wet;
    if (s.RWYcond > 1) return &kContam;
    return nullptr;
}

}  // namespace

void CalcERLavail(CalcState& s) {
    if (const AvailableMember* m = MemberFor(s)) RunMember(s, *m);
}

void CalcERLavailLength(CalcState& s) {
    if (const AvailableMember* m = MemberFor(s)) RunMember(s, *m, false);
}

void CalcV1VRratioOfAvailable(CalcState& s) {
    const AvailableMember* m = MemberFor(s);
    if (m == nullptr) return;
    V1VRratioOf(s, *m, std::min(s.AGDavailCorrFt, s.AGDmaxFt));
}
