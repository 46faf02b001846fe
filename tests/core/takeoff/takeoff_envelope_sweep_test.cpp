// End to end over a coarse grid of the whole envelope the input checks allow: the field-length order
// of the runway conditions, and no trend against physics in the results the charts give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/takeoff/chart_entry_points.h"
#include "core/takeoff/field_length_weight_search.h"
#include "core/takeoff/runway_length_search.h"
#include "fieldlength/erl_required.h"
#include "tests/core/takeoff/takeoff_cases.h"

namespace {

// One point of the envelope; its runway condition and depth are set per condition.
using Point = TakeoffConditions;

struct Condition {
    const char* what;
    int rwyCond;
    double eqDepthMm;
};

std::string Describe(const Point& p, const Condition& c) {
    std::ostringstream o;
    o << "flaps " << (p.flaps == Flaps10 ? 10 : 20) << ", anti-ice " << p.antiIce << ", ECS " << p.ecs << ", spoilers "
      << (p.spoilersAuto ? "auto" : "manual") << ", " << p.pressAltFt << " ft, " << p.oatDegC << " C, wind "
      << p.headwindKts << " kt, slope " << p.slopePct << " %, runway " << p.runwayFt << " ft, " << c.what;
    if (TakesDepth(c.rwyCond)) o << " " << c.eqDepthMm << " mm";
    return o.str();
}

CalcState StateAt(Point p, const Condition& c) {
    p.rwyCond = c.rwyCond;
    p.eqDepthMm = c.eqDepthMm;
    CalcState s = TakeoffState(p);
    SetRunwayDistances(s, s.RWYlengthFt);
    return s;
}

// The field-length-limited weight; 0 off the chart.
double FieldWeight(const Point& p, const Condition& c) {
    CalcState s = StateAt(p, c);
    TOWtLimField(s);
    return s.WtLimFieldLb;
}

// The runway length required at a weight; 0 off the chart.
double RunwayRequired(const Point& p, const Condition& c, double weightLb) {
    CalcState s = StateAt(p, c);
    s.WeightLb = weightLb;
    CalcRWYreq(s);
    return s.RWYreqFt;
}

// Two weight searches each end within one final step (0.82 lb) below the heaviest passing weight.
constexpr double kSearchToleranceLb = 1.0;
// The runway-length search ends within one final step (at most 0.24 ft on these runways).
constexpr double kRunwayToleranceFt = 0.5;

const Condition kDry{"dry", Dry, 0};
const Condition kWet{"wet", Wet, 0};
const Condition kContaminated[] = {
    {"standing water", StandingWater, 0}, {"standing water", StandingWater, 3}, {"standing water", StandingWater, 10},
    {"slush", Slush, 6},                  {"compacted snow", CompactedSnow, 0}, {"ice", Ice, 0},
};

std::vector<Point> Envelope(int flaps) {
    std::vector<Point> points;
    for (const double pa : {0.0, 2000.0, 6000.0, 10000.0, 13000.0, 14000.0}) {
        const double coldest = std::ceil(ColdestTakeoffOATAt(pa));
        const double hottest = std::floor(HottestTakeoffOATAt(pa));
        for (const double oat : {coldest, std::round((coldest + hottest) / 2), hottest}) {
            for (const double runway : {4000.0, 5000.0, 6500.0, 8000.0, 10000.0}) {
                for (const double wind : {0.0, -10.0, 20.0}) {
                    for (const int config : {0, 1, 2}) {
                        Point p;
                        p.flaps = flaps;
                        p.pressAltFt = pa;
                        p.oatDegC = oat;
                        p.runwayFt = runway;
                        p.headwindKts = wind;
                        p.slopePct = wind < 0 ? 1 : 0;
                        if (config == 1) {
                            p.ecs = 0;
                            p.spoilersAuto = 0;
                        }
                        if (config == 2) p.antiIce = EAIcowlWing;
                        points.push_back(p);
                    }
                }
            }
        }
    }
    return points;
}

// Dry at least wet at least every contaminated runway in field-length-limited weight, and the reverse
// in runway required at the same weight.
TEST(TakeoffEnvelope, WetterRunwayNeverAllowsMoreWeightNorNeedsLessRunway) {
    int failures = 0;
    const auto expectOrder = [&](const Point& p, const Condition& drier, double drierLb, const Condition& wetter,
                                 double wetterLb) {
        if (wetterLb > drierLb && ++failures <= 5) {
            ADD_FAILURE() << Describe(p, wetter) << ": " << wetterLb << " lb against " << drierLb << " lb " << drier.what;
        }
        const double atLb = wetterLb > 0 ? wetterLb : MinTOWLimitLb;
        const double drierFt = RunwayRequired(p, drier, atLb);
        const double wetterFt = RunwayRequired(p, wetter, atLb);
        if (drierFt > 0 && wetterFt < drierFt && ++failures <= 5) {
            ADD_FAILURE() << Describe(p, wetter) << " at " << atLb << " lb: " << wetterFt << " ft against " << drierFt
                          << " ft " << drier.what;
        }
    };
    for (const int flaps : {Flaps10, Flaps20}) {
        for (const Point& p : Envelope(flaps)) {
            const double dryLb = FieldWeight(p, kDry);
            const double wetLb = FieldWeight(p, kWet);
            expectOrder(p, kDry, dryLb, kWet, wetLb);
            if (flaps == Flaps10) continue;  // a contaminated runway is refused with flaps 10
            for (const Condition& c : kContaminated) expectOrder(p, kWet, wetLb, c, FieldWeight(p, c));
        }
    }
    EXPECT_EQ(failures, 0);
}

// The given flaps-10 dry required-length chart needs less runway on a hotter day around 12000 ft below
// about 7 deg C at heavy weights (its cold-day bump, chart data): there a hotter day may allow more weight
// on a flaps-10 runway, dry and (bounded by dry) wet. True when that chart, at this weight, needs less
// on the hotter day.
bool GivenFlapsTenDryNeedsLessOnTheHotterDay(const Point& p, double colderDegC, double hotterDegC, double weightLb) {
    if (p.flaps != Flaps10) return false;
    CalcState s;
    s.PressAltFt = p.pressAltFt;
    s.WeightLb = weightLb;
    s.OATDegC = colderDegC;
    ERLreqF10Dry(s);
    const double colderFt = s.EffRWYlengthFt;
    s.OATDegC = hotterDegC;
    ERLreqF10Dry(s);
    return s.EffRWYlengthFt < colderFt;
}

TEST(TakeoffEnvelope, HotterDayNeverAllowsMoreFieldLimitedWeight) {
    int failures = 0;
    bool bumpSeen = false;
    for (const int flaps : {Flaps10, Flaps20}) {
        for (const Condition& c : {kDry, kWet, kContaminated[1], kContaminated[4]}) {
            if (flaps == Flaps10 && IsContaminated(c.rwyCond)) continue;
            for (const double pa : {0.0, 2000.0, 6000.0, 10000.0, 12000.0, 14000.0}) {
                for (const double runway : {4000.0, 5000.0, 6000.0, 8000.0}) {
                    Point p;
                    p.flaps = flaps;
                    p.pressAltFt = pa;
                    p.runwayFt = runway;
                    p.spoilersAuto = 0;
                    double colderDegC = std::ceil(ColdestTakeoffOATAt(pa));
                    p.oatDegC = colderDegC;
                    double colderLb = FieldWeight(p, c);
                    for (double t = colderDegC + 1.5; t <= HottestTakeoffOATAt(pa); t += 1.5) {
                        p.oatDegC = t;
                        const double hotterLb = FieldWeight(p, c);
                        if (hotterLb > colderLb + kSearchToleranceLb) {
                            if (GivenFlapsTenDryNeedsLessOnTheHotterDay(p, colderDegC, t, hotterLb)) {
                                bumpSeen = true;
                            } else if (++failures <= 5) {
                                ADD_FAILURE() << Describe(p, c) << ": " << hotterLb << " lb against " << colderLb
                                              << " lb at " << colderDegC << " C";
                            }
                        }
                        colderDegC = t;
                        colderLb = hotterLb;
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(bumpSeen);  // the given chart's cold-day bump is still there and still reaches the result
}

// Deeper standing water, slush or loose snow never allows more weight (2 mm steps; the three read the
// same charts at the same water-equivalent depth, so standing water stands for them), except where the accelerate-stop
// depth lines themselves credit the deeper runway with more stopping distance (the given lines do so
// below about 7000 ft: line 1 passes 4123.6 ft at 5 mm and holds 4267.8 ft from 9.2 mm, line 2 holds
// 6184.1 ft from 8.5 to 9.2 mm).
bool StoppingCreditGrowsWithDepth(const Point& p, const Condition& shallower, const Condition& deeper) {
    CalcState a = StateAt(p, shallower);
    CalcState b = StateAt(p, deeper);
    CalcASDavail(a);
    CalcASDavail(b);
    return b.ASDavailCorrFt > a.ASDavailCorrFt;
}

TEST(TakeoffEnvelope, DeeperContaminantNeverAllowsMoreWeightThanItsStoppingCredit) {
    int failures = 0;
    bool creditSeen = false;
    for (const int cond : {StandingWater}) {
        for (const Point& base : Envelope(Flaps20)) {
            if (base.headwindKts != 0 || base.antiIce != EAIoff) continue;
            for (const double runway : {4500.0, 7500.0}) {
                Point p = base;
                p.runwayFt = runway;
                Condition shallower{"contaminant", cond, 0};
                double shallowerLb = FieldWeight(p, shallower);
                for (double d = 2; d <= 10; d += 2) {
                    const Condition deeper{"contaminant", cond, d};
                    const double deeperLb = FieldWeight(p, deeper);
                    if (deeperLb > shallowerLb + kSearchToleranceLb) {
                        if (StoppingCreditGrowsWithDepth(p, shallower, deeper)) {
                            creditSeen = true;
                        } else if (++failures <= 5) {
                            ADD_FAILURE() << Describe(p, deeper) << ": " << deeperLb << " lb against " << shallowerLb
                                          << " lb at " << shallower.eqDepthMm << " mm";
                        }
                    }
                    shallower = deeper;
                    shallowerLb = deeperLb;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(creditSeen);
}

TEST(TakeoffEnvelope, EcsOffNeverAllowsLessClimbLimitedWeight) {
    for (double pa = 0; pa <= 14000; pa += 500) {
        for (double t = std::ceil(ColdestTakeoffOATAt(pa)); t <= HottestTakeoffOATAt(pa); t += 0.5) {
            Point p;
            p.flaps = Flaps20;
            p.pressAltFt = pa;
            p.oatDegC = t;
            CalcState on = StateAt(p, kDry);
            p.ecs = 0;
            CalcState off = StateAt(p, kDry);
            TOWtLimClimb(on);
            TOWtLimClimb(off);
            ASSERT_GE(off.WtLimClimbLb, on.WtLimClimbLb) << pa << " ft, " << t << " C";
        }
    }
}

}  // namespace
