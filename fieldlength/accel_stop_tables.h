// The flight manual's own fits of the accelerate-stop distance charts, flaps 20 on a dry runway.
//
// The wind and slope factors serve both directions: the reduction of the accelerate-stop distance
// available to the chart reference adds factor times input, the actual accelerate-stop distance
// subtracts it. The configuration maps of the actual distance are given whole; of the reduction's
// maps the manual gives the lowest and the highest band only (the bands between are derived from the
// actual-distance maps, see accel_stop_supplied.h). The fits of the other flaps and runway members
// are supplied.
#pragma once

#include "core/charts/chart_machinery.h"

// Downhill factor, ft per %.
inline constexpr PieceList kF20DryDownhill = {{4000, Lin(-0.0357595, 89.0855)},
                                             {5000, Lin(-0.00941, -16.3125)},
                                             {6000, Lin(0.0169385, -148.055)},
                                             {7000, Lin(-0.053325, 273.526)},
                                             {9000, Quad(0.0000131744999999737, -0.268508499999578, 1134.26)},
                                             {11000, Quad(0.00000439150000006808, -0.127981500001363, 580.94)},
                                             {13000, Quad(-0.0000131774999998946, 0.26732749999747, -1641.61)},
                                             {Else, Lin(-0.106025, 984.975)}};

// Uphill factor, ft per %.
inline constexpr PieceList kF20DryUphill = {{4000, Lin(-0.0432875, 121.707)},
                                           {5000, Lin(-0.043287, 121.705)},
                                           {7000, Quad(-2.63489999999815e-05, 0.264117499999777, -756.5925)},
                                           {9000, Lin(-0.0520699999999995, 165.619)},
                                           {11000, Quad(4.3910000000707e-06, -0.135499500001415, 560.8135)},
                                           {13000, Quad(-1.31749999999099e-05, 0.259739999997837, -1661.335)},
                                           {15000, Quad(-8.78249999986537e-06, 0.193837499996228, -1546.935)},
                                           {Else, Lin(-0.069635, 429.09)}};

// Tailwind factor, ft per kt.
inline constexpr PieceList kF20DryTailwind = {{4000, Lin(0.0121707000000001, 19.5732)},
                                             {6000, Quad(-2.63485000000463e-06, 0.0358842500000465, -33.1234)},
                                             {8000, Quad(2.63485000000265e-06, -0.0273521500000372, 156.5858)},
                                             {10000, Quad(7.02640000007936e-06, -0.11957430000143, 613.3038)},
                                             {12000, Quad(-1.75650000002035e-06, 0.0490571000004483, -194.7202)},
                                             {14000, Quad(8.77999999985347e-07, -0.015048999999619, 195.185)},
                                             {15000, Lin(-0.000125, 158.337)},
                                             {Else, Lin(0.0156840000000019, -78.798)}};

// Headwind factor, ft per kt.
inline constexpr PieceList kF20DryHeadwind = {{4000, Lin(0.003105375, 15.30748)},
                                             {6000, Lin(0.00354455000000005, 13.55077)},
                                             {8000, Quad(1.31743749999837e-06, -0.0148995874999771, 76.78785)},
                                             {10000, Quad(4.39200000005244e-07, -0.00567855000009445, 59.22675)},
                                             {12000, Quad(-8.78375000012874e-07, 0.0237471250002836, -103.2725)},
                                             {Else, Lin(0.0035445, 12.673)}};

// Whole feet the reduction takes off after the uphill and the headwind correction; the actual
// distance adds them back.
inline constexpr double kF20DryUphillAddend = 3;
// When the headwind is above zero, ReduceAccelStop subtracts this 1 ft after its headwind
// correction, and ActualAccelStop's PutBack adds it after the headwind step. With a tailwind, both
// sides use 0 instead. The other flaps and runway members pass 0 for both addends, so only this
// member carries them.
inline constexpr double kF20DryHeadwindAddend = 1;

// Reduction maps, lowest band (below the first limit) and highest band (from the last limit).
inline constexpr PieceList kF20DryEcsOnToChartFirstBand = {{Else, Lin(1.018821, -107.906)}};
// Each reduction band is one Else piece, so it applies at any running value it is given.
// ReduceAccelStop applies the ECS map first among the configuration maps, and only when ECSon is
// 1.
inline constexpr PieceList kF20DryEcsOnToChartLastBand = {{Else, Lin(0.98369, -107.92)}};
// The cowl bands are used only when AntiIce is 1. The cowl-and-wing pair below is used only at 2,
// so a run takes at most one of them.
inline constexpr PieceList kF20DryCowlToChartFirstBand = {{Else, Lin(1.001255, -37.642)}};
inline constexpr PieceList kF20DryCowlToChartLastBand = {{Else, Lin(0.98369, 15.04)}};
// The cowl-and-wing bands are used when AntiIce is 2, after the ECS and the cowl maps in the
// reduction's order.
inline constexpr PieceList kF20DryCowlWingToChartFirstBand = {{Else, Lin(0.913425, 85.321)}};
inline constexpr PieceList kF20DryCowlWingToChartLastBand = {{Else, Lin(0.94856, -72.82)}};
// Anti-skid off comes fourth in the reduction, when AntiSkid is 0. Among the flaps and runway
// members, only the flaps 20 dry one has this map; the others pass null, and MapIf then skips the
// step.
inline constexpr PieceList kF20DryAntiSkidOffToChartFirstBand = {{Else, Lin(0.737767, -863.239)}};
inline constexpr PieceList kF20DryAntiSkidOffToChartLastBand = {{Else, Lin(0.8256, -1759.16)}};
// The manual-spoiler bands run last in the reduction, when GndSpoilersAuto is 0. The actual
// distance then undoes spoilers first, so its order is the reverse of this one.
inline constexpr PieceList kF20DrySpoilersToChartFirstBand = {{Else, Lin(0.966123, -406.525)}};
inline constexpr PieceList kF20DrySpoilersToChartLastBand = {{Else, Lin(1.01882, -1267.24)}};

// Actual-distance maps, new running value.
inline constexpr PieceList kF20DrySpoilersFromChart = {{3457.967, Lin(1.035065, 420.78)},
                                                      {5355.082, Lin(1.054232, 354.5)},
                                                      {7304.894, Quad(2.84561902835403e-05, 0.665485, 1620.237)},
                                                      {9219.573, Quad(3.00529467438867e-05, 0.547953, 2393.595)},
                                                      {11169.38, Quad(-4.74924979792552e-05, 1.994065, -4347.539)},
                                                      {13119.2, Lin(1.025708, 540.503)},
                                                      {14015.06, Lin(1.116246, -644.252)},
                                                      {Else, Lin(0.981528, 1243.831)}};
// The map is applied when AntiSkid is 0, second in this member's actual order, just after
// spoilers. Each band holds below its limit and the Else piece covers every running value from
// 10624.84 up. For example, a running value of 5000 is at least 4265.998 and below 5688.833, so it
// takes the third band, a Quad.
inline constexpr PieceList kF20DryAntiSkidOffFromChart = {{2825.596, Lin(1.355441, 1170.07)},
                                                         {4265.998, Quad(-9.42706234226641e-05, 2.05703, -59.68)},
                                                         {5688.833, Quad(-0.000222281879340838, 3.618423, -4390.935)},
                                                         {7252.196, Quad(1.8390074292505e-05, 1.041307, 2481.024)},
                                                         {8920.953, Quad(7.5809445562004e-05, -0.027581, 7212.872)},
                                                         {10624.84, Quad(-9.99443749595523e-05, 3.127279, -6944.394)},
                                                         {Else, Lin(1.21124, 2130.766)}};
// The map is used when AntiIce is 1, and the running value here is the one after any spoiler and
// anti-skid maps. Its first limit, 3967.378, is the same as the ECS map's first limit.
inline constexpr PieceList kF20DryCowlFromChart = {{3967.378, Lin(0.998747, 37.595)},
                                                  {5917.189, Lin(1.025713, -72.366)},
                                                  {7902.133, Lin(1.007559, 35.16)},
                                                  {9834.379, Quad(-1.9485843438537e-05, 1.380676, -1693.515)},
                                                  {11801.76, Lin(1.01658, 2.568)},
                                                  {13786.7, Lin(1.007561, 106.086)},
                                                  {Else, Lin(1.01658, -15.289)}};
// The map is used when AntiIce is 2. It sits next to the cowl map in the order, but because the
// two conditions exclude each other, swapping them changes no result.
inline constexpr PieceList kF20DryCowlWingFromChart = {{3739.021, Lin(1.094781, -93.408)},
                                                      {5636.136, Lin(1.054232, 58.203)},
                                                      {7568.381, Lin(1.035065, 166.231)},
                                                      {9447.93, Quad(-3.17706755150801e-05, 1.604705, -2325.18)},
                                                      {11274.78, Lin(1.094781, -343.413)},
                                                      {13224.59, Lin(1.025713, 438.34)},
                                                      {14155.58, Lin(1.074125, -204.868)},
                                                      {Else, Lin(1.05423, 76.769)}};
// ECS comes last in this member's actual order, just before the wind and slope steps of
// ActualAccelStop. It takes the running value left by whichever earlier maps applied; with none
// applied, that is ASDavailCorrFt itself.
inline constexpr PieceList kF20DryEcsOnFromChart = {{3967.378, Lin(0.981527, 105.913)},
                                                   {5899.624, Quad(-3.90103882235663e-05, 1.41998, -1019.572)},
                                                   {7814.304, Quad(-3.00534707926948e-05, 1.456712, -1548.026)},
                                                   {9746.55, Quad(1.94847334126325e-05, 0.692896, 1395.694)},
                                                   {11696.36, Quad(2.84530331066942e-05, 0.415625, 3246.186)},
                                                   {13698.87, Lin(0.998747, 318.299)},
                                                   {14647.43, Lin(1.05423, -441.754)},
                                                   {Else, Lin(1.01658, 109.709)}};
