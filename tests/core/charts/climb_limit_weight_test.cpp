#include "core/charts/climb_limit_weight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/state/calc_state.h"
#include "core/state/codes.h"
#include "core/takeoff/conversions.h"

namespace {

using Variant = void (*)(CalcState&);

double ClimbLimit(Variant chart, double pressAltFt, double oatDegC, double mtowLb = 1e9) {
    CalcState s;
    s.PressAltFt = pressAltFt;
    s.OATDegC = oatDegC;
    s.MTOWLb = mtowLb;
    chart(s);
    return s.WtLimClimbLb;
}


TEST(ClimbLimitWeight, FlapsTenAntiIceOffMatchesTheChart) {
    struct Case { double p, t, expected; };
    const Case cases[] = {
        {7000, 16.45, 148237.395},  // between not limiting at 6000 ft and the flat-rated 8000-ft weight
        {7000, -10, 148237.395},
        {0, 35, 110543.17},        {0, 45, 99570.67},        {2000, 40, 96968.64116},
        {4000, 30, 98736.33},      {6000, 25, 95389.305925}, {8000, 20, 91948.476576},
        {9000, 0, 93574.635},      {9000, 20, 87921.46416},  {10000, 25, 80224.859975},
        {11000, 12, 85469.75959304}, {12000, -15, 85081.05909}, {13000, 5, 81791.68719325},
        {14000, 10, 75192.955665}, {15000, 30, 57258.600782},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ClimbLimit(TOWtLimClimbF10EAIoff, c.p, c.t), c.expected, std::abs(c.expected) * 1e-9)
            << c.p << " ft, " << c.t << " deg C";
    }
}

TEST(ClimbLimitWeight, EdgeTemperatureTakesTheFlatRatedSide) {
    // At 8000 ft the edge is 14.4 deg C: on the edge the flat-rated 96474.79 lb, just above it the hot line.
    CalcState s;
    s.PressAltFt = 8000;
    s.OATDegC = -0.00205 * 8000 + 30.8;
    s.MTOWLb = 1e9;
    TOWtLimClimbF10EAIoff(s);
    EXPECT_NEAR(s.ChartBreakTemp, 14.4, 1e-12);
    EXPECT_NEAR(s.WtLimClimbLb, 96474.79, 1e-6);
    s.OATDegC = std::nextafter(s.ChartBreakTemp, 100.0);
    TOWtLimClimbF10EAIoff(s);
    EXPECT_NEAR(s.WtLimClimbLb, -1055.491143 * s.OATDegC + 111673.87, 1e-6);
}

TEST(ClimbLimitWeight, CappedAtMaximumTakeoffWeightWithoutFloor) {
    struct Case { double p, t, expected; };
    const Case cases[] = {
        {5000, 10, MTOWLimitLb},    // every slot read is not limiting
        {7000, 16.45, MTOWLimitLb}, // 148237.395 before the cap
        {0, 35, MTOWLimitLb},
        {9000, 20, 87921.46416},    // below the cap: unchanged
        {15000, 50, 0},             // placeholder, checked below: far below the minimum, no floor
    };
    for (const Case& c : cases) {
        const double w = ClimbLimit(TOWtLimClimbF10EAIoff, c.p, c.t, MTOWLimitLb);
        if (c.expected == 0) {
            EXPECT_LT(w, MinTOWLimitLb) << c.p << " ft, " << c.t << " deg C";
        } else {
            EXPECT_NEAR(w, c.expected, 1e-6) << c.p << " ft, " << c.t << " deg C";
        }
    }
}

struct DispatchCase {
    int flaps, antiIce, ecs;
    Variant expected;
    const char* name;
};

TEST(ClimbLimitWeight, DispatchesByFlapsAntiIceAndEcs) {
    const DispatchCase cases[] = {
        {1, 0, 0, TOWtLimClimbF10EAIoff, "flaps 10 anti-ice off ECS off"},
        {1, 0, 1, TOWtLimClimbF10EAIoff, "flaps 10 anti-ice off ECS on"},
        {1, 1, 0, TOWtLimClimbF10EAIcowl, "flaps 10 cowl"},
        {1, 2, 1, TOWtLimClimbF10EAIcowlWing, "flaps 10 cowl and wing"},
        {2, 0, 1, TOWtLimClimbF20EAIoffECSon, "flaps 20 anti-ice off ECS on"},
        {2, 0, 0, TOWtLimClimbF20EAIoffECSoff, "flaps 20 anti-ice off ECS off"},
        {0, 0, 1, TOWtLimClimbF20EAIoffECSon, "flaps code 0 is flaps 20"},
        {2, 1, 0, TOWtLimClimbF20EAIcowl, "flaps 20 cowl, ECS off"},
        {2, 1, 1, TOWtLimClimbF20EAIcowl, "flaps 20 cowl, ECS on"},
        {2, 2, 0, TOWtLimClimbF20EAIcowlWing, "flaps 20 cowl and wing"},
    };
    for (const DispatchCase& c : cases) {
        for (double p : {3000.0, 9000.0, 13000.0}) {
            for (double t : {-10.0, 25.0}) {
                CalcState s;
                s.FlapsTO = static_cast<Integer>(c.flaps);
                s.AntiIce = static_cast<Integer>(c.antiIce);
                s.ECSon = static_cast<Integer>(c.ecs);
                s.PressAltFt = p;
                s.OATDegC = t;
                s.MTOWLb = 1e9;
                TOWtLimClimb(s);
                EXPECT_EQ(s.WtLimClimbLb, ClimbLimit(c.expected, p, t)) << c.name << " at " << p << " ft, " << t;
            }
        }
    }
}

TEST(ClimbLimitWeight, EcsMattersOnlyAtFlapsTwentyWithAntiIceOff) {
    auto run = [](int flaps, int ecs) {
        CalcState s;
        s.FlapsTO = static_cast<Integer>(flaps);
        s.ECSon = static_cast<Integer>(ecs);
        s.PressAltFt = 10000;
        s.OATDegC = 20;
        s.MTOWLb = MTOWLimitLb;
        TOWtLimClimb(s);
        return s.WtLimClimbLb;
    };
    EXPECT_EQ(run(1, 0), run(1, 1));
    EXPECT_NE(run(2, 0), run(2, 1));
}

TEST(ClimbLimitWeight, UnknownAntiIceCodeKeepsThePreviousWeight) {
    for (int flaps : {1, 2}) {
        CalcState s;
        s.FlapsTO = static_cast<Integer>(flaps);
        s.AntiIce = 3;
        s.PressAltFt = 10000;
        s.MTOWLb = MTOWLimitLb;
        s.WtLimClimbLb = 12345;
        TOWtLimClimb(s);
        EXPECT_EQ(s.WtLimClimbLb, 12345) << "flaps " << flaps;
    }
}

// ---- Supplied configurations ----

struct Named { Variant chart; const char* name; };

// Pairs (lower, higher): the first configuration never allows more weight than the second.
TEST(ClimbLimitWeightSupplied, PenaltiesNeverRaiseTheLimit) {
    const std::pair<Named, Named> pairs[] = {
        {{TOWtLimClimbF10EAIcowl, "F10 cowl"}, {TOWtLimClimbF10EAIoff, "F10 off"}},
        {{TOWtLimClimbF10EAIcowlWing, "F10 cowl+wing"}, {TOWtLimClimbF10EAIcowl, "F10 cowl"}},
        // Not F20 ECS on against ECS off: the ECS-off edge lies 2 deg C below the ECS-on edge at sea level,
        // so on hot days near sea level the two charts cross (by about 50 lb below the cap).
        {{TOWtLimClimbF20EAIcowl, "F20 cowl"}, {TOWtLimClimbF20EAIoffECSon, "F20 ECS on"}},
        {{TOWtLimClimbF20EAIcowlWing, "F20 cowl+wing"}, {TOWtLimClimbF20EAIcowl, "F20 cowl"}},
        {{TOWtLimClimbF20EAIoffECSon, "F20 ECS on"}, {TOWtLimClimbF10EAIoff, "F10 off"}},
        {{TOWtLimClimbF20EAIcowl, "F20 cowl"}, {TOWtLimClimbF10EAIcowl, "F10 cowl"}},
        {{TOWtLimClimbF20EAIcowlWing, "F20 cowl+wing"}, {TOWtLimClimbF10EAIcowlWing, "F10 cowl+wing"}},
    };
    for (const auto& [low, high] : pairs) {
        for (double p = 0; p <= 14000; p += 500) {
            for (double t = ColdestTakeoffOATAt(p); t <= HottestTakeoffOATAt(p); t += 1) {
                const double a = ClimbLimit(low.chart, p, t, MTOWLimitLb);
                const double b = ClimbLimit(high.chart, p, t, MTOWLimitLb);
                ASSERT_LE(a, b + 100) << low.name << " above " << high.name << " at " << p << " ft, " << t;
            }
        }
    }
}

TEST(ClimbLimitWeightSupplied, HigherAndHotterNeverRaiseTheLimit) {
    const Named charts[] = {
        {TOWtLimClimbF10EAIoff, "F10 off"},           {TOWtLimClimbF10EAIcowl, "F10 cowl"},
        {TOWtLimClimbF10EAIcowlWing, "F10 cowl+wing"}, {TOWtLimClimbF20EAIoffECSon, "F20 ECS on"},
        {TOWtLimClimbF20EAIoffECSoff, "F20 ECS off"}, {TOWtLimClimbF20EAIcowl, "F20 cowl"},
        {TOWtLimClimbF20EAIcowlWing, "F20 cowl+wing"},
    };
    for (const Named& c : charts) {
        for (double p = 0; p <= 14000; p += 250) {
            CalcState edge;
            edge.PressAltFt = p;
            edge.MTOWLb = MTOWLimitLb;
            c.chart(edge);
            for (double t = ColdestTakeoffOATAt(p); t <= HottestTakeoffOATAt(p) - 1; t += 0.5) {
                const double w = ClimbLimit(c.chart, p, t, MTOWLimitLb);
                // The flat-rated side may slope by a few pounds per degree, as the manual's lines do.
                // Across the edge between grid altitudes the charts step (the given one too): the hot
                // lines of the lower altitude are read below their own edge.
                const bool acrossEdge = t <= edge.ChartBreakTemp && t + 0.5 > edge.ChartBreakTemp;
                if (!acrossEdge) {
                    ASSERT_LE(ClimbLimit(c.chart, p, t + 0.5, MTOWLimitLb), w + 5) << c.name << " hotter at " << p << ", " << t;
                }
                ASSERT_LE(ClimbLimit(c.chart, p + 250, t, MTOWLimitLb), w + 50) << c.name << " higher at " << p << ", " << t;
            }
        }
    }
}

// Every 50 ft and 0.05 deg C of the days flown, across the flat-rating edges too: the largest rise of
// the limit from one temperature to the next. The given flaps-10 anti-ice-off chart itself rises a
// little where a hot day crosses its edge between grid altitudes; a supplied chart rises no more,
// except where its given edge steps at a grid altitude, so that just below it a day between the two
// edge values reads the next line's hot side colder than its own edge (flaps 10 cowl and wing at
// 14000 ft, flaps 20 cowl and wing at 10000 ft).
TEST(ClimbLimitWeightSupplied, HotterDayRisesNoMoreThanTheGivenEdgesForce) {
    struct Case { Variant chart; const char* name; double mostLb; };
    const Case cases[] = {
        {TOWtLimClimbF10EAIoff, "F10 off (given)", 25},
        {TOWtLimClimbF10EAIcowl, "F10 cowl", 45},
        {TOWtLimClimbF10EAIcowlWing, "F10 cowl+wing, edge step at 14000 ft", 205},
        {TOWtLimClimbF20EAIoffECSon, "F20 ECS on", 45},
        {TOWtLimClimbF20EAIoffECSoff, "F20 ECS off", 45},
        {TOWtLimClimbF20EAIcowl, "F20 cowl", 45},
        {TOWtLimClimbF20EAIcowlWing, "F20 cowl+wing, edge step at 10000 ft", 130},
    };
    CalcState s;  // one state for the whole grid: only the field point changes
    s.MTOWLb = MTOWLimitLb;
    const auto at = [&s](Variant chart, double p, double t) {
        s.PressAltFt = p;
        s.OATDegC = t;
        chart(s);
        return s.WtLimClimbLb;
    };
    for (const Case& c : cases) {
        double worst = 0, worstP = 0, worstT = 0;
        for (double p = 0; p <= 14000; p += 50) {
            double colder = at(c.chart, p, ColdestTakeoffOATAt(p));
            for (double t = ColdestTakeoffOATAt(p) + 0.05; t <= HottestTakeoffOATAt(p); t += 0.05) {
                const double hotter = at(c.chart, p, t);
                if (hotter - colder > worst) {
                    worst = hotter - colder;
                    worstP = p;
                    worstT = t;
                }
                colder = hotter;
            }
        }
        EXPECT_LE(worst, c.mostLb) << c.name << ": rises " << worst << " lb at " << worstP << " ft, " << worstT << " C";
    }
}

TEST(ClimbLimitWeightSupplied, FlapsTwentyEcsOffNeverAllowsLessThanEcsOn) {
    CalcState s;  // one state for the whole grid: only the field point changes
    s.MTOWLb = MTOWLimitLb;
    const auto at = [&s](Variant chart, double p, double t) {
        s.PressAltFt = p;
        s.OATDegC = t;
        chart(s);
        return s.WtLimClimbLb;
    };
    double worst = 0, worstP = 0, worstT = 0;
    for (double p = 0; p <= 14000; p += 50) {
        for (double t = ColdestTakeoffOATAt(p); t <= HottestTakeoffOATAt(p); t += 0.05) {
            const double over = at(TOWtLimClimbF20EAIoffECSon, p, t) - at(TOWtLimClimbF20EAIoffECSoff, p, t);
            if (over > worst) {
                worst = over;
                worstP = p;
                worstT = t;
            }
        }
    }
    EXPECT_EQ(worst, 0) << "ECS on allows " << worst << " lb more at " << worstP << " ft, " << worstT << " C";
}

TEST(ClimbLimitWeightSupplied, FlatRatedWeightsOfTheManualAreMet) {
    struct Case { Variant chart; double p, t, expected; const char* name; };
    const Case cases[] = {
        {TOWtLimClimbF10EAIcowl, 8000, 0, 95000, "F10 cowl 8000 ft"},
        {TOWtLimClimbF10EAIcowlWing, 6000, 0, 97539.79, "F10 cowl+wing 6000 ft"},
        {TOWtLimClimbF10EAIcowlWing, 12000, -5, 81088.48, "F10 cowl+wing 12000 ft"},
        {TOWtLimClimbF20EAIoffECSon, 6000, 0, 97641.8, "F20 ECS on 6000 ft"},
        {TOWtLimClimbF20EAIoffECSon, 14000, -25, 75703.23, "F20 ECS on 14000 ft"},
        {TOWtLimClimbF20EAIoffECSoff, 6000, 0, 99300, "F20 ECS off 6000 ft"},
        {TOWtLimClimbF20EAIcowl, 6000, 0, 96799.9, "F20 cowl 6000 ft"},
        {TOWtLimClimbF20EAIcowl, 14000, -20, 74922.86, "F20 cowl 14000 ft"},
    };
    for (const Case& c : cases) EXPECT_NEAR(ClimbLimit(c.chart, c.p, c.t), c.expected, 1e-6) << c.name;
}

TEST(ClimbLimitWeightSupplied, HotAndColdSidesMeetAtTheEdge) {
    const Named charts[] = {
        {TOWtLimClimbF10EAIcowl, "F10 cowl"},  {TOWtLimClimbF10EAIcowlWing, "F10 cowl+wing"},
        {TOWtLimClimbF20EAIoffECSon, "F20 ECS on"}, {TOWtLimClimbF20EAIoffECSoff, "F20 ECS off"},
        {TOWtLimClimbF20EAIcowl, "F20 cowl"},  {TOWtLimClimbF20EAIcowlWing, "F20 cowl+wing"},
    };
    for (const Named& c : charts) {
        for (double p : {8000.0, 10000.0, 12000.0, 14000.0, 15000.0}) {
            CalcState s;
            s.PressAltFt = p;
            s.MTOWLb = 1e9;
            s.OATDegC = 0;
            c.chart(s);
            const double edge = s.ChartBreakTemp;
            const double cold = ClimbLimit(c.chart, p, edge);
            const double hot = ClimbLimit(c.chart, p, std::nextafter(edge, 100.0));
            EXPECT_NEAR(hot, cold, 250) << c.name << " at " << p << " ft";
        }
    }
}

}  // namespace
