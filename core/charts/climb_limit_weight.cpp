#include "core/charts/climb_limit_weight.h"

#include <span>

#include "core/charts/chart_machinery.h"
#include "core/charts/climb_limit_weight_supplied.h"
#include "core/state/codes.h"

namespace {

// A climb-limit chart: the flat-rating edge, a temperature that depends on the field pressure
// altitude, splits it into a flat-rated (cold) side, where the limit hardly changes with temperature,
// and a hot side, where it falls as the engines lose thrust. Each side has one line of field
// temperature per altitude of the pressure-altitude grid (0, 2000, 4000, 5000, 6000, 8000, 10000,
// 12000, 14000, 15000 ft). On the cold side the low altitudes do not limit and hold the not-limiting
// weight.
struct ClimbLimitChart {
    const PieceList& edge;                 // deg C, a function of the field pressure altitude
    std::span<const PieceList, 10> cold;   // temperature at or below the edge
    std::span<const PieceList, 10> hot;    // temperature above the edge
};

constexpr PieceList kNotLimiting = Const(NotLimitingClimbLb);

// ---- Flaps 10, anti-ice off (either ECS setting) ----
constexpr PieceList kF10EAIoffEdge = {{10000, Lin(-0.00205, 30.8)},
                                      {12000, Lin(-0.002, 30.3)},
                                      {14000, Lin(-0.00205, 30.9)},
                                      {Else, Lin(-0.0021, 31.6)}};
constexpr PieceList kF10EAIoffHot[] = {
    /*     0 ft */ Lin(-1097.25, 148946.92),
    /*  2000 ft */ Lin(-1028.883721, 138123.99),
    /*  4000 ft */ Lin(-911.3, 126075.33),
    /*  5000 ft */ Lin(-874.275168, 120982.46),
    /*  6000 ft */ Lin(-855.260163, 116770.81),
    /*  8000 ft */ {{15.8904, Lin(-1055.491143, 111673.87)},
                    {29.863, Quad(-6.68424371, -478.714297, 104196.46)},
                    {Else, Lin(-752.42076, 106409.15)}},
    /* 10000 ft */ Quad(-2.89719764, -603.54446, 97124.22),
    /* 12000 ft */ Quad(-6.97940379, -460.027224, 88000.39),
    /* 14000 ft */ Quad(-6.88931075, -469.590326, 80577.79),
    /* 15000 ft */ Quad(-4.62868562, -517.652072, 76953.98),
};
constexpr PieceList kF10EAIoffCold[] = {
    /*     0 ft */ kNotLimiting,
    /*  2000 ft */ kNotLimiting,
    /*  4000 ft */ kNotLimiting,
    /*  5000 ft */ kNotLimiting,
    /*  6000 ft */ kNotLimiting,
    /*  8000 ft */ Const(96474.79),
    /* 10000 ft */ {{-10.137, Lin(-2.074384, 90702.28)}, {Else, Lin(-4.816521, 90674.48)}},
    /* 12000 ft */ {{-12.3288, Lin(-4.054606, 85020.24)}, {Else, Lin(-2.678114, 85037.21)}},
    /* 14000 ft */ {{-19.3151, Lin(-2.408027, 79567.26)}, {Else, Lin(-4.514047, 79526.58)}},
    /* 15000 ft */ {{-20, Lin(-4.63055, 76866.66)}, {Else, Lin(-4.949907, 76860.27)}},
};

// ---- The other configurations: their edges and the flat-rated weights of the manual; the lines
// ---- themselves are supplied (climb_limit_weight_supplied.h).
constexpr PieceList kF10EAIcowlEdge = {{10000, Lin(-0.00215, 31.7)},
                                       {12000, Lin(-0.00205, 30.7)},
                                       {14000, Lin(-0.0019, 28.9)},
                                       {Else, Lin(-0.0021, 31.7)}};
constexpr double kF10EAIcowlCold8000 = 95000;

constexpr PieceList kF10EAIcowlWingEdge = {{8000, Lin(-0.00225, 32.1)},
                                           {10000, Lin(-0.00205, 30.5)},
                                           {14000, Quad(1e-08, -0.002225, 31)},
                                           {Else, Lin(-0.0021, 31.7)}};
constexpr double kF10EAIcowlWingCold6000 = 97539.79;
constexpr double kF10EAIcowlWingCold12000Split = -11.775;
constexpr double kF10EAIcowlWingCold12000Above = 81088.48;

constexpr PieceList kF20EAIoffECSonEdge = {{8000, Lin(-0.00225, 32.2)},
                                           {10000, Lin(-0.00205, 30.6)},
                                           {12000, Lin(-0.00185, 28.6)},
                                           {14000, Lin(-0.002, 30.4)},
                                           {Else, Lin(-0.0022, 33.2)}};
constexpr double kF20EAIoffECSonCold6000 = 97641.8;
constexpr double kF20EAIoffECSonCold14000Split = -18.2375;
constexpr double kF20EAIoffECSonCold14000Below = 75703.23;

constexpr PieceList kF20EAIoffECSoffEdge = {{10000, Lin(-0.001999, 30.23)},
                                            {12000, Lin(-0.002068, 30.91)},
                                            {14000, Lin(-0.00193, 29.26)},
                                            {Else, Lin(-0.002068, 31.19)}};
constexpr double kF20EAIoffECSoffCold6000 = 99300;

constexpr PieceList kF20EAIcowlEdge = {{8000, Lin(-0.00175, 28.2)},
                                       {10000, Lin(-0.00195, 29.8)},
                                       {12000, Lin(-0.00205, 30.8)},
                                       {14000, Lin(-0.00195, 29.6)},
                                       {Else, Lin(-0.0019, 28.9)}};
constexpr double kF20EAIcowlCold6000 = 96799.9;
constexpr double kF20EAIcowlCold14000Split = -10.411;
constexpr double kF20EAIcowlCold14000Below = 74922.86;

constexpr PieceList kF20EAIcowlWingEdge = {{6000, Lin(-0.0017, 28.3)},
                                           {8000, Lin(-0.0019, 29.5)},
                                           {10000, Lin(-0.00205, 30.7)},
                                           {14000, Quad(-1e-08, -0.001675, 28.2)},
                                           {Else, Lin(-0.002, 30.3)}};

namespace sup = climb_limit_supplied;

constexpr ClimbLimitChart kF10EAIoff = {kF10EAIoffEdge, kF10EAIoffCold, kF10EAIoffHot};

constexpr PieceList kF10EAIcowlCold[] = {
    /*     0 ft */ kNotLimiting,
    /*  2000 ft */ kNotLimiting,
    /*  4000 ft */ kNotLimiting,
    /*  5000 ft */ kNotLimiting,
    /*  6000 ft */ kNotLimiting,
    /*  8000 ft */ Const(kF10EAIcowlCold8000),
    /* 10000 ft */ sup::kF10EAIcowlCold10000,
    /* 12000 ft */ sup::kF10EAIcowlCold12000,
    /* 14000 ft */ sup::kF10EAIcowlCold14000,
    /* 15000 ft */ sup::kF10EAIcowlCold15000,
};
constexpr ClimbLimitChart kF10EAIcowl = {kF10EAIcowlEdge, kF10EAIcowlCold, sup::kF10EAIcowlHot};

constexpr PieceList kF10EAIcowlWingCold[] = {
    /*     0 ft */ kNotLimiting,
    /*  2000 ft */ kNotLimiting,
    /*  4000 ft */ kNotLimiting,
    /*  5000 ft */ kNotLimiting,
    /*  6000 ft */ Const(kF10EAIcowlWingCold6000),
    /*  8000 ft */ sup::kF10EAIcowlWingCold8000,
    /* 10000 ft */ sup::kF10EAIcowlWingCold10000,
    /* 12000 ft */ {{kF10EAIcowlWingCold12000Split, sup::kF10EAIcowlWingCold12000Below}, {Else, Const(kF10EAIcowlWingCold12000Above)}},
    /* 14000 ft */ sup::kF10EAIcowlWingCold14000,
    /* 15000 ft */ sup::kF10EAIcowlWingCold15000,
};
constexpr ClimbLimitChart kF10EAIcowlWing = {kF10EAIcowlWingEdge, kF10EAIcowlWingCold, sup::kF10EAIcowlWingHot};

constexpr PieceList kF20EAIoffECSonCold[] = {
    /*     0 ft */ kNotLimiting,
    /*  2000 ft */ kNotLimiting,
    /*  4000 ft */ kNotLimiting,
    /*  5000 ft */ kNotLimiting,
    /*  6000 ft */ Const(kF20EAIoffECSonCold6000),
    /*  8000 ft */ sup::kF20EAIoffECSonCold8000,
    /* 10000 ft */ sup::kF20EAIoffECSonCold10000,
    /* 12000 ft */ sup::kF20EAIoffECSonCold12000,
    /* 14000 ft */ {{kF20EAIoffECSonCold14000Split, Const(kF20EAIoffECSonCold14000Below)}, {Else, sup::kF20EAIoffECSonCold14000Above}},
    /* 15000 ft */ sup::kF20EAIoffECSonCold15000,
};
constexpr ClimbLimitChart kF20EAIoffECSon = {kF20EAIoffECSonEdge, kF20EAIoffECSonCold, sup::kF20EAIoffECSonHot};

constexpr PieceList kF20EAIoffECSoffCold[] = {
    /*     0 ft */ kNotLimiting,
    /*  2000 ft */ kNotLimiting,
    /*  4000 ft */ kNotLimiting,
    /*  5000 ft */ kNotLimiting,
    /*  6000 ft */ Const(kF20EAIoffECSoffCold6000),
    /*  8000 ft */ sup::kF20EAIoffECSoffCold8000,
    /* 10000 ft */ sup::kF20EAIoffECSoffCold10000,
    /* 12000 ft */ sup::kF20EAIoffECSoffCold12000,
    /* 14000 ft */ sup::kF20EAIoffECSoffCold14000,
    /* 15000 ft */ sup::kF20EAIoffECSoffCold15000,
};
constexpr ClimbLimitChart kF20EAIoffECSoff = {kF20EAIoffECSoffEdge, kF20EAIoffECSoffCold, sup::kF20EAIoffECSoffHot};

constexpr PieceList kF20EAIcowlCold[] = {
    /*     0 ft */ kNotLimiting,
    /*  2000 ft */ kNotLimiting,
    /*  4000 ft */ kNotLimiting,
    /*  5000 ft */ kNotLimiting,
    /*  6000 ft */ Const(kF20EAIcowlCold6000),
    /*  8000 ft */ sup::kF20EAIcowlCold8000,
    /* 10000 ft */ sup::kF20EAIcowlCold10000,
    /* 12000 ft */ sup::kF20EAIcowlCold12000,
    /* 14000 ft */ {{kF20EAIcowlCold14000Split, Const(kF20EAIcowlCold14000Below)}, {Else, sup::kF20EAIcowlCold14000Above}},
    /* 15000 ft */ sup::kF20EAIcowlCold15000,
};
constexpr ClimbLimitChart kF20EAIcowl = {kF20EAIcowlEdge, kF20EAIcowlCold, sup::kF20EAIcowlHot};

constexpr PieceList kF20EAIcowlWingCold[] = {
    /*     0 ft */ kNotLimiting,
    /*  2000 ft */ kNotLimiting,
    /*  4000 ft */ kNotLimiting,
    /*  5000 ft */ sup::kF20EAIcowlWingCold5000,
    /*  6000 ft */ sup::kF20EAIcowlWingCold6000,
    /*  8000 ft */ sup::kF20EAIcowlWingCold8000,
    /* 10000 ft */ sup::kF20EAIcowlWingCold10000,
    /* 12000 ft */ sup::kF20EAIcowlWingCold12000,
    /* 14000 ft */ sup::kF20EAIcowlWingCold14000,
    /* 15000 ft */ sup::kF20EAIcowlWingCold15000,
};
constexpr ClimbLimitChart kF20EAIcowlWing = {kF20EAIcowlWingEdge, kF20EAIcowlWingCold, sup::kF20EAIcowlWingHot};

// The edge itself belongs to the flat-rated side. No floor: a weight below the minimum takeoff
// weight is the driver's to handle.
void RunClimbLimitChart(CalcState& s, const ClimbLimitChart& chart) {
    s.ChartBreakTemp = Eval(chart.edge, s.PressAltFt);
    const bool flatRated = s.OATDegC <= s.ChartBreakTemp;
    FillSlots(s, flatRated ? chart.cold : chart.hot, s.OATDegC);
    InterpPA10(s);
    if (s.ChartResult > s.MTOWLb) s.ChartResult = s.MTOWLb;
    s.WtLimClimbLb = s.ChartResult;
}

}  // namespace

void TOWtLimClimbF10EAIoff(CalcState& s) { RunClimbLimitChart(s, kF10EAIoff); }
void TOWtLimClimbF10EAIcowl(CalcState& s) { RunClimbLimitChart(s, kF10EAIcowl); }
void TOWtLimClimbF10EAIcowlWing(CalcState& s) { RunClimbLimitChart(s, kF10EAIcowlWing); }
void TOWtLimClimbF20EAIoffECSon(CalcState& s) { RunClimbLimitChart(s, kF20EAIoffECSon); }
void TOWtLimClimbF20EAIoffECSoff(CalcState& s) { RunClimbLimitChart(s, kF20EAIoffECSoff); }
void TOWtLimClimbF20EAIcowl(CalcState& s) { RunClimbLimitChart(s, kF20EAIcowl); }
void TOWtLimClimbF20EAIcowlWing(CalcState& s) { RunClimbLimitChart(s, kF20EAIcowlWing); }

void TOWtLimClimb(CalcState& s) {
    if (s.FlapsTO == Flaps10) {
        if (s.AntiIce == EAIoff) TOWtLimClimbF10EAIoff(s);
        if (s.AntiIce == EAIcowl) TOWtLimClimbF10EAIcowl(s);
        if (s.AntiIce == EAIcowlWing) TOWtLimClimbF10EAIcowlWing(s);
        return;
    }
    if (s.AntiIce == EAIoff) {
        if (s.ECSon == 0) {
            TOWtLimClimbF20EAIoffECSoff(s);
        } else {
            TOWtLimClimbF20EAIoffECSon(s);
        }
    }
    if (s.AntiIce == EAIcowl) TOWtLimClimbF20EAIcowl(s);
    if (s.AntiIce == EAIcowlWing) TOWtLimClimbF20EAIcowlWing(s);
}
