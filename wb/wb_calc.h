// Weight and balance: from the basic operating weight, the seat and baggage stations and the three
// fuel quantities to the zero-fuel, ramp, takeoff and landing weights, the centres of gravity in
// percent of the mean aerodynamic chord (%MAC) and the forward and aft CG limits at each weight.
// Works on CalcState only; the W&B run checks and stores the inputs first and rounds afterwards.
#pragma once

#include "core/state/calc_state.h"

#include <optional>

// Station of the leading edge of the mean aerodynamic chord, and one percent of its length (in).
inline constexpr double MACLeadingEdgeIn = 524.74;
inline constexpr double MACOnePercentIn = 1.7119;

// An arm (in) as %MAC.
double PctMAC(double armIn);

// Arm (in) of a fuel load of `fuelLb`: ten bands from the lowest up, a limit belonging to the band
// above it; the first band extends below 0 and the last above the largest load.
double FuelArmCalc(double fuelLb);
// The band (1 to 10) in which FuelArmCalc evaluates `fuelLb`.
int FuelArmBand(double fuelLb);

// CG limits (%MAC) at an aircraft weight (lb). Laid out for the zero-fuel range, they are applied
// as they stand at the takeoff and landing weights too: no clamping.
double FwdCGLimitCalc(double weightLb);
double AftCGLimitCalc(double weightLb);

// The station counts in use, never beyond the station arrays (0 when a count is below 1), so that
// an unchecked count cannot overrun.
int SeatsInUse(const CalcState& s);
int BaggAreasInUse(const CalcState& s);

// The zero-fuel weight (lb) and moment (lb x in): BOW, then seats 1..NumSeats, then baggage
// 1..NumBaggAreas, for the stations in use.
// Where the sums stop being finite numbers (a weight or arm too large to add up) is kept: the BOW,
// or the first seat or baggage station at which it happens.
enum class WBStationKind { BOW, Seat, Bagg };
struct WBStation {
    WBStationKind kind = WBStationKind::BOW;
    int index = 0;  // seat or baggage station number
    friend bool operator==(const WBStation&, const WBStation&) = default;
};
struct ZeroFuelSums {
    double weightLb = 0;
    double momentLbIn = 0;
    std::optional<WBStation> notFiniteFrom;
};
ZeroFuelSums ZeroFuelSumsOf(const CalcState& s);

// The CG (%MAC) of a state of this moment and weight. A weight of 0 has no CG; so that nothing
// undefined ever reaches a result, a quotient that is not a finite number gives 0. The W&B run
// refuses such a loading before it computes.
double CGPctMACOf(double momentLbIn, double weightLb);

// The computation: reads BOWLb, BOWArmIn, the counts, the station arrays and FuelLb[1..3] and writes
// the thirteen results (element 1 of each result array, and WBRampWtLb), unrounded. The caller has
// made sure that 0 <= initial fuel <= 41300, 0 <= taxi fuel <= 1000 and 0 <= trip fuel <= initial
// minus taxi fuel. The chart register ChartResult is left holding the last curve value, as every
// chart leaves it.
void CalcWBandCG(CalcState& s);

// The results of one state, read from CalcState.
struct WBStateResult {
    double weightLb = 0;
    double cgPctMAC = 0;
    double fwdLimPctMAC = 0;
    double aftLimPctMAC = 0;
};

// Everything a W&B computation leaves, for the envelope, the hand-over and the report. After a run
// the CG values and limits are rounded to 0.1 %MAC; the weights never are.
struct WBResults {
    WBStateResult zeroFuel;
    double rampWeightLb = 0;
    WBStateResult takeoff;
    WBStateResult landing;
};
WBResults WBResultsOf(const CalcState& s);
