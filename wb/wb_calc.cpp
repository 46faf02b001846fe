#include "wb/wb_calc.h"

#include "core/charts/chart_machinery.h"

#include <algorithm>
#include <cmath>

namespace {

// Arm (in) of the fuel load as a function of its weight F (lb). A load on a band limit takes the
// band above it.
constexpr PieceList kFuelArm = {
    /* band 1:         F <  3000 */ {3000, Lin(-0.0148331, 594.5)},
    /* band 2:  3000 <= F <  9000 */ {9000, Quad(9.54216666666585e-07, -0.0154507166666657, 587.7649)},
    /* band 3:  9000 <= F < 15000 */ {15000, Quad(4.44444444444444e-08, -0.000366666666666667, 525.7)},
    /* band 4: 15000 <= F < 21000 */ {21000, Quad(-5.55555555420231e-09, 0.00131666666661774, 511.7)},
    /* band 5: 21000 <= F < 27000 */ {27000, Quad(-5.55555555765717e-09, 0.00138333333343462, 510.3)},
    /* band 6: 27000 <= F < 33000 */ {33000, Quad(-2.22222222222222e-08, 0.00233333333333333, 496.8)},
    /* band 7: 33000 <= F < 35000 */ {35000, Lin(0.00095, 518.25)},
    /* band 8: 35000 <= F < 37000 */ {37000, Lin(0.00100005000000075, 516.49825)},
    /* band 9: 37000 <= F < 39000 */ {39000, Lin(0.00099995000000298, 516.50195)},
    /* band 10:         F >= 39000 */ {Else, Lin(0.00160869565217391, 492.76087)},
};

// Forward CG limit (%MAC) as a function of the aircraft weight W (lb): the sloping edge from 44000
// to 45700 lb, the shallower one to 48250 lb (which it includes), flat at 34.5, rising again from
// 54000 lb.
constexpr PieceList kFwdCGLimit = {
    /*          W <  45700 */ {45700, Lin(-0.00558823529411765, 290.8824)},
    /* 45700 <= W <= 48250 */ {48250, Lin(-0.000392156862745098, 53.4216), AtLimit::Below},
    /* 48250 <  W <  54000 */ {54000, Const(34.5)},
    /*          W >= 54000 */ {Else, Lin(0.0006, 2.1)},
};

// Aft CG limit (%MAC): 45.0 up to 49600 lb (included), then sloping forward.
constexpr PieceList kAftCGLimit = {
    /*          W <= 49600 */ {49600, Const(45.0), AtLimit::Below},
    /*          W >  49600 */ {Else, Lin(-0.00157142857142857, 122.9429)},
};

// One fuelled state: the zero-fuel sums plus a fuel load of F at its own arm.
void FuelledState(CalcState& s, const ZeroFuelSums& zf, double fuelLb, double& weightLb, double& cgPctMAC,
                  double& fwdLimPctMAC, double& aftLimPctMAC) {
    const double weight = zf.weightLb + fuelLb;
    const double moment = zf.momentLbIn + fuelLb * FuelArmCalc(fuelLb);
    cgPctMAC = CGPctMACOf(moment, weight);
    fwdLimPctMAC = FwdCGLimitCalc(weight);
    aftLimPctMAC = AftCGLimitCalc(weight);
    weightLb = weight;
    s.ChartResult = aftLimPctMAC;
}

}  // namespace

int SeatsInUse(const CalcState& s) {
    return std::clamp<int>(s.NumSeats, 0, static_cast<int>(s.SeatWeightLb.size()) - 1);
}

int BaggAreasInUse(const CalcState& s) {
    return std::clamp<int>(s.NumBaggAreas, 0, static_cast<int>(s.BaggWeightLb.size()) - 1);
}

double PctMAC(double armIn) { return (armIn - MACLeadingEdgeIn) / MACOnePercentIn; }

double FuelArmCalc(double fuelLb) { return Eval(kFuelArm, fuelLb); }

int FuelArmBand(double fuelLb) { return static_cast<int>(PieceIndex(kFuelArm, fuelLb)) + 1; }

double FwdCGLimitCalc(double weightLb) { return Eval(kFwdCGLimit, weightLb); }

double AftCGLimitCalc(double weightLb) { return Eval(kAftCGLimit, weightLb); }

ZeroFuelSums ZeroFuelSumsOf(const CalcState& s) {
    ZeroFuelSums zf;
    auto add = [&zf](double weightLb, double armIn, WBStation station) {
        zf.weightLb = zf.weightLb + weightLb;
        zf.momentLbIn = zf.momentLbIn + armIn * weightLb;
        if (!zf.notFiniteFrom && !(std::isfinite(zf.weightLb) && std::isfinite(zf.momentLbIn))) {
            zf.notFiniteFrom = station;
        }
    };
    add(s.BOWLb, s.BOWArmIn, {WBStationKind::BOW, 0});
    for (int i = 1; i <= SeatsInUse(s); ++i) add(s.SeatWeightLb[i], s.SeatArmIn[i], {WBStationKind::Seat, i});
    for (int i = 1; i <= BaggAreasInUse(s); ++i) add(s.BaggWeightLb[i], s.BaggArmIn[i], {WBStationKind::Bagg, i});
    return zf;
}

double CGPctMACOf(double momentLbIn, double weightLb) {
    if (weightLb == 0) return 0;
    const double cg = PctMAC(momentLbIn / weightLb);
    return std::isfinite(cg) ? cg : 0;
}

void CalcWBandCG(CalcState& s) {
    const ZeroFuelSums zf = ZeroFuelSumsOf(s);

    s.ZFWFwdLimPctMAC[1] = FwdCGLimitCalc(zf.weightLb);
    s.ZFWAftLimPctMAC[1] = AftCGLimitCalc(zf.weightLb);
    s.WBZFWLb[1] = zf.weightLb;
    s.ZFWcgPctMAC[1] = CGPctMACOf(zf.momentLbIn, zf.weightLb);

    s.WBRampWtLb = zf.weightLb + s.FuelLb[1];

    FuelledState(s, zf, s.FuelLb[1] - s.FuelLb[2], s.WBTOWLb[1], s.TOcgPctMAC[1], s.TOFwdLimPctMAC[1],
                 s.TOAftLimPctMAC[1]);
    FuelledState(s, zf, s.FuelLb[1] - s.FuelLb[2] - s.FuelLb[3], s.WBLDWLb[1], s.LDcgPctMAC[1],
                 s.LDFwdLimPctMAC[1], s.LDAftLimPctMAC[1]);
}

WBResults WBResultsOf(const CalcState& s) {
    WBResults r;
    r.zeroFuel = {s.WBZFWLb[1], s.ZFWcgPctMAC[1], s.ZFWFwdLimPctMAC[1], s.ZFWAftLimPctMAC[1]};
    r.rampWeightLb = s.WBRampWtLb;
    r.takeoff = {s.WBTOWLb[1], s.TOcgPctMAC[1], s.TOFwdLimPctMAC[1], s.TOAftLimPctMAC[1]};
    r.landing = {s.WBLDWLb[1], s.LDcgPctMAC[1], s.LDFwdLimPctMAC[1], s.LDAftLimPctMAC[1]};
    return r;
}
