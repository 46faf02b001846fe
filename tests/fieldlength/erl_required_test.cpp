#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/charts/chart_machinery.h"
#include "core/state/calc_state.h"
#include "fieldlength/erl_required.h"
#include "fieldlength/erl_required_supplied.h"
#include "fieldlength/erl_required_tables.h"
#include "core/takeoff/conversions.h"

namespace {

CalcState AtPoint(double pressAltFt, double oatDegC, double weightLb) {
    CalcState s;
    s.PressAltFt = pressAltFt;
    s.OATDegC = oatDegC;
    s.WeightLb = weightLb;
    return s;
}

double Required(void (*member)(CalcState&), double pressAltFt, double oatDegC, double weightLb) {
    CalcState s = AtPoint(pressAltFt, oatDegC, weightLb);
    member(s);
    return s.EffRWYlengthFt;
}


// Points of the flown envelope on a grid: altitudes from sea level up to topFt, every day from the
// coldest to the hottest, weights 50000 to 91000 lb.
struct FlownGrid {
    double topFt = 14000, altitudeStepFt = 1000, temperatureStepC = 3, weightStepLb = 3000;
};

void ForEachFlownPoint(const std::function<void(double, double, double)>& visit, const FlownGrid& g = {}) {
    for (double pa = 0; pa <= g.topFt; pa += g.altitudeStepFt) {
        for (double t = std::ceil(ColdestTakeoffOATAt(pa)); t <= HottestTakeoffOATAt(pa); t += g.temperatureStepC) {
            for (double w = 50000; w <= 91000; w += g.weightStepLb) visit(pa, t, w);
        }
    }
}

TEST(RequiredLength, ChartsMatchTheManualsWorkedValues) {
    struct LineValue {
        std::size_t line;
        double value;
    };
    struct Case {
        const char* what;
        void (*member)(CalcState&);
        double pa, t, w;
        double factor, factorTolerance;
        std::vector<LineValue> lines;  // weight lines at w, to the factor's tolerance
        double length, tolerance;
    };
    const Case cases[] = {
        {"sea level, 15 deg C, 80000 lb", ERLreqF10Dry, 0, 15, 80000, 13.984666, 5e-7, {}, 5019.6376, 5e-4},
        {"sea level, 15 deg C, 91000 lb", ERLreqF10Dry, 0, 15, 91000, 13.984666, 5e-7, {}, 6694.562, 5e-3},
        {"5000 ft grid point, 30 deg C", ERLreqF10Dry, 5000, 30, 70000, 36.899524, 5e-7, {}, 5922.660, 5e-3},
        {"8000 ft, 30 deg C, between the last two lines", ERLreqF10Dry, 8000, 30, 91000, 57.086823, 5e-7, {},
         14439.5859, 5e-4},
        {"between altitude lines", ERLreqF10Dry, 2500, 20, 85000, NAN, 0, {}, 6851.3260, 5e-4},
        {"above the altitude grid extends the last segment", ERLreqF10Dry, 16000, 0, 70000, NAN, 0, {}, 13381.5083,
         5e-4},
        {"cold day at sea level", ERLreqF10Dry, 0, -40, 91000, NAN, 0, {}, 5354.6894, 5e-4},
        // Read lower by the offset, above the 14000 ft line: the 13000-14000 ft segment extended.
        {"contaminated, 8000 ft, 30 deg C, 91000 lb", ERLreqContam, 8000, 30, 91000, 67.187, 5e-4,
         {{14, 48.257}, {15, 53.889}}, 16361.4, 0.05},
    };
    for (const Case& c : cases) {
        CalcState s = AtPoint(c.pa, c.t, c.w);
        c.member(s);
        if (!std::isnan(c.factor)) {
            EXPECT_NEAR(s.ChartResult, c.factor, c.factorTolerance) << c.what;
        }
        for (const LineValue& l : c.lines) {
            EXPECT_NEAR(s.ChartTbl[l.line], l.value, c.factorTolerance) << c.what << ", line " << l.line;
        }
        EXPECT_NEAR(s.EffRWYlengthFt, c.length, c.tolerance) << c.what;
    }
    CalcState s = AtPoint(8000, 30, 91000);
    ERLreqF10Dry(s);
    EXPECT_NEAR(s.ChartTbl[15], 54.618, 5e-4);
    EXPECT_NEAR(s.ChartTbl[16], 60.235, 5e-4);
}

TEST(RequiredLength, ColdDayBumpOfTheTwelveThousandFootLineIsKeptAsChartData) {
    // The manual's 12000 ft temperature line climbs on cold days above its neighbours: at -10 deg C a
    // field at 12000 ft needs more runway than one at 14000 ft, and -8 deg C more than +4 deg C.
    EXPECT_NEAR(Required(ERLreqF10Dry, 12000, -10, 80000), 15126.6016, 5e-4);
    EXPECT_NEAR(Required(ERLreqF10Dry, 14000, -10, 80000), 14914.2222, 5e-4);
    EXPECT_GT(Required(ERLreqF10Dry, 12000, -8, 80000), Required(ERLreqF10Dry, 12000, 4, 80000) + 2500);
}

TEST(RequiredLength, ValueOnABandLimitTakesTheBandTheChartNames) {
    using namespace erl_required_given;
    // Temperatures on a limit take the band above; dry and wet weights on a limit the band below; the
    // contaminated weight lines the band above.
    EXPECT_NEAR(Eval(kF10DryTemperatureLines[0], 26.5), 15.426756, 5e-7);
    EXPECT_NEAR(Eval(kF10DryWeightLines[1], 54523.81), 7.509524, 5e-7);
    EXPECT_NEAR(Eval(kContamWeightLine0, 48038.63), 3.099500, 5e-7);
}

// Slots filled with rising weight lines 10, 20, ..., 170.
CalcState WithRisingLines(double factor) {
    CalcState s;
    for (std::size_t k = 0; k < 17; ++k) s.ChartTbl[k] = 10.0 * static_cast<double>(k + 1);
    s.ChartResult = factor;
    return s;
}

TEST(RequiredLength, InverseReadsSegmentEndsAndExtendsBothEnds) {
    struct Case {
        const char* what;
        double factor, length;
    };
    const Case cases[] = {
        {"on line 0", 10, 2000},
        {"below line 0, on the 2000-2500 ft segment", 5, 1750},
        {"on an interior line", 70, 5000},
        {"between 5000 and 6000 ft lines, 1000 ft spacing", 75, 5500},
        {"on line 15", 160, 14000},
        {"on line 16", 170, 15000},
        {"above line 16", 190, 17000},
    };
    for (const Case& c : cases) {
        CalcState s = WithRisingLines(c.factor);
        const CalcState before = s;
        InvInterpERL17(s);
        EXPECT_DOUBLE_EQ(s.EffRWYlengthFt, c.length) << c.what;
        EXPECT_EQ(s.ChartResult, before.ChartResult) << c.what;
        EXPECT_EQ(s.ChartTbl, before.ChartTbl) << c.what;
    }
}

TEST(RequiredLength, ZeroHeightSegmentGivesItsLowerLengthNeverNaN) {
    struct Case {
        const char* what;
        std::size_t equalAt;  // ChartTbl[equalAt] is set equal to ChartTbl[equalAt - 1]
        double factor, length;
    };
    const Case cases[] = {
        {"first segment, factor below both", 1, 5, 2000},
        {"last segment, factor above both", 16, 200, 14000},
        {"last segment, factor on both", 16, 160, 14000},
    };
    for (const Case& c : cases) {
        CalcState s = WithRisingLines(c.factor);
        s.ChartTbl[c.equalAt] = s.ChartTbl[c.equalAt - 1];
        InvInterpERL17(s);
        EXPECT_TRUE(std::isfinite(s.EffRWYlengthFt)) << c.what;
        EXPECT_EQ(s.EffRWYlengthFt, c.length) << c.what;
    }
}

TEST(RequiredLength, ContaminatedChartStopsAt14000FtAndReadsNoSeventeenthLine) {
    CalcState a = AtPoint(8000, 30, 91000);
    CalcState b = a;
    a.ChartTbl[16] = -1e9;
    b.ChartTbl[16] = 1e9;
    ERLreqContam(a);
    ERLreqContam(b);
    EXPECT_EQ(a.EffRWYlengthFt, b.EffRWYlengthFt);
    EXPECT_EQ(a.ChartTbl[16], -1e9);  // never written
    // A factor above the 14000 ft line extends the 13000-14000 ft segment.
    EXPECT_GT(a.ChartResult, a.ChartTbl[15]);
    EXPECT_GT(a.EffRWYlengthFt, 14000);
    const double expected = 14000 - (a.ChartTbl[15] - a.ChartResult) / (a.ChartTbl[15] - a.ChartTbl[14]) * 1000;
    EXPECT_NEAR(a.EffRWYlengthFt, expected, 1e-9 * expected);
}

TEST(RequiredLength, ContaminatedFactorIsReadLowerByASmallOffset) {
    for (double t : {-10.0, 15.0, 35.0}) {
        CalcState s = AtPoint(0, t, 70000);
        ERLreqContam(s);
        EXPECT_DOUBLE_EQ(s.ChartResult, Eval(erl_required_given::kContamTemperatureLine0, t) - 0.075) << t;
    }
}

TEST(RequiredLength, DispatchRunsTheMemberOfFlapsAndRunwayCondition) {
    struct Case {
        Integer flaps, cond;
        void (*member)(CalcState&);
    };
    const Case cases[] = {
        {1, 0, ERLreqF10Dry},  {1, 1, ERLreqF10Wet},  {1, 2, ERLreqContam}, {1, 6, ERLreqContam},
        {0, 0, ERLreqF20Dry},  {0, 1, ERLreqF20Wet},  {0, 5, ERLreqContam}, {2, 0, ERLreqF20Dry},
        {2, 1, ERLreqF20Wet},  {2, 3, ERLreqContam},  {1, -1, nullptr},     {0, -1, nullptr},
    };
    for (const Case& c : cases) {
        CalcState s = AtPoint(3000, 20, 80000);
        s.FlapsTO = c.flaps;
        s.RWYcond = c.cond;
        s.EffRWYlengthFt = -123;
        CalcERLreq(s);
        const double expected = c.member ? Required(c.member, 3000, 20, 80000) : -123;
        EXPECT_EQ(s.EffRWYlengthFt, expected) << "flaps code " << c.flaps << ", runway " << c.cond;
    }
}

TEST(RequiredLength, RunwayWindAndConfigurationPlayNoPart) {
    for (Integer cond : {0, 1, 4}) {
        CalcState plain = AtPoint(4000, 25, 85000);
        plain.RWYcond = cond;
        CalcState other = plain;
        other.TORAFt = 5000;
        other.ASDAFt = 7000;
        other.HeadwindKts = -10;
        other.RWYslopePct = 2;
        other.AntiIce = 2;
        other.ECSon = 1;
        other.AntiSkid = 0;
        other.GndSpoilersAuto = 1;
        other.ClearwayFt = 500;
        other.TOContamEqDepthMm = 6;
        CalcERLreq(plain);
        CalcERLreq(other);
        EXPECT_EQ(plain.EffRWYlengthFt, other.EffRWYlengthFt) << cond;
    }
    CalcState f10 = AtPoint(4000, 25, 85000), f20 = f10;
    f10.FlapsTO = 1;
    f10.RWYcond = f20.RWYcond = 3;
    CalcERLreq(f10);
    CalcERLreq(f20);
    EXPECT_EQ(f10.EffRWYlengthFt, f20.EffRWYlengthFt);
}

// ---- Supplied members ----

struct Member {
    const char* name;
    void (*run)(CalcState&);
};
const Member kSuppliedMembers[] = {{"flaps 10 wet", ERLreqF10Wet},
                                   {"flaps 20 dry", ERLreqF20Dry},
                                   {"flaps 20 wet", ERLreqF20Wet},
                                   {"contaminated", ERLreqContam}};

TEST(RequiredLengthSupplied, HeavierHotterAndHigherNeedMoreRunway) {
    for (const Member& m : kSuppliedMembers) {
        int failures = 0;
        ForEachFlownPoint([&](double pa, double t, double w) {
            const double here = Required(m.run, pa, t, w);
            // A few degrees hotter may dip slightly where the flaps-10 dry lines they follow dip too.
            const bool ok = Required(m.run, pa, t, w + 3000) > here &&
                            Required(m.run, pa, t + 3, w) >= 0.995 * here && Required(m.run, pa + 1000, t, w) > here;
            if (!ok && ++failures < 4) ADD_FAILURE() << m.name << " at " << pa << " ft, " << t << " C, " << w << " lb";
        });
    }
}

// Every half degree, 250 ft and 1000 lb of the days flown: no supplied member needs less runway on a
// hotter day or at a higher field, not by a foot.
TEST(RequiredLengthSupplied, NeverLessOnAHotterDayOrAtAHigherField) {
    CalcState s;  // one state for the whole grid: only the point changes
    const auto required = [&s](void (*member)(CalcState&), double pa, double t, double w) {
        s.PressAltFt = pa;
        s.OATDegC = t;
        s.WeightLb = w;
        member(s);
        return s.EffRWYlengthFt;
    };
    for (const Member& m : kSuppliedMembers) {
        double worstHeat = 0, worstHeight = 0;
        std::string whereHeat, whereHeight;
        for (double w = 50000; w <= 91000; w += 1000) {
            for (double pa = 0; pa <= 14000; pa += 250) {
                double colder = required(m.run, pa, std::ceil(ColdestTakeoffOATAt(pa)), w);
                for (double t = std::ceil(ColdestTakeoffOATAt(pa)); t + 0.5 <= HottestTakeoffOATAt(pa); t += 0.5) {
                    const double hotter = required(m.run, pa, t + 0.5, w);
                    if (colder - hotter > worstHeat) {
                        worstHeat = colder - hotter;
                        whereHeat = std::to_string(pa) + " ft, " + std::to_string(t + 0.5) + " C, " + std::to_string(w) + " lb";
                    }
                    if (pa + 250 <= 14000 && t <= HottestTakeoffOATAt(pa + 250)) {
                        const double higher = required(m.run, pa + 250, t, w);
                        if (colder - higher > worstHeight) {
                            worstHeight = colder - higher;
                            whereHeight = std::to_string(pa + 250) + " ft, " + std::to_string(t) + " C, " + std::to_string(w) + " lb";
                        }
                    }
                    colder = hotter;
                }
            }
        }
        EXPECT_EQ(worstHeat, 0) << m.name << " needs less on a hotter day at " << whereHeat;
        EXPECT_EQ(worstHeight, 0) << m.name << " needs less at a higher field at " << whereHeight;
    }
}

// Where the flaps-10 dry 12000 ft line's cold-day piece (a cubic from -18.1 to 6.9 deg C) is read.
bool InColdDayBump(double pressAltFt, double oatDegC) {
    return pressAltFt > 10000 && pressAltFt < 14000 && oatDegC >= -18.1 && oatDegC < 6.9;
}

// The flaps-10 dry chart with that cubic replaced by the straight line between the values of its
// neighbouring pieces at its limits: the flaps-10 dry reading the supplied members keep their order
// against, since the bump is not carried into them.
double RequiredF10DryBridged(double pressAltFt, double oatDegC, double weightLb) {
    using namespace erl_required_given;
    PieceList line = kF10DryTemperatureLines[7];
    std::size_t cubic = 1;
    while (line.pieces[cubic].poly.degree != 3) ++cubic;
    const double lo = line.pieces[cubic - 1].limit;
    const double hi = line.pieces[cubic].limit;
    const double yLo = Eval(line.pieces[cubic - 1].poly, lo);
    const double yHi = Eval(line.pieces[cubic + 1].poly, hi);
    const double slope = (yHi - yLo) / (hi - lo);
    line.pieces[cubic].poly = Lin(slope, yLo - slope * lo);

    CalcState s = AtPoint(pressAltFt, oatDegC, weightLb);
    for (std::size_t j = 0; j < 10; ++j) s.ChartTbl[j] = Eval(j == 7 ? line : kF10DryTemperatureLines[j], oatDegC);
    InterpPA10(s);
    for (std::size_t k = 0; k < 17; ++k) s.ChartTbl[k] = Eval(kF10DryWeightLines[k], weightLb);
    InvInterpERL17(s);
    return s.EffRWYlengthFt;
}

TEST(RequiredLengthSupplied, BridgedFlapsTenDryDiffersOnlyInsideTheColdDayBump) {
    EXPECT_LT(RequiredF10DryBridged(12000, -10, 80000), Required(ERLreqF10Dry, 12000, -10, 80000) - 2500);
    ForEachFlownPoint([&](double pa, double t, double w) {
        if (!InColdDayBump(pa, t)) {
            EXPECT_EQ(RequiredF10DryBridged(pa, t, w), Required(ERLreqF10Dry, pa, t, w)) << pa << " ft, " << t << " C";
        }
    });
}

// Over the whole flown envelope, up to 15000 ft: every wet member needs at least the runway of its dry
// sibling, the contaminated member at least that of flaps 20 wet, and flaps 20 at most what flaps 10
// needs on the same runway. Inside the flaps-10 dry cold-day bump the flaps-10 dry chart is read
// bridged. Only a rounding tolerance.
TEST(RequiredLengthSupplied, WetAndContaminatedNeedMoreThanDryAndFlapsTwentyLessThanTen) {
    constexpr double kRounding = 1e-9;
    const auto atLeast = [](double a, double b) { return a >= b * (1 - kRounding); };
    int failures = 0;
    ForEachFlownPoint(
        [&](double pa, double t, double w) {
            const double f10dry =
                InColdDayBump(pa, t) ? RequiredF10DryBridged(pa, t, w) : Required(ERLreqF10Dry, pa, t, w);
            const double f10wet = Required(ERLreqF10Wet, pa, t, w);
            const double f20dry = Required(ERLreqF20Dry, pa, t, w);
            const double f20wet = Required(ERLreqF20Wet, pa, t, w);
            const double contam = Required(ERLreqContam, pa, t, w);
            const bool ok = atLeast(f10wet, f10dry) && atLeast(f20wet, f20dry) && atLeast(contam, f20wet) &&
                            atLeast(f10dry, f20dry) && atLeast(f10wet, f20wet);
            if (!ok && ++failures < 6) {
                ADD_FAILURE() << pa << " ft, " << t << " C, " << w << " lb: F10 dry " << f10dry << " wet " << f10wet
                              << ", F20 dry " << f20dry << " wet " << f20wet << ", contaminated " << contam;
            }
        },
        FlownGrid{15000, 500, 2, 2000});
}

TEST(RequiredLengthSupplied, SuppliedLinesAreContinuousAtTheirLimits) {
    using namespace erl_required_supplied;
    std::vector<const PieceList*> lines;
    for (const auto& l : kF10WetTemperatureLines) lines.push_back(&l);
    for (const auto& l : kF10WetWeightLines) lines.push_back(&l);
    for (const auto& l : kF20DryTemperatureLines) lines.push_back(&l);
    for (const auto& l : kF20DryWeightLines) lines.push_back(&l);
    for (const auto& l : kF20WetTemperatureLines) lines.push_back(&l);
    for (const auto& l : kF20WetWeightLines) lines.push_back(&l);
    for (const auto& l : kContamTemperatureLines) lines.push_back(&l);
    for (const auto& l : kContamWeightLines) lines.push_back(&l);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PieceList& l = *lines[i];
        for (std::size_t p = 0; p + 1 < l.count; ++p) {
            const double x = l.pieces[p].limit;
            EXPECT_NEAR(Eval(l.pieces[p].poly, x), Eval(l.pieces[p + 1].poly, x), 0.09) << "line " << i << " at " << x;
        }
    }
}

}  // namespace
