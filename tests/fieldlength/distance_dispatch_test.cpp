/*
 * Checks that the four distance dispatchers (CalcASDavail, CalcAGDavail, CalcASDactual,
 * CalcAGDactual) each run the chart procedure chosen by the flaps code and runway condition. Each
 * case builds one state and copies it, then runs the dispatcher on one copy and the expected chart
 * procedure on the other, comparing the output fields. The steps run in a fixed order, so each
 * later step reads the state the earlier steps left, on both copies alike. Flaps code 0 is
 * expected to behave as flaps 20. Some flaps and runway pairs are expected to leave their outputs
 * untouched.
 */
#include "fieldlength/distance_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldlength/accel_stop.h"
#include "fieldlength/contaminated_distances.h"
#include "fieldlength/takeoff_distance.h"

namespace {

// Sets one fixed set of runway and configuration inputs, so only the flaps code and runway
// condition vary between cases. The corrected available distances are preset to 7100 and 7400 ft.
CalcState Conditions(int flaps, int cond) {
    CalcState s;
    s.FlapsTO = static_cast<Integer>(flaps);
    s.RWYcond = static_cast<Integer>(cond);
    s.TORAFt = 8000;
    s.ASDAFt = 8300;
    s.ClearwayFt = 400;
    s.RWYslopePct = 0.8;
    s.HeadwindKts = -6;
    s.ECSon = 1;
    s.AntiIce = 2;
    s.AntiSkid = 1;
    s.GndSpoilersAuto = 0;
    s.ASDavailCorrFt = 7100;
    s.AGDavailCorrFt = 7400;
    s.TOContamEqDepthMm = 4;
    return s;
}

using Proc = void (*)(CalcState&);

TEST(DistanceDispatch, RunsTheChartOfTheFlapsAndRunway) {
    struct Case { std::string what; int flaps; int cond; Proc asdAvail; Proc agdAvail; Proc asdActual; Proc agdActual; };
    const std::vector<Case> cases = {
        {"flaps 10 dry", 1, 0, ASDavailF10Dry, AGDavailF10, ASDactualF10Dry, AGDactualF10},
        {"flaps 10 wet", 1, 1, ASDavailF10Wet, AGDavailF10, ASDactualF10Wet, AGDactualF10},
        {"flaps 20 dry", 2, 0, ASDavailF20Dry, AGDavailF20, ASDactualF20Dry, AGDactualF20},
        {"flaps 20 wet", 2, 1, ASDavailF20Wet, AGDavailF20, ASDactualF20Wet, AGDactualF20},
        {"flaps code 0 counts as flaps 20", 0, 1, ASDavailF20Wet, AGDavailF20, ASDactualF20Wet, AGDactualF20},
        {"flaps 20 slush", 2, 3, ASDavailContam, AGDavailContam, ASDactualContam, AGDactualContam},
        {"flaps 20 compacted snow", 2, 5, ASDavailContam, AGDavailContam, ASDactualContam, AGDactualContam},
        {"flaps 20 ice", 2, 6, ASDavailContam, AGDavailContam, ASDactualContam, AGDactualContam},
    };
    for (const Case& c : cases) {
        CalcState viaDispatch = Conditions(c.flaps, c.cond);
        // The copy is taken before any dispatch, so both paths start from identical inputs.
        CalcState direct = viaDispatch;
        CalcASDavail(viaDispatch);
        direct.ChartResult = direct.ASDAFt;  // the dry and wet charts start from ASDAFt
        c.asdAvail(direct);
        EXPECT_EQ(viaDispatch.ASDavailCorrFt, direct.ASDavailCorrFt) << c.what;
        CalcAGDavail(viaDispatch);
        c.agdAvail(direct);
        EXPECT_EQ(viaDispatch.AGDavailCorrFt, direct.AGDavailCorrFt) << c.what;
        CalcASDactual(viaDispatch);
        c.asdActual(direct);
        EXPECT_EQ(viaDispatch.ASDFt, direct.ASDFt) << c.what;
        CalcAGDactual(viaDispatch);
        c.agdActual(direct);
        EXPECT_EQ(viaDispatch.AGDFt, direct.AGDFt) << c.what;
        // The result must differ from the 7400 ft preset, so a step that just carries the
        // available distance over fails.
        EXPECT_NE(viaDispatch.AGDFt, 7400) << c.what;
    }
}

TEST(DistanceDispatch, FlapsTenOnAContaminatedRunwayRunsOnlyTheAccelerateGoChart) {
    CalcState s = Conditions(1, 5);
    // Sentinel: flaps 10 with condition 5 must not write the stop distance at all.
    s.ASDFt = -1;
    CalcASDactual(s);
    EXPECT_EQ(s.ASDFt, -1);
    CalcState direct = s;
    CalcAGDactual(s);
    AGDactualF10(direct);
    EXPECT_EQ(s.AGDFt, direct.AGDFt);
}

TEST(DistanceDispatch, NegativeRunwayConditionRunsNoReduction) {
    CalcState s = Conditions(2, -1);
    // Distinct sentinels show that neither available distance is rewritten.
    s.ASDavailCorrFt = -1;
    s.AGDavailCorrFt = -2;
    CalcASDavail(s);
    CalcAGDavail(s);
    EXPECT_EQ(s.ASDavailCorrFt, -1);
    EXPECT_EQ(s.AGDavailCorrFt, -2);
}

}  // namespace
