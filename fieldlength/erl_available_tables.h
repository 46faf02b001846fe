// Available effective runway length and V1/VR ratio: the flight manual's own fits.
//
// Every line gives an accelerate-stop distance (ft) against an accelerate-go distance (ft), or, for
// the limit line, the accelerate-go distance against the accelerate-stop distance. A distance on a
// limit takes the piece above.
//
// The flaps-20 dry member is complete in the manual; of the other members it gives the first and the
// last ERL line only. Their remaining lines are in erl_available_supplied.h.
#pragma once

#include "core/charts/chart_machinery.h"

namespace erl_available_given {

// ---- Flaps 20, dry runway ----

// Balance line: the accelerate-stop distance on the V1/VR = 1.00 line.
inline constexpr PieceList kF20DryBalance = {{1820, Lin(1.013369, 1184.668)},
                                             {5673, Quad(-2.3340111005117e-05, 1.031363, 1229.231)},
                                             {11095, Quad(-1.16396043364315e-05, 0.902661, 1582.801)},
                                             {15322, Quad(-1.01197079150451e-05, 0.879114, 1656.959)},
                                             {Else, Lin(0.626168, 3156.85)}};

// Limit line: the usable accelerate-go distance for an accelerate-stop distance.
inline constexpr PieceList kF20DryLimit = {{2160, Lin(2.105691, -1978.293)},
                                           {4880, Cubic(-3.40513726132996e-08, 0.000605240885248602, -0.289905, 715.541)},
                                           {6352, Quad(0.000150790494101224, 1.88107, -3013.606)},
                                           {Else, Lin(3.674045, -8318.503)}};

// Ratio lines V1/VR = 0.80, 0.85, 0.90, 0.95 (the balance line is the 1.00 line).
inline constexpr PieceList kF20DryRatioLines[] = {
    /* 0.80 */ {{2570, Lin(0.474903, 939.498)},
                {9757, Cubic(1.9298085464889e-09, -4.8489967972731e-05, 0.731344, 567.96)},
                {15019.03, Quad(-3.24277017269304e-06, 0.360083, 1675.38)},
                {Else, Lin(0.27218, 2264.127)}},
    /* 0.85 */ {{2177, Lin(0.771552, 502.332)},
                {3889, Quad(-5.56817189273919e-05, 0.937064, 405.905)},
                {7474, Quad(-1.21679850901927e-05, 0.573411, 1162.036)},
                {15162, Quad(-6.68596560201884e-06, 0.496557, 1430.217)},
                {Else, Lin(0.29878, 2891.89)}},
    /* 0.90 */ {{2052, Lin(0.917603, 544.079)},
                {5709, Cubic(8.33075121415169e-09, -0.000132804189583481, 1.236289, 377.353)},
                {10471, Quad(-8.65016781255736e-06, 0.61287, 1440.056)},
                {15037, Quad(-5.06150312792983e-06, 0.519823, 2020.888)},
                {Else, Lin(0.370717, 3118.536)}},
    /* 0.95 */ {{1910, Lin(0.953947, 894.961)},
                {5084, Cubic(1.46827941479046e-08, -0.000173831678490559, 1.370755, 630.706)},
                {10310, Quad(-6.55293931901291e-06, 0.681243, 1741.933)},
                {15073, Quad(-4.98317517629229e-06, 0.617974, 2227.376)},
                {Else, Lin(0.462292, 3441.826)}},
};

// ERL lines, 2000 to 15000 ft: the accelerate-stop distance that, with the accelerate-go distance,
// is worth that effective runway length.
inline constexpr PieceList kF20DryErlLines[] = {
    /*  2000 ft */ {Lin(-1.333546, 4555.959)},
    /*  3000 ft */ {Lin(-1.300208, 7014.993)},
    /*  4000 ft */ {Quad(2.36000964056161e-05, -1.570588, 9943.973)},
    /*  5000 ft */ {Lin(-1.136545, 10859.294)},
    /*  6000 ft */ {Lin(-1.055176, 12329.841)},
    /*  7000 ft */ {Cubic(4.86474189467497e-09, -0.000121801146944077, 0.006212, 11263.592)},
    /*  8000 ft */ {Lin(-0.935721, 15502.891)},
    /*  9000 ft */ {Quad(-3.27739501758843e-06, -0.769042, 15901.478)},
    /* 10000 ft */ {Quad(4.67167869320346e-06, -0.907747, 18059.452)},
    /* 11000 ft */ {Quad(-3.24827932743433e-06, -0.639603, 17530.314)},
    /* 12000 ft */ {Lin(-0.681872, 18917.862)},
    /* 13000 ft */ {Quad(8.81008007202465e-06, -0.92328, 21956.775)},
    /* 14000 ft */ {Quad(2.92294331122258e-05, -1.582656, 28472.697)},
    /* 15000 ft */ {Lin(-0.800132, 24624.893)},
};

// ---- The first and last ERL lines of the other members ----

// Flaps 20, wet runway: 2000 and 14000 ft.
inline constexpr PieceList kF20WetErlLineFirst = {Lin(-2.603213, 7239.055)};
inline constexpr PieceList kF20WetErlLineLast = {Lin(-0.892529, 26518.726)};

// Flaps 10, dry runway: 2000 and 15000 ft.
inline constexpr PieceList kF10DryErlLineFirst = {Lin(-1.163776, 4314.881)};
inline constexpr PieceList kF10DryErlLineLast = {Lin(-0.70706, 23913.234)};

// Flaps 10, wet runway: 2000 and 14000 ft.
inline constexpr PieceList kF10WetErlLineFirst = {Lin(-3.40081, 8680.939)};
inline constexpr PieceList kF10WetErlLineLast = {Lin(-0.881398, 26261.227)};

// Contaminated runway: 2000 and 15000 ft.
inline constexpr PieceList kContamErlLineFirst = {{1516.456, Lin(-3.59449999118313, 9144.5491)},
                                                  {Else, Lin(-3.85498983106571, 9539.5705)}};
inline constexpr PieceList kContamErlLineLast = {Lin(-0.963468033897595, 29442.7988)};

}  // namespace erl_available_given
