#include "core/charts/required_gradient.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "core/charts/chart_machinery.h"
#include "core/charts/required_gradient_supplied.h"
#include "core/state/codes.h"

namespace {

// Nine distance lines, one per gradient: the horizontal distance (ft) in which a climb at that
// gradient gains the height h (ft). Lower obstacles (below 400 ft) and higher ones have separate sets.
constexpr double kGradientPct[9] = {12, 10, 8, 6, 5, 4, 3, 2, 1.6};
// The gradient step from each line to the one before it, as the chart states it (0.4, not 2 - 1.6).
constexpr double kStepToPreviousPct[9] = {0, 2, 2, 2, 1, 1, 1, 1, 0.4};
constexpr double kHighSetFromFt = 400;

// ---- Flaps 10 ----
constexpr PieceList kF10Low[] = {
    /*  12 % */ {{20.592, Lin(8.336917, 0)},
                 {108.1081, Lin(12.255209, -78.795)},
                 {301.1583, Quad(-0.00543424, 11.56139, 58.267)},
                 {Else, Lin(8.729747, 418.174)}},
    /*  10 % */ {{20.592, Lin(16.673834, 0)},
                 {108.1081, Quad(0.04896869, 7.4291, 169.603)},
                 {224.453, Quad(-0.02470347, 19.282111, -250.77)},
                 {303.2175, Lin(9.808124, 631.155)},
                 {Else, Lin(9.914163, 599.002)}},
    /*   8 % */ {{22.1364, Lin(15.510544, 0)},
                 {70.5277, Quad(-0.10996836, 30.588918, -279.894)},
                 {175.547, Quad(-0.02388904, 20.182011, 25.909)},
                 {337.7091, Quad(0.00448035, 10.404299, 868.105)},
                 {Else, Lin(11.909852, 870.639)}},
    /*   6 % */ {{23.166, Lin(25.93708, 0)},
                 {62.2909, Quad(0.11581916, 18.623411, 107.273)},
                 {147.7477, Quad(-0.00453255, 17.023182, 673.936)},
                 {285.7143, Lin(16.786632, 614.205)},
                 {349.0348, Lin(16.267133, 759.972)},
                 {Else, Lin(16.673834, 618.02)}},
    /*   5 % */ {{23.6808, Lin(32.622724, 0)},
                 {83.9125, Quad(-0.16682651, 41.463757, -115.81)},
                 {167.825, Quad(-0.00784432, 22.433377, 361.635)},
                 {324.3243, Quad(-0.00491677, 22.439344, 278.178)},
                 {Else, Lin(20.984054, 232.987)}},
    /*   4 % */ {{28.8288, Lin(37.218372, 0)},
                 {199.7426, Quad(-0.01435595, 28.643643, 259.13)},
                 {310.4247, Lin(25.204618, 373.289)},
                 {Else, Lin(25.010769, 433.464)}},
    /*   3 % */ {{21.6, Lin(41.726852, 0)},
                 {225.5, Quad(-0.0086423, 36.444977, 118.121)},
                 {320.7, Lin(33.811975, 272.4)},
                 {Else, Lin(33.882206, 249.877)}},
    /*   2 % */ {{18.5328, Lin(41.684592, 0)},
                 {109.6525, Quad(-0.03801794, 56.684637, -264.935)},
                 {249.6783, Quad(0.01254954, 45.450699, 358.888)},
                 {340.7979, Lin(49.456319, 141.1)},
                 {Else, Lin(50.746342, -298.537)}},
    /* 1.6 % */ {{13.3848, Lin(64.13014, 0)},
                 {168.8546, Lin(62.465154, 1.407)},
                 {339.2535, Lin(62.456461, 7.396)},
                 {Else, Lin(63.417436, -312.867)}},
};

constexpr PieceList kF10High[] = {
    /*  12 % */ {{504.4814, Lin(8.166555, 555.45)},
                 {1079.129, Quad(0.00031413, 7.939858, 589.867)},
                 {1337.26, Lin(8.720688, 113.062)},
                 {Else, Lin(7.513203, 1727.785)}},
    /*  10 % */ {{518.3099, Lin(11.862984, -261.256)},
                 {1023.816, Lin(9.932864, 736.958)},
                 {1292.702, Lin(10.303846, 359.847)},
                 {Else, Lin(9.320979, 1630.402)}},
    /*   8 % */ {{516.7734, Lin(11.708919, 1048.709)},
                 {1046.863, Quad(-0.00093374, 13.873185, 179.634)},
                 {1300.384, Lin(12.977426, 94.063)},
                 {Else, Lin(12.044058, 1307.8)}},
    /*   6 % */ {{475.2881, Lin(15.777785, 1159.016)},
                 {1000.768, Quad(-0.00125409, 18.657029, 73.843)},
                 {1297.311, Lin(16.933935, 542.239)},
                 {Else, Lin(17.205847, 189.486)}},
    /*   5 % */ {{498.3355, Lin(19.072022, 1058.504)},
                 {1005.378, Quad(-0.00102582, 22.033145, -162.379)},
                 {1285.019, Lin(20.434378, 408.106)},
                 {Else, Lin(20.929668, -228.351)}},
    /*   4 % */ {{506.0179, Lin(28.571402, -1124.311)},
                 {1003.841, Quad(-0.00119108, 27.88598, -472.495)},
                 {1300.384, Lin(26.276796, -57.375)},
                 {Else, Lin(26.874249, -834.293)}},
    /*   3 % */ {{504.4814, Lin(36.461322, -904.879)},
                 {999.2318, Lin(35.368912, -376.986)},
                 {1238.924, Lin(34.676473, 328.526)},
                 {Else, Lin(35.343169, -497.46)}},
    /*   2 % */ {{469.1421, Lin(56.349164, -2539.665)},
                 {1000.768, Lin(55.374855, -2091.298)},
                 {1301.921, Lin(55.199118, -1908.181)},
                 {Else, Lin(55.912506, -2836.955)}},
    /* 1.6 % */ {{450.7042, Lin(70.839129, -3182.903)},
                 {991.5493, Lin(71.397551, -3448.183)},
                 {1308.067, Lin(70.57321, -2617.517)},
                 {Else, Lin(71.225444, -3470.683)}},
};

// ---- Flaps 20: the 12 % and 1.6 % lines of the manual; the lines between them are supplied ----
constexpr PieceList kF20Low12[] = {
    /* 12 % */ {{194.5806, Lin(11.486022, 0)},
                {299.871, Lin(8.164078, 646.386)},
                {Else, Lin(8.155669, 648.907)}},
};
constexpr PieceList kF20High12[] = {
    /* 12 % */ {{493.2643, Lin(7.260408, 1141.732)},
                {1082.383, Lin(8.610396, 471.696)},
                {1312.435, Lin(8.364205, 742.645)},
                {Else, Lin(6.564609, 3104.497)}},
};
constexpr PieceList kF20Low1p6[] = {
    /* 1.6 % */ {{5.1613, Lin(166.546975, 0)},
                 {185.8065, Lin(62.361286, 530.582)},
                 {374.7097, Lin(62.396932, 536.318)},
                 {Else, Lin(63.784319, -3.753)}},
};
constexpr PieceList kF20High1p6[] = {
    /* 1.6 % */ {{515.0259, Lin(72.023318, -3158.014)},
                 {1127.461, Lin(71.386479, -2785.181)},
                 {1341.969, Lin(72.577759, -4160.953)},
                 {Else, Lin(72.424281, -3954.99)}},
};

namespace sup = required_gradient_supplied;

constexpr PieceList kF20Low[] = {kF20Low12[0],
                                 sup::kF20LowSlots1to7[0], sup::kF20LowSlots1to7[1], sup::kF20LowSlots1to7[2],
                                 sup::kF20LowSlots1to7[3], sup::kF20LowSlots1to7[4], sup::kF20LowSlots1to7[5],
                                 sup::kF20LowSlots1to7[6],
                                 kF20Low1p6[0]};
constexpr PieceList kF20High[] = {kF20High12[0],
                                  sup::kF20HighSlots1to7[0], sup::kF20HighSlots1to7[1], sup::kF20HighSlots1to7[2],
                                  sup::kF20HighSlots1to7[3], sup::kF20HighSlots1to7[4], sup::kF20HighSlots1to7[5],
                                  sup::kF20HighSlots1to7[6],
                                  kF20High1p6[0]};

// The distance is located among the lines (the first line after the 12 % line that lies beyond it
// closes the segment, the 1.6 % line when none does) and the gradient interpolated between the two
// lines' gradients; a distance outside the lines extrapolates, and nothing is clamped.
//
// Where no gradient can be read the answer is a safe, finite one: an obstacle at or before the end of
// the takeoff distance cannot be cleared (a required gradient no aircraft reaches), and one at or
// below the reference height needs no climb. At zero height every line lies at zero distance and the
// interpolation would divide by zero; below it the lines run backwards.
void RunRequiredGradient(CalcState& s, std::span<const PieceList, 9> low, std::span<const PieceList, 9> high) {
    const double h = s.ObstHtAboveRefFt;
    const double d = s.ObstDistFromRefCopyFt;
    FillSlots(s, h < kHighSetFromFt ? low : high, h);
    if (!(d > 0) || std::isnan(h)) {
        s.ReqGrad2ndSegPct = ReqGradUnreachablePct;
        return;
    }
    if (h <= 0) {
        s.ReqGrad2ndSegPct = ReqGradNoClimbPct;
        return;
    }
    std::size_t j = 8;
    for (std::size_t k = 1; k <= 7; ++k) {
        if (d < s.ChartTbl[k]) {
            j = k;
            break;
        }
    }
    const double upper = s.ChartTbl[j];
    const double lower = s.ChartTbl[j - 1];
    if (upper == lower) {
        // Two lines that coincide give no slope: a distance short of them needs more than either
        // gradient, one beyond them no more than the shallower one.
        s.ReqGrad2ndSegPct = d < upper ? ReqGradUnreachablePct : kGradientPct[j];
        return;
    }
    const double f = (upper - d) / (upper - lower);
    const double step = kStepToPreviousPct[j];
    const double grad = kGradientPct[j] + f * step;
    s.ReqGrad2ndSegPct = std::isfinite(grad) ? grad : ReqGradUnreachablePct;
}

}  // namespace

void ReqGrad2ndSegF10(CalcState& s) { RunRequiredGradient(s, kF10Low, kF10High); }
void ReqGrad2ndSegF20(CalcState& s) { RunRequiredGradient(s, kF20Low, kF20High); }

void CalcReqGrad2ndSeg(CalcState& s) {
    if (s.FlapsTO == Flaps10) {
        ReqGrad2ndSegF10(s);
    } else {
        ReqGrad2ndSegF20(s);
    }
}
