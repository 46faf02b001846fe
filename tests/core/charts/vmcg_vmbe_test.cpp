/*
 * Checks the V1mcg and Vmbe chart code against reference speeds and against the shape the charts
 * must keep. At builds a CalcState from a Field and a flaps and runway code. V1mcg runs the full
 * CalcV1mcg path. Vmbe runs one named chart directly, so single charts can be checked apart from
 * CalcVmbe's dispatch. The supplied-chart tests sweep altitude, temperature and weight, checking
 * that speeds fall as weight rises, that the charts keep their order, and that the correction
 * factors join up at their piece limits.
 */
#include "core/charts/vmcg_vmbe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/charts/chart_machinery.h"
#include "core/charts/vmbe_supplied.h"
#include "core/charts/vmcg_vmbe_tables.h"
#include "core/takeoff/conversions.h"

namespace {

// The fields are pressure altitude ft, OAT °C, weight lb, headwind kt (negative for tailwind) and
// slope percent (negative for downhill); wind and slope default to 0, so a three-value brace list
// is a calm, level runway.
struct Field { double pa, oat, w, wind = 0, slope = 0; };

// The defaults of flaps 1 and runway code 0 select the flaps-10 dry chart, as the dispatch cases
// below show.
CalcState At(const Field& f, int flaps = 1, int rwyCond = 0) {
    CalcState s;
    s.PressAltFt = f.pa;
    s.OATDegC = f.oat;
    s.WeightLb = f.w;
    s.HeadwindKts = f.wind;
    s.RWYslopePct = f.slope;
    s.FlapsTO = static_cast<Integer>(flaps);
    s.RWYcond = static_cast<Integer>(rwyCond);
    s.ChartPAFt = 40000;  // the field charts never read the chart point
    s.ChartOATDegC = -50;
    return s;
}

// Runs the whole V1mcg calculation on default flaps and runway and returns only V1mcgKts.
double V1mcg(const Field& f) {
    CalcState s = At(f);
    CalcV1mcg(s);
    return s.V1mcgKts;
}

// Takes the chart as a function pointer so a single chart can be checked without going through
// CalcVmbe.
double Vmbe(void (*chart)(CalcState&), const Field& f) {
    CalcState s = At(f);
    chart(s);
    return s.VmbeKts;
}

TEST(V1mcg, GivenLinesAtTheirGoldenPoints) {
    struct Case { Field f; double kts; };
    const Case cases[] = {
        {{0, 15, 95000}, 110.421569428},        {{0, 15, 50000}, 113.904780281},
        {{15000, -40, 95000}, 88.3414455327},   {{0, -40, 70000}, 112.2966374010459},
        {{0, 35, 80000}, 110.82530565186136},   {{0, 45, 95000}, 109.63957944679883},
        {{15000, 10, 60000}, 89.06362769923601}, {{15000, 0, 85000}, 88.25575669044312},
    };
    // The tolerance is relative: for 110.42 kt it allows about 1.1e-7 kt.
    for (const Case& c : cases) EXPECT_NEAR(V1mcg(c.f), c.kts, 1e-9 * c.kts) << c.f.pa << " ft " << c.f.oat << " C";
}

// Checks the second stage alone: slots are filled for 75000 lb, then a chosen reference is placed
// in ChartResult, so only InterpVmcg4's mapping from reference to result is exercised.
TEST(V1mcg, SecondStageIsKeyedByTheReference) {
    struct Case { double ref, kts; };
    const Case cases[] = {{80, 80.23504528954638}, {98, 98.70271049085821}, {112, 113.02156946358245},
                          {115, 116.06095518973373}};
    for (const Case& c : cases) {
        CalcState s;
        s.WeightLb = 75000;
        FillSlots(s, vmcg_vmbe::kV1mcgWeightCurves, s.WeightLb, 0);
        s.ChartResult = c.ref;
        // InterpVmcg4 reads ChartResult as its input and overwrites it with the result, e.g. a
        // reference of 98 becomes 98.7027.
        InterpVmcg4(s);
        EXPECT_NEAR(s.ChartResult, c.kts, 1e-9 * c.kts) << c.ref;
    }
}

// The base point is calm and level with flaps 1 and runway 0. Each variant adds a 10 kt tailwind,
// 2 % slope, anti-ice 2 and other flaps and runway codes, and must give exactly the same double.
TEST(V1mcg, ReadsNoFlapsWindSlopeOrRunway) {
    const double base = V1mcg({7000, 20, 72000});
    for (int flaps : {0, 1, 2}) {
        for (int cond : {0, 1, 4}) {
            CalcState s = At({7000, 20, 72000, -10, 2}, flaps, cond);
            s.AntiIce = 2;
            CalcV1mcg(s);
            EXPECT_EQ(s.V1mcgKts, base);
        }
    }
}

TEST(V1mcgSupplied, LinesFallWithAltitudeAndTemperatureAndMeetAtTheirLimits) {
    for (int k = 0; k < 9; ++k) {
        for (double t = -45; t <= 55; t += 0.5) EXPECT_GT(V1mcgTempLine(k, t), V1mcgTempLine(k + 1, t)) << k << " " << t;
    }
    for (int k = 1; k < 9; ++k) {
        for (double t = -60; t < 60; t += 0.25) {
            ASSERT_LE(V1mcgTempLine(k, t + 0.25), V1mcgTempLine(k, t) + 0.002) << k << " " << t;
            ASSERT_LT(std::abs(V1mcgTempLine(k, t + 0.01) - V1mcgTempLine(k, t)), 0.002) << k << " jumps at " << t;
        }
    }
    // Heavier is lower; the result stays between the outer altitudes.
    for (double pa = 0; pa <= 14000; pa += 1000) {
        // Starting at 1e9 lets the first weight pass the check.
        double previous = 1e9;
        for (double w = 50000; w <= 95000; w += 2500) {
            // Temperature is ISA at each altitude, so only altitude and weight vary.
            const double v = V1mcg({pa, ISATempAt(pa), w});
            EXPECT_LT(v, previous) << pa << " " << w;
            previous = v;
        }
    }
}

// A negative wind is a tailwind and a negative slope is downhill. The last three cases mix both
// corrections and use values between the grid points.
TEST(Vmbe, Flaps10DryGoldenPointsWithWindAndSlope) {
    struct Case { Field f; double kts; const char* what; };
    const Case cases[] = {
        {{6000, 15, 80000}, 176.172186938, "calm, level"},
        {{6000, 15, 80000, -10}, 164.04816599, "10-kt tailwind"},
        {{6000, 15, 80000, 10}, 179.925114453, "10-kt headwind"},
        {{6000, 15, 80000, 0, -2}, 171.578673504, "2 % downhill"},
        {{6000, 15, 80000, 0, 2}, 180.131832252, "2 % uphill"},
        {{0, 15, 60000}, 217.577995726, "altitude and weight extrapolated"},
        {{8000, 15, 80000}, 170.1834278089976, "8000 ft"},
        {{10000, 30, 90000, -5, 1}, 147.89715140021192, "tailwind then uphill"},
        {{12000, 0, 95000, 20, -1}, 152.6955490081047, "headwind then downhill"},
        {{7000, 25, 87500, -3, 0.5}, 160.8001368763765, "between grid values"},
    };
    for (const Case& c : cases) EXPECT_NEAR(Vmbe(VmbeF10Dry, c.f), c.kts, 1e-9 * c.kts) << c.what;
}

TEST(Vmbe, Flaps20DryMeetsTheChartExamples) {
    // The tailwind point uses a looser absolute tolerance, 1e-8 against 1e-9.
    EXPECT_NEAR(Vmbe(VmbeF20Dry, {8000, 15, 80000}), 170.637993292, 1e-9);
    EXPECT_NEAR(Vmbe(VmbeF20Dry, {8000, 15, 80000, -10}), 159.75694875, 1e-8);
}

TEST(Vmbe, DispatchByFlapsAndRunwayCondition) {
    const Field f{9000, 10, 85000, -5, -1};  // tailwind and downhill: dry and wet differ
    ASSERT_NE(Vmbe(VmbeF10Dry, f), Vmbe(VmbeF10Wet, f));
    ASSERT_NE(Vmbe(VmbeF20Dry, f), Vmbe(VmbeF20Wet, f));
    struct Case { int flaps, cond; void (*chart)(CalcState&); };
    const Case cases[] = {
        {1, 0, VmbeF10Dry}, {1, 1, VmbeF10Wet}, {1, 4, VmbeF10Wet}, {1, 6, VmbeF10Wet},
        {2, 0, VmbeF20Dry}, {2, 1, VmbeF20Wet}, {0, 4, VmbeF20Wet}, {2, 3, VmbeF20Wet},
    };
    // In the cases, flaps 1 takes the flaps-10 charts, while flaps 2 and flaps 0 take flaps 20.
    // Runway code 0 is dry, and codes 1, 3, 4 and 6 are all wet.
    for (const Case& c : cases) {
        CalcState s = At(f, c.flaps, c.cond);
        CalcVmbe(s);
        EXPECT_EQ(s.VmbeKts, Vmbe(c.chart, f)) << c.flaps << " " << c.cond;
    }
    // A runway code of -1 matches no chart, so the 123 stored beforehand must survive CalcVmbe.
    for (int flaps : {1, 2}) {
        CalcState s = At(f, flaps, -1);
        s.VmbeKts = 123;
        CalcVmbe(s);
        EXPECT_EQ(s.VmbeKts, 123);
    }
}

TEST(Vmbe, WindRunsBeforeSlopeAndCalmChangesNothing) {
    const Field calm{6000, 15, 80000};
    const double v = Vmbe(VmbeF10Dry, calm);
    CalcState s = At({6000, 15, 80000, -10, -2});
    VmbeF10Dry(s);
    // Each factor is evaluated at the speed already corrected by the step before. Tailwind is
    // applied first, as calm v plus -10 times the tailwind factor at v. Then -2 times the downhill
    // factor is taken at that result, so doing them the other way round would give a different
    // number.
    const double afterWind = v + -10 * Eval(vmcg_vmbe::kVmbeF10DryTailwind, v);
    EXPECT_NEAR(s.VmbeKts, afterWind + -2 * Eval(vmcg_vmbe::kVmbeF10DryDownhill, afterWind), 1e-12);
}

TEST(VmbeSupplied, FallsWithWeightAndKeepsItsOrderBetweenCharts) {
    for (double pa = 0; pa <= 14000; pa += 1000) {
        // Temperatures run in 2 °C steps across the takeoff range that each altitude allows.
        for (double t = ColdestTakeoffOATAt(pa); t <= HottestTakeoffOATAt(pa); t += 2) {
            for (auto chart : {VmbeF10Dry, VmbeF10Wet, VmbeF20Dry, VmbeF20Wet}) {
                double previous = 1e9;
                for (double w = 50000; w <= 95000; w += 2500) {
                    const double v = Vmbe(chart, {pa, t, w});
                    EXPECT_LT(v, previous) << pa << " " << t << " " << w;
                    previous = v;
                }
            }
            if (pa < 8000) continue;  // below, the flaps-20 charts extrapolate their 8000-10000 ft lines
            // At 8000 ft and above, flaps-20 dry must exceed flaps-10 dry by less than 1.25 kt.
            // Each wet chart must stay within 0.3 kt (flaps 10) or 0.5 kt (flaps 20) of its dry
            // chart.
            for (double w : {80000.0, 87500.0, 95000.0}) {
                const Field f{pa, t, w};
                const double d10 = Vmbe(VmbeF10Dry, f), d20 = Vmbe(VmbeF20Dry, f);
                EXPECT_GT(d20, d10) << pa << " " << t << " " << w;
                EXPECT_LT(d20, d10 + 1.25) << pa << " " << t << " " << w;
                EXPECT_NEAR(Vmbe(VmbeF10Wet, f), d10, 0.3) << pa << " " << t << " " << w;
                EXPECT_NEAR(Vmbe(VmbeF20Wet, f), d20, 0.5) << pa << " " << t << " " << w;
            }
        }
    }
}

TEST(VmbeSupplied, FactorsArePositiveMeetTheirGivenPiecesAndPenaltiesGrowWhenWet) {
    // Groups a chart's four correction factors: tailwind, headwind, downhill and uphill.
    struct Chart { const PieceList *tail, *head, *down, *up; };
    const Chart charts[] = {
        {&vmcg_vmbe::kVmbeF10DryTailwind, &vmcg_vmbe::kVmbeF10DryHeadwind, &vmcg_vmbe::kVmbeF10DryDownhill,
         &vmcg_vmbe::kVmbeF10DryUphill},
        {&vmbe_supplied::kF10WetTailwind, &vmbe_supplied::kF10WetHeadwind, &vmbe_supplied::kF10WetDownhill,
         &vmbe_supplied::kF10WetUphill},
        {&vmbe_supplied::kF20DryTailwind, &vmbe_supplied::kF20DryHeadwind, &vmbe_supplied::kF20DryDownhill,
         &vmbe_supplied::kF20DryUphill},
        {&vmbe_supplied::kF20WetTailwind, &vmbe_supplied::kF20WetHeadwind, &vmbe_supplied::kF20WetDownhill,
         &vmbe_supplied::kF20WetUphill},
    };
    for (const Chart& c : charts) {
        for (const PieceList* f : {c.tail, c.head, c.down, c.up}) {
            // Every factor must be positive from 100 to 240 kt.
            for (double v = 100; v <= 240; v += 0.5) EXPECT_GT(Eval(*f, v), 0) << v;
            // At each piece's limit, the next piece must give the same value to within 2e-5, so
            // the factor is continuous where pieces meet.
            for (std::size_t i = 0; i + 1 < f->count; ++i) {
                const double x = f->pieces[i].limit;
                EXPECT_NEAR(Eval(f->pieces[i + 1].poly, x), Eval(f->pieces[i].poly, x), 2e-5) << x;
            }
        }
    }
    // The given pieces of the flaps-20 charts.
    EXPECT_EQ(Eval(vmbe_supplied::kF20DryTailwind, 150), 1);
    // These exact constants are the values the flaps-20 pieces are supplied with at those speeds.
    EXPECT_EQ(Eval(vmbe_supplied::kF20DryDownhill, 152), 1.8);
    EXPECT_EQ(Eval(vmbe_supplied::kF20DryUphill, 120), 1.47885);
    EXPECT_NEAR(Eval(vmbe_supplied::kF20DryHeadwind, 170), 0.33333, 1e-12);
    EXPECT_NEAR(Eval(vmbe_supplied::kF20WetHeadwind, 170), 0.323, 1e-12);
    EXPECT_EQ(Eval(vmbe_supplied::kF20WetDownhill, 139), 3.34505);
    EXPECT_EQ(Eval(vmbe_supplied::kF20WetDownhill, 155), 3.4859);
    // charts[0] and [1] are flaps-10 dry and wet, and charts[2] and [3] are flaps-20. Wet tailwind
    // and downhill penalties must not be below dry, with downhill strictly above. Wet headwind and
    // uphill credits must not exceed dry, each within a small slack.
    for (double v = 100; v <= 240; v += 1) {
        for (int pair = 0; pair < 2; ++pair) {
            const Chart& dry = charts[2 * pair];
            const Chart& wet = charts[2 * pair + 1];
            EXPECT_GE(Eval(*wet.tail, v), Eval(*dry.tail, v) - 1e-3) << pair << " " << v;
            EXPECT_GT(Eval(*wet.down, v), Eval(*dry.down, v)) << pair << " " << v;
            EXPECT_LE(Eval(*wet.head, v), Eval(*dry.head, v) + 1e-3) << pair << " " << v;
            EXPECT_LE(Eval(*wet.up, v), Eval(*dry.up, v) + 0.01) << pair << " " << v;
        }
    }
}

}  // namespace
