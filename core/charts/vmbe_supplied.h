// Vmbe charts for flaps 10 wet, flaps 20 dry and flaps 20 wet. Not the flight manual's own fits;
// derived from the given flaps-10 dry chart, keeping every piece the manual gives of these charts:
// - flaps 20 dry: the same brake-energy reference (8000 ft refitted as one quadratic); weight lines
//   the flaps-10 lines plus one constant set by the chart's 170.637993292 kt at 8000 ft, 15 deg C,
//   80000 lb (B = 61.901484 there; the curved 90000-lb line refitted straight over the
//   references of the fields from 8000 ft up); factors the flaps-10 shapes scaled to meet the given
//   constant pieces; the tailwind factor above 155 kt through the chart's 10-kt tailwind example;
// - wet: the dry chart of the same flaps on the wet kinds (Vmbe not lower than dry; a dry polynomial
//   on a wet kind of higher degree is kept with its higher coefficients zero); headwind credit
//   scaled by 0.323 / 0.33333 (the given last headwind pieces), tailwind penalty by the inverse,
//   uphill credit as dry; downhill flaps 20 from the given constants joined by a smooth cubic,
//   flaps 10 the dry factor times the flaps-20 wet/dry ratio. Refitted wet credits are moved down
//   to lie nowhere above the dry ones, refitted wet penalties up to lie nowhere below.
// Least squares into the chart's band limits and kinds, the pieces meeting at every limit. A value
// on a limit takes the piece above.
// Written by tools/fitgen/generate.py; do not edit by hand.
#pragma once

#include "core/charts/chart_machinery.h"

namespace vmbe_supplied {

// Brake-energy reference B against temperature (deg C).
inline constexpr PieceList kF10WetTempLines[] = {
    /*  6000 ft */ {{18.5567, Lin(-0.577248118076, 81.5471229091)},
                    {Else, Quad(0.000468454639675, -0.46718887998, 79.3434737681)}},
    /*  8000 ft */ {{3.0928, Lin(-0.632657903021, 69.8805214111)},
                    {Else, Quad(0.000368990284308, -0.50488897607, 69.4818281298)}},
    /* 10000 ft */ {{Else, Asc(58.229, -0.557908, 0.00245747484070144, 0.0)}},
    /* 12000 ft */ {{Else, Asc(46.991, -0.53425, 0.00276782641988541, 0.0)}},
    /* 14000 ft */ {{Else, Asc(36.463, -0.538828, 0.00129100070658037)}},
    /* 15000 ft */ {{Else, Asc(30.524, -0.516234, 0.00181687347192672, 0.0)}},
};

// Vmbe (kt) against B.
inline constexpr PieceList kF10WetWeightLines[] = {
    /* 80000 lb */ {{Else, Asc(136.338, 0.546226754734257)}},
    /* 85000 lb */ {{Else, Asc(132.472, 0.527384135197821)}},
    /* 90000 lb */ {{Else, Asc(128.561, 0.520148825941706, -8.90734678085497e-05)}},
    /* 95000 lb */ {{Else, Asc(124.991, 0.498458029948201)}},
};

// kt of Vmbe per kt of tailwind
inline constexpr PieceList kF10WetTailwind = {{140.0, Lin(0.0039907685283, 0.412257310742)},
                                              {145.0, Lin(0.0095631618739, -0.367877757643)},
                                              {150.0, Lin(0.00282330071157, 0.609402110896)},
                                              {160.0, Lin(0.00544702230042, 0.215843872568)},
                                              {Else, Lin(0.0104231731691, -0.580340266413)}};

// kt of Vmbe per kt of headwind
inline constexpr PieceList kF10WetHeadwind = {{130.0, Lin(0.00260095890144, -0.0759510288707)},
                                              {140.0, Lin(0.0026135158894, -0.0775834373058)},
                                              {150.0, Quad(-6.59569357121e-05, 0.0208432481743, -1.33699001724)},
                                              {155.0, Lin(0.00492165569171, -0.432782198368)},
                                              {Else, Lin(0.00156573804286, 0.0873850372043)}};

// kt of Vmbe per % of downhill slope
inline constexpr PieceList kF10WetDownhill = {{140.0, Lin(-4.6065026343e-05, 3.64523800116)},
                                              {150.0, Quad(0.000719293766339, -0.19677753003, 17.0894852815)},
                                              {160.0, Quad(-0.00306334640725, 0.943388440356, -68.8260063709)},
                                              {Else, Lin(0.00235112247214, 3.31829646511)}};

// kt of Vmbe per % of uphill slope
inline constexpr PieceList kF10WetUphill = {{130.0, Lin(0.00136720410474, 1.4587658369)},
                                            {140.0, Quad(0.00167232858633, -0.439807546251, 30.5491302741)},
                                            {150.0, Quad(0.000641013308058, -0.177655553858, 14.0616307932)},
                                            {Else, Lin(0.00498335253924, 1.08859426502)}};

// Brake-energy reference B against temperature (deg C).
inline constexpr PieceList kF20DryTempLines[] = {
    /*  8000 ft */ {{Else, Quad(0.00181639781704, -0.57746854974, 70.1548225524)}},
    /* 10000 ft */ {{Else, Asc(58.229, -0.557908, 0.00245747484070144)}},
    /* 12000 ft */ {{Else, Asc(46.991, -0.53425, 0.00276782641988541)}},
    /* 14000 ft */ {{Else, Asc(36.463, -0.538828, 0.00129100070658037)}},
    /* 15000 ft */ {{Else, Asc(30.524, -0.516234, 0.00181687347192672)}},
};

// Vmbe (kt) against B.
inline constexpr PieceList kF20DryWeightLines[] = {
    /* 80000 lb */ {{Else, Asc(136.825746674, 0.546226754734257)}},
    /* 85000 lb */ {{Else, Asc(132.959746674, 0.527384135197821, 0.0)}},
    /* 90000 lb */ {{Else, Lin(0.511241479161, 129.233240095)}},
    /* 95000 lb */ {{Else, Asc(125.478746674, 0.498458029948201)}},
};

// kt of Vmbe per kt of tailwind
inline constexpr PieceList kF20DryTailwind = {{145.0, Lin(0.003808, 0.44784)},
                                              {155.0, Const(1.0)},
                                              {Else, Lin(0.00563399999954, 0.126730000071)}};

// kt of Vmbe per kt of headwind
inline constexpr PieceList kF20DryHeadwind = {{130.0, Lin(0.00265703676552, -0.0591482782443)},
                                              {140.0, Quad(-6.99565157682e-05, 0.0215775102928, -1.33654472031)},
                                              {150.0, Quad(-4.697242783e-05, 0.0156391029079, -0.955655810017)},
                                              {Else, Lin(1.13686837721616e-15, 0.33333)}};

// kt of Vmbe per % of downhill slope
inline constexpr PieceList kF20DryDownhill = {{135.0, Lin(0.0101261393723, 0.20738686083)},
                                              {145.0, Quad(-1.72931121397e-07, 0.0101790402219, 0.20339691582)},
                                              {150.0, Lin(0.0248556257655, -1.92834386482)},
                                              {155.0, Const(1.8)},
                                              {Else, Lin(0.0160813294742, -0.692606068503)}};

// kt of Vmbe per % of uphill slope
inline constexpr PieceList kF20DryUphill = {{130.0, Const(1.47885)},
                                            {140.0, Quad(0.00147989960019, -0.389011759816, 27.0400755329)},
                                            {150.0, Quad(0.000571748933758, -0.158414390821, 12.5561969356)},
                                            {Else, Lin(0.00446661340205, 0.988397311733)}};

// Brake-energy reference B against temperature (deg C).
inline constexpr PieceList kF20WetTempLines[] = {
    /*  8000 ft */ {{Else, Lin(-0.542406259398, 70.7864302138)}},
    /* 10000 ft */ {{12.8165, Lin(-0.592330532683, 58.5589759084)},
                    {Else, Lin(-0.415770276773, 56.2960913885)}},
    /* 12000 ft */ {{Else, Asc(46.991, -0.53425, 0.00276782641988541)}},
    /* 14000 ft */ {{Else, Asc(36.463, -0.538828, 0.00129100070658037)}},
    /* 15000 ft */ {{Else, Asc(30.524, -0.516234, 0.00181687347192672)}},
};

// Vmbe (kt) against B.
inline constexpr PieceList kF20WetWeightLines[] = {
    /* 80000 lb */ {{Else, Asc(136.825746674, 0.546226754734257)}},
    /* 85000 lb */ {{Else, Asc(132.959746674, 0.527384135197821, 0.0)}},
    /* 90000 lb */ {{Else, Lin(0.511241479161, 129.233240095)}},
    /* 95000 lb */ {{Else, Asc(125.478746674, 0.498458029948201)}},
};

// kt of Vmbe per kt of tailwind
inline constexpr PieceList kF20WetTailwind = {{145.0, Lin(0.00392978526316, 0.462162560991)},
                                              {155.0, Lin(0.0, 1.03198142415)},
                                              {Else, Lin(0.00581418334318, 0.130783005956)}};

// kt of Vmbe per kt of headwind
inline constexpr PieceList kF20WetHeadwind = {{130.0, Lin(0.00257469437273, -0.0573152547713)},
                                              {140.0, Quad(-6.77885416648e-05, 0.0209088165619, -1.29512478523)},
                                              {150.0, Quad(-4.55167377346e-05, 0.0151544422622, -0.926039740304)},
                                              {Else, Lin(1.13686837721616e-15, 0.323)}};

// kt of Vmbe per % of downhill slope
inline constexpr PieceList kF20WetDownhill = {{140.0, Const(3.34505)},
                                              {155.0, Cubic(-8.34666666675e-05, 0.0369340000004, -5.43368000005, 269.186383336)},
                                              {Else, Const(3.4859)}};

// kt of Vmbe per % of uphill slope
inline constexpr PieceList kF20WetUphill = {{130.0, Lin(-1.42842790968e-05, 1.4629379397)},
                                            {145.0, Cubic(-8.51908040735e-05, 0.0355057083784, -4.91765042995, 227.873361832)},
                                            {Else, Lin(0.00465206040315, 0.932204317421)}};

}  // namespace vmbe_supplied
