#include "core/charts/tire_speed_limit.h"

#include <array>

#include "core/charts/chart_machinery.h"
#include "core/state/codes.h"

namespace {

// One line of field temperature per altitude of the pressure-altitude grid (0, 2000, 4000, 5000,
// 6000, 8000, 10000, 12000, 14000, 15000 ft). At the low altitudes the tire speed does not limit, and
// the line holds the not-limiting weight.
struct TireSpeedChart {
    std::array<PieceList, 10> lines;
    PieceList tailwindFactor;  // lb per kt of tailwind, a function of the weight
    PieceList headwindFactor;  // lb per kt of headwind, a function of the weight
};

constexpr PieceList kNotLimiting = Const(NotLimitingTireSpeedLb);

constexpr TireSpeedChart kFlaps10 = {
    {{
        /*     0 ft */ kNotLimiting,
        /*  2000 ft */ kNotLimiting,
        /*  4000 ft */ kNotLimiting,
        /*  5000 ft */ kNotLimiting,
        /*  6000 ft */ kNotLimiting,
        /*  8000 ft */ {{13.1, Lin(-283.809524, 98121.905)},
                        {29.9, Cubic(-0.33994823604271, 26.93789425, -875.657584, 102016.537)},
                        {Else, Lin(-111.75, 94171.325)}},
        /* 10000 ft */ {{-11.8, Lin(-278.536585, 90472.268)},
                        {24.4, Cubic(0.0962465988929886, -0.21699075, -287.108176, 90559.474)},
                        {Else, Lin(-135.454545, 88128.091)}},
        /* 12000 ft */ {{-34.4, Lin(-350.294118, 80914.882)},
                        {5.7, Cubic(-0.010318243345904, 0.39451122, -249.302425, 83502.117)},
                        {18.3, Quad(4.19985881, -293.812484, 83630.278)},
                        {Else, Lin(-139.2, 82207.36)}},
        /* 14000 ft */ {{-36.5, Lin(-310.25, 74987.875)},
                        {-1.9, Quad(0.69883295, -229.985624, 76986.505)},
                        {14.6, Quad(2.53374704, -233.814951, 76972.605)},
                        {Else, Lin(-165.555556, 76516.111)}},
        /* 15000 ft */ {{-39.5, Lin(-286.538462, 72362.731)},
                        {-8.6, Quad(0.89651072, -209.110844, 74022.341)},
                        {11.2, Quad(1.80195621, -217.816399, 73880.506)},
                        {Else, Lin(-117.631579, 72984.474)}},
    }},
    {{75000, Lin(0.0106384, 146.092)},
     {90000, Cubic(-3.97173328248471e-11, 9.83005987412762e-06, -0.796123356306434, 22114.88672)},
     {Else, Lin(0.013617, -92.196)}},
    {{70000, Lin(0.0040425499999994, 0.7095)},
     {85000, Cubic(-4.29655169554559e-12, 1.04119913121578e-06, -0.0796497210279382, 2231.00996)},
     {Else, Lin(0.00795755967999995, -331.56499)}},
};

constexpr TireSpeedChart kFlaps20 = {
    {{
        /*     0 ft */ kNotLimiting,
        /*  2000 ft */ kNotLimiting,
        /*  4000 ft */ kNotLimiting,
        /*  5000 ft */ kNotLimiting,
        /*  6000 ft */ kNotLimiting,
        /*  8000 ft */ kNotLimiting,
        /* 10000 ft */ Quad(0.39096324, -248.467483, 95444.92),
        /* 12000 ft */ Cubic(-0.0196659595, 0.84979046, -229.044635, 88347.923),
        /* 14000 ft */ Quad(0.83086576, -219.841908, 81601.475),
        /* 15000 ft */ Quad(0.77656856, -212.679822, 78439.212),
    }},
    {{75000, Lin(0.0154832, -297.603)},
     {90000, Cubic(-8.61759988378592e-11, 2.11794197123187e-05, -1.7189764763216, 47008.13635)},
     {Else, Lin(0.00752840000000238, 353.694)}},
    {{70000, Lin(0.00458095, -54.864)},
     {85000, Cubic(-1.5778889179004e-12, 4.29595006412051e-07, -0.0335648282494077, 1051.54084)},
     {Else, Lin(0.00476190476000071, -71.42857)}},
};

// The wind factor is taken at the interpolated weight, which near a not-limiting altitude can lie far
// above any real weight; the cap at the maximum takeoff weight comes after the wind.
void RunTireSpeedChart(CalcState& s, const TireSpeedChart& chart) {
    FillSlots(s, chart.lines, s.OATDegC);
    InterpPA10(s);
    CorrectForInput(s, s.HeadwindKts, chart.tailwindFactor, chart.headwindFactor);
    if (s.ChartResult > s.MTOWLb) s.ChartResult = s.MTOWLb;
    s.WtLimTireSpeedLb = s.ChartResult;
}

}  // namespace

void TOWtLimTireSpeedF10(CalcState& s) { RunTireSpeedChart(s, kFlaps10); }
void TOWtLimTireSpeedF20(CalcState& s) { RunTireSpeedChart(s, kFlaps20); }

void TOWtLimTireSpeed(CalcState& s) {
    if (s.FlapsTO == Flaps10) {
        TOWtLimTireSpeedF10(s);
    } else {
        TOWtLimTireSpeedF20(s);
    }
}
