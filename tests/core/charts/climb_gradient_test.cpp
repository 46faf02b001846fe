/*
 * Tests the second-segment and en-route climb gradient calculations at the climb (chart) point.
 * Small helpers build a CalcState from a Point, run CalcGrad2ndSeg or CalcGradEnr, and return the
 * gradient in percent. The tests check golden values, the flat-rating edge, wind and configuration
 * corrections, flaps dispatch, and that the fields of the field point are ignored. A transcription
 * guard checks that adjacent pieces of every PieceList table meet at their limits. The supplied
 * flaps-20 chart is then swept over a grid of altitude, temperature and weight, checking ordering
 * and monotonic trends.
 */
#include "core/charts/climb_gradient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "core/charts/chart_machinery.h"
#include "core/charts/climb_gradient_tables.h"
#include "core/charts/grad2nd_f20_supplied.h"
#include "core/takeoff/conversions.h"

namespace {

using namespace climb_gradient;

// One climb input. Anti-ice off, ECS on and calm wind are the defaults, so {pa, oat, weight} is
// the baseline. Any further values fill antiIce, ecsOn and wind in that order; a negative wind is
// a tailwind.
struct Point {
    double pa;
    double oat;
    double weight;
    Integer antiIce = 0;
    Integer ecsOn = 1;
    double wind = 0;
};

// Only the chart point (ChartPAFt, ChartOATDegC) is set, not PressAltFt or OATDegC. The
// calculations under test read the chart point, as ReadsTheClimbPointNotTheField shows.
CalcState StateAt(const Point& p, Integer flaps) {
    CalcState s;
    s.FlapsTO = flaps;
    s.ChartPAFt = p.pa;
    s.ChartOATDegC = p.oat;
    s.WeightLb = p.weight;
    s.AntiIce = p.antiIce;
    s.ECSon = p.ecsOn;
    s.HeadwindKts = p.wind;
    return s;
}

// CalcGrad2ndSeg picks the chart from FlapsTO: code 1 reads flaps 10, and any other code tested
// reads flaps 20.
double SecondSegment(const Point& p, Integer flaps) {
    CalcState s = StateAt(p, flaps);
    CalcGrad2ndSeg(s);
    return s.Grad2ndSegPct;
}

// The en-route gradient is always taken with flaps code 1 and read from GradEnrPct.
double EnRoute(const Point& p) {
    CalcState s = StateAt(p, 1);
    CalcGradEnr(s);
    return s.GradEnrPct;
}

// ---- Given charts: golden values ----

struct Golden {
    const char* what;
    Point point;
    // Selects EnRoute; false means the flaps-10 second segment (flaps code 1).
    bool enRoute;
    double expected;
    bool exact;  // false: the reference value was computed with a * x * x, one unit in the last place off
};

// Exact cases are compared bit for bit, so any reordering of the chart arithmetic fails them.
// Inexact ones allow the few-ULP slack of EXPECT_DOUBLE_EQ. Worked example: at sea level, 30.41 C
// (on the edge) gives the same 6.8524... as 15 C, because the cold side does not depend on
// temperature.
TEST(ClimbGradient, GivenChartsReproduceTheirGoldenValues) {
    const Golden cases[] = {
        {"F10 sea level 15 C, cold side", {0, 15, 80000}, false, 6.852461538621443, true},
        {"F10 cowl", {0, 15, 80000, 1}, false, 6.726841879589092, true},
        {"F10 cowl+wing", {0, 15, 80000, 2}, false, 6.134859568126033, true},
        {"F10 ECS off", {0, 15, 80000, 0, 0}, false, 7.112580470785021, false},
        {"F10 cowl then ECS off", {0, 15, 80000, 1, 0}, false, 6.986805762335523, true},
        {"F10 tailwind 10", {0, 15, 80000, 0, 1, -10}, false, 6.102858467941535, true},
        {"F10 headwind 20", {0, 15, 80000, 0, 1, 20}, false, 7.49131309625095, false},
        {"F10 hot side", {0, 40, 80000}, false, 5.4598783366104175, true},
        {"F10 hot side, light", {0, 40, 50000}, false, 14.238513413257225, true},
        {"F10 between altitude and weight lines", {3000, 35, 72500}, false, 5.963104196511014, true},
        {"F10 same, cowl", {3000, 35, 72500, 1}, false, 5.854166473067983, true},
        {"F10 cowl, ECS off, tailwind 5", {6500, 25, 77000, 1, 0, -5}, false, 4.421068275578901, true},
        {"F10 negative gradient, no clamp", {15000, 20, 95000}, false, -0.9589276159776304, true},
        {"F10 negative gradient, headwind 20", {15000, 20, 95000, 0, 1, 20}, false, -1.1322083132551417, true},
        {"F10 on the flat-rating edge: cold side", {0, 30.41, 80000}, false, 6.852461538621443, true},
        {"En route", {1500, 12, 80000}, true, 5.793710559414322, true},
        {"En route cowl", {1500, 12, 80000, 1}, true, 5.608402559146206, true},
        {"En route cowl+wing", {1500, 12, 80000, 2}, true, 4.641557649592347, true},
        {"En route tailwind 10", {1500, 12, 80000, 0, 1, -10}, true, 5.076640062820122, true},
        {"En route headwind 20", {1500, 12, 80000, 0, 1, 20}, true, 6.130885921360506, true},
        {"En route between lines", {6500, 20, 85000}, true, 2.524963840428459, true},
        {"En route cowl+wing, tailwind 5", {3500, 27, 91000, 2, 1, -5}, true, 1.0258657206991773, true},
        {"En route negative gradient", {10000, 40, 95000}, true, -2.07068546059109, true},
        {"En route negative gradient, tailwind 10: no change", {10000, 40, 95000, 0, 1, -10}, true,
         -2.07068546059109, true},
        {"En route negative gradient, headwind 20", {10000, 40, 95000, 0, 1, 20}, true, -2.118800110872236, true},
    };
    for (const Golden& c : cases) {
        const double got = c.enRoute ? EnRoute(c.point) : SecondSegment(c.point, 1);
        if (c.exact) {
            EXPECT_EQ(got, c.expected) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(got, c.expected) << c.what;
        }
    }
}

// At each altitude the OAT is set exactly on the flaps-10 edge. The calculation must record that
// value as ChartBreakTemp. Its result must equal a day 20 C colder, and one ULP hotter must read
// the hot lines and differ. En route is checked for the cold-side equality only.
TEST(ClimbGradient, FlatRatingEdgeBelongsToTheColdSideInBothCharts) {
    for (double pa : {0.0, 1500.0, 3000.0, 7000.0, 11000.0, 15000.0}) {
        CalcState s = StateAt({pa, 0, 80000}, 1);
        s.ChartOATDegC = Eval(kF10Edge, pa);
        Grad2ndSegF10(s);
        EXPECT_EQ(s.ChartBreakTemp, s.ChartOATDegC);
        CalcState cold = StateAt({pa, s.ChartOATDegC - 20, 80000}, 1);
        Grad2ndSegF10(cold);
        EXPECT_EQ(s.Grad2ndSegPct, cold.Grad2ndSegPct) << "flaps 10 at " << pa << " ft";
        // std::nextafter toward 100.0 gives the next representable double above the edge.
        CalcState hot = StateAt({pa, std::nextafter(s.ChartOATDegC, 100.0), 80000}, 1);
        Grad2ndSegF10(hot);
        EXPECT_NE(hot.Grad2ndSegPct, s.Grad2ndSegPct) << "flaps 10 just above the edge at " << pa << " ft";

        CalcState e = StateAt({pa, Eval(kEnrEdge, pa), 80000}, 1);
        CalcGradEnr(e);
        CalcState eCold = StateAt({pa, Eval(kEnrEdge, pa) - 20, 80000}, 1);
        CalcGradEnr(eCold);
        EXPECT_EQ(e.GradEnrPct, eCold.GradEnrPct) << "en route at " << pa << " ft";
    }
    // Just above the sea-level edge the hot lines are read: 6.7919449...
    EXPECT_NEAR(SecondSegment({0, 30.41 + 1e-9, 80000}, 1), 6.7919449056, 1e-9);
}

// Each of three points is run calm, with a 10 kt tailwind and with a 20 kt headwind. A tailwind
// always lowers the second segment. En route, a tailwind lowers the gradient only when the calm
// gradient is positive; otherwise it leaves the gradient unchanged, matching the golden "no
// change" case.
TEST(ClimbGradient, WindActsOnlyWhenBlowingAndNegativeEnRouteGradientIgnoresTailwind) {
    for (const Point& p : {Point{0, 15, 80000}, Point{8000, 25, 70000}, Point{14000, -10, 90000}}) {
        const double calm2 = SecondSegment(p, 1);
        const double calmE = EnRoute(p);
        Point tail = p, head = p;
        tail.wind = -10;
        head.wind = 20;
        EXPECT_LT(SecondSegment(tail, 1), calm2);
        EXPECT_GT(SecondSegment(head, 1), calm2);
        if (calmE > 0) {
            EXPECT_LT(EnRoute(tail), calmE);
        } else {
            EXPECT_EQ(EnRoute(tail), calmE);
        }
        // Exactly G + k(G) × wind, with k from the gradient before the step.
        EXPECT_EQ(SecondSegment(head, 1), calm2 + Eval(kF10Headwind, calm2) * 20.0);
        EXPECT_EQ(EnRoute(tail), calmE + Eval(kEnrTailwind, calmE) * -10.0);
    }
}

// ECS off maps the second segment through kF10EcsOff but leaves en route unchanged. Cowl and wing
// maps en route and then adds 0.063, but only maps the second segment. With both corrections, the
// cowl map is applied before the ECS-off map; the maps are curves, so swapping the order would
// change the value.
TEST(ClimbGradient, ConfigurationCorrectionsOfEachChart) {
    const Point base{2000, 20, 75000};
    const double g10 = SecondSegment(base, 1);
    const double gE = EnRoute(base);
    Point ecsOff = base;
    ecsOff.ecsOn = 0;
    EXPECT_EQ(SecondSegment(ecsOff, 1), Eval(kF10EcsOff, g10)) << "ECS off changes the second segment";
    EXPECT_EQ(EnRoute(ecsOff), gE) << "but not the en-route gradient";

    Point cowlWing = base;
    cowlWing.antiIce = 2;
    EXPECT_EQ(EnRoute(cowlWing), Eval(kEnrCowlWing, gE) + 0.063) << "en route: map, then 0.063";
    EXPECT_EQ(SecondSegment(cowlWing, 1), Eval(kF10CowlWing, g10)) << "second segment: map only";

    Point both = base;
    both.antiIce = 1;
    both.ecsOn = 0;
    EXPECT_EQ(SecondSegment(both, 1), Eval(kF10EcsOff, Eval(kF10Cowl, g10))) << "anti-ice first, then ECS off";
}

TEST(ClimbGradient, AntiIceNeverRaisesAGradient) {
    // At low gradients the fitted cowl map lies above the unchanged value (0.9542 G + 0.0755 below
    // about 1.65 %); the chart keeps the lower of the two.
    for (const Point& p : {Point{15000, 20, 95000}, Point{14000, 15, 95000}, Point{12000, 30, 90000},
                           Point{0, 15, 80000}, Point{10000, 40, 95000}}) {
        const double off10 = SecondSegment(p, 1);
        const double off20 = SecondSegment(p, 0);
        const double offE = EnRoute(p);
        // Codes 1 (cowl) and 2 (cowl and wing) are compared with anti-ice off, for both flaps
        // charts and en route.
        for (Integer ai : {1, 2}) {
            Point q = p;
            q.antiIce = ai;
            EXPECT_LE(SecondSegment(q, 1), off10) << "flaps 10, anti-ice " << ai << " at " << p.pa;
            EXPECT_LE(SecondSegment(q, 0), off20) << "flaps 20, anti-ice " << ai << " at " << p.pa;
            // En route allows the 0.063 that cowl and wing adds after its map, so only the map
            // itself must not raise the gradient.
            EXPECT_LE(EnRoute(q), offE + (ai == 2 ? 0.063 : 0.0)) << "en route, anti-ice " << ai;
        }
    }
    const Point low{15000, 20, 95000};  // G = -0.959 %
    Point cowl = low;
    cowl.antiIce = 1;
    // At G = −0.959 % the cowl map would lie above G, so the result must stay exactly at the
    // unchanged value.
    EXPECT_EQ(SecondSegment(cowl, 1), SecondSegment(low, 1));
}

// Both flaps charts are run directly on the same state and asserted to differ, so the dispatch
// comparison can tell them apart. Codes 0, 2 and 20 must all give the flaps-20 result.
TEST(ClimbGradient, DispatchChoosesFlaps10OnlyForFlapsCodeOne) {
    const Point p{4000, 30, 85000};
    CalcState s10 = StateAt(p, 1);
    Grad2ndSegF10(s10);
    CalcState s20 = StateAt(p, 1);
    Grad2ndSegF20(s20);
    ASSERT_NE(s10.Grad2ndSegPct, s20.Grad2ndSegPct);
    EXPECT_EQ(SecondSegment(p, 1), s10.Grad2ndSegPct);
    for (Integer flaps : {0, 2, 20}) EXPECT_EQ(SecondSegment(p, flaps), s20.Grad2ndSegPct) << "flaps code " << flaps;
}

// After a first run, the field altitude, field temperature, runway slope and runway condition are
// changed. Both gradients must stay bit-identical, showing that only the chart point is read.
TEST(ClimbGradient, ReadsTheClimbPointNotTheField) {
    CalcState s = StateAt({5000, 20, 80000}, 1);
    CalcGrad2ndSeg(s);
    CalcGradEnr(s);
    CalcState t = s;
    t.PressAltFt = 12000;
    t.OATDegC = 45;
    t.RWYslopePct = 2;
    t.RWYcond = 3;
    CalcGrad2ndSeg(t);
    CalcGradEnr(t);
    EXPECT_EQ(t.Grad2ndSegPct, s.Grad2ndSegPct);
    EXPECT_EQ(t.GradEnrPct, s.GradEnrPct);
}

// ---- Given charts: transcription guard. Adjacent pieces meet within the small steps the manual's fits
// show; a mistyped coefficient makes a step orders of magnitude larger. ----

double LargestStep(const PieceList& list) {
    // At each boundary, both neighbouring polynomials are evaluated at piece i's limit and the
    // largest absolute difference is kept. A list with zero or one pieces returns 0.
    double worst = 0;
    for (std::size_t i = 0; i + 1 < list.count; ++i) {
        const double x = list.pieces[i].limit;
        worst = std::max(worst, std::fabs(Eval(list.pieces[i + 1].poly, x) - Eval(list.pieces[i].poly, x)));
    }
    return worst;
}

// A group of PieceLists sharing one tolerance. Single tables are wrapped as one-element spans.
struct Family {
    const char* what;
    std::span<const PieceList> lists;
    double tolerance;
};

void ExpectSmallSteps(std::span<const Family> families) {
    for (const Family& f : families) {
        for (std::size_t k = 0; k < f.lists.size(); ++k) {
            // The index k identifies which line of a multi-line family failed.
            EXPECT_LE(LargestStep(f.lists[k]), f.tolerance) << f.what << ", line " << k;
        }
    }
}

// Tolerances are in each table's own units. Edges allow 0.15 and the cold reference 0.93, while
// most maps allow 1e-4; the weight lines allow 0.002 and 0.007, and the en-route anti-ice maps
// 0.005.
TEST(ClimbGradient, GivenPiecesMeetAtTheirLimits) {
    const Family families[] = {
        {"flaps-10 edge", std::span(&kF10Edge, 1), 0.15},
        {"flaps-20 edge", std::span(&kF20Edge, 1), 0.15},
        {"flaps-10 cold reference", std::span(&kF10ColdRef, 1), 0.93},
        {"flaps-10 weight lines", kF10WeightLines, 0.002},
        {"flaps-10 cowl", std::span(&kF10Cowl, 1), 1e-4},
        {"flaps-10 cowl+wing", std::span(&kF10CowlWing, 1), 1e-4},
        {"flaps-10 ECS off", std::span(&kF10EcsOff, 1), 1e-4},
        {"flaps-10 tailwind", std::span(&kF10Tailwind, 1), 1e-4},
        {"flaps-10 headwind", std::span(&kF10Headwind, 1), 1e-4},
        {"en-route temperature lines", kEnrTempLines, 1e-4},
        {"en-route weight lines", kEnrWeightLines, 0.007},
        {"en-route cowl", std::span(&kEnrCowl, 1), 0.005},
        {"en-route cowl+wing", std::span(&kEnrCowlWing, 1), 0.005},
        {"en-route headwind", std::span(&kEnrHeadwind, 1), 1e-4},
    };
    ExpectSmallSteps(families);
}

// ---- Supplied flaps-20 chart ----

TEST(ClimbGradientSupplied, GeneratedPiecesMeetAtTheirLimits) {
    using namespace grad2nd_f20_supplied;
    // The generated flaps-20 tables are checked with the same tolerances as their flaps-10
    // counterparts.
    const Family families[] = {
        {"flaps-20 cold reference", std::span(&kColdRef, 1), 0.93},
        {"flaps-20 weight lines", kWeightLines, 0.002},
        {"flaps-20 cowl", std::span(&kCowl, 1), 1e-4},
        {"flaps-20 cowl+wing", std::span(&kCowlWing, 1), 1e-4},
        {"flaps-20 ECS off", std::span(&kEcsOff, 1), 1e-4},
        {"flaps-20 tailwind", std::span(&kTailwind, 1), 1e-4},
        {"flaps-20 headwind", std::span(&kHeadwind, 1), 1e-4},
    };
    ExpectSmallSteps(families);
    // Cold and hot sides meet at the flaps-20 edge at every altitude of the temperature lines.
    const double altitudes[] = {0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000};
    // kTempLines[k] is paired with altitudes[k]. Read at the flaps-20 edge temperature, each hot
    // line must equal the cold reference within 1e-9, so the two sides join without a step.
    for (std::size_t k = 0; k < 10; ++k) {
        const double edge = Eval(kF20Edge, altitudes[k]);
        EXPECT_NEAR(Eval(kTempLines[k], edge), Eval(kColdRef, altitudes[k]), 1e-9) << altitudes[k] << " ft";
    }
}

// Field altitudes and the climb above them, over the temperatures the takeoff accepts.
template <typename F>
void ForEachClimbPoint(F&& check) {
    // The grid covers 17 altitudes from 0 to 16000 ft and weights from 50000 to 95000 lb in
    // 2500-lb steps. Temperatures run in 3-degree steps from the floor of the coldest accepted OAT
    // to as much as 1 degree above the hottest.
    for (double pa = 0; pa <= 16000; pa += 1000) {
        const double coldest = ColdestTakeoffOATAt(pa);
        const double hottest = HottestTakeoffOATAt(pa);
        for (double oat = std::floor(coldest); oat <= hottest + 1; oat += 3) {
            for (double w = 50000; w <= 95000; w += 2500) check(pa, oat, w);
        }
    }
}

// At every grid point and in each of five configurations, flaps 20 must climb more than 0.1 but
// less than 1.0 percentage point below flaps 10. The count guards against a grid that silently
// runs few or no points.
TEST(ClimbGradientSupplied, Flaps20ClimbsWorseThanFlaps10Everywhere) {
    int worse = 0;
    ForEachClimbPoint([&](double pa, double oat, double w) {
        for (const Point& p : {Point{pa, oat, w}, Point{pa, oat, w, 1}, Point{pa, oat, w, 2, 0},
                               Point{pa, oat, w, 0, 0, -10}, Point{pa, oat, w, 0, 1, 30}}) {
            const double g10 = SecondSegment(p, 1);
            const double g20 = SecondSegment(p, 0);
            EXPECT_LT(g20, g10 - 0.1) << pa << " ft " << oat << " C " << w << " lb ai " << p.antiIce;
            EXPECT_GT(g20, g10 - 1.0) << pa << " ft " << oat << " C " << w << " lb ai " << p.antiIce;
            ++worse;
        }
    });
    EXPECT_GT(worse, 10000);
}

// An extra 2500 lb must strictly lower the gradient. An extra 3 C may leave it equal (the
// flat-rated side). An extra 1000 ft must lower it, with 1e-9 of slack.
TEST(ClimbGradientSupplied, HeavierAndHotterAndHigherMeanLowerGradient) {
    ForEachClimbPoint([](double pa, double oat, double w) {
        const double g = SecondSegment({pa, oat, w}, 0);
        EXPECT_LT(SecondSegment({pa, oat, w + 2500}, 0), g) << pa << " ft " << oat << " C " << w << " lb";
        EXPECT_LE(SecondSegment({pa, oat + 3, w}, 0), g) << pa << " ft " << oat << " C " << w << " lb";
        EXPECT_LT(SecondSegment({pa + 1000, oat, w}, 0), g + 1e-9) << pa << " ft " << oat << " C " << w << " lb";
    });
}

// Cowl is checked against anti-ice off at every point, but cowl and wing against cowl only where g
// is at least 1.0. ECS off must never lower the gradient.
TEST(ClimbGradientSupplied, PenaltiesNeverHelpAndEcsOffNeverHurts) {
    ForEachClimbPoint([](double pa, double oat, double w) {
        const double g = SecondSegment({pa, oat, w}, 0);
        const double cowl = SecondSegment({pa, oat, w, 1}, 0);
        const double cowlWing = SecondSegment({pa, oat, w, 2}, 0);
        EXPECT_LE(cowl, g) << pa << " ft " << oat << " C " << w << " lb";
        if (g >= 1.0) {
            EXPECT_LE(cowlWing, cowl) << pa << " ft " << oat << " C " << w << " lb";
        }
        EXPECT_GE(SecondSegment({pa, oat, w, 0, 0}, 0), g) << "ECS off frees bleed air: " << pa << " ft";
        if (g >= 0.5) {  // the wind factors are fitted for positive climb gradients
            EXPECT_LT(SecondSegment({pa, oat, w, 0, 1, -10}, 0), g) << "tailwind at " << pa << " ft";
            EXPECT_GT(SecondSegment({pa, oat, w, 0, 1, 20}, 0), g) << "headwind at " << pa << " ft";
        }
    });
}

// Five degrees below the flaps-20 edge keeps each anchor on the flat-rated side. These are the
// same flaps-20 ECS-on weights that the climb-limit weight tests expect from the manual.
TEST(ClimbGradientSupplied, Flaps20ClimbLimitedWeightsClimbAtTheClimbLimitGradient) {
    // The flaps-20 climb-limited weights on the flat-rated side (ECS on) climb at about 2.11 %.
    struct Anchor {
        double pa;
        double weight;
    };
    for (const Anchor& a : {Anchor{6000, 97641.8}, Anchor{14000, 75703.23}}) {
        const double oat = Eval(kF20Edge, a.pa) - 5;
        EXPECT_NEAR(SecondSegment({a.pa, oat, a.weight}, 0), 2.11, 0.01) << a.pa << " ft";
    }
}

}  // namespace
