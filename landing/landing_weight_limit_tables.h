// The landing weight limits by brake energy and by tire speed (flaps up) as the flight manual gives
// them: one line of the working temperature t (deg C) per altitude of InterpChartPA10, the weight (lb)
// they allow, then offsets and wind and slope corrections of that weight R. Every list tests its
// pieces from the lowest limit up; a value on a limit takes the piece above; the end pieces extend
// without bound. The manual gives the fits of the lines at 0 and 15000 ft; the lines between are
// in landing_weight_limit_supplied.h, fitted to the band structure and the line values below.
#pragma once

#include <array>

#include "core/charts/chart_machinery.h"

namespace landing_weight_limit {

// Band structure of each line: the kind of each piece (L linear, Q quadratic) with the band edges
// (deg C) between them, as the manual writes it.
struct LineBands {
    const char* brakeEnergy;
    const char* tireSpeed;
};
inline constexpr LineBands kLineBands[10] = {
    /*     0 ft */ {"L 26.9661 Q 48.4746 L", "L 53.4286 L"},
    /*  2000 ft */ {"L -2.7797 Q 24.0678 L 42.8305 L", "L 36.898 L 47.9184 L"},
    /*  4000 ft */ {"L -27.4915 Q 2.2542 Q 28.4915 L 41.7627 L", "L -2.4082 Q 19.7551 L 40.3265 L"},
    /*  5000 ft */ {"L -27.4915 Q 5.0 Q 35.661 L", "L -14.7755 Q 13.5102 Q 37.3878 L"},
    /*  6000 ft */ {"L -27.1864 Q 3.9322 Q 28.339 L", "L -26.4082 Q 0.1633 Q 25.5102 L"},
    /*  8000 ft */ {"L -23.3729 Q 5.4576 Q 27.8814 L", "L -28.6122 Q -2.2857 Q 19.0204 L 27.102 L"},
    /* 10000 ft */ {"L -27.4915 Q 7.7458 L 19.7966 L", "L -28.3673 Q -1.0612 Q 24.1633 L"},
    /* 12000 ft */ {"L -27.4915 Q 2.2542 L 14.6102 L", "L -30.2041 Q -3.3878 Q 16.0816 L"},
    /* 14000 ft */ {"L -29.322 Q 6.5254 L", "L -33.5102 Q -6.6939 Q 12.7755 L"},
    /* 15000 ft */ {"L -32.0678 Q -1.1017 L 10.0339 L", "L -35.7143 Q -14.2857 Q 3.5918 L 10.8163 L"},
};

// Values of every line (lb) at the temperatures of kLineValueTempsDegC, whole pounds; the fits of the
// lines pass through them to within half a pound.
inline constexpr std::array<double, 5> kLineValueTempsDegC = {-40, 0, 20, 40, 50};
inline constexpr std::array<double, 5> kBrakeEnergyLineValuesLb[10] = {
    /*     0 ft */ {102449, 97188, 94558, 91987, 90804},
    /*  2000 ft */ {99268, 93493, 90772, 88333, 87157},
    /*  4000 ft */ {95433, 89684, 87107, 84773, 83654},
    /*  5000 ft */ {93565, 87816, 85314, 83026, 81963},
    /*  6000 ft */ {91641, 85990, 83512, 81295, 80182},
    /*  8000 ft */ {87765, 82366, 80042, 77836, 76737},
    /* 10000 ft */ {84045, 78840, 76584, 74495, 73451},
    /* 12000 ft */ {80256, 75399, 73313, 71289, 70278},
    /* 14000 ft */ {76815, 72039, 69975, 67921, 66894},
    /* 15000 ft */ {75006, 70440, 68472, 66645, 65731},
};
inline constexpr std::array<double, 5> kTireSpeedLineValuesLb[10] = {
    /*     0 ft */ {143739, 122925, 112518, 102111, 96908},
    /*  2000 ft */ {108518, 99949, 95664, 91408, 89392},
    /*  4000 ft */ {103295, 93655, 89269, 85243, 83387},
    /*  5000 ft */ {100303, 90413, 86169, 82373, 80445},
    /*  6000 ft */ {96714, 87265, 83178, 79447, 77618},
    /*  8000 ft */ {90221, 81282, 77386, 73758, 71958},
    /* 10000 ft */ {83890, 75490, 71897, 68489, 66781},
    /* 12000 ft */ {77945, 70042, 66597, 63188, 61483},
    /* 14000 ft */ {72296, 64864, 61798, 58814, 57322},
    /* 15000 ft */ {69630, 62425, 59902, 57663, 56544},
};

// Brake energy at 0 ft: weight (lb) against t.
inline constexpr PieceList kBrakeEnergyLine0 = {{26.9661, Lin(-131.515979, 97188.45305)},
                                                {48.4746, Quad(0.424984501131937, -155.469083, 97525.33863)},
                                                {Else, Lin(-120.436099, 96825.75173)}};
// Brake energy at 15000 ft.
inline constexpr PieceList kBrakeEnergyLine9 = {{-32.0678, Lin(-117.484351, 70306.60532)},
                                                {-1.1017, Quad(0.360913019553819, -101.653595, 70443.12018)},
                                                {10.0339, Lin(-105.322569, 70439.51613)},
                                                {Else, Lin(-91.376248, 70299.58013)}};
// Tire speed at 0 ft.
inline constexpr PieceList kTireSpeedLine0 = {{53.4286, Lin(-520.339721, 122924.913)},
                                              {Else, Lin(-343.282973, 113465.019)}};
// Tire speed at 15000 ft.
inline constexpr PieceList kTireSpeedLine9 = {{-35.7143, Lin(-204.770736, 61438.967)},
                                              {-14.2857, Quad(0.58119854, -155.954493, 62441.079)},
                                              {3.5918, Quad(0.28236631, -161.323851, 62425.36)},
                                              {10.8163, Lin(-127.394283, 62307.135)},
                                              {Else, Lin(-111.902316, 62139.569)}};

// Offsets of the interpolated line value (lb).
inline constexpr double kBrakeEnergyOffsetLb = 20;
inline constexpr double kTireSpeedOffsetLb = -50;
// Added to the brake-energy limit after an uphill slope and after a headwind correction (lb).
inline constexpr double kBrakeEnergyUphillAddLb = 5;
inline constexpr double kBrakeEnergyHeadwindAddLb = 5;

// Brake energy: lb per % of slope against R, downhill (the slope negative, so it lowers R).
inline constexpr PieceList kBrakeDownhill = {{70000, Lin(0.0185179999999988, -632.68)},
                                             {80000, Quad(1.23450000007066e-06, -0.172829500010606, 6712.595)},
                                             {90000, Quad(9.25900000094251e-07, -0.140427500016027, 6095.475)},
                                             {Else, Lin(0.021605, -987.66)}};

// Brake energy: lb per % of slope against R, uphill.
inline constexpr PieceList kBrakeUphill = {{70000, Lin(0.012345, -308.595)},
                                           {75000, Lin(0.009259, -92.575)},
                                           {80000, Lin(-0.003086, 833.3)},
                                           {85000, Lin(0.024691, -1388.86)},
                                           {Else, Const(709.875)}};

// Brake energy: lb per kt against R, tailwind (the wind negative).
inline constexpr PieceList kBrakeTailwind = {{70000, Lin(0.0061727999999994, -123.454)},
                                             {80000, Quad(2.46920000013353e-07, -0.0296306000020042, 1172.876)},
                                             {90000, Lin(0.0061729, -111.11617)},
                                             {Else, Lin(0.00555540000000119, -55.541)}};

// Brake energy: lb per kt against R, headwind.
inline constexpr PieceList kBrakeHeadwind = {{65000, Lin(0.00200615000000015, -40.122)},
                                             {75000, Quad(1.08025000004195e-07, -0.0124228750005875, 441.359)},
                                             {80000, Lin(0.00200615, -33.17725)},
                                             {Else, Lin(0.00262345, -82.56125)}};

// Tire speed: lb per kt against R, tailwind (the wind negative).
inline constexpr PieceList kTireTailwind = {{65000, Lin(-0.0305132, 2510.792)},
                                            {75000, Quad(-4.95560000028651e-07, 0.077697000004013, -2429.13)},
                                            {85000, Quad(-7.07600000155649e-08, 0.0182242000024913, -358.17)},
                                            {90000, Lin(0.0079646, 2.655)},
                                            {Else, Lin(0.0072566, 66.375)}};

// Tire speed: lb per kt against R, headwind.
inline constexpr PieceList kTireHeadwind = {{65000, Lin(0.00207965, 45.35375)},
                                            {75000, Quad(1.77050000012518e-08, 4.34249998247042e-05, 102.90475)},
                                            {80000, Lin(0.0022566, 36.50725)},
                                            {Else, Lin(0.00225665, 36.50325)}};

}  // namespace landing_weight_limit
