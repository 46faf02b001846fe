/*
 * Reads two horizontal distances of the takeoff path from fitted chart lines into CalcState: the
 * second-segment distance from the second-segment gradient, and the acceleration-segment distance.
 * The acceleration chart runs in two stages through the shared ChartTbl slots. First each altitude
 * line is read at the field temperature and interpolated by altitude into a reference value. Then
 * each weight line is read at that reference and interpolated by weight, and anti-ice maps and
 * wind factors correct the result. Both flaps settings share RunAccelSegChart, each handing it its
 * own table bundle.
 */
#include "core/charts/flight_path_distance.h"

#include <algorithm>
#include <span>

#include "core/charts/chart_machinery.h"
#include "core/charts/flight_path_distance_supplied.h"
#include "core/state/codes.h"

namespace {

// ---- Second segment: distance (ft) against the second-segment gradient (%) ----
constexpr PieceList kSeg2F10 = {{3, Asc(255064.69, -125973.822857, 19480.47857142)},
                                {5, Asc(119480.48, -29350.63, 2337.66)},
                                {8, Asc(76190.38, -12178.901667, 634.91833333)},
                                {Else, Asc(46753.12, -4632.0075, 151.51375)}};
// Flaps-20 counterpart of kSeg2F10, with the same gradient breakpoints (3, 5 and 8 %) but its own
// fits.
constexpr PieceList kSeg2F20 = {{3, Asc(261640.85, -130832.871429, 20428.96428571)},
                                {5, Asc(115451.93, -26851.335, 2011.665)},
                                {8, Asc(74344.08, -11486.898333, 583.09166667)},
                                {Else, Asc(43906.62, -3892.1125, 109.32875)}};
// Above these gradients the fits would turn upwards again: the distance is held.
constexpr double kSeg2F10HeldFromPct = 15.5, kSeg2F10HeldFt = 11358;
// The hold applies only strictly above these gradients, so at exactly 15.5 % or 18 % the fit is
// still used; a flaps-20 gradient of 20 % gives 9271 ft.
constexpr double kSeg2F20HeldFromPct = 18, kSeg2F20HeldFt = 9271;

// ---- Acceleration segment, flaps 10 ----
// First stage: the acceleration reference A against the field temperature (deg C), one line per
// altitude of the nine-altitude grid (0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 15000 ft).
constexpr PieceList kF10TempLine0ft = {{-33.5385, Const(3.5652)},
                                       {-9.7436, Asc(4.4135, 0.024308, -2.94199250510772e-05)},
                                       {13.7436, Asc(4.1693, 0.005112, 0.000572930089135426)},
                                       {29.1282, Asc(4.1147, 0.016958)},
                                       {40.1026, Asc(7.6519, -0.2782, 0.00596417614824116)},
                                       {51.0769, Asc(14.0252, -0.552443, 0.00883969993139427)},
                                       {Else, Asc(-11.026, 0.389523)}};
constexpr PieceList kF10TempLine15000ft = {{-29.9487, Asc(33.6273, 0.121117)},
                                           {-0.6154, Asc(33.7302, 0.126826, 7.58824344090026e-05)},
                                           {3.1795, Asc(33.9644, 0.582087, 0.121508357454786)},
                                           {9.9487, Asc(33.8379, 0.722802, 0.0897596258210747)},
                                           {13.8462, Asc(46.6478, -1.760423, 0.209939795134286)},
                                           {14.6667, Asc(17.0309, 3.285436)},
                                           {Else, Asc(-36.7516, 6.952418)}};
// The flaps-10 reference is read 0.02 higher before the weight lines.
constexpr double kF10ReferenceAdd = 0.02;

// Second stage: distance (ft) against A, one line per weight 50000, 55000, ... 95000 lb.
constexpr PieceList kF10WeightLine50000 = {{4.9565, Asc(0, 188.69198)},
                                           {17.3043, Asc(-68.47502, 196.261016, 1.2601958219652)},
                                           {30.6087, Asc(781.2929, 171.750733, -0.161245364011328)},
                                           {49.7391, Asc(730.44109, 196.556084, -0.917370216058171)},
                                           {64.4348, Asc(-7943.32608, 505.889554, -3.63049096977913)},
                                           {Else, Asc(3926.31731, 87.747905)}};
constexpr PieceList kF10WeightLine95000 = {{2.9565, Asc(0, 3353.9885)},
                                           {6.6087, Asc(-815.34258, 3423.563657, 69.7461549104167)},
                                           {10, Asc(-2278.58566, 3204.662158, 136.372440768461)},
                                           {14, Asc(-33793.394, 8542.811971, -82.2944571148135)},
                                           {16.4348, Asc(-69742.41187, 12597.947555, -188.533642334269)},
                                           {Else, Asc(-59557.43698, 8879.714811)}};

// Corrections, functions of the distance D (ft): the anti-ice maps and the wind factors (ft per kt).
constexpr PieceList kF10Cowl = {{20000, Asc(-995.21, 1.107914)},
                                {40000, Asc(-1414.87, 1.15407699999995, -1.25899999999915e-06)},
                                {60000, Asc(95.85, 1.03237700000086, 8.3929999999143e-07)},
                                {70000, Asc(-3932.85, 1.14988)},
                                {Else, Asc(-3345.41, 1.141488)}};
// Read at the interpolated distance D; its result replaces D only where it is larger.
constexpr PieceList kF10CowlWing = {{20000, Asc(-2757.79, 1.443645)},
                                    {40000, Asc(2613.95, 1.02397800000002, 7.55399999999961e-06)},
                                    {50000, Asc(-12494.01, 1.703837)},
                                    {Else, Asc(-12913.66, 1.71223000000004)}};
// The tailwind and headwind factors are both handed with HeadwindKts to CorrectForInput after the
// anti-ice step.
constexpr PieceList kF10Tailwind = {{20000, Asc(-59.952, -0.0057554)},
                                    {40000, Asc(107.913, -0.0175059499999995, 1.67864999999991e-07)},
                                    {60000, Asc(258.995, -0.0196043999999967, 1.25899999999967e-07)},
                                    {70000, Asc(32.375, -0.0082734)},
                                    {Else, Asc(-85.134, -0.0065947)}};
constexpr PieceList kF10Headwind = {{20000, Asc(-10.19175, -0.001918475)},
                                    {40000, Asc(14.98675, -0.00401669999999978, 4.19649999999963e-08)},
                                    {60000, Asc(170.26325, -0.00915766249999911, 7.34412499999911e-08)},
                                    {80000, Asc(170.2655, -0.00663972500000671, 3.14750000000478e-08)},
                                    {Else, Asc(-5.9965, -0.00191845)}};

// ---- Acceleration segment, flaps 20: the coldest piece of its sea-level line is the manual's, the
// ---- rest is supplied. Cowl anti-ice adds a fixed 95 ft after its map.
constexpr double kF20TempLine0ftColdLimit = -33.63;
// Below kF20TempLine0ftColdLimit the flaps-20 sea-level line is this constant; Prepend puts it
// ahead of the supplied pieces.
constexpr double kF20TempLine0ftCold = 5.063;
// Added only with cowl anti-ice and only after the max with the map, so before the wind step a
// flaps-20 cowl distance is at least 95 ft above the anti-ice-off one; flaps 10 passes 0.
constexpr double kF20CowlAddFt = 95;

namespace sup = flight_path_distance_supplied;

// Builds a new list at compile time: first, then every piece of rest in order, so the prepended
// piece comes before the supplied ones.
constexpr PieceList Prepend(const Piece& first, const PieceList& rest) {
    PieceList out;
    out.Add(first);
    for (std::size_t i = 0; i < rest.count; ++i) out.Add(rest.pieces[i]);
    return out;
}

constexpr PieceList kF10TempLines[] = {
    kF10TempLine0ft,
    sup::kF10TempLines2000to14000[0], sup::kF10TempLines2000to14000[1], sup::kF10TempLines2000to14000[2],
    sup::kF10TempLines2000to14000[3], sup::kF10TempLines2000to14000[4], sup::kF10TempLines2000to14000[5],
    sup::kF10TempLines2000to14000[6],
    kF10TempLine15000ft,
};
constexpr PieceList kF10WeightLines[] = {
    kF10WeightLine50000,
    sup::kF10WeightLines55000to90000[0], sup::kF10WeightLines55000to90000[1], sup::kF10WeightLines55000to90000[2],
    sup::kF10WeightLines55000to90000[3], sup::kF10WeightLines55000to90000[4], sup::kF10WeightLines55000to90000[5],
    sup::kF10WeightLines55000to90000[6], sup::kF10WeightLines55000to90000[7],
    kF10WeightLine95000,
};
constexpr PieceList kF20TempLines[] = {
    Prepend(Piece{kF20TempLine0ftColdLimit, Const(kF20TempLine0ftCold)}, sup::kF20TempLine0ftAbove),
    sup::kF20TempLines2000to15000[0], sup::kF20TempLines2000to15000[1], sup::kF20TempLines2000to15000[2],
    sup::kF20TempLines2000to15000[3], sup::kF20TempLines2000to15000[4], sup::kF20TempLines2000to15000[5],
    sup::kF20TempLines2000to15000[6], sup::kF20TempLines2000to15000[7],
};

// The fixed span extents (9 altitude lines, 10 weight lines) make a table of the wrong size a
// compile error; the reference members bind to namespace-scope tables that live for the whole
// program.
struct AccelSegChart {
    std::span<const PieceList, 9> tempLines;
    std::span<const PieceList, 10> weightLines;
    double referenceAdd;
    const PieceList& cowl;
    double cowlAddFt;
    const PieceList& cowlWing;
    const PieceList& tailwind;
    const PieceList& headwind;
};

// Flaps 10 shifts the reference by 0.02 and adds nothing after the cowl map; flaps 20 does the
// reverse, with no shift and 95 ft after the map.
constexpr AccelSegChart kAccelF10 = {kF10TempLines, kF10WeightLines, kF10ReferenceAdd, kF10Cowl, 0,
                                     kF10CowlWing, kF10Tailwind, kF10Headwind};
constexpr AccelSegChart kAccelF20 = {kF20TempLines, sup::kF20WeightLines, 0, sup::kF20Cowl, kF20CowlAddFt,
                                     sup::kF20CowlWing, sup::kF20Tailwind, sup::kF20Headwind};

// The segment feeds the obstacle check, which must not be told the path is shorter than it is: an
// anti-ice map that would come out below the anti-ice-off distance (as the flaps-10 maps do for short
// segments) keeps that distance, and no wind makes the segment negative.
void RunAccelSegChart(CalcState& s, const AccelSegChart& chart) {
    FillSlots(s, chart.tempLines, s.OATDegC);
    InterpPA9(s);
    // The shift moves the point at which every weight line is read, not the distance itself.
    s.ChartResult = s.ChartResult + chart.referenceAdd;
    // Stage two overwrites ChartTbl with the weight-line distances, so the altitude-line values
    // are gone after this.
    FillSlots(s, chart.weightLines, s.ChartResult);
    InterpWt10(s);
    if (s.AntiIce == EAIcowl) {
        // Flaps 10 at D = 10000 ft maps to about 10084 ft, which is used; at D = 5000 ft the map
        // gives about 4544, so 5000 stays.
        s.ChartResult = std::max(s.ChartResult, Eval(chart.cowl, s.ChartResult));
        s.ChartResult = s.ChartResult + chart.cowlAddFt;
    } else if (s.AntiIce == EAIcowlWing) {
        s.ChartResult = std::max(s.ChartResult, Eval(chart.cowlWing, s.ChartResult));
    }
    CorrectForInput(s, s.HeadwindKts, chart.tailwind, chart.headwind);
    // Clamped after the wind step, so no wind correction can leave the distance below zero.
    s.ChartResult = std::max(s.ChartResult, 0.0);
    s.AccelSegDistFt = s.ChartResult;
}

}  // namespace

// Both fits are evaluated and stored on every call, but only the selected setting's slot gets the
// hold, so the other slot may keep its raw fit above its hold gradient.
void CalcSeg2Dist(CalcState& s) {
    const double g = s.Grad2ndSegPct;
    // ChartResult is left holding the input gradient, not a distance.
    s.ChartResult = g;
    s.ChartTbl[0] = Eval(kSeg2F10, g);
    s.ChartTbl[1] = Eval(kSeg2F20, g);
    if (s.FlapsTO == Flaps10) {
        // For example, flaps 10 at 16 % exceeds 15.5 %, so 11358 ft replaces the fit.
        if (g > kSeg2F10HeldFromPct) s.ChartTbl[0] = kSeg2F10HeldFt;
        s.Seg2DistFt = s.ChartTbl[0];
    } else {
        if (g > kSeg2F20HeldFromPct) s.ChartTbl[1] = kSeg2F20HeldFt;
        s.Seg2DistFt = s.ChartTbl[1];
    }
}

void AccelSegDistF10(CalcState& s) { RunAccelSegChart(s, kAccelF10); }
void AccelSegDistF20(CalcState& s) { RunAccelSegChart(s, kAccelF20); }

// Any FlapsTO other than Flaps10 takes the flaps-20 chart.
void CalcAccelSegDist(CalcState& s) {
    if (s.FlapsTO == Flaps10) {
        AccelSegDistF10(s);
    } else {
        AccelSegDistF20(s);
    }
}
