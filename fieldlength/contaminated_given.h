// Contaminated-runway distance charts: the coefficients the flight manual gives, row for row.
//
// Distances are in ft; a depth line is a function of the water-equivalent contaminant depth D (mm).
// Pieces are tested from the lowest limit up; a value on a limit takes the piece above. The manual
// gives only some bands of most tables: those bands stand here, and the supplied tables
// (contaminated_supplied.h) carry them unchanged inside their complete piece lists, which a test
// checks row for row. The tables that are complete here are used by the charts directly.
#pragma once

#include "core/charts/chart_machinery.h"

namespace contaminated_given {

// ---- Depth lines of the accelerate-stop reduction: reference distance at depth D ----

// Line 0, grid value 2000 ft, in full.
inline constexpr PieceList kASDDepthLine0 = {{1.4961, Lin(5.59320901009268, 2000)},
                                             {3.0258, Quad(16.9343287844273, -49.222919286763, 2044.106)},
                                             {5.6925, Quad(-6.00160369095957, 83.7041392044205, 1851.884)},
                                             {8.5245, Quad(-0.826140411226101, 29.4744048930671, 1992.879)},
                                             {Else, Lin(17.3484900836217, 2036.213)}};

// Line 12, grid value 16000 ft, in full.
inline constexpr PieceList kASDDepthLine12 = {{0.8553, Lin(58.7045481117732, 16000)},
                                              {2.0336, Quad(-179.937799260262, 363.580264660796, 15870.871)},
                                              {2.6744, Quad(-496.312305323635, 1383.32996891938, 15105.484)},
                                              {3.7494, Quad(365.686207061064, -2528.13691738405, 19400.94)},
                                              {5.2377, Quad(-66.7501687941322, 498.681008387903, 14131.379)},
                                              {7.3669, Quad(-3.57508588379577, -112.142056350386, 15597.574)},
                                              {8.6693, Quad(-44.1565911847022, 515.344406671665, 13177.351)},
                                              {9.3514, Lin(-245.359917900427, 16453.459)},
                                              {Else, Lin(-265.221017514707, 16639.188)}};

// The first band of every line (grid value plus a slope times D; line 4 is the constant 8000).
inline constexpr PieceList kASDDepthFirstBands[] = {
    /* line  0,  2000 ft */ {Lin(5.59320901009268, 2000)},
    /* line  1,  4000 ft */ {Lin(-17.0897579904011, 4000)},
    /* line  2,  6000 ft */ {Lin(-14.787064852448, 6000)},
    /* line  3,  7000 ft */ {Lin(-11.3757476889606, 7000)},
    /* line  4,  8000 ft */ {Const(8000)},
    /* line  5,  9000 ft */ {Lin(13.3827292110865, 9000)},
    /* line  6, 10000 ft */ {Lin(24.1044847786429, 10000)},
    /* line  7, 11000 ft */ {Lin(58.0635214307743, 11000)},
    /* line  8, 12000 ft */ {Lin(32.4492011788434, 12000)},
    /* line  9, 13000 ft */ {Lin(23.863451197656, 13000)},
    /* line 10, 14000 ft */ {Lin(42.3355817875193, 14000)},
    /* line 11, 15000 ft */ {Lin(31.7537942664416, 15000)},
    /* line 12, 16000 ft */ {Lin(58.7045481117732, 16000)},
};

// The constant and near-constant bands the manual gives: line 1 from 9.2481 mm, line 2 from 8.5039
// to 9.1654 mm, and the last band of line 4 (from 9.3928 mm).
inline constexpr PieceList kASDDepthLine1Last = {Const(4267.782)};
inline constexpr PieceList kASDDepthLine2Flat = {Const(6184.101)};
inline constexpr PieceList kASDDepthLine4Last = {Lin(-0.000000000236505744254792, 8000)};

// ---- Depth lines of the accelerate-go reduction ----

// Line 0, grid value 3000 ft, in full.
inline constexpr PieceList kAGDDepthLine0 = {{2.7959, Lin(-122.885296, 3000)},
                                             {4.2109, Quad(19.6703920444161, -238.503535, 3169.4925)},
                                             {5.8163, Quad(-5.73330920284988, 20.949858, 2527.4104)},
                                             {7.7211, Quad(-8.493405618517, 13.793728, 2662.4049)},
                                             {9.4354, Quad(7.9848592804232, -215.203753, 3448.1592)},
                                             {Else, Lin(-15.39875, 2273.7854)}};

// Line 13, grid value 16000 ft, in full.
inline constexpr PieceList kAGDDepthLine13 = {{0.8367, Lin(-864.658779, 16000)},
                                              {2.6599, Quad(-113.428949843192, -481.269371, 15758.6259)},
                                              {4.102, Quad(-141.365639500335, -212.090806, 15240.2918)},
                                              {5.6531, Quad(-57.8341046949461, -878.302056, 16567.555)},
                                              {6.7415, Quad(-59.5172550533679, -832.958845, 16365.0147)},
                                              {8.0748, Quad(110.740526242446, -2948.060291, 22886.1257)},
                                              {9.5986, Quad(54.443133634807, -1968.574068, 18647.6952)},
                                              {Else, Lin(-885.333027, 13266.1136)}};

inline constexpr PieceList kAGDDepthFirstBands[] = {
    /* line  0,  3000 ft */ {Lin(-122.885296, 3000)},
    /* line  1,  4000 ft */ {Lin(-178.609097, 4000)},
    /* line  2,  5000 ft */ {Lin(-188.000354, 5000)},
    /* line  3,  6000 ft */ {Lin(-272.685144, 6000)},
    /* line  4,  7000 ft */ {Lin(-302.344103, 7000)},
    /* line  5,  8000 ft */ {Lin(-381.563474, 8000)},
    /* line  6,  9000 ft */ {Lin(-391.035931, 9000)},
    /* line  7, 10000 ft */ {Lin(-469.28845, 10000)},
    /* line  8, 11000 ft */ {Lin(-514.144534, 11000)},
    /* line  9, 12000 ft */ {Lin(-586.560896, 12000)},
    /* line 10, 13000 ft */ {Lin(-691.310011, 13000)},
    /* line 11, 14000 ft */ {Lin(-710.751483, 14000)},
    /* line 12, 15000 ft */ {Lin(-898.914051, 15000)},
    /* line 13, 16000 ft */ {Lin(-864.658779, 16000)},
};

// ---- Correction tables of the reductions: the bands the manual gives ----
// Slope factors in ft per %, wind factors in ft per kt, maps give the new running value (ft).

inline constexpr PieceList kASDDownhillBelow4000 = {Lin(0.0275259999999995, 55.401)};
inline constexpr PieceList kASDDownhillFrom15000 = {Lin(-0.0101049999999981, 352.27)};
inline constexpr PieceList kASDUphillBelow4000 = {Lin(-0.0358885, 95.122)};
inline constexpr PieceList kASDUphillFrom15000 = {Lin(-0.0902450000000074, 739.04)};
inline constexpr PieceList kASDTailwindBelow4000 = {Lin(0.0121950999999999, 37.8398)};
inline constexpr PieceList kASDHeadwindBelow3000 = {Lin(0.00385017499999999, 13.53658)};
inline constexpr PieceList kASDCowlBelow4000 = {Lin(0.978397, 31.36)};
inline constexpr PieceList kASDCowlWingFrom14000 = {Lin(0.94495, -27.21)};
inline constexpr PieceList kASDCompactedSnowBelow3000 = {Lin(1.229268, 315.68)};
inline constexpr PieceList kASDCompactedSnow9000To11000 = {Quad(0.000183970000002078, -2.52539000004161, 18988.61)};
inline constexpr PieceList kASDCompactedSnowFrom12000 = {Lin(1.14565, 909.34)};
inline constexpr PieceList kASDIceBelow4000 = {Lin(0.719164, 165.156)};
inline constexpr PieceList kASDIceFrom15000 = {Lin(0.82787, -704.46)};

inline constexpr PieceList kAGDDownhillBelow3000 = {Lin(-0.0460895, 92.179)};
inline constexpr PieceList kAGDDownhillFrom11000 = {Lin(-0.241619999999993, 1462.29)};
inline constexpr PieceList kAGDUphillBelow4000 = {Lin(-0.106145, 121.5075)};
inline constexpr PieceList kAGDTailwindBelow4000 = {Lin(0.0153631, -5.8658)};
inline constexpr PieceList kAGDHeadwindFrom13000 = {Lin(0.00307275, 7.12125)};
inline constexpr PieceList kAGDCowlBelow4000 = {Lin(0.963687, -25.139)};
inline constexpr PieceList kAGDCowlWingFrom15000 = {Lin(0.75419, 1449.72)};

// ---- Maps of the actual accelerate-stop distance ----

// Ice: new x from the reference distance x, in full.
inline constexpr PieceList kASDIceActual = {{3041.812, Lin(1.390503, -229.65)},
                                            {4513.589, Quad(-2.09872806093192e-05, 1.517469, -421.668)},
                                            {6035.54, Lin(1.314103, 68.68)},
                                            {7599.303, Lin(1.278954, 279.049)},
                                            {9213.24, Lin(1.239195, 584.72)},
                                            {10852.26, Quad(-1.51910818000604e-05, 1.525058, -761.249)},
                                            {11713.59, Lin(1.160995, 1400.578)},
                                            {Else, Lin(1.207919, 850.931)}};

// Compacted snow, in full.
inline constexpr PieceList kASDCompactedSnowActual = {
    {4003.484, Lin(0.813492, -256.803)},
    {6420.209, Lin(0.827563, -314.284)},
    {8795.122, Quad(4.99464404625641e-06, 0.766141, -124.66)},
    {11161.67, Quad(-7.57111120886645e-06, 0.996208, -1176.113)},
    {13469.69, Quad(-0.00012282822377073, 3.89197, -19138.589)},
    {14657.14, Lin(0.842141, -343.374)},
    {Else, Lin(0.872867, -793.733)}};

// Anti-ice Cowl+Wing: the band below 3752.613 ft.
inline constexpr PieceList kASDCowlWingActualBelow3752 = {Lin(1.087122, -79.548)};

}  // namespace contaminated_given
