// The takeoff computation on the real charts: which limit becomes the takeoff weight, what each step
// leaves for the next, the failures, and sweeps over the conditions.
#include "core/takeoff/takeoff_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/takeoff/chart_entry_points.h"
#include "core/takeoff/obstacle_sid_limit.h"
#include "core/takeoff/runway_length_search.h"
#include "core/takeoff/takeoff_run.h"
#include "tests/core/takeoff/takeoff_cases.h"

namespace {

// Builds the state from the conditions with TakeoffState, runs the whole CalcTakeoff chain on it
// and returns it by value, so each case starts from a fresh state and the limits, speeds and
// OffChart flag it leaves can be read afterwards.
CalcState Takeoff(const TakeoffConditions& c) {
    CalcState s = TakeoffState(c);
    CalcTakeoff(s);
    return s;
}

// The warning caption the run shows for the state the computation left.
std::string Warning(CalcState s) {
    // The state is taken by copy because PrintTakeoffResults rounds weights and speeds in place
    // (87654.46 lb becomes 87655 in the results tests), while the callers still compare the
    // unrounded limits after reading the caption.
    TakeoffOutcome out;
    PrintTakeoffResults(s, out);
    return out.Warning;
}

// Every limit weight found, at most the structural limit, and the takeoff weight the least of them.
void ExpectConsistentLimits(const CalcState& s, const std::string& what) {
    // OffChart must be 0, so this helper suits only cases that stay on the chart; off-chart runs
    // are checked with their own expectations further down.
    EXPECT_EQ(s.OffChart, 0) << what;
    EXPECT_TRUE(std::isfinite(s.WeightLb)) << what;
    // Each of the five limits must lie between the takeoff weight and MTOWLb, so the takeoff
    // weight is at most every limit; with a proposed weight such as 60000 lb it may sit below all
    // five.
    for (double lim : {s.WtLimClimbLb, s.WtLimTireSpeedLb, s.WtLimFieldLb, s.WtLimObsLb, s.WtLimBrakeLb}) {
        EXPECT_LE(lim, s.MTOWLb) << what;
        EXPECT_GE(lim, s.WeightLb) << what;
    }
    EXPECT_LE(s.WeightLb, s.MTOWLb) << what;
    EXPECT_GE(s.WeightLb, s.MinTOWLb - 1) << what;
    // The actual distances lie within the runway required and its clearway and stopway.
    EXPECT_LE(s.ASDFt, s.RWYreqFt + s.StopwayFt) << what;
    EXPECT_LE(s.AGDFt, s.RWYreqFt + s.ClearwayFt) << what;
    EXPECT_LE(s.RWYreqFt, s.RWYlengthFt) << what;
    // Exact equality: the takeoff run available is expected to be the very runway length the
    // search settled on, not merely no more than the runway.
    EXPECT_EQ(s.TORAFt, s.RWYreqFt) << what;
    // Speeds in order: V1 no lower than V1mcg and no higher than VR.
    EXPECT_GE(s.VRKts, s.V1Kts) << what;
    EXPECT_GE(s.V1Kts, s.V1mcgKts) << what;
}

// One row of the table: a label for failure messages, the conditions (designated initializers
// leave every other field at its TakeoffConditions default) and the exact caption expected.
struct NamedCase {
    const char* what;
    TakeoffConditions c;
    const char* warning;
};

// Each row is tuned so one limit ends lowest: a cold 12000 ft runway leaves all at the structural
// limit, 5200 ft makes the field length lowest, 8000 ft at 35 deg C the climb, and a high downhill
// tailwind run with flaps 20 the brake energy. A proposed weight of 60000 lb also gives "Weight
// Not Limited!", since it is none of the named limits.
TEST(TakeoffDriver, EachLimitCanBecomeTheTakeoffWeight) {
    const NamedCase cases[] = {
        {"long runway, cold: the structural limit", {.oatDegC = 0, .runwayFt = 12000}, "Weight Not Limited!"},
        {"short runway", {.runwayFt = 5200}, "Field Length Limited!"},
        {"flaps 20 wet, short runway", {.flaps = Flaps20, .rwyCond = Wet, .runwayFt = 5000},
         "Field Length Limited!"},
        {"hot and high, long runway", {.pressAltFt = 8000, .oatDegC = 35, .runwayFt = 14000}, "Climb Limited!"},
        {"obstacle", {.runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 1000, .obstDistFt = 20000},
         "Obstacle Limited!"},
        {"obstacle on the step-integrated path",
         {.runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 2500, .obstDistFt = 40000,
          .stepIntegratedPath = true},
         "Obstacle Limited!"},
        {"SID", {.runwayFt = 9000, .obsSidMode = ObsSIDModeSID, .obstDistFt = 12000, .sidAltFt = 1500},
         "SID Limited!"},
        {"proposed weight", {.runwayFt = 12000, .proposedLb = 60000}, "Weight Not Limited!"},
        {"long runway, high, tailwind and downhill",
         {.flaps = Flaps20, .pressAltFt = 8000, .oatDegC = 15, .headwindKts = -10, .slopePct = -2,
          .runwayFt = 15000, .stopwayFt = 1000},
         "Brake Energy Limited!"},
    };
    // Consistency is checked before the caption, and both messages carry the row's label, so a
    // failing row can be told apart from the others.
    for (const NamedCase& nc : cases) {
        const CalcState s = Takeoff(nc.c);
        ExpectConsistentLimits(s, nc.what);
        EXPECT_EQ(Warning(s), nc.warning) << nc.what;
    }
}

TEST(TakeoffDriver, ObstacleOrSIDNamedOnlyWhenStrictlyBelowTheFieldLimit) {
    // Obstacles that do not limit on a field-limited runway: the obstacle search starts from the field
    // limit and passes there, so the two limits tie and the field length is named.
    const TakeoffConditions cases[] = {
        {.runwayFt = 5200, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 200, .obstDistFt = 40000},
        {.runwayFt = 5200, .obsSidMode = ObsSIDModeSID, .obstDistFt = 40000, .sidAltFt = 500},
        {.flaps = Flaps20, .rwyCond = Wet, .runwayFt = 5000, .obsSidMode = ObsSIDModeObstacle,
         .obstHeightFt = 200, .obstDistFt = 40000, .stepIntegratedPath = true},
    };
    for (const TakeoffConditions& c : cases) {
        const CalcState s = Takeoff(c);
        ExpectConsistentLimits(s, "tie");
        // Exact equality, not a tolerance: where the obstacle or SID passes at the field limit,
        // the obstacle search is expected to report that same weight.
        EXPECT_EQ(s.WtLimObsLb, s.WtLimFieldLb);
        EXPECT_EQ(s.WeightLb, s.WtLimFieldLb);
        EXPECT_EQ(Warning(s), "Field Length Limited!");
    }
}

// Without an obstacle or SID mode the obstacle limit stays at 91000 lb, the structural limit the
// cold long-runway cases also reach, the required gradients hold -100, ObsSegment 2 and
// NoClearwayCredit 0.
TEST(TakeoffDriver, NoObstacleLeavesTheObstacleLimitAtTheStructuralLimit) {
    const CalcState s = Takeoff({.runwayFt = 5200});
    EXPECT_EQ(s.WtLimObsLb, 91000);
    EXPECT_EQ(s.ReqGrad2ndSegPct, -100);
    EXPECT_EQ(s.ReqGradEnrPct, -100);
    EXPECT_EQ(s.ObsSegment, 2);
    EXPECT_EQ(s.NoClearwayCredit, 0);
}

// The SID becomes an obstacle: 2000 ft is the 3000 ft SID altitude above the 1000 ft field, 8500
// ft is the 8000 ft runway plus its 500 ft clearway, and 85 ft is 1 % of those 8500 ft for the 1 %
// slope; the SID distance is counted on from the end of that 8500 ft.
TEST(TakeoffDriver, SIDBecomesAnObstacleBeyondTheTakeoffDistanceAvailable) {
    const CalcState sid = Takeoff({.slopePct = 1, .runwayFt = 8000, .clearwayFt = 500, .obsSidMode = ObsSIDModeSID,
                                   .obstDistFt = 30000, .sidAltFt = 3000, .fieldElevFt = 1000});
    EXPECT_EQ(sid.ObstHeightFt, 85 + 2000);
    EXPECT_EQ(sid.ObstDistFt, 30000 + 8500);

    // A typed obstacle on the same sloped runway and clearway keeps its 700 ft and 30000 ft
    // untouched, so the shift applies to the SID conversion alone.
    const CalcState obstacle = Takeoff({.slopePct = 1, .runwayFt = 8000, .clearwayFt = 500,
                                        .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 700, .obstDistFt = 30000});
    EXPECT_EQ(obstacle.ObstHeightFt, 700);
    EXPECT_EQ(obstacle.ObstDistFt, 30000);
}

TEST(TakeoffDriver, StepIntegratedPathRunsOnlyForObstaclesAboveTheSecondSegment) {
    // replaced marks the obstacles for which the standard path reports ObsSegment 4 instead of 2;
    // the two lower obstacles stay at segment 2.
    struct Case { double heightFt, distFt; bool replaced; };
    const Case cases[] = {{1000, 20000, false}, {1400, 30000, false}, {2500, 40000, true}, {3050, 60000, true}};
    for (const Case& c : cases) {
        TakeoffConditions cond{.runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = c.heightFt,
                               .obstDistFt = c.distFt};
        const CalcState standard = Takeoff(cond);
        cond.stepIntegratedPath = true;
        const CalcState stepped = Takeoff(cond);
        // The segment must agree on both paths, so the step-integrated path changes how the weight
        // is found, not which segment is used.
        EXPECT_EQ(stepped.ObsSegment, standard.ObsSegment) << c.heightFt;
        EXPECT_EQ(standard.ObsSegment, c.replaced ? 4 : 2) << c.heightFt;
        // Only where the segment stays 2 must the weights match; for segment 4 the step-integrated
        // path may give another weight.
        if (!c.replaced) {
            EXPECT_EQ(stepped.WtLimObsLb, standard.WtLimObsLb) << c.heightFt;
        }
        // The maximum-continuous thrust is read at the obstacle on the step-integrated path.
        EXPECT_EQ(stepped.ChartPAFt, stepped.PressAltFt + stepped.ObstHtAboveRefFt) << c.heightFt;
        // The standard path reads the chart at a fixed 1500 ft above the field pressure altitude
        // and 3 deg C colder (1500 ft at 1.98 deg C per 1000 ft gives 2.97).
        EXPECT_EQ(standard.ChartPAFt, standard.PressAltFt + 1500) << c.heightFt;
        EXPECT_EQ(standard.ChartOATDegC, standard.OATDegC - 3) << c.heightFt;
    }
}

TEST(TakeoffDriver, ProposedWeightCapsTheTakeoffWeight) {
    // A proposed weight of 0 counts as none: the cold 12000 ft runway then reaches the 91000 lb
    // structural limit.
    EXPECT_EQ(Takeoff({.runwayFt = 12000, .proposedLb = 60000}).WeightLb, 60000);
    EXPECT_EQ(Takeoff({.oatDegC = 0, .runwayFt = 12000, .proposedLb = 0}).WeightLb, 91000);
    // A proposed weight above the limits does not raise the takeoff weight.
    const CalcState limited = Takeoff({.runwayFt = 5200, .proposedLb = 90000});
    EXPECT_EQ(limited.WeightLb, limited.WtLimFieldLb);
    EXPECT_LT(limited.WeightLb, 90000);
}

// Each row ends off the chart; the sentinel values written before CalcTakeoff (1111, 2222, 3.33,
// 144, 5555) show which results the failed run left untouched.
TEST(TakeoffDriver, OffTheChartKeepsTheEarlierResults) {
    struct Case {
        const char* what;
        TakeoffConditions c;
        // climbStop marks the row where the climb limit falls below the lightest chart weight, so
        // the run stops before any field-length work.
        bool climbStop;
        bool obstacle;  // the obstacle searches run the runway-length search at every trial
    };
    const Case cases[] = {
        {"climb limit below the lightest chart weight", {.pressAltFt = 14000, .oatDegC = 45, .runwayFt = 14000}, true, false},
        {"runway too short for any weight", {.runwayFt = 1500}, false, false},
        {"obstacle no weight clears",
         {.runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 4000, .obstDistFt = 20000}, false, true},
    };
    for (const Case& c : cases) {
        CalcState s = TakeoffState(c.c);
        s.RWYreqFt = 1111;
        s.ASDFt = 2222;
        s.EPRto = 3.33;
        s.VrefKts = 144;
        s.WtLimFieldLb = 5555;
        CalcTakeoff(s);
        EXPECT_EQ(s.OffChart, -1) << c.what;
        if (!c.obstacle) {
            EXPECT_EQ(s.RWYreqFt, 1111) << c.what;
        }
        EXPECT_EQ(s.ASDFt, 2222) << c.what;
        EXPECT_EQ(s.EPRto, 3.33) << c.what;
        EXPECT_EQ(s.VrefKts, 144) << c.what;
        // A climb stop leaves WtLimClimbLb at 0 and the field limit at its 5555 sentinel; the
        // other failures set the takeoff weight to 0 instead.
        if (c.climbStop) {
            EXPECT_EQ(s.WtLimClimbLb, 0) << c.what;
            EXPECT_EQ(s.WtLimFieldLb, 5555) << c.what;  // nothing else computed
        } else {
            EXPECT_EQ(s.WeightLb, 0) << c.what;
        }
        EXPECT_EQ(Warning(s), "Off the Takeoff Chart!") << c.what;
    }
}

TEST(TakeoffDriver, ValueThatIsNotANumberEndsOffTheChart) {
    // The input checks never let such values through; should one arise inside the charts, the
    // searches stop and the run is off the chart instead of printing it or running on.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        TakeoffConditions c;
    };
    const Case cases[] = {
        {"temperature", {.oatDegC = nan}},
        {"runway length", {.runwayFt = nan}},
        {"runway length, contaminated", {.flaps = Flaps20, .rwyCond = Slush, .runwayFt = nan, .eqDepthMm = 5}},
        {"obstacle height", {.runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = nan, .obstDistFt = 30000}},
        {"obstacle distance, step-integrated path",
         {.runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 2500, .obstDistFt = nan,
          .stepIntegratedPath = true}},
        {"SID altitude", {.runwayFt = 9000, .obsSidMode = ObsSIDModeSID, .obstDistFt = 15000, .sidAltFt = nan}},
    };
    // Only the OffChart flag and the caption are checked; ExpectConsistentLimits does not apply to
    // an off-chart run.
    for (const Case& c : cases) {
        const CalcState s = Takeoff(c.c);
        EXPECT_EQ(s.OffChart, -1) << c.what;
        EXPECT_EQ(Warning(s), "Off the Takeoff Chart!") << c.what;
    }
}

TEST(TakeoffDriver, BrakeEnergyCheckedAtTheFirstWeight) {
    // Whatever limits, the brake-energy limit is either the structural limit (V1 below Vmbe), the
    // first weight itself, or a searched weight at which V1 does not exceed Vmbe.
    const TakeoffConditions cases[] = {
        {.runwayFt = 12000},
        {.pressAltFt = 6000, .oatDegC = 35, .headwindKts = -10, .slopePct = -2, .runwayFt = 14000},
        {.flaps = Flaps20, .pressAltFt = 9000, .oatDegC = 30, .headwindKts = -10, .slopePct = -2, .runwayFt = 15000},
        {.flaps = Flaps20, .pressAltFt = 8000, .oatDegC = 15, .headwindKts = -10, .slopePct = -2, .runwayFt = 15000,
         .stopwayFt = 1000},
    };
    // Counts the rows whose brake limit fell below MTOWLb, so that the recheck below ran; at least
    // one of the four must.
    int searched = 0;
    for (const TakeoffConditions& c : cases) {
        const CalcState s = Takeoff(c);
        ExpectConsistentLimits(s, "brake");
        if (s.WtLimBrakeLb < s.MTOWLb) {
            ++searched;
            // Rebuilds a state at the brake-limit weight and repeats, in this order, the steps
            // that yield the speeds: runway distances for the full length, the field-length chain,
            // the V1/VR ratio copied into the one used, then VR and V1, V1mcg and Vmbe.
            CalcState check = TakeoffState(c);
            check.WeightLb = s.WtLimBrakeLb;
            SetRunwayDistances(check, check.RWYlengthFt);
            RunFieldLengthChain(check);
            check.V1VRratioUsed = check.V1VRratio;
            CalcVRV1(check);
            CalcV1mcg(check);
            CalcVmbe(check);
            // The V1 used is the greater of V1 and V1mcg; at the brake-limit weight it must not
            // exceed Vmbe.
            EXPECT_LE(check.V1Kts < check.V1mcgKts ? check.V1mcgKts : check.V1Kts, check.VmbeKts);
        }
    }
    EXPECT_GE(searched, 1);
}

// ---- Sweeps: worse conditions never raise the takeoff weight ----

struct Configuration {
    const char* what;
    TakeoffConditions base;
};

// One base per configuration; every contaminated base uses flaps 20, since the checks refuse a
// contaminated runway with flaps 10.
const Configuration kConfigurations[] = {
    {"flaps 10 dry", {.runwayFt = 6000}},
    {"flaps 20 dry", {.flaps = Flaps20, .runwayFt = 5500}},
    {"flaps 10 wet", {.rwyCond = Wet, .runwayFt = 6500}},
    {"flaps 20 wet", {.flaps = Flaps20, .rwyCond = Wet, .runwayFt = 6000}},
    {"standing water", {.flaps = Flaps20, .rwyCond = StandingWater, .runwayFt = 8000, .eqDepthMm = 6}},
    {"slush", {.flaps = Flaps20, .rwyCond = Slush, .runwayFt = 8000, .eqDepthMm = 8}},
    {"loose dry snow", {.flaps = Flaps20, .rwyCond = LooseDrySnow, .runwayFt = 8000, .eqDepthMm = 5}},
    {"compacted snow", {.flaps = Flaps20, .rwyCond = CompactedSnow, .runwayFt = 8000}},
    {"ice", {.flaps = Flaps20, .rwyCond = Ice, .runwayFt = 9000}},
    {"SID", {.runwayFt = 8000, .obsSidMode = ObsSIDModeSID, .obstDistFt = 15000, .sidAltFt = 1200}},
    {"obstacle", {.runwayFt = 8000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 800, .obstDistFt = 20000}},
    {"obstacle, step-integrated path",
     {.runwayFt = 9000, .obsSidMode = ObsSIDModeObstacle, .obstHeightFt = 2500, .obstDistFt = 50000,
      .stepIntegratedPath = true}},
};

// Runs the conditions in order of worsening and checks the weights.
void ExpectNonRising(const char* what, const char* axis, const std::vector<TakeoffConditions>& worsening) {
    // The first weight is compared against 1e9, above any weight, so it always passes and only
    // later points can fail.
    double previous = 1e9;
    bool offChart = false;
    for (const TakeoffConditions& c : worsening) {
        const CalcState s = Takeoff(c);
        // An off-chart run counts as 0 lb, lighter than any on-chart weight, so going off the
        // chart is a fall, never a rise.
        const double w = s.OffChart == -1 ? 0 : s.WeightLb;
        EXPECT_FALSE(std::isnan(s.WeightLb)) << what << " " << axis;
        EXPECT_LE(s.WeightLb, s.MTOWLb) << what << " " << axis;
        EXPECT_LE(w, previous) << what << " " << axis << " PA " << c.pressAltFt << " OAT " << c.oatDegC
                               << " wind " << c.headwindKts << " slope " << c.slopePct;
        // Once a point is off the chart every worse point must stay off it; a point back on the
        // chart with, say, 70000 lb after an off-chart one fails here.
        if (offChart) {
            EXPECT_EQ(w, 0) << what << " " << axis << ": back on the chart";
        }
        offChart = offChart || s.OffChart == -1;
        previous = w;
    }
}

// Slope: uphill lengthens the takeoff run, but it also lifts the end of the accelerate-go distance
// towards an obstacle (and downhill lengthens the stop on ice), so the worse direction for an
// obstacle is downhill and the sweep starts level.
TEST(TakeoffDriverSweep, HotterHigherMoreTailwindAndSteeperNeverRaiseTheWeight) {
    for (const Configuration& cfg : kConfigurations) {
        std::vector<TakeoffConditions> hotter, higher, windier, steeper;
        // Temperature sweeps at 2000 ft from -10 to 45 deg C; altitude sweeps at 20 deg C up to
        // 12000 ft, where points may fall off the chart and count as 0.
        for (double t : {-10.0, 5.0, 15.0, 25.0, 35.0, 45.0}) {
            TakeoffConditions c = cfg.base;
            c.pressAltFt = 2000;
            c.oatDegC = t;
            hotter.push_back(c);
        }
        for (double p : {0.0, 2000.0, 4000.0, 6000.0, 8000.0, 10000.0, 12000.0}) {
            TakeoffConditions c = cfg.base;
            c.pressAltFt = p;
            c.oatDegC = 20;
            higher.push_back(c);
        }
        // Wind runs from 20 kt of headwind to 10 kt of tailwind (negative headwind), the most
        // tailwind the checks let through.
        for (double wind : {20.0, 10.0, 0.0, -5.0, -10.0}) {
            TakeoffConditions c = cfg.base;
            c.headwindKts = wind;
            windier.push_back(c);
        }
        // -1 turns the slope sweep downhill for obstacle configurations; the SID configuration is
        // not ObsSIDModeObstacle and sweeps uphill.
        const double towardsWorse = cfg.base.obsSidMode == ObsSIDModeObstacle ? -1 : 1;
        for (double slope : {0.0, 1.0, 2.0}) {
            TakeoffConditions c = cfg.base;
            c.slopePct = towardsWorse * slope;
            steeper.push_back(c);
        }
        ExpectNonRising(cfg.what, "temperature", hotter);
        ExpectNonRising(cfg.what, "altitude", higher);
        ExpectNonRising(cfg.what, "wind", windier);
        ExpectNonRising(cfg.what, "slope", steeper);
    }
}

}  // namespace
