// Fits of the takeoff (accelerate-go) distance charts on dry and wet runways, flaps 10 and flaps 20.
//
// One set per flaps setting serves both directions: the reduction of the takeoff distance available
// to the chart reference adds the wind and slope products and credits the clearway, the actual
// accelerate-go distance puts the same effects back by subtracting them. The configuration maps
// differ between the two directions: the reduction uses one straight line per map, the actual
// distance a piece list of its own. Every coefficient is the flight manual's own.
#pragma once

#include "core/charts/chart_machinery.h"
#include "fieldlength/distance_fit.h"

// Read by the reduction and the actual-distance routines in takeoff_distance.cpp. The reduction
// walks clearway, slope and wind, then the ECS and anti-ice maps; the actual distance walks them
// back in reverse order. Every fit is read at the running distance except clearwayLimit, always
// read at TORAFt, and clearwayFactor, read at TORAFt in the reduction but at the running distance
// in the actual one.
struct TakeoffDistanceFits {
    // Read at TORAFt in both directions. A longer clearway is credited only up to it, and a limit
    // at or below zero credits nothing. Flaps 10, TORA 8000: 0.0853515×8000 − 0.21 ≈ 682.6 ft.
    PieceList clearwayLimit;   // L(TORA), ft: the most clearway that may be credited
    // Because it is read at a different distance on the way back, the share taken off need not
    // equal the share the reduction added.
    PieceList clearwayFactor;  // k, the share of the credited clearway
    // Uphill is picked when RWYslopePct is positive and downhill when it is negative, and the
    // factor multiplies the signed percent. At zero slope neither is read and slopeAddend is not
    // applied.
    FactorFit uphill;          // ft per % (negative: uphill shortens the reference distance)
    FactorFit downhill;        // ft per %
    // Picked by the sign of HeadwindKts in the same way. The factor multiplies the signed knots,
    // so where it is positive a tailwind's negative knots take distance off the reference and a
    // headwind adds it.
    FactorFit headwind;        // ft per kt
    FactorFit tailwind;        // ft per kt
    // Zero for flaps 10 and one for flaps 20; skipped whenever its step does not apply.
    double clearwayAddend;     // whole feet taken off after the credit (put back by the actual distance)
    double slopeAddend;        // whole feet taken off after a slope correction (put back likewise)
    // Reduction to the chart reference: new running value.
    PieceList ecsOnToChart;
    PieceList cowlToChart;
    PieceList cowlWingToChart;
    // Actual distance from the chart reference: new running value.
    PieceList cowlWingFromChart;
    PieceList cowlFromChart;
    PieceList ecsOnFromChart;
};

// Flaps 10.
inline constexpr PieceList kF10ClearwayLimit = {{Else, Lin(0.0853515307692307, -0.21)}};
// Each entry pairs a bound with a fit, and Else covers what lies past the last bound. Lin, Quad
// and Cubic take their coefficients from the highest power down.
inline constexpr PieceList kF10ClearwayFactor = {{4000, Quad(-3.18547415000006e-08, 0.000273950763500003, 0.26)},
                                                {Else, Asc(0.9, -6.67966718181825e-07)}};
// At a running 5000 ft: −1.0526e-05×5000² − 0.0052665×5000 − 84.202 ≈ −373.7 ft per %. A 1 %
// uphill therefore turns 5000 into about 4626.
inline constexpr PieceList kF10Uphill = {{6000, Quad(-1.05260000000066e-05, -0.00526649999993321, -84.202)},
                                        {8000, Lin(-0.12631575, 264.91192)},
                                        {Else, Lin(-0.211579033333333, 956.49207)}};
inline constexpr PieceList kF10Downhill = {{6000, Quad(-1.05265000000022e-05, 0.0368440000000222, -147.373)},
                                          {9000, Quad(7.89487499999666e-06, -0.26368627499995, 992.11287)},
                                          {Else, Quad(-5.26285714286314e-06, -0.0757961428570095, 364.247)}};
// At 5000 ft: 0.0036617×5000 − 0.27067 ≈ 18.0 ft per kt, so a 10 kt headwind adds about 180 ft.
inline constexpr PieceList kF10Headwind = {{8000, Lin(0.00366165214285715, -0.27067)},
                                          {9000, Lin(0.00078957500000007, 23.15707)},
                                          {Else, Quad(-5.63839285715977e-08, 0.00459754464286106, -6.43479)}};
inline constexpr PieceList kF10Tailwind = {{Else, Quad(-9.25378434066013e-08, 0.00989010561813203, 16.12491)}};
inline constexpr PieceList kF10EcsOnToChart = {{Else, Lin(0.932515916483518, 109.52008)}};
inline constexpr PieceList kF10CowlToChart = {{Else, Lin(0.972862914285714, -18.13726)}};
inline constexpr PieceList kF10CowlWingToChart = {{Else, Lin(0.845205305494506, 296.86531)}};
// Neighbouring pieces meet at their bounds: at 3600 the first gives 1.130953×3600 − 71.431 ≈
// 4000.0 and the second gives 1.104651×3600 + 23.255 ≈ 3999.99.
inline constexpr PieceList kF10CowlWingFromChart = {{3600, Lin(1.130953, -71.431)},
                                                   {5410.526, Lin(1.104651, 23.255)},
                                                   {7115.79, Quad(1.69841835973003e-05, 0.96009, 308.218)},
                                                   {8842.105, Lin(1.158537, -243.907)},
                                                   {10421.05, Quad(2.139890065491e-05, 0.854458, 771.764)},
                                                   {12126.32, Quad(1.69823902789861e-05, 0.789927, 1923.877)},
                                                   {12947.37, Lin(1.217953, -769.283)},
                                                   {Else, Lin(1.319453, -2083.442)}};
inline constexpr PieceList kF10CowlFromChart = {{3894.737, Lin(0.969388, 224.49)},
                                               {5852.631, Quad(-5.62627822738714e-05, 1.56992, -1260.976)},
                                               {7747.369, Lin(1.055555, -177.773)},
                                               {9705.263, Quad(3.36955841917257e-05, 0.433429, 2619.597)},
                                               {11684.21, Lin(1.010638, 191.487)},
                                               {13600, Quad(-1.19762490929698e-05, 1.346766, -2100.887)},
                                               {14526.32, Lin(1.079541, -681.751)},
                                               {Else, Lin(0.969396, 918.241)}};
inline constexpr PieceList kF10EcsOnFromChart = {{3789.474, Lin(1.055555, 0.002)},
                                                {5684.21, Quad(7.46116670399347e-05, 0.348709, 1607.146)},
                                                {7578.947, Lin(1.055555, 0.001)},
                                                {9473.685, Quad(2.47713889763939e-05, 0.633138, 1778.605)},
                                                {11410.53, Lin(1.032607, 217.404)},
                                                {13157.89, Quad(-4.74157618741312e-05, 2.309514, -8179.239)},
                                                {14000, Lin(1.187493, -1624.906)},
                                                {Else, Lin(1.055554, 222.247)}};

// Both addends are zero, so the flaps 10 reduction and actual distance move only by the products
// and the maps.
inline constexpr TakeoffDistanceFits kTakeoffDistanceF10 = {
    .clearwayLimit = kF10ClearwayLimit,
    .clearwayFactor = kF10ClearwayFactor,
    .uphill = kF10Uphill,
    .downhill = kF10Downhill,
    .headwind = kF10Headwind,
    .tailwind = kF10Tailwind,
    .clearwayAddend = 0,
    .slopeAddend = 0,
    .ecsOnToChart = kF10EcsOnToChart,
    .cowlToChart = kF10CowlToChart,
    .cowlWingToChart = kF10CowlWingToChart,
    .cowlWingFromChart = kF10CowlWingFromChart,
    .cowlFromChart = kF10CowlFromChart,
    .ecsOnFromChart = kF10EcsOnFromChart,
};

// Flaps 20.
inline constexpr PieceList kF20ClearwayLimit = {{Else, Quad(-5e-07, 0.08409, -51.33)}};
inline constexpr PieceList kF20ClearwayFactor = {{Else, Asc(0.954537715670331, -3.30894047802208e-06)}};
// At 5000 ft: −1.5813e-05×5000² + 0.011295×5000 − 1.5065 ≈ −340.4 ft per %.
inline constexpr PieceList kF20Uphill = {{5000, Quad(-1.58132499999999e-05, 0.0112952499999994, -1.5065)},
                                        {14000, Quad(-9.82338446969743e-06, -0.014341431439385, -21.15308)},
                                        {Else, Lin(-0.257530750000007, 1449.80842)}};
inline constexpr PieceList kF20Downhill = {{5000, Lin(-0.13253, 370.4815)},
                                          {7000, Quad(-6.32527499999634e-05, 0.62650274999956, -1843.3635)},
                                          {11000, Cubic(-4.3925000010018e-09, 9.97726071699211e-05, -0.883022178811735, 2240.94301)},
                                          {Else, Lin(-0.301205, 2067.775)}};
// Headwind factor: the middle band is "-6.75775058209439e-15 x⁴ + 2.31334087650629e-10 x³
// - 2.94014598849335e-06 x² + 0.0193917193979568 x - 26.15914"; its powers below the fourth stand here,
// the x⁴ coefficient beside them.
inline constexpr PieceList kF20HeadwindLowerPowers = {{4000, Lin(0.00188252499999999, 9.93978)},
                                                     {12000, Cubic(2.31334087650629e-10, -2.94014598849335e-06, 0.0193917193979568, -26.15914)},
                                                     {Else, Lin(0.004518, -11.67075)}};
// Joined to the 4000–12000 ft band by WithQuarticPiece with index 1 in kTakeoffDistanceF20. The
// term matters: at 12000 ft the lower powers give ≈ 182.9 ft per kt and x⁴ adds ≈ −140.1, together
// ≈ 42.8. The band beyond starts next to that, at 0.004518×12000 − 11.67075 ≈ 42.5.
inline constexpr double kF20HeadwindX4 = -6.75775058209439e-15;
// At 5000 ft: 7.3717e-08×5000² + 0.0069784×5000 + 23.9654 ≈ 60.7 ft per kt, so a 5 kt tailwind
// (−5) takes about 303 ft off.
inline constexpr PieceList kF20Tailwind = {{4000, Lin(0.0177711000000001, -14.4579)},
                                          {15000, Quad(7.37165334665325e-08, 0.00697836068931071, 23.9654)},
                                          {Else, Lin(0.003012, 99.398)}};
inline constexpr PieceList kF20EcsOnToChart = {{Else, Lin(0.934105610989012, 113.95)}};
inline constexpr PieceList kF20CowlToChart = {{Else, Lin(0.973262, 14.55)}};
inline constexpr PieceList kF20CowlWingToChart = {{Else, Lin(0.839435, 427.48)}};
inline constexpr PieceList kF20CowlWingFromChart = {{3707.831, Lin(1.102991, -89.703)},
                                                   {5521.084, Lin(1.10299, -89.701)},
                                                   {7207.832, Quad(-3.51693136421741e-05, 1.633381, -1945.989)},
                                                   {8915.663, Quad(-1.69342170487631e-05, 1.444115, -1529.156)},
                                                   {10560.24, Quad(-3.79468987006658e-05, 1.955168, -4415.259)},
                                                   {12120.48, Quad(4.4453899691622e-05, 0.273608, 4153.198)},
                                                   {12984.94, Lin(1.156792, -20.869)},
                                                   {Else, Lin(1.355105, -2595.962)}};
inline constexpr PieceList kF20CowlFromChart = {{3918.675, Lin(0.988094, 127.979)},
                                               {5837.35, Quad(3.58599044279189e-05, 0.692536, 735.512)},
                                               {7819.277, Quad(-2.16763912426603e-05, 1.305145, -879.974)},
                                               {9759.036, Quad(2.31214604072149e-05, 0.62462, 1702.255)},
                                               {11698.79, Quad(-4.63023523437332e-05, 2.024606, -5348.427)},
                                               {13596.39, Quad(2.46922694474714e-05, 0.429368, 3597.494)},
                                               {14629.52, Lin(0.967932, 839.614)},
                                               {Else, Lin(1.031055, -83.845)}};
inline constexpr PieceList kF20EcsOnFromChart = {{3813.253, Lin(1.031056, 68.321)},
                                                {5731.928, Quad(-1.19421300782553e-05, 1.156376, -235.904)},
                                                {7608.434, Quad(-1.27649158656077e-05, 1.236099, -665.84)},
                                                {9527.108, Quad(-3.58593923741192e-05, 1.656857, -2530.247)},
                                                {11424.7, Quad(-2.46972719758425e-05, 1.57142, -2729.419)},
                                                {13174.7, Quad(-1.57354610403438e-05, 1.52994, -3425.254)},
                                                {Else, Lin(1.129254, -877.589)}};

// Both addends are 1: the reduction takes a foot off after the clearway credit and after the slope
// correction, and the actual distance puts each back. At TORA 8000 the clearway limit is
// −5e-07×8000² + 0.08409×8000 − 51.33 ≈ 589.4 ft.
inline constexpr TakeoffDistanceFits kTakeoffDistanceF20 = {
    .clearwayLimit = kF20ClearwayLimit,
    .clearwayFactor = kF20ClearwayFactor,
    .uphill = kF20Uphill,
    .downhill = kF20Downhill,
    .headwind = WithQuarticPiece(kF20HeadwindLowerPowers, 1, kF20HeadwindX4),
    .tailwind = kF20Tailwind,
    .clearwayAddend = 1,
    .slopeAddend = 1,
    .ecsOnToChart = kF20EcsOnToChart,
    .cowlToChart = kF20CowlToChart,
    .cowlWingToChart = kF20CowlWingToChart,
    .cowlWingFromChart = kF20CowlWingFromChart,
    .cowlFromChart = kF20CowlFromChart,
    .ecsOnFromChart = kF20EcsOnFromChart,
};
