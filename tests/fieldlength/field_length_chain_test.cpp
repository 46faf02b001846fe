/*
 * Checks the field-length chain against its own steps. RunFieldLengthChain must match CalcERLreq,
 * CalcASDavail, CalcAGDavail and CalcERLavail called in that order, must give the same again when
 * rerun on its own output, and must agree with RunFieldLengthChainAvailable. Each test builds its
 * state with Takeoff and repeats over kConfigs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/state/calc_state.h"
#include "fieldlength/distance_dispatch.h"
#include "fieldlength/erl_available.h"
#include "fieldlength/erl_required.h"
#include "fieldlength/field_length_chain.h"

namespace {

// Fixes 2000 ft pressure altitude, 20 °C, anti-skid and automatic spoilers, and one length for all
// three declared distances, so that only flaps, condition, weight and runway length vary.
CalcState Takeoff(Integer flaps, Integer cond, double weightLb, double runwayFt) {
    CalcState s;
    s.FlapsTO = flaps;
    s.RWYcond = cond;
    s.AntiSkid = 1;
    s.GndSpoilersAuto = 1;
    s.WeightLb = weightLb;
    s.PressAltFt = 2000;
    s.OATDegC = 20;
    s.TORAFt = s.TODAFt = s.ASDAFt = runwayFt;
    s.TOContamEqDepthMm = 3;
    return s;
}

struct Config {
    const char* what;
    Integer flaps, cond;
};
// Covers both FlapsTO values on dry (0) and wet (1) runways plus condition 5; the labels only tag
// failure messages.
const Config kConfigs[] = {{"flaps 10 dry", 1, 0}, {"flaps 10 wet", 1, 1}, {"flaps 20 dry", 0, 0},
                           {"flaps 20 wet", 0, 1}, {"flaps 20 compacted snow", 0, 5}};

// Exact equality, not a tolerance: the same inputs must give bit-identical results however the
// steps are called.
void ExpectSameResults(const CalcState& a, const CalcState& b, const char* what) {
    EXPECT_EQ(a.EffRWYlengthFt, b.EffRWYlengthFt) << what;
    EXPECT_EQ(a.ASDavailCorrFt, b.ASDavailCorrFt) << what;
    EXPECT_EQ(a.AGDavailCorrFt, b.AGDavailCorrFt) << what;
    EXPECT_EQ(a.ASDmaxFt, b.ASDmaxFt) << what;
    EXPECT_EQ(a.AGDmaxFt, b.AGDmaxFt) << what;
    EXPECT_EQ(a.ASDtargetFt, b.ASDtargetFt) << what;
    EXPECT_EQ(a.V1VRratio, b.V1VRratio) << what;
    EXPECT_EQ(a.EffRWYlengthAvailFt, b.EffRWYlengthAvailFt) << what;
}

TEST(FieldLengthChain, RunsRequiredThenBothReductionsThenAvailable) {
    for (const Config& c : kConfigs) {
        CalcState chain = Takeoff(c.flaps, c.cond, 80000, 7000);
        // Leftovers of an earlier run must not reach the available length.
        chain.ASDavailCorrFt = chain.AGDavailCorrFt = 99999;
        CalcState steps = chain;
        RunFieldLengthChain(chain);
        CalcERLreq(steps);
        CalcASDavail(steps);
        CalcAGDavail(steps);
        CalcERLavail(steps);
        ExpectSameResults(chain, steps, c.what);
        EXPECT_NE(chain.ASDavailCorrFt, 99999) << c.what;
        EXPECT_GE(chain.V1VRratio, 0.80) << c.what;
        EXPECT_LE(chain.V1VRratio, 1.00) << c.what;
        EXPECT_LE(chain.ASDavailCorrFt, chain.ASDmaxFt) << c.what;
        EXPECT_TRUE(std::isfinite(chain.EffRWYlengthAvailFt) && std::isfinite(chain.EffRWYlengthFt)) << c.what;
    }
}

TEST(FieldLengthChain, RunTwiceGivesTheSameResultsAndTheAvailableStepsAloneAgree) {
    for (const Config& c : kConfigs) {
        CalcState once = Takeoff(c.flaps, c.cond, 85000, 6500);
        RunFieldLengthChain(once);
        CalcState twice = once;
        RunFieldLengthChain(twice);
        ExpectSameResults(once, twice, c.what);
        CalcState available = once;
        RunFieldLengthChainAvailable(available);
        ExpectSameResults(once, available, c.what);
    }
}

TEST(FieldLengthChain, LoweredStoppingDistanceIsRestoredByTheNextReduction) {
    // A long stopway beyond what the balance line can use lowers the reduced distance to ASDmaxFt.
    CalcState s = Takeoff(0, 0, 70000, 6000);
    s.ASDAFt = 12000;
    RunFieldLengthChain(s);
    EXPECT_EQ(s.ASDavailCorrFt, s.ASDmaxFt);
    CalcState again = s;
    // Run alone on the chain's output, CalcASDavail again gives more than ASDmaxFt, so the lowered
    // value is not carried into the next reduction.
    CalcASDavail(again);
    EXPECT_GT(again.ASDavailCorrFt, s.ASDmaxFt);
}

TEST(FieldLengthChain, MarginOfAFixedRunwayFallsAsWeightRises) {
    for (const Config& c : kConfigs) {
        // Starting at INFINITY lets the lightest weight pass; after that, each of the 42 weights
        // from 50000 to 91000 lb must leave strictly less margin than the one before.
        double previous = INFINITY;
        for (double w = 50000; w <= 91000; w += 1000) {
            CalcState s = Takeoff(c.flaps, c.cond, w, 7000);
            RunFieldLengthChain(s);
            const double margin = s.EffRWYlengthAvailFt - s.EffRWYlengthFt;
            EXPECT_LT(margin, previous) << c.what << " at " << w << " lb";
            previous = margin;
        }
    }
}

}  // namespace
