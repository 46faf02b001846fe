// Given lines of the takeoff speed charts (V2, VR). Speeds in knots. A value on a limit takes the
// piece above. The lines the manual's fits leave out are supplied (takeoff_speeds_supplied.h).
#pragma once

#include "core/charts/chart_machinery.h"

namespace takeoff_speeds {

// ---- V2 against pressure altitude (ft), one line per weight of the InterpWt9 grid ----

// Flaps 10. Line 0 (55000 lb) serves every weight up to 60000 lb; lines 0 and 1 share their two
// lowest pieces.
inline constexpr PieceList kV2F10Line0 = {{830.1887, Asc(126.7811, -0.0002068)},
                                         {6566.038, Asc(126.69762, -9.51e-05, -1.34428973867622e-08)},
                                         {10905.66, Asc(127.52798, -0.000413, 1.57134381173539e-08)},
                                         {13037.74, Asc(126.64869, -0.000161)},
                                         {Else, Asc(128.03897, -0.0002677)}};
inline constexpr PieceList kV2F10Line1 = {{830.1887, Asc(126.7811, -0.0002068)},
                                         {6566.038, Asc(126.69762, -9.51e-05, -1.34428973867622e-08)},
                                         {9150.943, Asc(126.58383, -0.000166)},
                                         {10415, Asc(125.9411, -0.0004186, 3.52750578158075e-08)},
                                         {13604, Asc(122.81014, 7.6e-06, 2.32174086033653e-08)},
                                         {Else, Asc(118.13263, 0.0006673)}};
// The lowest piece of the 65000-lb line; the rest of the line is supplied.
inline constexpr PieceList kV2F10Line2Lowest = {{925, Const(128.584)}};
inline constexpr PieceList kV2F10Line8 = {{962.2642, Asc(157.1674, 0.0008921)},
                                         {4867.924, Asc(157.30204, 0.0007097, 4.41381446749386e-08)},
                                         {8641.51, Asc(159.21945, 0.0002145, 6.49400379851597e-08)},
                                         {12056.6, Asc(149.23907, 0.0022695, -3.92162417055965e-08)},
                                         {14000, Asc(151.19781, 0.0016342)},
                                         {Else, Asc(150.0435, 0.0017167)}};

// Flaps 20. Lines 0 and 1 are the same line.
inline constexpr PieceList kV2F20Line0 = {{3984.042, Asc(122.4225)},
                                         {10276.6, Asc(123.07969, -0.0002081, 1.08247134961967e-08)},
                                         {14000, Asc(122.31772, -2.27e-05)},
                                         {Else, Asc(112.58469, 0.0006725)}};
inline constexpr PieceList kV2F20Line2Lowest = {{4077, Asc(122.4225, -6e-07)}};
inline constexpr PieceList kV2F20Line8 = {{689, Asc(151.1661, 0.0008475)},
                                         {4189, Asc(151.15207, 0.0008719, -5.95846598701365e-09)},
                                         {9104, Asc(151.3514, 0.000716, 1.99133295175833e-08)},
                                         {13088, Asc(149.33959, 0.0010545, 6.99911928363217e-09)},
                                         {14037, Asc(148.0662, 0.0012434)},
                                         {Else, Asc(147.35809, 0.0012939)}};

// ---- VR: the altitude reference R against pressure altitude (ft) ----
inline constexpr PieceList kVRRefF10 = {{2000, Asc(1.9948, 0.0020855)},
                                       {5000, Asc(3.29483, 0.0008385, 2.98516666666632e-07)},
                                       {8000, Asc(-2.8995, 0.0031352, 8.69333333333654e-08)},
                                       {12000, Asc(2.7187, 0.0018591, 1.5866250000014e-07)},
                                       {14000, Asc(-22.85, 0.0058938)},
                                       {Else, Asc(-21.5802, 0.0058031)}};
inline constexpr PieceList kVRRefF20 = {{2000, Asc(3.8, 0.002175)},
                                       {4000, Asc(3.0352, 0.0025574)},
                                       {6000, Asc(8.972, -0.000256399999996656, 3.32399999999667e-07)},
                                       {10000, Asc(1.82, 0.00239000000000009, 8.99999999999943e-08)},
                                       {14000, Asc(-4.0965, 0.00352390000000043, 3.57749999999821e-08)},
                                       {Else, Asc(-14.25, 0.00475)}};

// ---- VR weight lines against R ----

// The VR floor: flaps 10 at every altitude, flaps 20 rising from R = 53.3 (about 14221 ft).
inline constexpr double kVRFloorF10 = 117.2;
inline constexpr PieceList kVRFloorF20 = {{53.3, Const(117.2)}, {Else, Lin(0.1284627, 110.35294)}};

// Flaps 10: 55000 lb is the floor; 60000 lb leaves it at R = 35 (about 9562 ft).
inline constexpr PieceList kVRF10Line1 = {{35, Const(117.2)}, {Else, Lin(0.1476214, 112.03325)}};
inline constexpr PieceList kVRF10Line8 = {{2.5, Asc(148.57546, 0.5698148)},
                                         {10, Asc(148.49924, 0.6503803, -0.0200304259635267)},
                                         {19.7, Asc(145.33025, 0.9839379, -0.0216963372728793)},
                                         {40.4, Asc(150.23047, 0.3227773, -0.000761363175050466)},
                                         {52.7, Asc(157.08256, 0.0070517, 0.00285545207114028)},
                                         {Else, Asc(151.28019, 0.2676358)}};

// Flaps 20: slot 0 (60000 lb) is the floor; 65000 lb lies below it at low altitude.
inline constexpr PieceList kVRF20Line1 = {{19.7, Asc(115.90324, 0.1095156)},
                                         {56.3, Asc(116.59801, 0.022702, 0.00302152166258109, -2.05567330766586e-05)},
                                         {Else, Asc(113.66544, 0.1797436)}};
inline constexpr PieceList kVRF20Line7 = {{3.4, Asc(143.83958, 0.3894167)},
                                         {14.4, Asc(143.74643, 0.4349887, -0.00534512470130605)},
                                         {44, Asc(144.16785, 0.3459311, -0.00119288083454286)},
                                         {Else, Asc(145.44098, 0.2645094)}};

}  // namespace takeoff_speeds
