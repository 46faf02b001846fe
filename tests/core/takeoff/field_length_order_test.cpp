// The field-length order of the searches: a wetter or contaminated runway never allows more
// field-length-limited weight and never needs less runway than a drier one, and every search leaves
// the chain as the runway's own condition leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/takeoff/chart_entry_points.h"
#include "core/takeoff/field_length_weight_search.h"
#include "core/takeoff/runway_length_search.h"
#include "fieldlength/erl_required.h"
#include "fieldlength/field_length_chain.h"
#include "tests/core/takeoff/takeoff_cases.h"
#include "tests/support/calc_state_fields.h"

namespace {

struct NamedConditions {
    const char* what;
    TakeoffConditions c;
};

// Flaps 20, calm, level: runways where the charts alone put a contaminated or wet runway above a
// drier one, and ordinary ones.
const NamedConditions kCases[] = {
    {"13000 ft, 23 C, 8000 ft runway", {.flaps = Flaps20, .pressAltFt = 13000, .oatDegC = 23, .runwayFt = 8000}},
    {"2000 ft, 49 C, 4000 ft runway", {.flaps = Flaps20, .pressAltFt = 2000, .oatDegC = 49, .runwayFt = 4000}},
    {"14000 ft, 21 C, 8000 ft runway, 20 kt headwind",
     {.flaps = Flaps20, .pressAltFt = 14000, .oatDegC = 21, .headwindKts = 20, .runwayFt = 8000}},
    {"sea level, 15 C, 4500 ft runway", {.flaps = Flaps20, .runwayFt = 4500}},
    {"6000 ft, 30 C, 7000 ft runway, 1500 ft stopway",
     {.flaps = Flaps20, .pressAltFt = 6000, .oatDegC = 30, .runwayFt = 7000, .stopwayFt = 1500}},
};

struct Condition {
    const char* what;
    int rwyCond;
    double eqDepthMm;
};
// Driest first.
const Condition kConditions[] = {
    {"dry", Dry, 0},           {"wet", Wet, 0},
    {"standing water 0 mm", StandingWater, 0}, {"standing water 6 mm", StandingWater, 6},
    {"slush 3 mm", Slush, 3},  {"compacted snow", CompactedSnow, 0},
    {"ice", Ice, 0},
};

CalcState On(TakeoffConditions c, const Condition& cond) {
    c.rwyCond = cond.rwyCond;
    c.eqDepthMm = cond.eqDepthMm;
    return TakeoffState(c);
}

double FieldLimitedWeight(CalcState s) {
    SetRunwayDistances(s, s.RWYlengthFt);
    TOWtLimField(s);
    return s.WtLimFieldLb;  // 0 when off the chart
}

double RunwayRequired(CalcState s, double weightLb) {
    s.WeightLb = weightLb;
    SetRunwayDistances(s, s.RWYlengthFt);
    CalcRWYreq(s);
    return s.RWYreqFt;
}

// Dry is drier than wet, and both are drier than every contaminated runway.
bool IsDrier(const Condition& drier, const Condition& wetter) {
    return drier.rwyCond < wetter.rwyCond && drier.rwyCond <= Wet;
}

TEST(FieldLengthOrder, WetterRunwayNeverAllowsMoreWeightNorNeedsLessRunway) {
    for (const NamedConditions& nc : kCases) {
        double weight[std::size(kConditions)];
        for (std::size_t i = 0; i < std::size(kConditions); ++i) weight[i] = FieldLimitedWeight(On(nc.c, kConditions[i]));
        for (std::size_t i = 0; i < std::size(kConditions); ++i) {
            for (std::size_t d = 0; d < std::size(kConditions); ++d) {
                if (!IsDrier(kConditions[d], kConditions[i])) continue;
                const auto where = [&] {
                    return std::string(nc.what) + ": " + kConditions[i].what + " against " + kConditions[d].what;
                };
                // Off the chart (0) on the drier runway means off the chart on the wetter one too.
                EXPECT_LE(weight[i], weight[d]) << where();
                // At the wetter runway's weight (or the lightest one) the wetter runway needs at least
                // the drier one's runway.
                const double w = weight[i] > 0 ? weight[i] : MinTOWLimitLb;
                const double wetterRunway = RunwayRequired(On(nc.c, kConditions[i]), w);
                const double drierRunway = RunwayRequired(On(nc.c, kConditions[d]), w);
                if (drierRunway > 0) {
                    EXPECT_GE(wetterRunway, drierRunway) << where() << " at " << w << " lb";
                }
            }
        }
    }
}

TEST(FieldLengthOrder, ContaminatedChartsAloneWouldPassAWeightTheWetRunwayFails) {
    // The contaminated charts take no ECS input and the manual's compacted-snow map credits stopping
    // distance: with ECS on, high and warm, the compacted-snow chain on its own passes a weight the
    // wet runway cannot lift; the search keeps to the wet runway's weight.
    const TakeoffConditions c{.flaps = Flaps20, .pressAltFt = 13000, .oatDegC = 25, .runwayFt = 8000, .ecs = 1};
    const Condition snow{"compacted snow", CompactedSnow, 0};
    const Condition wet{"wet", Wet, 0};
    const double wetWeight = FieldLimitedWeight(On(c, wet));
    ASSERT_GT(wetWeight, MinTOWLimitLb);
    CalcState s = On(c, snow);
    s.WeightLb = wetWeight + 1000;
    SetRunwayDistances(s, s.RWYlengthFt);
    RunFieldLengthChain(s);
    EXPECT_GE(s.EffRWYlengthAvailFt, s.EffRWYlengthFt);  // the contaminated chain alone passes
    EXPECT_LE(FieldLimitedWeight(On(c, snow)), wetWeight);
}

// The chain's fields after a search, against the runway's own condition run again at the same point.
void ExpectChainOfOwnCondition(const CalcState& searched, const char* what) {
    CalcState own = searched;
    RunFieldLengthChainAvailable(own);
    EXPECT_EQ(searched.ASDavailCorrFt, own.ASDavailCorrFt) << what;
    EXPECT_EQ(searched.AGDavailCorrFt, own.AGDavailCorrFt) << what;
    EXPECT_EQ(searched.ASDmaxFt, own.ASDmaxFt) << what;
    EXPECT_EQ(searched.AGDmaxFt, own.AGDmaxFt) << what;
    EXPECT_EQ(searched.V1VRratio, own.V1VRratio) << what;
    EXPECT_EQ(searched.EffRWYlengthAvailFt, own.EffRWYlengthAvailFt) << what;
    CalcERLreq(own);
    EXPECT_EQ(searched.EffRWYlengthFt, own.EffRWYlengthFt) << what;
    EXPECT_EQ(searched.RWYcond, own.RWYcond) << what;
}

TEST(FieldLengthOrder, SearchesLeaveTheChainAsTheRunwaysOwnConditionLeavesIt) {
    for (const NamedConditions& nc : kCases) {
        for (const Condition& cond : kConditions) {
            const std::string what = std::string(nc.what) + ", " + cond.what;
            CalcState field = On(nc.c, cond);
            SetRunwayDistances(field, field.RWYlengthFt);
            TOWtLimField(field);
            ExpectChainOfOwnCondition(field, (what + ", field-length limit").c_str());

            CalcState runway = On(nc.c, cond);
            runway.WeightLb = 60000;
            SetRunwayDistances(runway, runway.RWYlengthFt);
            CalcRWYreq(runway);
            if (runway.OffChart == 0) {
                EXPECT_EQ(runway.TORAFt, runway.RWYreqFt) << what;
            }
            ExpectChainOfOwnCondition(runway, (what + ", runway required").c_str());
        }
    }
}

}  // namespace

// The runway searches of one obstacle or SID search share a memo of available lengths. Searches at a
// run of trial weights with one memo (stale entries, lengths tried before at other weights, a last
// trial read from the memo) leave every field the chain writes, and the runway required, as the same
// search without it leaves them.
TEST(FieldLengthOrder, RunwaySearchesSharingAMemoLeaveWhatEachSearchAloneLeaves) {
    // 84000 and 80000 lb twice: the second searches find every length they try in the memo.
    const double weightsLb[] = {95000, 91234.5, 88000, 84000, 80000, 84000,
                                80000, 79990, 76000, 72000, 66000, 60000, 52000};
    for (const NamedConditions& n : kCases) {
        for (const Condition& cond : kConditions) {
            const std::string what = std::string(n.what) + ", " + cond.what;
            // A long runway, so that most weights need less than all of it.
            TakeoffConditions c = n.c;
            c.runwayFt = 12000;
            CalcState shared = On(c, cond);
            SetRunwayDistances(shared, shared.RWYlengthFt);
            shared.NoClearwayCredit = 1;
            RunwayLengthMemo memo;
            for (const double w : weightsLb) {
                CalcState alone = shared;
                alone.WeightLb = w;
                CalcRWYreq(alone);
                shared.WeightLb = w;
                CalcRWYreq(shared, &memo);
                const std::string at = what + ", " + std::to_string(w) + " lb";
                EXPECT_EQ(shared.RWYreqFt, alone.RWYreqFt) << at;
                EXPECT_EQ(shared.OffChart, alone.OffChart) << at;
                EXPECT_EQ(shared.TORAFt, alone.TORAFt) << at;
                EXPECT_EQ(shared.TODAFt, alone.TODAFt) << at;
                EXPECT_EQ(shared.ASDAFt, alone.ASDAFt) << at;
                EXPECT_EQ(shared.EffRWYlengthFt, alone.EffRWYlengthFt) << at;
                EXPECT_EQ(shared.EffRWYlengthAvailFt, alone.EffRWYlengthAvailFt) << at;
                EXPECT_EQ(shared.ASDavailCorrFt, alone.ASDavailCorrFt) << at;
                EXPECT_EQ(shared.AGDavailCorrFt, alone.AGDavailCorrFt) << at;
                EXPECT_EQ(shared.ASDmaxFt, alone.ASDmaxFt) << at;
                EXPECT_EQ(shared.AGDmaxFt, alone.AGDmaxFt) << at;
                EXPECT_EQ(shared.ASDtargetFt, alone.ASDtargetFt) << at;
                EXPECT_EQ(shared.V1VRratio, alone.V1VRratio) << at;
                EXPECT_EQ(shared.ChartResult, alone.ChartResult) << at;
                EXPECT_EQ(shared.RWYcond, alone.RWYcond) << at;
            }
        }
    }
}

namespace {

// A takeoff drawn at random from the whole input range the takeoff window accepts (runway 1800 to
// 18000 ft, clearway up to a quarter of it, slope within 2 %, 10 kt of tailwind to 40 kt of headwind,
// every configuration), on a wet or contaminated runway, at a weight between the chart's lightest
// and its heaviest.
struct DrawnTakeoff {
    CalcState s;
    std::string what;
};

// Draws from a fixed seed.
struct Draws {
    std::mt19937_64 rng;
    std::uniform_real_distribution<double> u{0, 1};
    double Unit() { return u(rng); }
    int Pick(int n) { return static_cast<int>(Unit() * n) % n; }
};

// The runway, wind and configuration of a takeoff drawn from the whole input range.
void DrawRunwayAndConfiguration(Draws& d, TakeoffConditions& c) {
    c.slopePct = std::round(d.Unit() * 40 - 20) / 10;
    c.headwindKts = std::round(d.Unit() * 50 - 10);
    c.runwayFt = std::round(1800 + d.Unit() * 16200);
    c.clearwayFt = d.Pick(2) == 0 ? 0 : std::round(d.Unit() * 0.25 * c.runwayFt);
    c.stopwayFt = d.Pick(2) == 0 ? 0 : std::round(d.Unit() * 3000);
    c.antiIce = d.Pick(3);
    c.ecs = d.Pick(2);
    c.spoilersAuto = d.Pick(4) == 0 ? 0 : 1;
}

std::string Described(const TakeoffConditions& c, const CalcState& s) {
    std::ostringstream what;
    what << RWYcondNames[c.rwyCond] << " " << c.eqDepthMm << " mm, flaps " << (c.flaps == Flaps10 ? 10 : 20)
         << ", " << c.pressAltFt << " ft, " << c.oatDegC << " C, slope " << c.slopePct << ", wind "
         << c.headwindKts << ", runway " << c.runwayFt << ", clearway " << c.clearwayFt << ", stopway "
         << c.stopwayFt << ", anti-ice " << c.antiIce << ", ECS " << c.ecs << ", spoilers " << c.spoilersAuto
         << ", anti-skid " << s.AntiSkid << ", no clearway credit " << s.NoClearwayCredit << ", " << s.WeightLb
         << " lb";
    return what.str();
}

DrawnTakeoff DrawTakeoff(Draws& d) {
    const Condition& cond = kConditions[1 + d.Pick(static_cast<int>(std::size(kConditions)) - 1)];
    TakeoffConditions c;
    c.rwyCond = cond.rwyCond;
    c.eqDepthMm = cond.rwyCond >= StandingWater && cond.rwyCond <= LooseDrySnow ? std::round(d.Unit() * 150) / 10 : 0;
    c.flaps = cond.rwyCond == Wet && d.Pick(2) == 0 ? Flaps10 : Flaps20;
    c.pressAltFt = std::round(d.Unit() * 14000);
    c.oatDegC = std::round(ISATempAt(c.pressAltFt) - 30 + d.Unit() * 65);
    DrawRunwayAndConfiguration(d, c);
    CalcState s = TakeoffState(c);
    s.NoClearwayCredit = d.Pick(2);
    s.WeightLb = std::round(MinTOWLimitLb + d.Unit() * (s.MTOWLb - MinTOWLimitLb));
    return {s, Described(c, s)};
}

// The fields a runway search may leave apart from the search on every condition: the chart slots
// hold what the last chart read there, and the search on the own condition reads fewer charts.
std::vector<std::string> DifferingBeyondChartSlots(const CalcState& a, const CalcState& b) {
    std::vector<std::string> differ = DifferingFields(a, b);
    std::erase(differ, std::string("ChartTbl"));
    return differ;
}

}  // namespace

// The runway search on the own condition alone stands in for the search on every condition only where
// a drier condition cannot decide a trial: over the whole input range, alone and with a memo shared by
// the field-length search and by runway searches at several weights, it ends as the search on every
// condition ends and leaves every field as it leaves them.
TEST(FieldLengthOrder, RunwaySearchOnTheOwnConditionEndsAsTheSearchOnEveryCondition) {
    ASSERT_GT(CountedStateFields(), 50) << "the field list was read from the record's header";
    Draws draws{std::mt19937_64(20261216)};
    for (int n = 0; n < 1500; ++n) {
        const DrawnTakeoff t = DrawTakeoff(draws);
        CalcState every = t.s;
        SetRunwayDistances(every, every.RWYlengthFt);
        CalcState own = every;
        CalcRWYreqOnEveryCondition(every);
        CalcRWYreq(own);
        EXPECT_EQ(DifferingBeyondChartSlots(own, every), std::vector<std::string>{}) << t.what;
        EXPECT_EQ(own.OffChart, every.OffChart) << t.what;
        EXPECT_EQ(own.RWYcond, every.RWYcond) << t.what;

        // The takeoff's own sharing: the field-length search fills the memo, then runway searches at
        // the field-limited weight and at lighter ones read it.
        CalcState sharedState = t.s;
        CalcState aloneState = t.s;
        SetRunwayDistances(sharedState, sharedState.RWYlengthFt);
        SetRunwayDistances(aloneState, aloneState.RWYlengthFt);
        RunwayLengthMemo memo;
        TOWtLimField(sharedState, &memo);
        TOWtLimField(aloneState);
        EXPECT_EQ(DifferingFields(sharedState, aloneState), std::vector<std::string>{}) << t.what;
        const double fieldLimitLb = aloneState.WtLimFieldLb > 0 ? aloneState.WtLimFieldLb : t.s.WeightLb;
        for (const double w : {fieldLimitLb, fieldLimitLb - 3000, fieldLimitLb - 9000}) {
            SetRunwayDistances(sharedState, sharedState.RWYlengthFt);
            SetRunwayDistances(aloneState, aloneState.RWYlengthFt);
            sharedState.WeightLb = w;
            aloneState.WeightLb = w;
            CalcRWYreq(sharedState, &memo);
            CalcRWYreqOnEveryCondition(aloneState);
            EXPECT_EQ(DifferingBeyondChartSlots(sharedState, aloneState), std::vector<std::string>{})
                << t.what << ", searched at " << w << " lb";
            EXPECT_EQ(sharedState.OffChart, aloneState.OffChart) << t.what << ", searched at " << w << " lb";
            aloneState.ChartTbl = sharedState.ChartTbl;
        }
    }
}

// What lets the search on the own condition stand in: a dry or wet runway's available effective length,
// as the takeoff reads it (held at the charts' top), never falls by as much as half the margin the
// search keeps as the runway grows (it falls at all only by the steps where a fitted line changes
// piece), over the whole input range.
TEST(FieldLengthOrder, DrierRunwaysAvailableLengthNeverFallsByHalfTheMarginAsTheRunwayGrows) {
    Draws draws{std::mt19937_64(1216)};
    for (int n = 0; n < 700; ++n) {
        TakeoffConditions c;
        c.rwyCond = draws.Pick(2) == 0 ? Dry : Wet;
        c.flaps = draws.Pick(2) == 0 ? Flaps10 : Flaps20;
        DrawRunwayAndConfiguration(draws, c);
        CalcState s = TakeoffState(c);
        s.AntiSkid = draws.Pick(4) == 0 ? 0 : 1;
        s.NoClearwayCredit = draws.Pick(2);
        double longestFt = -1e300;
        double fall = 0;
        double fallAtFt = 0;
        for (double lengthFt = RWYreqFloorFt; lengthFt <= c.runwayFt; lengthFt += 1) {
            SetRunwayDistances(s, lengthFt);
            ReadFieldLengthChainAvailableLength(s);
            ASSERT_TRUE(std::isfinite(s.EffRWYlengthAvailFt)) << lengthFt;
            if (longestFt - s.EffRWYlengthAvailFt > fall) {
                fall = longestFt - s.EffRWYlengthAvailFt;
                fallAtFt = lengthFt;
            }
            longestFt = std::max(longestFt, s.EffRWYlengthAvailFt);
        }
        EXPECT_LT(fall, DrierConditionMarginFt / 2) << Described(c, s) << ": falls at " << fallAtFt << " ft";
    }
}

// Once the memo holds as many trials as it keeps, later searches run the chain for the trials it has
// no room for and still end as the searches without a memo.
TEST(FieldLengthOrder, RunwaySearchesWithAFullMemoEndAsWithoutOne) {
    for (const Condition& cond : {kConditions[0], kConditions[1], kConditions[3]}) {
        TakeoffConditions c{.flaps = Flaps20, .pressAltFt = 6000, .oatDegC = 30, .runwayFt = 14000};
        CalcState shared = On(c, cond);
        SetRunwayDistances(shared, shared.RWYlengthFt);
        RunwayLengthMemo memo;
        for (int n = 0; n < 700; ++n) {
            const double w = MinTOWLimitLb + n * 61.7;
            CalcState alone = shared;
            alone.WeightLb = w;
            CalcRWYreq(alone);
            shared.WeightLb = w;
            CalcRWYreq(shared, &memo);
            ASSERT_EQ(DifferingBeyondChartSlots(shared, alone), std::vector<std::string>{}) << cond.what << ", " << w;
            ASSERT_EQ(shared.OffChart, alone.OffChart) << cond.what << ", " << w;
        }
        EXPECT_EQ(memo.count, RunwayLengthMemo::kMaxTrials) << cond.what;
    }
}
