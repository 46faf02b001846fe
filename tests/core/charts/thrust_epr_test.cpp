/*
 * Tests the EPR thrust-setting charts for takeoff, go-around and maximum continuous thrust, read
 * only at ChartPAFt and ChartOATDegC. The table used is chosen by the ECS and anti-ice codes.
 * BuildEprCurve turns each altitude row into a piece list: a flat value up to a corner
 * temperature, then straight or quadratic bands, then an open band. The chart interpolates across
 * the altitude curves. The tests pin coefficients and golden EPRs, boundary rules at limits,
 * continuity, dispatch, and the ordering of table variants.
 */
#include "core/charts/thrust_epr.h"

#include <gtest/gtest.h>

#include "core/charts/chart_machinery.h"
#include "core/charts/thrust_epr_supplied.h"
#include "core/charts/thrust_epr_tables.h"

namespace {

// Anti-ice defaults to 0 and ECS to on. The field altitude and OAT are set far from any chart
// point, so reading them instead would change every answer.
CalcState Point(double paFt, double oatDegC, int antiIce = 0, int ecsOn = 1) {
    CalcState s;
    s.ChartPAFt = paFt;
    s.ChartOATDegC = oatDegC;
    s.AntiIce = static_cast<Integer>(antiIce);
    s.ECSon = static_cast<Integer>(ecsOn);
    s.PressAltFt = 99999;  // the thrust charts read the chart point only
    s.OATDegC = 99;
    return s;
}

double TakeoffEpr(double paFt, double oatDegC, int antiIce = 0, int ecsOn = 1) {
    CalcState s = Point(paFt, oatDegC, antiIce, ecsOn);
    CalcEPRto(s);
    return s.EPRto;
}

double McEpr(double paFt, double oatDegC, int antiIce) {
    CalcState s = Point(paFt, oatDegC, antiIce);
    CalcEPRmct(s);
    return s.EPRmct;
}

TEST(ThrustEpr, CurveBuiltFromItsKindsHoldsThePolynomialsOfTheManual) {
    // The 0-ft curve of the takeoff table, ECS on, anti-ice off.
    const PieceList c = thrust_epr::BuildEprCurve(thrust_epr::kEPRtoEAIoffECSonRows[2]);
    // Expected coefficients of c0 + c1·t + c2·t² for the piece that holds temperature t. For
    // example, at 30 °C, 1.705 − 0.005 × 30 = 1.555.
    struct Band { double t; double c0, c1, c2; };
    const Band bands[] = {
        {30, 1.705, -0.005, 0}, {33, 1.705, -0.005, 0}, {37, 0.0862, 0.085, -0.00125},
        {41, 1.695, -0.005, 0}, {45, 1.695, -0.005, 0}, {49, 4.8087, -0.13, 0.00125}, {60, 1.685, -0.005, 0},
    };
    for (const Band& b : bands) {
        const Poly& p = c.pieces[PieceIndex(c, b.t)].poly;
        EXPECT_EQ(p.c[0], b.c0) << b.t;
        EXPECT_EQ(p.c[1], b.c1) << b.t;
        EXPECT_EQ(p.c[2], b.c2) << b.t;
    }
    // Below the corner the curve holds its flat value, with no cold limit even at −60 °C.
    EXPECT_EQ(Eval(c, 29), 1.56);
    EXPECT_EQ(Eval(c, -60), 1.56);
}

TEST(ThrustEpr, GivenTakeoffTableAtItsGoldenPoints) {
    struct Case { double pa, t, epr, tol; const char* what; };
    const Case cases[] = {
        {0, 15, 1.56, 1e-12, "flat part at a grid altitude"},
        {0, 40, 1.495, 1e-12, "straight band"},
        {500, 15, 1.565, 1e-12, "halfway between the 0-ft and 1000-ft curves"},
        {0, 30, 1.555, 1e-12, "first 2-deg band"},
        {0, 60, 1.385, 1e-12, "open band"},
        {3000, 40, 1.495, 1e-12, "3000 ft"},
        {11000, 12, 1.645, 1e-12, "11000 ft"},
        {15000, 5, 1.66, 1e-12, "15000 ft"},
        {16500, -3, 1.70, 1e-12, "top curve at its corner"},
        {17000, 20, 1.555, 1e-9, "above the grid the 15000-16500 ft pair is extended"},
        {12000, -10, 1.675, 1e-12, "between 11000 and 13000 ft, both flat"},
        // Curved bands: the polynomial with its constant held to four decimals.
        {0, 37, 1.51995, 1e-9, "Q- band at 0 ft"},
        {0, 49, 1.43995, 1e-9, "Q+ band at 0 ft"},
        {1000, 35, 1.52995, 1e-9, "1000 ft"},
        {4500, 30, 1.55185, 1e-9, "between 4000 and 5000 ft"},
        {8500, 30, 1.53935, 1e-9, "between 8000 and 9000 ft"},
        {9000, 20, 1.6112, 1e-9, "9000 ft"},
    };
    // Worked example for the 0-ft curve at 37 °C: 0.0862 + 0.085 × 37 − 0.00125 × 37² = 1.51995.
    // At 500 ft the result 1.565 lies halfway between the 0-ft and 1000-ft curves, so the blend in
    // altitude is linear.
    for (const Case& c : cases) EXPECT_NEAR(TakeoffEpr(c.pa, c.t), c.epr, c.tol) << c.what;
}

TEST(ThrustEpr, ATemperatureOnALimitTakesTheColderBand) {
    for (const auto& row : thrust_epr::kEPRtoEAIoffECSonRows) {
        const PieceList c = thrust_epr::BuildEprCurve(row);
        // A temperature on a limit takes the colder piece: the corner stays in the flat piece 0,
        // and the open band starts just past openStartDegC.
        EXPECT_EQ(PieceIndex(c, row.cornerDegC), 0u);
        EXPECT_EQ(Eval(c, row.cornerDegC), row.flat);
        EXPECT_LT(Eval(c, row.cornerDegC + 0.5), row.flat);
        EXPECT_EQ(PieceIndex(c, row.openStartDegC), c.count - 2);
        EXPECT_EQ(PieceIndex(c, row.openStartDegC + 0.001), c.count - 1);
        // The pieces meet at every limit within the four-decimal constant.
        for (std::size_t i = 0; i + 1 < c.count; ++i) {
            const double t = c.pieces[i].limit;
            // A tolerance of 1e-4 covers the constants rounded to four decimals.
            EXPECT_NEAR(Eval(c.pieces[i + 1].poly, t), Eval(c.pieces[i].poly, t), 1e-4) << row.cornerDegC << " " << t;
        }
    }
}

TEST(ThrustEpr, DispatchByEcsAndAntiIce) {
    // ECS off: one table whatever the anti-ice setting.
    const double off = TakeoffEpr(2000, 35, 0, 0);
    EXPECT_EQ(TakeoffEpr(2000, 35, 1, 0), off);
    EXPECT_EQ(TakeoffEpr(2000, 35, 2, 0), off);
    EXPECT_NE(TakeoffEpr(2000, 35, 0, 1), off);
    // Unknown codes run nothing.
    struct Case { int antiIce, ecsOn; };
    // An anti-ice code outside 0–2 or an ECS code outside 0–1 leaves EPRto untouched, so the
    // preset 7 survives.
    for (Case c : {Case{3, 1}, Case{-1, 1}, Case{0, 2}, Case{0, -1}}) {
        CalcState s = Point(0, 15, c.antiIce, c.ecsOn);
        s.EPRto = 7;
        CalcEPRto(s);
        EXPECT_EQ(s.EPRto, 7) << c.antiIce << " " << c.ecsOn;
    }
    // Anti-ice code 3 leaves both the go-around and the maximum-continuous outputs unchanged as
    // well.
    CalcState s = Point(0, 15, 3);
    s.EPRga = 7;
    s.EPRmct = 8;
    CalcEPRga(s);
    CalcEPRmct(s);
    EXPECT_EQ(s.EPRga, 7);
    EXPECT_EQ(s.EPRmct, 8);
    // Each go-around setting has its own table.
    double previous = 9;
    for (int ai : {0, 1, 2}) {
        CalcState g = Point(0, 15, ai);
        CalcEPRga(g);
        EXPECT_LT(g.EPRga, previous) << ai;
        previous = g.EPRga;
    }
}

TEST(ThrustEpr, MaximumContinuousThrust) {
    struct Case { double pa, t; int antiIce; double epr; };
    const Case cases[] = {
        {1500, 12, 0, 1.492}, {1500, 12, 2, 1.459}, {17000, -10, 0, 1.64}, {0, 30, 0, 1.44},
        {5000, 35, 1, 1.38},  {10000, 20, 2, 1.42}, {16500, 0, 0, 1.583}, {12000, 30, 1, 1.364},
        {-500, 10, 0, 1.476}, {0, 25, 0, 1.48},     {0, 25.001, 0, 1.479992},
    };
    // 1.48 at 25 °C and 1.479992 at 25.001 °C show the 0-ft curve falling 0.008 per degree just
    // past its 25 °C corner.
    for (const Case& c : cases) EXPECT_NEAR(McEpr(c.pa, c.t, c.antiIce), c.epr, 1e-9) << c.pa << " " << c.t;
    // The curves are continuous where their bands meet.
    for (const PieceList& c : thrust_epr::kMctCurves) {
        for (std::size_t i = 0; i + 1 < c.count; ++i) {
            const double t = c.pieces[i].limit;
            EXPECT_NEAR(Eval(c.pieces[i + 1].poly, t), Eval(c.pieces[i].poly, t), 1e-12) << t;
        }
    }
}

TEST(ThrustEprSupplied, FlatValuesCornersAndOpenBandsAsTheChartGives) {
    struct Row { EprTable table; double pa, t, epr; };
    const Row rows[] = {
        {EprTable::TOECSoff, 2500, 20, 1.605},
        {EprTable::GAEAIcowlWing, 12000, 0, 1.605},
        {EprTable::TOEAIcowlWingECSon, 16000, -5, 1.6466666666666665},
    };
    for (const Row& r : rows) {
        CalcState s = Point(r.pa, r.t);
        // Fills the 16 altitude slots with each curve's value at t. InterpChartPA16 then blends
        // them at ChartPAFt into ChartResult.
        for (int k = 0; k < 16; ++k) s.ChartTbl[static_cast<std::size_t>(k)] = EprCurve(r.table, k, r.t);
        InterpChartPA16(s);
        EXPECT_NEAR(s.ChartResult, r.epr, 1e-12);
    }
    const std::array<thrust_epr::EprCurveRow, 16>* tables[] = {
        &thrust_epr_supplied::kEPRtoECSoffRows, &thrust_epr_supplied::kEPRtoEAIcowlECSonRows,
        &thrust_epr_supplied::kEPRtoEAIcowlWingECSonRows, &thrust_epr_supplied::kEPRgaEAIoffRows,
        &thrust_epr_supplied::kEPRgaEAIcowlRows, &thrust_epr_supplied::kEPRgaEAIcowlWingRows};
    // Expected start temperature of the open band for each of the 16 rows, falling as the row
    // index rises.
    const int open[16] = {57, 55, 53, 51, 49, 47, 45, 43, 37, 35, 33, 31, 27, 23, 19, 11};
    for (const auto* table : tables) {
        for (int k = 0; k < 16; ++k) {
            const auto& row = (*table)[static_cast<std::size_t>(k)];
            EXPECT_EQ(row.openStartDegC, open[k]);
            const PieceList c = thrust_epr::BuildEprCurve(row);
            // Forty degrees below the corner the curve is still exactly flat.
            EXPECT_EQ(Eval(c, row.cornerDegC - 40), row.flat);
            EXPECT_EQ(Eval(c, row.cornerDegC), row.flat);
            // Past the corner the thrust falls with every degree, and keeps falling on the open band.
            double previous = row.flat;
            for (double t = row.cornerDegC + 0.5; t <= 80; t += 0.5) {
                const double v = Eval(c, t);
                EXPECT_LT(v, previous + 1e-4) << row.cornerDegC << " " << t;
                previous = v;
            }
            // Ten degrees into the open band, EPR must be at least 0.05 lower than where the band
            // starts.
            EXPECT_LE(Eval(c, row.openStartDegC + 10), Eval(c, row.openStartDegC) - 0.05 + 1e-4);
        }
    }
}

// Each pair puts the table that should give more thrust first: ECS off over ECS on, less anti-ice
// over more, and takeoff over go-around. The check runs from −40 to 75 °C in quarter-degree steps,
// with 1e-4 of slack.
TEST(ThrustEprSupplied, VariantsKeepTheirOrderAtEveryTemperature) {
    struct Pair { EprTable higher, lower; };
    const Pair pairs[] = {
        {EprTable::TOECSoff, EprTable::TOEAIoffECSon},      {EprTable::TOEAIoffECSon, EprTable::TOEAIcowlECSon},
        {EprTable::TOEAIcowlECSon, EprTable::TOEAIcowlWingECSon}, {EprTable::GAEAIoff, EprTable::GAEAIcowl},
        {EprTable::GAEAIcowl, EprTable::GAEAIcowlWing},     {EprTable::TOEAIoffECSon, EprTable::GAEAIoff},
        {EprTable::TOEAIcowlECSon, EprTable::GAEAIcowl},    {EprTable::TOEAIcowlWingECSon, EprTable::GAEAIcowlWing},
    };
    for (const Pair& p : pairs) {
        for (int k = 0; k < 16; ++k) {
            for (double t = -40; t <= 75; t += 0.25) {
                EXPECT_GE(EprCurve(p.higher, k, t), EprCurve(p.lower, k, t) - 1e-4)
                    << static_cast<int>(p.higher) << " over " << static_cast<int>(p.lower) << " curve " << k << " at " << t;
            }
        }
    }
}

}  // namespace
