// Required effective runway length: the flight manual's own fits.
//
// Each member reads in two phases. Phase 1: one line per pressure altitude of the altitude grid
// (0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000 ft) gives the takeoff factor against
// the temperature (deg C); a temperature on a limit takes the piece above. Phase 2: one line per grid
// length (2000 to 5000 ft by 500, then 6000 to 15000 ft by 1000) gives the factor at which that
// length is required, against the weight (lb).
//
// The manual lists the weight lines of the dry and wet members from the heaviest weight down, each
// piece covering the weights above its limit up to the limit of the piece before; a weight on a limit
// therefore takes the piece below it, and the pieces are written here lowest first with
// AtLimit::Below. The contaminated member's weight lines run from the lightest weight up like the
// temperature lines.
//
// Only the flaps-10 dry member is complete in the manual; of the others it gives the sea-level
// temperature line and the first two and the last weight line. Their remaining lines are in
// erl_required_supplied.h.
#pragma once

#include "core/charts/chart_machinery.h"

namespace erl_required_given {

// ---- Flaps 10, dry runway ----

// Takeoff factor against temperature, one line per pressure altitude. The 12000 ft line holds a
// cubic piece from -18.1 to 6.9 deg C whose factor rises well above its neighbours on cold days; it is
// the manual's fit and kept as it is.
inline constexpr PieceList kF10DryTemperatureLines[] = {
    /*     0 ft */ {{-41.5, Lin(0.156154, 12.773)},
                    {-9.7, Quad(-0.00041165, 0.112964, 11.689)},
                    {26.5, Quad(-0.00037344, 0.140846, 11.956)},
                    {30.1, Quad(0.03134259, -1.604852, 35.945)},
                    {37.8, Quad(0.01290716, -0.349188, 14.852)},
                    {47.4, Quad(0.01697839, -0.875684, 28.936)},
                    {Else, Lin(0.834151, -13.964)}},
    /*  2000 ft */ {{-45.3, Lin(0.12303, 15.316)},
                    {-17.7, Lin(0.161859, 17.071)},
                    {14.3, Quad(0.00061479, 0.154322, 16.747)},
                    {23.8, Quad(-0.00318453, 0.249531, 16.163)},
                    {26.9, Quad(0.19258065, -9.436452, 135.8)},
                    {36.6, Quad(0.00544326, 0.261188, 10.348)},
                    {47.8, Quad(0.02067789, -1.020294, 36.842)},
                    {Else, Lin(0.799606, -2.903)}},
    /*  4000 ft */ {{-38.3, Lin(0.163943, 22.479)},
                    {-15.8, Lin(0.168893, 22.669)},
                    {22, Quad(-0.00038518992598432, 0.174346, 22.851)},
                    {34.1, Quad(0.00549006140737436, 0.353165, 16.073)},
                    {43.9, Quad(0.0147690655206047, -0.345865, 29.12)},
                    {Else, Lin(1.066667, -4.427)}},
    /*  5000 ft */ {{-45.5, Lin(0.139535, 24.249)},
                    {-17.5, Quad(-0.00011748, 0.178313, 26.256)},
                    {6.3, Quad(-0.00144292, 0.164512, 26.421)},
                    {18.1, Quad(-0.00447843, 0.312664, 25.608)},
                    {21.4, Quad(0.14814815, -5.518519, 81.15)},
                    {27.5, Quad(0.00519792, 0.467133, 18.523)},
                    {42.1, Quad(0.01393356, -0.161556, 29.206)},
                    {Else, Lin(1.032258, 3.642)}},
    /*  6000 ft */ {{-46.7, Lin(0.181818, 29.191)},
                    {-29.5, Quad(0.00018381, 0.229123, 30.999)},
                    {-5.3, Quad(0.00025982, 0.215653, 30.536)},
                    {12.2, Quad(0.00138287, 0.17903, 30.31)},
                    {16.9, Quad(-0.04863222, 1.58541, 20.596)},
                    {20.8, Quad(0.03256003, -0.714693, 36.279)},
                    {35.2, Quad(0.00543979, 0.514816, 22.438)},
                    {Else, Lin(1.083333, 9.167)}},
    /*  8000 ft */ {{-46.3, Lin(0.344828, 44.766)},
                    {-18.7, Quad(0.00140881, 0.319833, 40.588)},
                    {7.3, Quad(0.00072993, 0.235244, 39.244)},
                    {14, Quad(0.00219491, 0.192054, 39.481)},
                    {15.9, Lin(0.631579, 33.758)},
                    {24.6, Quad(-0.03103448, 2.107471, 18.137)},
                    {32.8, Quad(0.00698037, 0.709083, 29.532)},
                    {Else, Lin(1.333333, 16.567)}},
    /* 10000 ft */ {{-44.5, Lin(0.188679, 48.596)},
                    {-12.8, Quad(-0.00066733, 0.248828, 52.594)},
                    {9.8, Quad(-0.00472899, 0.255725, 53.348)},
                    {13.6, Quad(0.01349528, 0.552632, 48.688)},
                    {27.3, Quad(0.02854262, 0.161074, 51.23)},
                    {Else, Lin(1.85, 26.395)}},
    /* 12000 ft */ {{-44.5, Lin(0.352941, 72.706)},
                    {-18.1, Lin(0.340909, 72.17)},
                    {6.9, Cubic(0.0147269134, 0.11138825, -2.06704, 79.421)},
                    {7.7, Lin(1.5, 64.95)},
                    {19.5, Quad(0.02108409, 1.079055, 66.941)},
                    {Else, Lin(1.866667, 59.6)}},
    /* 14000 ft */ {{-40.2, Lin(0.418367, 98.618)},
                    {-0.2, Lin(0.432562, 99.195)},
                    {2.1, Quad(-0.08971705, 0.518288, 99.207)},
                    {3.5, Quad(0.23809524, 0.52381, 97.75)},
                    {13, Quad(0.03732736, 1.541993, 96.646)},
                    {15.9, Lin(2.724138, 87.586)},
                    {Else, Lin(2.1875, 96.119)}},
    /* 15000 ft */ {{-43.7, Lin(0.476923, 115.442)},
                    {-1.8, Quad(0.00061094, 0.512285, 115.82)},
                    {0.6, Quad(0.50925926, 1.361111, 115.7)},
                    {2.9, Quad(0.17902813, 1.677749, 115.629)},
                    {11.8, Quad(0.02988286, 2.201171, 115.365)},
                    {Else, Lin(3.071429, 109.257)}},
};

// Factor against weight, one line per grid length.
inline constexpr PieceList kF10DryWeightLines[] = {
    /*  2000 ft */ {Lin(-0.000424, 23.3)},
    /*  2500 ft */ {{54523.81, Lin(-0.000566, 38.37), AtLimit::Below},
                    {Else, Lin(-0.000589, 39.64)}},
    /*  3000 ft */ {{47083.33, Lin(-0.000743, 56.27), AtLimit::Below},
                    {72380.95, Quad(1.73179038987255e-09, -0.000994, 64.24), AtLimit::Below},
                    {Else, Lin(-0.000484, 36.42)}},
    /*  3500 ft */ {{46686.51, Lin(-0.001249, 90.98), AtLimit::Below},
                    {62361.11, Quad(2.46772972195682e-09, -0.001357, 90.65), AtLimit::Below},
                    {77837.3, Quad(1.19891641705056e-08, -0.002507, 125.36), AtLimit::Below},
                    {Else, Lin(-0.000665, 54.62)}},
    /*  4000 ft */ {{47281.75, Lin(-0.001449, 112.56), AtLimit::Below},
                    {57301.59, Quad(2.14221560505203e-08, -0.0037, 171.08), AtLimit::Below},
                    {67519.84, Quad(6.01860110631952e-09, -0.002003, 124.44), AtLimit::Below},
                    {74563.49, Quad(2.3889035576653e-09, -0.001204, 87.05), AtLimit::Below},
                    {85873.02, Quad(2.51747187792307e-08, -0.004829, 230.62), AtLimit::Below},
                    {Else, Lin(-0.000544, 48.36)}},
    /*  4500 ft */ {{46687, Lin(-0.002193, 160.2), AtLimit::Below},
                    {61468, Quad(2.69699751380026e-08, -0.004642, 215.74), AtLimit::Below},
                    {71290, Quad(2.47305111597701e-08, -0.004647, 224.53), AtLimit::Below},
                    {80813, Lin(-0.001029, 92.26), AtLimit::Below},
                    {91429, Quad(1.11362321757171e-08, -0.002643, 150), AtLimit::Below},
                    {Else, Lin(-0.00047, 44.41)}},
    /*  5000 ft */ {{46915.59, Lin(-0.002868, 206.002), AtLimit::Below},
                    {50616.88, Quad(7.22589596278791e-08, -0.009635, 364.446), AtLimit::Below},
                    {57581.17, Quad(1.55575456954352e-08, -0.00375, 211.865), AtLimit::Below},
                    {67126.63, Quad(1.15518741925674e-08, -0.003222, 194.7), AtLimit::Below},
                    {74090.91, Quad(4.13128783036285e-08, -0.007213, 328.5), AtLimit::Below},
                    {78863.63, Quad(-8.69272296171237e-09, 0.000093, 61.698), AtLimit::Below},
                    {86363.63, Quad(1.0056860989642e-08, -0.002635, 160.257), AtLimit::Below},
                    {94058.45, Quad(9.76219668087365e-09, -0.002424, 144.241), AtLimit::Below},
                    {Else, Lin(-0.000362, 36.682)}},
    /*  6000 ft */ {{46885, Lin(-0.003972, 288.91), AtLimit::Below},
                    {62659, Quad(3.99072061612966e-08, -0.007436, 363.66), AtLimit::Below},
                    {70595, Quad(4.85655543349637e-08, -0.008702, 408.98), AtLimit::Below},
                    {76448, Quad(-2.65080361471929e-08, 0.002343, 3.4), AtLimit::Below},
                    {84087, Quad(2.69468424178985e-08, -0.00574, 308.9), AtLimit::Below},
                    {93512, Quad(2.374653995354e-08, -0.005119, 279.36), AtLimit::Below},
                    {Else, Lin(-0.00056, 60.66)}},
    /*  7000 ft */ {{47743.51, Lin(-0.005545, 402.749), AtLimit::Below},
                    {55146.11, Quad(7.25573539984791e-08, -0.012411, 565.148), AtLimit::Below},
                    {60698.05, Quad(1.00055872843047e-07, -0.015625, 658.769), AtLimit::Below},
                    {66981, Quad(4.69883862746879e-08, -0.00939, 475.811), AtLimit::Below},
                    {71120, Quad(1.58858634976032e-07, -0.024475, 984.373), AtLimit::Below},
                    {75601, Quad(1.65201966351516e-08, -0.004298, 269.345), AtLimit::Below},
                    {80617, Quad(2.8859116152247e-08, -0.006442, 360.887), AtLimit::Below},
                    {87143, Quad(3.94398805950565e-08, -0.008042, 421.058), AtLimit::Below},
                    {93425, Quad(2.91754023528372e-08, -0.006271, 344.719), AtLimit::Below},
                    {Else, Lin(-0.000871, 94.891)}},
    /*  8000 ft */ {{53234, Lin(-0.008669, 607), AtLimit::Below},
                    {61865, Quad(1.8041876922751e-07, -0.02671, 1056.08), AtLimit::Below},
                    {69008, Quad(1.09596469394652e-07, -0.018403, 813.25), AtLimit::Below},
                    {76151, Quad(7.55612684989024e-08, -0.013446, 633.28), AtLimit::Below},
                    {82401, Quad(5.38547103963774e-08, -0.010715, 551.14), AtLimit::Below},
                    {93214, Quad(3.40845590831935e-08, -0.007354, 408.49), AtLimit::Below},
                    {Else, Lin(-0.001008, 113.04)}},
    /*  9000 ft */ {{57400.79, Lin(-0.009475, 689.19), AtLimit::Below},
                    {62460.32, Quad(3.25387034165308e-07, -0.04582, 1703.31), AtLimit::Below},
                    {67619.05, Quad(2.09372150720839e-08, -0.007957, 526.14), AtLimit::Below},
                    {74662.7, Quad(1.39696344274608e-07, -0.023099, 1006.99), AtLimit::Below},
                    {83194.45, Quad(4.60869675627229e-08, -0.009748, 532.02), AtLimit::Below},
                    {91924.6, Quad(5.45387690762277e-08, -0.011177, 592.41), AtLimit::Below},
                    {Else, Lin(-0.001103, 127.15)}},
    /* 10000 ft */ {{60376.98, Lin(-0.010282, 765.87), AtLimit::Below},
                    {69801.59, Cubic(-1.65301819425973e-11, 3.45483917721271e-06, -0.245373, 6004.04), AtLimit::Below},
                    {77044, Quad(4.30905543542734e-08, -0.009641, 550.74), AtLimit::Below},
                    {85575, Quad(4.9194000781984e-08, -0.010567, 585.82), AtLimit::Below},
                    {94008, Quad(3.69617871445668e-08, -0.008203, 473.1), AtLimit::Below},
                    {Else, Lin(-0.001152, 136.89)}},
    /* 11000 ft */ {{63254, Lin(-0.008186, 661.52), AtLimit::Below},
                    {69206, Quad(2.64277551123755e-07, -0.041693, 1723.56), AtLimit::Below},
                    {76944, Quad(9.77271515785213e-08, -0.018289, 901.55), AtLimit::Below},
                    {85377, Quad(4.57310658619469e-08, -0.010293, 594.12), AtLimit::Below},
                    {94404.77, Quad(5.17797037674703e-08, -0.011015, 611.68), AtLimit::Below},
                    {Else, Lin(-0.001764, 199.83)}},
    /* 12000 ft */ {{65238, Lin(-0.010685, 842), AtLimit::Below},
                    {73770, Cubic(-2.53111976803394e-11, 5.48799102732439e-06, -0.401419, 10003.5), AtLimit::Below},
                    {82301.59, Quad(3.16487969548003e-08, -0.008585, 556.26), AtLimit::Below},
                    {93412.7, Quad(6.49570882001072e-08, -0.013601, 743.48), AtLimit::Below},
                    {Else, Lin(-0.001512, 181.04)}},
    /* 13000 ft */ {{68214, Lin(-0.007527, 651.84), AtLimit::Below},
                    {77242, Quad(1.45814955323557e-07, -0.02649, 1266.84), AtLimit::Below},
                    {84187, Quad(6.70777863975639e-08, -0.014414, 803.83), AtLimit::Below},
                    {92917, Quad(6.86966964294215e-08, -0.014469, 797.01), AtLimit::Below},
                    {Else, Lin(-0.001622, 196.42)}},
    /* 14000 ft */ {{69504, Lin(-0.008213, 715.15), AtLimit::Below},
                    {82004, Cubic(-8.08228725253497e-12, 1.98789639473649e-06, -0.166866, 4852.71), AtLimit::Below},
                    {93413, Quad(7.74275730001266e-08, -0.01622, 889.46), AtLimit::Below},
                    {Else, Lin(-0.001681, 206.9)}},
    /* 15000 ft */ {{71488, Lin(-0.0110887096774194, 937.21), AtLimit::Below},
                    {82202, Quad(1.96620868281835e-07, -0.035538803116686, 1680.26), AtLimit::Below},
                    {93710, Quad(8.86145941618748e-08, -0.0184472512667924, 1005.117), AtLimit::Below},
                    {Else, Lin(-0.00172786177105909, 216.518)}},
};

// ---- Flaps 10, wet runway ----

// Temperature line at 0 ft.
inline constexpr PieceList kF10WetTemperatureLine0 = {{-36.6, Lin(0.146341, 12.456)},
                                                      {-19.1, Lin(0.148581, 12.537)},
                                                      {6, Quad(-0.00019793, 0.144817, 12.538)},
                                                      {29.9, Quad(0.0005169, 0.136255, 12.564)},
                                                      {44.9, Quad(0.00114202, 0.494577, 1.291)},
                                                      {49.5, Lin(0.782609, -9.339)},
                                                      {Else, Lin(0.86, -13.17)}};
// Weight line of 2000 ft.
inline constexpr PieceList kF10WetWeightLine0 = {Lin(-0.000414, 23.085)};
// Weight line of 2500 ft.
inline constexpr PieceList kF10WetWeightLine1 = {{55059.17, Lin(-0.000566, 38.445), AtLimit::Below},
                                                 {Else, Lin(-0.000582, 39.28)}};
// Weight line of 15000 ft.
inline constexpr PieceList kF10WetWeightLine16 = {{70345, Lin(-0.00586245772265876, 557.195), AtLimit::Below},
                                                  {80306, Quad(6.33521088371228e-08, -0.0145435565907858, 854.374), AtLimit::Below},
                                                  {85533, Quad(9.25265914059988e-08, -0.0192090668469292, 1040.894), AtLimit::Below},
                                                  {92239, Quad(5.49376354158614e-08, -0.0122865045489212, 723.784), AtLimit::Below},
                                                  {Else, Lin(-0.00199203187250996, 241.643)}};

// ---- Flaps 20, dry runway ----

// Temperature line at 0 ft.
inline constexpr PieceList kF20DryTemperatureLine0 = {{-38.31, Lin(0.14097, 8.6)},
                                                      {-20.17, Quad(-0.000512, 0.08564, 7.2)},
                                                      {-0.13, Quad(0.001318, 0.14128, 7.6)},
                                                      {15.71, Quad(0.003664, 0.08786, 7.6)},
                                                      {25.58, Quad(-0.002595, 0.18811, 7.6)},
                                                      {30.07, Quad(-0.018558, 1.16618, -7)},
                                                      {44.52, Lin(0.53882, -4.9)},
                                                      {50, Lin(0.72847, -13.3)},
                                                      {Else, Lin(0.89594, -21.7)}};
// Weight line of 2000 ft.
inline constexpr PieceList kF20DryWeightLine0 = {Lin(-0.000475, 26.02)};
// Weight line of 2500 ft.
inline constexpr PieceList kF20DryWeightLine1 = {{53333.33, Lin(-0.000664, 44.15), AtLimit::Below},
                                                 {Else, Lin(-0.00063, 42.31)}};
// Weight line of 15000 ft.
inline constexpr PieceList kF20DryWeightLine16 = {{71984, Lin(-0.008235, 737.51), AtLimit::Below},
                                                  {84087, Cubic(-1.03901583584939e-11, 2.66660600922922e-06, -0.231596, 6873.86), AtLimit::Below},
                                                  {91131, Quad(5.71632636358369e-08, -0.012458, 720.16), AtLimit::Below},
                                                  {Else, Lin(-0.001941, 236.44)}};

// ---- Flaps 20, wet runway ----

// Temperature line at 0 ft.
inline constexpr PieceList kF20WetTemperatureLine0 = {{-38.3, Lin(0.137538, 8.614)},
                                                      {-19.6, Lin(0.111596, 7.617)},
                                                      {0, Quad(0.00098859, 0.156162, 8.113)},
                                                      {19.2, Quad(0.00032879, 0.12301, 8.113)},
                                                      {29.7, Quad(0.00218887, 0.015917, 9.483)},
                                                      {51.6, Quad(0.01022721, -0.187545, 8.436)},
                                                      {Else, Lin(0.93125, -22.064)}};
// Weight line of 2000 ft.
inline constexpr PieceList kF20WetWeightLine0 = {Lin(-0.000463, 25.477)};
// Weight line of 2500 ft.
inline constexpr PieceList kF20WetWeightLine1 = {{55453.65, Lin(-0.000658, 43.941), AtLimit::Below},
                                                 {Else, Lin(-0.000659, 44.017)}};
// Weight line of 15000 ft.
inline constexpr PieceList kF20WetWeightLine16 = {{71824, Lin(-0.006146, 581.1), AtLimit::Below},
                                                  {74093, Lin(-0.005906, 563.87), AtLimit::Below},
                                                  {78432, Lin(-0.006038, 573.697), AtLimit::Below},
                                                  {84053, Quad(1.84060282549065e-07, -0.034017, 1635.831), AtLimit::Below},
                                                  {93422, Quad(5.5562352398986e-08, -0.01223, 712.463), AtLimit::Below},
                                                  {Else, Lin(-0.001972, 239.012)}};

// ---- Contaminated runway, either flaps ----

// Temperature line at 0 ft.
inline constexpr PieceList kContamTemperatureLine0 = {{-19.8387, Lin(0.142496, 13.892)},
                                                      {30, Quad(-0.00003581, 0.151929, 14.093)},
                                                      {42.0968, Quad(0.00584584, 0.243007, 6.068)},
                                                      {51, Quad(0.01669962, -0.706245, 26.794)},
                                                      {54.2903, Quad(0.0412943, -3.14113, 87.002)},
                                                      {Else, Lin(1.376001, -36.522)}};
// Weight line of 2000 ft.
inline constexpr PieceList kContamWeightLine0 = {{48038.63, Lin(-0.000458939074072668, 25.147)},
                                                 {52948.5, Quad(-1.32998177060786e-08, 0.00084273057253517, -6.692)},
                                                 {Else, Lin(-0.000621461673748648, 33.549)}};
// Weight line of 2500 ft.
inline constexpr PieceList kContamWeightLine1 = {{48935.62, Lin(-0.000708676448667913, 46.07)},
                                                 {61824.04, Lin(-0.000638579801187739, 42.646)},
                                                 {64562.23, Lin(-0.000636442321387417, 42.508)},
                                                 {Else, Lin(-0.000649434092818688, 43.347)}};
// Weight line of 14000 ft.
inline constexpr PieceList kContamWeightLine15 = {{68764, Lin(-0.00724637681160346, 641.69)},
                                                  {71785, Quad(2.59039932263961e-07, -0.0423329937740036, 1829.519)},
                                                  {74949, Quad(-7.92010898209834e-08, 0.00672263051404884, 51.046)},
                                                  {77403, Quad(-4.29619529171138e-08, 0.00116636634568685, 263.914)},
                                                  {79858, Quad(2.18447308531119e-07, -0.039241225893389, 1825.422)},
                                                  {83446, Quad(2.04689478717604e-07, -0.0370753843223806, 1740.2)},
                                                  {88686.7, Quad(8.30205153055513e-08, -0.0167846015924767, 894.225)},
                                                  {93454.94, Quad(9.14855437374075e-09, -0.00369683032322648, 314.541)},
                                                  {Else, Lin(-0.00175779949768091, 213.231)}};

}  // namespace erl_required_given
