/*
 * Checks the chart machinery. Eval evaluates polynomials in their written term order, and piece
 * lists pick a polynomial by limits. Interpolators read two adjacent lines from
 * CalcState::ChartTbl at a grid key and leave the result in ChartResult. FillSlots writes one slot
 * per line, and the corrections step ChartResult. Unused slots are filled with NaN so any stray
 * read turns the result into NaN, and exact EXPECT_EQ is used wherever the test computes the same
 * expression in the same order.
 */
#include "core/charts/chart_machinery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Marks slots a step must not read: arithmetic with NaN stays NaN, so a stray read shows in the
// result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Direction for std::nextafter when stepping one representable value up.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Exact equality, so Eval must add the terms in the same order as each expected expression; a
// different order of floating-point additions can change the last bit.
TEST(ChartPoly, EvaluatesTheWrittenFormTermByTerm) {
    const double x = 1234.5678;
    // "a x² + b x + c": the square first, then the terms left to right.
    EXPECT_EQ(Eval(Quad(1.3e-07, -0.002908, 31.68), x), 1.3e-07 * (x * x) + -0.002908 * x + 31.68);
    EXPECT_EQ(Eval(Cubic(2e-11, 1.3e-07, -0.002908, 31.68), x),
              2e-11 * (x * x * x) + 1.3e-07 * (x * x) + -0.002908 * x + 31.68);
    // Column tables write the constant first and are added in that order.
    EXPECT_EQ(Eval(Asc(31.68, -0.002908, 1.3e-07), x), 31.68 + -0.002908 * x + 1.3e-07 * (x * x));
    EXPECT_EQ(Eval(Asc(31.68, -0.002908, 1.3e-07, 2e-11), x),
              31.68 + -0.002908 * x + 1.3e-07 * (x * x) + 2e-11 * (x * x * x));
    // The helpers name the notation, so a row is never reversed.
    EXPECT_EQ(Eval(Lin(2, 1), 10), 21);
    EXPECT_EQ(Eval(Quad(3, 2, 1), 10), 321);
    EXPECT_EQ(Eval(Asc(3, 2, 1), 10), 123);
    // A constant ignores x, even at 1e6.
    EXPECT_EQ(Eval(Const(58.7593), 1e6), 58.7593);
}

// Limits 10 and 20, the one at 20 marked Below, then the else piece for everything beyond them.
constexpr PieceList kThreePieces = {{10, Const(1)}, {20, Const(2), AtLimit::Below}, {Else, Const(3)}};

TEST(ChartPieceList, LimitValueTakesThePieceAboveUnlessMarkedBelow) {
    struct Case {
        double x;
        double expected;
        const char* what;
    };
    // Worked through: 10 is past the first limit and lands in the second piece, 20 stays in the
    // second because its limit is marked Below, and NaN is claimed by no limit and falls to the
    // else piece.
    const Case cases[] = {
        {-1e9, 1, "far below the first limit"},
        {9.999999, 1, "just below the first limit"},
        {10, 2, "on an ordinary limit: piece above"},
        {15, 2, "inside the middle piece"},
        {20, 2, "on a limit marked Below: piece below"},
        {20.000001, 3, "just above it"},
        {1e9, 3, "beyond the last limit: the else piece"},
        {kNaN, 3, "no value: the else piece"},
    };
    for (const Case& c : cases) EXPECT_EQ(Eval(kThreePieces, c.x), c.expected) << c.what;
}

// A limit marked Below holds its own value and nothing above it, down to the last bit, whatever its
// sign (zero included).
TEST(ChartPieceList, LimitMarkedBelowEndsExactlyAtItsValue) {
    // Both signed zeros are included, and also a tiny value where neighbouring doubles lie closest
    // together.
    for (const double limit : {-33.63, -0.0, 0.0, 1e-300, 47.4, 91000.0}) {
        const PieceList list = {{limit, Const(1), AtLimit::Below}, {Else, Const(2)}};
        // One representable step to either side, so the boundary is checked to the last bit.
        const double above = std::nextafter(limit, kInf);
        const double below = std::nextafter(limit, -kInf);
        EXPECT_EQ(Eval(list, limit), 1) << limit;
        EXPECT_EQ(Eval(list, below), 1) << limit;
        EXPECT_EQ(Eval(list, above), 2) << limit;
        if (limit == 0) {  // +0 and -0 are one value
            EXPECT_EQ(Eval(list, 0.0), 1);
            EXPECT_EQ(Eval(list, -0.0), 1);
        }
    }
}

TEST(ChartPieceList, SinglePolynomialCoversEverything) {
    constexpr PieceList whole = {{Else, Lin(-1.331959, 95.76)}};
    // count is usable at compile time, and one Else piece makes a list of one.
    static_assert(whole.count == 1);
    EXPECT_EQ(Eval(whole, -40.0), -1.331959 * -40.0 + 95.76);
    EXPECT_EQ(Eval(whole, 60.0), -1.331959 * 60.0 + 95.76);
    // With one piece, every x, even 1e300, selects index 0.
    EXPECT_EQ(PieceIndex(whole, 1e300), 0u);
}

// ---- Forward interpolation ----

struct Interpolator {
    const char* name;
    void (*run)(CalcState&);
    double CalcState::*key;  // nullptr: the key is ChartResult itself
    // Key values of the chart's lines in ascending order; the line for grid[k] is read from
    // ChartTbl[firstSlot + k].
    std::vector<double> grid;
    std::size_t firstSlot;
};

// Each interpolator with its key field, grid and first slot, built once as a function-local static
// and shared by the tests.
const std::vector<Interpolator>& AllInterpolators() {
    static const std::vector<Interpolator> all = {
        {"InterpPA10", InterpPA10, &CalcState::PressAltFt,
         {0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000}, 0},
        {"InterpChartPA10", InterpChartPA10, &CalcState::ChartPAFt,
         {0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000}, 0},
        {"InterpChartPA11", InterpChartPA11, &CalcState::ChartPAFt,
         {0, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000, 51000}, 0},
        {"InterpPA5", InterpPA5, &CalcState::PressAltFt, {8000, 10000, 12000, 14000, 15000}, 5},
        {"InterpPA6", InterpPA6, &CalcState::PressAltFt, {6000, 8000, 10000, 12000, 14000, 15000}, 4},
        {"InterpPA9", InterpPA9, &CalcState::PressAltFt,
         {0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 15000}, 0},
        {"InterpWt8", InterpWt8, &CalcState::WeightLb,
         {60000, 65000, 70000, 75000, 80000, 85000, 90000, 95000}, 0},
        {"InterpWt9", InterpWt9, &CalcState::WeightLb,
         {55000, 60000, 65000, 70000, 75000, 80000, 85000, 90000, 95000}, 0},
        {"InterpVmcg4", InterpVmcg4, nullptr, {86, 98, 106, 112}, 0},
        {"InterpWt4", InterpWt4, &CalcState::WeightLb, {80000, 85000, 90000, 95000}, 0},
        {"InterpWt10", InterpWt10, &CalcState::WeightLb,
         {50000, 55000, 60000, 65000, 70000, 75000, 80000, 85000, 90000, 95000}, 0},
        {"InterpWt6", InterpWt6, &CalcState::WeightLb, {50000, 60000, 70000, 80000, 90000, 95000}, 0},
    };
    return all;
}

// Line values that are not on one straight line, so a wrong segment shows.
double LineValue(std::size_t k) { return 100.0 + 7.0 * static_cast<double>(k) - 0.5 * static_cast<double>(k * k); }

// Runs the interpolator at key with only the slots of segment (j-1, j) filled; every other slot is NaN,
// so reading any other slot makes the result NaN.
double RunOnSegment(const Interpolator& in, double key, std::size_t j) {
    // A default CalcState, then every slot is poisoned with NaN before the two slots of the
    // segment are filled.
    CalcState s;
    s.ChartTbl.fill(kNaN);
    s.ChartTbl[in.firstSlot + j - 1] = LineValue(j - 1);
    s.ChartTbl[in.firstSlot + j] = LineValue(j);
    // Vmcg4 is keyed by ChartResult itself, so the key goes there. The others get the key in their
    // own field and a NaN ChartResult, so any read of the old ChartResult shows.
    if (in.key == nullptr) {
        s.ChartResult = key;
    } else {
        s.*in.key = key;
        s.ChartResult = kNaN;
    }
    in.run(s);
    return s.ChartResult;
}

double Expected(const Interpolator& in, double key, std::size_t j) {
    // f is the key's share of the segment, measured down from the upper grid value. It is 0 on
    // grid[j] and 1 on grid[j-1], above 1 below the segment and negative above it; for example,
    // grid 0 and 2000 with key -1000 give f = 1.5.
    const double f = (in.grid[j] - key) / (in.grid[j] - in.grid[j - 1]);
    const double diff = LineValue(j) - LineValue(j - 1);
    // Same form as the interpolators, line j minus f times the step, so results can be compared
    // exactly.
    return LineValue(j) - f * diff;
}

TEST(ChartInterp, EveryInterpolatorUsesTheSegmentAboveAndReadsOnlyItsTwoSlots) {
    for (const Interpolator& in : AllInterpolators()) {
        // n is the number of segments, one fewer than the grid values.
        const std::size_t n = in.grid.size() - 1;
        for (std::size_t i = 0; i <= n; ++i) {
            // On a grid value: the segment above it (the last segment for the two top values).
            const std::size_t jOn = std::min(std::max<std::size_t>(i + 1, 1), n);
            EXPECT_EQ(RunOnSegment(in, in.grid[i], jOn), Expected(in, in.grid[i], jOn))
                << in.name << " on grid value " << in.grid[i];
            // Near equality only: on grid[i] below the top, f is 1, and L(i+1) - (L(i+1) - L(i))
            // can differ from L(i) in the last bit.
            EXPECT_DOUBLE_EQ(RunOnSegment(in, in.grid[i], jOn), LineValue(i)) << in.name << " at " << in.grid[i];
            if (i < n) {
                const double mid = 0.5 * (in.grid[i] + in.grid[i + 1]);
                EXPECT_EQ(RunOnSegment(in, mid, i + 1), Expected(in, mid, i + 1)) << in.name << " at " << mid;
                // The largest double below grid[i+1] must still use segment i + 1, not the one
                // above.
                const double below = std::nextafter(in.grid[i + 1], -1e300);
                EXPECT_EQ(RunOnSegment(in, below, i + 1), Expected(in, below, i + 1))
                    << in.name << " just below " << in.grid[i + 1];
            }
        }
        // Keys one whole grid span outside each end must extrapolate along the first or last
        // segment.
        const double span = in.grid[n] - in.grid[0];
        const double low = in.grid[0] - span;
        const double high = in.grid[n] + span;
        EXPECT_EQ(RunOnSegment(in, low, 1), Expected(in, low, 1)) << in.name << " below the grid";
        EXPECT_EQ(RunOnSegment(in, high, n), Expected(in, high, n)) << in.name << " above the grid";
    }
}

TEST(ChartInterp, KnownReadingsOfTheAltitudeWeightAndSpeedGrids) {
    CalcState s;
    // Every slot gets a distinct line value, so each case can name the slots it expects.
    for (std::size_t k = 0; k < s.ChartTbl.size(); ++k) s.ChartTbl[k] = LineValue(k);
    const auto& T = s.ChartTbl;
    struct Case {
        const char* what;
        void (*run)(CalcState&);
        double CalcState::*key;
        double value;
        double expected;
    };
    // Worked: PA10 at -1000 ft uses grid 0 and 2000 with f = (2000 + 1000) / 2000 = 1.5. PA5's
    // first line, at 8000 ft, sits in slot 5, so 2000 ft uses slots 5 and 6 with f = (10000 -
    // 2000) / 2000 = 4.
    const Case cases[] = {
        {"PA10 at 5000 ft", InterpPA10, &CalcState::PressAltFt, 5000, T[3]},
        {"PA10 at 4999 ft", InterpPA10, &CalcState::PressAltFt, 4999, T[3] - (1.0 / 1000.0) * (T[3] - T[2])},
        {"PA10 at 15000 ft", InterpPA10, &CalcState::PressAltFt, 15000, T[9]},
        {"PA10 at 16000 ft", InterpPA10, &CalcState::PressAltFt, 16000, T[9] + (T[9] - T[8])},
        {"PA10 at -1000 ft", InterpPA10, &CalcState::PressAltFt, -1000, T[1] - 1.5 * (T[1] - T[0])},
        {"ChartPA11 at 48000 ft", InterpChartPA11, &CalcState::ChartPAFt, 48000, T[10] - 0.5 * (T[10] - T[9])},
        {"Wt6 at 92500 lb", InterpWt6, &CalcState::WeightLb, 92500, 0.5 * (T[4] + T[5])},
        {"Wt6 at 55000 lb", InterpWt6, &CalcState::WeightLb, 55000, 0.5 * (T[0] + T[1])},
        {"PA5 at 2000 ft", InterpPA5, &CalcState::PressAltFt, 2000, T[6] - 4 * (T[6] - T[5])},
        {"PA6 at 0 ft", InterpPA6, &CalcState::PressAltFt, 0, T[5] - 4 * (T[5] - T[4])},
        {"PA9 at 5000 ft (no 5000 line)", InterpPA9, &CalcState::PressAltFt, 5000, 0.5 * (T[2] + T[3])},
        {"Wt9 at 50000 lb", InterpWt9, &CalcState::WeightLb, 50000, T[1] - 2 * (T[1] - T[0])},
        {"Wt8 at 97500 lb", InterpWt8, &CalcState::WeightLb, 97500, T[7] + 0.5 * (T[7] - T[6])},
        {"Wt4 at 82500 lb", InterpWt4, &CalcState::WeightLb, 82500, 0.5 * (T[0] + T[1])},
        {"Wt10 at 95000 lb", InterpWt10, &CalcState::WeightLb, 95000, T[9]},
    };
    for (const Case& c : cases) {
        // A copy per case, so one case's key does not carry into the next.
        CalcState t = s;
        t.*c.key = c.value;
        c.run(t);
        EXPECT_DOUBLE_EQ(t.ChartResult, c.expected) << c.what;
    }
}

TEST(ChartInterp, Vmcg4IsKeyedByTheRunningValueAndOverwritesIt) {
    CalcState s;
    for (std::size_t k = 0; k < 4; ++k) s.ChartTbl[k] = LineValue(k);
    s.ChartResult = 80;
    s.PressAltFt = 99999;  // not a key of this interpolator
    s.WeightLb = 99999;
    // Key 80 lies below the first grid value 86, so the 86 to 98 segment gives f = (98 - 80) / 12
    // = 1.5.
    InterpVmcg4(s);
    EXPECT_DOUBLE_EQ(s.ChartResult, s.ChartTbl[1] - 1.5 * (s.ChartTbl[1] - s.ChartTbl[0]));
    s.ChartResult = 106;  // an interior grid value: the value of its own line
    InterpVmcg4(s);
    EXPECT_DOUBLE_EQ(s.ChartResult, s.ChartTbl[2]);
}

TEST(ChartInterp, PA5AndPA6ReadNoSlotBelowTheirOwn) {
    using Run = void (*)(CalcState&);
    // PA5 starts at slot 5 and PA6 at slot 4. Slots below stay NaN, so a finite result at every
    // altitude shows that none of them is read.
    for (auto [run, first] : {std::pair<Run, std::size_t>{InterpPA5, 5}, std::pair<Run, std::size_t>{InterpPA6, 4}}) {
        CalcState s;
        s.ChartTbl.fill(kNaN);
        // Fills through slot 9, the last line of both: five lines from slot 5, six from slot 4.
        for (std::size_t k = first; k <= 9; ++k) s.ChartTbl[k] = LineValue(k);
        for (double pa : {-2000.0, 0.0, 2000.0, 7000.0, 9000.0, 15000.0, 20000.0}) {
            s.PressAltFt = pa;
            run(s);
            EXPECT_TRUE(std::isfinite(s.ChartResult)) << "first slot " << first << " at " << pa << " ft";
        }
        s.PressAltFt = 2000;
        run(s);
        const double nextGrid = first == 5 ? 10000.0 : 8000.0;  // the first segment, extended down
        // f is 4 for PA5 and 3 for PA6.
        const double f = (nextGrid - 2000.0) / 2000.0;
        EXPECT_DOUBLE_EQ(s.ChartResult, s.ChartTbl[first + 1] - f * (s.ChartTbl[first + 1] - s.ChartTbl[first]));
    }
}

TEST(ChartInterp, GenericFormServesGridsOfOtherCharts) {
    // A thrust-style grid starting below sea level with uneven steps.
    const double grid[] = {-2000, -1000, 1000, 3000, 4500};
    const double values[] = {1.9, 1.8, 1.7, 1.5, 1.4};
    // -1500 is midway between 1.9 and 1.8, and 1000 is a grid value. 5250 is half the last 1500-ft
    // step above 4500, so 1.4 - 0.5 · 0.1 = 1.35.
    EXPECT_DOUBLE_EQ(InterpolateForward(grid, values, -1500), 1.85);
    EXPECT_DOUBLE_EQ(InterpolateForward(grid, values, 1000), 1.7);
    EXPECT_DOUBLE_EQ(InterpolateForward(grid, values, 5250), 1.35);
    CalcState s;
    s.ChartTbl.fill(kNaN);
    for (std::size_t k = 0; k < 5; ++k) s.ChartTbl[12 + k] = values[k];
    // Reads the five lines from slot 12 on. 2000 is midway between 1000 and 3000, giving (1.7 +
    // 1.5) / 2 = 1.6, and the NaN elsewhere shows that no other slot is read.
    ChartInterp(s, grid, 12, 2000);
    EXPECT_DOUBLE_EQ(s.ChartResult, 1.6);
}

// ---- Filling slots and correcting ----

TEST(ChartSlots, FillWritesOneSlotPerLineFromTheFirstSlotOn) {
    // Three lines evaluated at 10 land in slots 4, 5 and 6; the -7 left in slots 3 and 7 shows
    // nothing is written outside them.
    constexpr PieceList lines[] = {{{Else, Lin(1, 0)}}, {{Else, Lin(2, 0)}}, {{Else, Lin(3, 0)}}};
    CalcState s;
    s.ChartTbl.fill(-7);
    FillSlots(s, lines, 10.0, 4);
    EXPECT_EQ(s.ChartTbl[3], -7);
    EXPECT_EQ(s.ChartTbl[4], 10);
    EXPECT_EQ(s.ChartTbl[5], 20);
    EXPECT_EQ(s.ChartTbl[6], 30);
    EXPECT_EQ(s.ChartTbl[7], -7);
}

// Factors are chosen by ChartResult before the step. The first list serves a negative input and
// the second a positive one, as the cases show.
constexpr PieceList kTailFactor = {{5, Lin(0.01, 0)}, {Else, Const(0.5)}};
constexpr PieceList kHeadFactor = {{5, Const(0.001)}, {Else, Const(0.002)}};

TEST(ChartCorrection, InputCorrectionTakesItsFactorFromTheValueBeforeTheStep) {
    struct Case {
        double before;
        double u;
        double expected;
        const char* what;
    };
    // Example: before 4 with u = -10 takes Lin(0.01, 0) at 4, a factor of 0.04, so 4 - 0.4 = 3.6.
    // On the limit 5, the piece above gives 0.5.
    const Case cases[] = {
        {4, -10, 4 + 0.04 * -10, "tailwind: negative-side fit at 4"},
        {6, -2, 6 + 0.5 * -2, "tailwind: negative-side fit at 6 (its upper piece)"},
        {5, -1, 5 + 0.5 * -1, "value on a factor limit takes the piece above"},
        {4, 20, 4 + 0.001 * 20, "headwind: positive-side fit"},
        {6, 20, 6 + 0.002 * 20, "headwind: upper piece"},
        {4, 0, 4, "calm: unchanged"},
        {4, -0.0, 4, "negative zero is calm too"},
    };
    for (const Case& c : cases) {
        CalcState s;
        s.ChartResult = c.before;
        CorrectForInput(s, c.u, kTailFactor, kHeadFactor);
        EXPECT_DOUBLE_EQ(s.ChartResult, c.expected) << c.what;
        // CorrectionFactor must return the factor CorrectForInput applies.
        EXPECT_DOUBLE_EQ(c.before + CorrectionFactor(c.before, c.u, kTailFactor, kHeadFactor) * c.u, c.expected)
            << c.what;
    }
}

TEST(ChartCorrection, ConfigurationCorrectionMapsTheRunningValue) {
    constexpr PieceList map = {{3, Lin(0.9542, 0.0755)}, {Else, Lin(0.983900000000006, -0.0134)}};
    CalcState s;
    s.ChartResult = 2;
    // 2 is below the limit 3, so the first piece gives 0.9542 · 2 + 0.0755 = 1.9839.
    CorrectForConfig(s, map);
    EXPECT_EQ(s.ChartResult, 0.9542 * 2.0 + 0.0755);
    CorrectForConfig(s, map);  // each step reads what the previous one left
    // 1.9839 is still below 3, so the first piece applies again.
    EXPECT_EQ(s.ChartResult, 0.9542 * (0.9542 * 2.0 + 0.0755) + 0.0755);
}

}  // namespace
