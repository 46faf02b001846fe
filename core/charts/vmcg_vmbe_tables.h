// Given lines of the V1mcg and Vmbe charts. A value on a limit takes the piece above. The lines the
// manual's fits leave out are supplied (v1mcg_supplied.h, vmbe_supplied.h).
#pragma once

#include "core/charts/chart_machinery.h"

namespace vmcg_vmbe {

// ---- V1mcg ----

// VMCG reference (kt) against temperature (deg C) at 0 ft and at 15000 ft; the lines of 2000 ..
// 14000 ft are supplied.
inline constexpr PieceList kV1mcgTempLine0 = {{-33.0958, Asc(110.606, -0.006379)},
                                             {0.2227, Asc(110.505, -0.009157, 8.32e-06)},
                                             {30.3563, Asc(110.504, -0.005776, 1.851e-05)},
                                             {Else, Asc(111.808, -0.048189)}};
inline constexpr PieceList kV1mcgTempLine15000 = {{-21.5813, Asc(87.919, -0.010552)},
                                                 {0.4677, Asc(88.095, -0.002377)},
                                                 {Else, Asc(88.103, -0.017804)}};

// V1mcg (kt) against weight (lb), one curve per VMCG reference 86, 98, 106 and 112 kt (InterpVmcg4).
inline constexpr PieceList kV1mcgWeightCurves[] = {
    /*  86 kt */ {{52429, Asc(92.207, -8.86230248311918e-05)},
                  {63000, Asc(98.401, -0.000327325454571608, 2.29942425385375e-09)},
                  {73071, Asc(99.007, -0.000318465872389931, 2.00607698104401e-09)},
                  {83786, Asc(89.854, -6.32980276991773e-05, 2.28317469763902e-10)},
                  {92000, Asc(88.696, -4.71077796339137e-05, 2.00042981401996e-10)},
                  {Else, Asc(87.742, -1.83333333333333e-05)}},
    /*  98 kt */ {{53769.04, Asc(106.005, -0.000107667546513772)},
                  {64847.71, Asc(111.177, -0.00030639785060968, 1.90697092214739e-09)},
                  {76497.46, Asc(113.947, -0.000367102970108553, 2.18461035537772e-09)},
                  {89746.2, Asc(108.555, -0.000206260493361025, 1.00339276107591e-09)},
                  {Else, Asc(100.268, -2.38684380833082e-05)}},
    /* 106 kt */ {{52714.29, Asc(114.933, -0.000114527714151127)},
                  {63714.29, Asc(114.224, -0.000101113351498619)},
                  {77642.86, Asc(115.414, -0.000158295604863786, 6.04616600189125e-10)},
                  {92857.14, Asc(111.824, -7.99942300357064e-05, 1.91653028574785e-10)},
                  {Else, Asc(108.146, -2.258663655264e-05)}},
    /* 112 kt */ {{54911.17, Asc(121.435, -0.000117059682316154)},
                  {75012.69, Asc(123.023, -0.000180529900118036, 6.29033239544028e-10)},
                  {88832.48, Asc(118.768, -9.34083778706691e-05, 2.23858525218329e-10)},
                  {Else, Asc(115.649, -3.84109009779959e-05)}},
};

// ---- Vmbe, flaps 10, dry runway ----

// Brake-energy reference B against temperature (deg C), 6000 .. 15000 ft (InterpPA6, slots 4 .. 9).
inline constexpr PieceList kVmbeF10DryTempLines[] = {
    /*  6000 ft */ {{19.8454, Asc(81.561, -0.57566)}, {Else, Asc(78.709, -0.431955)}},
    /*  8000 ft */ {{4.8969, Asc(69.932, -0.629526)}, {Else, Asc(69.218, -0.483718)}},
    /* 10000 ft */ {Asc(58.229, -0.557908, 0.00245747484070144)},
    /* 12000 ft */ {Asc(46.991, -0.53425, 0.00276782641988541)},
    /* 14000 ft */ {Asc(36.463, -0.538828, 0.00129100070658037)},
    /* 15000 ft */ {Asc(30.524, -0.516234, 0.00181687347192672)},
};
// Vmbe (kt) against B, 80000 .. 95000 lb (InterpWt4).
inline constexpr PieceList kVmbeF10DryWeightLines[] = {
    /* 80000 lb */ {Asc(136.338, 0.546226754734257)},
    /* 85000 lb */ {Asc(132.472, 0.527384135197821)},
    /* 90000 lb */ {Asc(128.561, 0.520148825941706, -8.90734678085497e-05)},
    /* 95000 lb */ {Asc(124.991, 0.498458029948201)},
};
// Wind and slope factors against the running Vmbe (kt per kt of wind, kt per % of slope).
inline constexpr PieceList kVmbeF10DryTailwind = {{140, Asc(0.40576, 0.00380800000000136)},
                                                 {150, Asc(-15.83326, 0.226565000227806, -0.000762600000785449)},
                                                 {160, Asc(-15.20731, 0.20418200023992, -0.000641200000773856)},
                                                 {Else, Asc(-0.58843, 0.0102219999999943)}};
inline constexpr PieceList kVmbeF10DryHeadwind = {{130, Asc(-0.07543, 0.00265550000000076)},
                                                 {140, Asc(-1.53412, 0.0242957500110097, -8.015000004077e-05)},
                                                 {145, Asc(-0.07543, 0.00265549999999962)},
                                                 {155, Asc(7.58094, -0.100027000114708, 0.000344000000382318)},
                                                 {Else, Asc(0.09283, 0.00160333340000079)}};
inline constexpr PieceList kVmbeF10DryDownhill = {{135, Asc(0.2257, 0.0110200000000032)},
                                                 {145, Asc(0.22503, 0.0110250000000019)},
                                                 {150, Asc(-2.0986, 0.0270500000000084)},
                                                 {160, Asc(1.5074, 0.00301000000000386)},
                                                 {Else, Asc(-1.0558, 0.0190300000000025)}};
inline constexpr PieceList kVmbeF10DryUphill = {{130, Asc(1.4758, 0.00134000000000469)},
                                               {135, Asc(1.5642, 0.000660000000002583)},
                                               {145, Asc(-31.4838, 0.461865000229822, -0.00160300000082067)},
                                               {155, Asc(-17.5493, 0.249620000279987, -0.00080200000093319)},
                                               {Else, Asc(1.0972, 0.00501000000000204)}};

// ---- The pieces the manual gives of the other three Vmbe charts ----
// Each fragment is one piece with its upper limit; the supplied factors around it meet it.

// Flaps 20, dry: tailwind 1 on 145 .. 155 kt; last headwind piece from 150 kt; downhill 1.8 on
// 150 .. 155 kt; uphill 1.47885 below 130 kt.
inline constexpr PieceList kVmbeF20DryTailwindMiddle = {{155, Const(1)}};
inline constexpr PieceList kVmbeF20DryHeadwindLast = {{Else, Lin(1.13686837721616e-15, 0.33333)}};
inline constexpr PieceList kVmbeF20DryDownhillFourth = {{155, Const(1.8)}};
inline constexpr PieceList kVmbeF20DryUphillFirst = {{130, Const(1.47885)}};

// Flaps 20, wet: last headwind piece from 150 kt; downhill 3.34505 below 140 kt and 3.4859 from 155 kt.
inline constexpr PieceList kVmbeF20WetHeadwindLast = {{Else, Lin(1.13686837721616e-15, 0.323)}};
inline constexpr PieceList kVmbeF20WetDownhillFirst = {{140, Const(3.34505)}};
inline constexpr PieceList kVmbeF20WetDownhillLast = {{Else, Const(3.4859)}};

}  // namespace vmcg_vmbe
