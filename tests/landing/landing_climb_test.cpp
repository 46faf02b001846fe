/*
 * Checks the landing and approach climb gradient charts, and the approach climb speed, against
 * fixed examples and against properties the charts must keep. At builds a CalcState from weight,
 * pressure altitude, OAT and anti-ice code, and Landing and Approach run one chart and return its
 * gradient. ClimbIndex repeats only the chart's altitude-and-temperature step through
 * FlatRatedReference, exposing the index before the weight lines are applied. The tests pin the
 * break-temperature edge, the 70000 lb offset, the anti-ice maps, the fall of the gradient with
 * weight, and the joins between the speed chart's pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/charts/chart_machinery.h"
#include "core/state/calc_state.h"
#include "landing/landing_charts.h"
#include "landing/landing_climb_tables.h"

namespace {

using landing_climb::kApproachClimb;
using landing_climb::kLandingClimb;

struct Point {
    double weight;
    double pa;
    double oat;
    // 0 leaves anti-ice off; 1 selects the cowl map and 2 the cowl-and-wing map.
    Integer antiIce = 0;
};

CalcState At(const Point& p) {
    CalcState s;
    s.WeightLb = p.weight;
    s.PressAltFt = p.pa;
    s.OATDegC = p.oat;
    s.AntiIce = p.antiIce;
    return s;
}

double Landing(const Point& p) {
    CalcState s = At(p);
    CalcLandClimbGrad(s);
    return s.LandClimbGradPct;
}

double Approach(const Point& p) {
    CalcState s = At(p);
    CalcApprClimbGrad(s);
    return s.ApprClimbGradPct;
}

// FlatRatedReference reads ChartPAFt and ChartOATDegC, takes the chart's break-temperature line,
// flat-rated curve and temperature lines with InterpChartPA10, and leaves the index in
// ChartResult.
double ClimbIndex(const landing_climb::ClimbChart& c, double pa, double oat) {
    CalcState s = At({75300, pa, oat});
    s.ChartPAFt = pa;
    s.ChartOATDegC = oat;
    FlatRatedReference(s, c.breakTemp, c.flatRated, c.tempLines, InterpChartPA10);
    return s.ChartResult;
}

TEST(LandingClimb, ManualExamples) {
    struct Case {
        const char* what;
        Point point;
        double landing;
        double approach;
    };
    // Expected gradients must hold to within 5e-5, half of the last digit given.
    const Case cases[] = {
        {"75300 lb, sea level, 15 C: flat-rated", {75300, 0, 15}, 16.3388, 7.8315},
        {"75300 lb, sea level, 40 C: hot side", {75300, 0, 40}, 14.8925, 6.2997},
        {"75300 lb, 5000 ft, 30 C, cowl anti-ice", {75300, 5000, 30, 1}, 11.3659, 4.7022},
        {"60000 lb, 10000 ft, 20 C, cowl and wing", {60000, 10000, 20, 2}, 12.5695, 5.4263},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Landing(c.point), c.landing, 5e-5) << c.what;
        EXPECT_NEAR(Approach(c.point), c.approach, 5e-5) << c.what;
    }
    // The chart leaves in the state its break temperature and the altitude and temperature it
    // read. The break is 34.88 deg C at sea level for the landing chart and 30.316 for the
    // approach chart, which is run on the same state.
    CalcState s = At({75300, 0, 15});
    CalcLandClimbGrad(s);
    EXPECT_NEAR(s.ChartBreakTemp, 34.88, 1e-12);
    EXPECT_EQ(s.ChartPAFt, 0);
    EXPECT_EQ(s.ChartOATDegC, 15);
    CalcApprClimbGrad(s);
    EXPECT_NEAR(s.ChartBreakTemp, 30.316, 1e-12);
    EXPECT_NEAR(ClimbIndex(kLandingClimb, 0, 15), 72.0611, 1e-12);
    EXPECT_NEAR(ClimbIndex(kApproachClimb, 0, 15), 78.834, 1e-12);
    CalcState hot = At({75300, 5000, 30, 1});
    CalcLandClimbGrad(hot);
    EXPECT_NEAR(hot.ChartBreakTemp, 25.16, 1e-9);
    EXPECT_NEAR(ClimbIndex(kLandingClimb, 5000, 30), 47.8182, 5e-5);
}

// The break temperature belongs to the flat-rated side. Just above it the hot side takes over; at the
// altitudes of the temperature lines the two sides meet to within 0.01 of an index. Between those
// altitudes they don't: the hot side is interpolated linearly while the flat-rated line is curved, and
// the gap reaches about 0.2 on the landing chart near 11000 ft and 0.17 on the approach chart near
// 1000 ft. That is the chart's, and the test pins it.
TEST(LandingClimb, BreakTemperatureBelongsToTheFlatRatedSide) {
    const double grid[] = {0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000};
    for (const auto* chart : {&kLandingClimb, &kApproachClimb}) {
        for (double pa : grid) {
            // The point 30 deg below the break shows the flat-rated side does not vary with
            // temperature. nextafter gives the smallest double above the break, so equality at the
            // break and inequality just past it fix which side owns the break itself.
            const double edge = Eval(chart->breakTemp, pa);
            const double cold = ClimbIndex(*chart, pa, edge - 30);
            EXPECT_EQ(ClimbIndex(*chart, pa, edge), cold) << pa;
            const double above = ClimbIndex(*chart, pa, std::nextafter(edge, 100.0));
            EXPECT_NE(above, cold) << pa;
            EXPECT_NEAR(above, cold, 0.01) << pa;
        }
    }
    struct Gap {
        const landing_climb::ClimbChart* chart;
        double pa;
        double gap;
    };
    for (const Gap& g : {Gap{&kLandingClimb, 11050, 0.2048}, Gap{&kApproachClimb, 1000, 0.1697}}) {
        const double edge = Eval(g.chart->breakTemp, g.pa);
        EXPECT_NEAR(std::abs(ClimbIndex(*g.chart, g.pa, std::nextafter(edge, 100.0)) - ClimbIndex(*g.chart, g.pa, edge)),
                    g.gap, 1e-4)
            << g.pa;
    }
}

TEST(LandingClimb, The70000LbLineOffsetShowsOnlyBetween65000And75000Lb) {
    for (double w : {50000.0, 60000.0, 64999.0, 65000.0, 67500.0, 70000.0, 74999.0, 75000.0, 80000.0, 95000.0}) {
        CalcState s = At({w, 3000, 20});
        CalcLandClimbGrad(s);
        // The same steps without the offset.
        CalcState t = At({w, 3000, 20});
        t.ChartPAFt = 3000;
        t.ChartOATDegC = 20;
        FlatRatedReference(t, kLandingClimb.breakTemp, kLandingClimb.flatRated, kLandingClimb.tempLines,
                           InterpChartPA10);
        FillSlots(t, kLandingClimb.weightLines, t.ChartResult);
        InterpWt10(t);
        if (w == 70000) {
            EXPECT_NEAR(s.LandClimbGradPct, t.ChartResult - 0.025, 1e-12) << w;
        } else if (w > 65000 && w < 75000) {
            EXPECT_LT(s.LandClimbGradPct, t.ChartResult) << w;
            EXPECT_GT(s.LandClimbGradPct, t.ChartResult - 0.025) << w;
        } else {
            EXPECT_EQ(s.LandClimbGradPct, t.ChartResult) << w;
        }
    }
}

TEST(LandingClimb, AntiIceMapsOnlyForCodesOneAndTwo) {
    for (const Point& p : {Point{75300, 0, 15}, Point{85000, 6000, 30}, Point{55000, 12000, -10}}) {
        const double land = Landing(p), appr = Approach(p);
        Point cowl = p, wing = p, odd = p, neg = p;
        cowl.antiIce = 1;
        wing.antiIce = 2;
        odd.antiIce = 3;
        neg.antiIce = -1;
        // Codes 1 and 2 pass the gradient through their map and keep the smaller value, so
        // anti-ice never raises it. Any other code, here 3 and -1, leaves the gradient unchanged.
        EXPECT_EQ(Landing(cowl), std::min(land, Eval(kLandingClimb.cowl, land)));
        EXPECT_EQ(Landing(wing), std::min(land, Eval(kLandingClimb.cowlWing, land)));
        EXPECT_EQ(Approach(cowl), std::min(appr, Eval(kApproachClimb.cowl, appr)));
        EXPECT_EQ(Approach(wing), std::min(appr, Eval(kApproachClimb.cowlWing, appr)));
        EXPECT_EQ(Landing(odd), land);
        EXPECT_EQ(Landing(neg), land);
        EXPECT_EQ(Approach(odd), appr);
        EXPECT_EQ(Approach(neg), appr);
    }
    // The landing-climb cowl map is the chart's: below about 2.5 % it gives a little more than it took,
    // and the chart then keeps the gradient as it was.
    EXPECT_GT(Eval(kLandingClimb.cowl, 2.0), 2.0);
    EXPECT_LT(Eval(kLandingClimb.cowl, 3.2), 3.2);
}

// The gradient falls as the weight rises (the searches rely on it); anti-ice lowers it wherever it is
// above 2.6 % and never raises it.
TEST(LandingClimb, GradientFallsWithWeightAndAntiIceCostsClimb) {
    for (double pa = 0; pa <= 14000; pa += 2000) {
        for (double oat = -20; oat <= 50; oat += 10) {
            for (double w = 50000; w < 91000; w += 2500) {
                const Point p{w, pa, oat};
                const Point heavier{w + 2500, pa, oat};
                EXPECT_LT(Landing(heavier), Landing(p)) << pa << " ft " << oat << " C " << w << " lb";
                EXPECT_LT(Approach(heavier), Approach(p)) << pa << " ft " << oat << " C " << w << " lb";
                // Every anti-ice code must not raise the gradient. Only where the gradient with
                // anti-ice off is at least 2.6 % must cowl lower it, and cowl and wing lower it
                // further.
                for (double (*chart)(const Point&) : {&Landing, &Approach}) {
                    const double off = chart(p);
                    EXPECT_LE(chart({w, pa, oat, 1}), off) << pa << " ft " << oat << " C " << w << " lb";
                    EXPECT_LE(chart({w, pa, oat, 2}), off) << pa << " ft " << oat << " C " << w << " lb";
                    if (off < 2.6) continue;
                    EXPECT_LT(chart({w, pa, oat, 1}), off) << pa << " ft " << oat << " C " << w << " lb";
                    EXPECT_LT(chart({w, pa, oat, 2}), chart({w, pa, oat, 1})) << pa << " " << oat << " " << w;
                }
            }
        }
    }
}

TEST(ApproachClimbSpeed, ManualExamplesAndLineLimits) {
    struct Case {
        double weight;
        double pa;
        double kts;
        double tol;
    };
    // At 50000 lb the speed is exactly 115 kt through 9999 ft and 114.999 at 10000 ft, so its
    // value changes at 10000 ft. These exact cases use zero or a tiny tolerance.
    const Case cases[] = {
        {75300, 0, 141.4640, 5e-5},  {60000, 10000, 127.1735, 5e-5}, {50000, 0, 115, 0},
        {50000, 9999, 115, 0},       {50000, 10000, 114.999, 1e-9},  {95000, 15000, 174.8790, 5e-5},
        {75300, 5000, 143.8775, 5e-5},
    };
    for (const Case& c : cases) {
        CalcState s = At({c.weight, c.pa, 15});
        CalcApprClimbSpeed(s);
        EXPECT_NEAR(s.ApprClimbSpeedKts, c.kts, c.tol) << c.weight << " lb, " << c.pa << " ft";
    }
    // The speed rises with weight everywhere, and the lines join within about 0.012 kt.
    for (double pa = 0; pa <= 15000; pa += 500) {
        for (double w = 50000; w < 95000; w += 2500) {
            CalcState a = At({w, pa, 15}), b = At({w + 2500, pa, 15});
            CalcApprClimbSpeed(a);
            CalcApprClimbSpeed(b);
            EXPECT_LT(a.ApprClimbSpeedKts, b.ApprClimbSpeedKts) << pa << " ft " << w << " lb";
        }
    }
    // Adjacent pieces of each speed line must agree at their shared limit within 0.015 kt. Only
    // the first count pieces of a line are in use.
    for (const PieceList& line : landing_climb::kApproachClimbSpeedLines) {
        for (std::size_t i = 0; i + 1 < line.count; ++i) {
            const double x = line.pieces[i].limit;
            EXPECT_NEAR(Eval(line.pieces[i].poly, x), Eval(line.pieces[i + 1].poly, x), 0.015) << x;
        }
    }
}

}  // namespace
