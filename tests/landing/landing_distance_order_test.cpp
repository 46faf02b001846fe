// The landing-distance order: a dry runway never allows less landing weight than a wet one, and a
// contaminated runway never allows more than a wet one, nor warns less about the field length.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "landing/landing_driver.h"
#include "landing/landing_run.h"
#include "tests/landing/landing_cases.h"
#include "tests/support/calc_state_fields.h"

namespace {

struct Landed {
    double limitLb = 0;  // LDWtLimDistLb, 0 off the chart
    Integer offChart = 0;
    std::string warning;
};

// The computation and the warning the run shows after it.
Landed Land(const LandingConditions& c) {
    CalcState s = LandingState(c);
    CalcLanding(s);
    Landed l{s.LDWtLimDistLb, s.OffChart, {}};
    LandingOutcome out;
    PrintLandingResults(s, out);
    l.warning = out.Warning;
    return l;
}

bool IsFieldLengthWarning(const std::string& warning) { return warning.find("Runway") != std::string::npos; }

// A runway too short even at the lightest landing weight is off the chart, which says more than any
// field-length warning.
bool WarnsOfFieldLength(const Landed& l) { return l.offChart == -1 || IsFieldLengthWarning(l.warning); }

struct Contaminant {
    int rwyCond;
    double eqDepthMm;
};

// The contaminated conditions over their depths: the deepest standing water, slush and loose dry
// snow the landing takes all hold about 15 mm of water.
std::vector<Contaminant> Contaminants() {
    std::vector<Contaminant> all;
    for (const int cond : {StandingWater, Slush, LooseDrySnow}) {
        for (const double mm : {0.0, 2.0, 4.0, 6.35, 10.0, 14.986}) all.push_back({cond, mm});
    }
    all.push_back({CompactedSnow, 0});
    all.push_back({Ice, 0});
    return all;
}

std::string Where(const LandingConditions& c) {
    std::ostringstream o;
    o << c.pressAltFt << " ft, " << c.oatDegC << " C, headwind " << c.headwindKts << " kt, slope " << c.slopePct
      << " %, Vref+" << c.vrefIncrKts << ", spoilers " << (c.spoilersAuto ? "auto" : "manual") << ", anti-skid "
      << (c.antiSkid ? "on" : "off") << ", " << c.runwayFt << " ft, " << c.weightLb << " lb";
    return o.str();
}

// Collects the points that break the order and reports the first few with their count, so that a
// fault shows as one readable failure rather than thousands.
struct Breaches {
    std::vector<std::string> seen;
    void Add(const std::string& what) { seen.push_back(what); }
    std::string Report() const {
        std::string r = std::to_string(seen.size()) + " breaches";
        for (std::size_t i = 0; i < seen.size() && i < 8; ++i) r += "\n  " + seen[i];
        return r;
    }
};

// The points of the order test, at 60000 lb: levels and slopes of 2 % up and down, tail- and
// headwinds, the coldest day the landing takes (ISA - 15) and a hot one, every Vref increment and
// option, runways from too short to long.
std::vector<LandingConditions> Points() {
    std::vector<LandingConditions> points;
    for (const double pressAltFt : {0.0, 7000.0, 14000.0}) {
        for (const double isaDevDegC : {-15.0, 35.0}) {
            for (const double headwindKts : {-10.0, -5.0, 20.0}) {
                for (const double slopePct : {-2.0, 0.0, 2.0}) {
                    for (const double vrefIncrKts : {0.0, 5.0, 10.0}) {
                        for (const int spoilersAuto : {1, 0}) {
                            for (const int antiSkid : {1, 0}) {
                                for (const double runwayFt : {2000.0, 3000.0, 4000.0, 5000.0, 6500.0, 8500.0, 11000.0}) {
                                    points.push_back({.pressAltFt = pressAltFt,
                                                      .oatDegC = ISATempAt(pressAltFt) + isaDevDegC,
                                                      .headwindKts = headwindKts,
                                                      .slopePct = slopePct,
                                                      .runwayFt = runwayFt,
                                                      .weightLb = 60000,
                                                      .antiSkid = antiSkid,
                                                      .spoilersAuto = spoilersAuto,
                                                      .vrefIncrKts = vrefIncrKts});
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return points;
}

TEST(LandingDistanceOrder, WetterRunwayNeverAllowsMoreWeightNorWarnsLess) {
    const std::vector<Contaminant> contaminants = Contaminants();
    Breaches breaches;
    for (LandingConditions c : Points()) {
        c.rwyCond = Dry;
        const Landed dry = Land(c);
        c.rwyCond = Wet;
        const Landed wet = Land(c);
        if (dry.limitLb < wet.limitLb) {
            breaches.Add(Where(c) + ": dry " + std::to_string(dry.limitLb) + " lb, wet " +
                         std::to_string(wet.limitLb) + " lb");
        }
        // The landing run refuses a contaminated runway with anti-skid off.
        if (c.antiSkid == 0) continue;
        for (const Contaminant& k : contaminants) {
            c.rwyCond = k.rwyCond;
            c.eqDepthMm = k.eqDepthMm;
            const Landed contam = Land(c);
            const auto what = [&] {
                return Where(c) + ", " + RWYcondNames[k.rwyCond] + " " + std::to_string(k.eqDepthMm) + " mm: ";
            };
            if (contam.limitLb > wet.limitLb) {
                breaches.Add(what() + std::to_string(contam.limitLb) + " lb, wet " + std::to_string(wet.limitLb) +
                             " lb");
            }
            if (wet.offChart == -1 && contam.offChart != -1) breaches.Add(what() + "on the chart where wet is off it");
            if (IsFieldLengthWarning(wet.warning) && !WarnsOfFieldLength(contam)) {
                breaches.Add(what() + "warning \"" + contam.warning + "\", wet \"" + wet.warning + "\"");
            }
        }
    }
    EXPECT_TRUE(breaches.seen.empty()) << breaches.Report();
}

// 0 ft, 0 C, 5 kt tailwind, 2 % uphill, Vref + 10, 5000 ft runway, 60000 lb; the deepest standing
// water the landing takes (0.59 in).
const LandingConditions kDeepWaterUphillTailwind{.rwyCond = StandingWater, .oatDegC = 0, .headwindKts = -5,
                                                 .slopePct = 2, .runwayFt = 5000, .weightLb = 60000,
                                                 .eqDepthMm = 0.59 * 25.4, .vrefIncrKts = 10};

TEST(LandingDistanceOrder, DeepStandingWaterUphillWithATailwindTakesTheWetLimitAndWarning) {
    LandingConditions c = kDeepWaterUphillTailwind;
    c.rwyCond = Wet;
    const Landed wet = Land(c);
    EXPECT_EQ(wet.limitLb, 50742);
    EXPECT_EQ(wet.warning, "Lnding Field Length > Runway!");

    c = kDeepWaterUphillTailwind;
    // The contaminated chart alone would allow far more than the wet runway.
    CalcState chartAlone = LandingState(c);
    LDWtLimContam(chartAlone);
    EXPECT_NEAR(chartAlone.LDWtLimDistLb, 73409, 0.5);

    const Landed water = Land(c);
    EXPECT_EQ(water.limitLb, 50742);
    EXPECT_EQ(water.offChart, 0);
    EXPECT_EQ(water.warning, "Lnding Field Length > Runway!");
}

TEST(LandingDistanceOrder, TheWetSearchLeavesEveryFieldAsTheContaminatedSearchLeavesIt) {
    ASSERT_GT(CountedStateFields(), 50) << "the field list was read from the record's header";
    struct Case {
        const char* what;
        LandingConditions c;
        bool wetDecides;
        Integer offChart;  // the wet search's own flag shows
    };
    const Case cases[] = {
        {"deep standing water, uphill, tailwind: the wet limit decides", kDeepWaterUphillTailwind, true, 0},
        {"slush uphill on a runway too short for a wet landing",
         {.rwyCond = Slush, .slopePct = 2, .runwayFt = 3500, .eqDepthMm = 6.35}, true, -1},
        {"slush, 6500 ft: the contaminated limit decides", {.rwyCond = Slush, .runwayFt = 6500, .eqDepthMm = 8},
         false, 0},
        {"ice, long enough at the maximum landing weight", {.rwyCond = Ice, .runwayFt = 9000}, false, 0},
    };
    for (const Case& k : cases) {
        CalcState own = LandingState(k.c);
        // Outputs of earlier charts that the contaminated runway's search does not write.
        own.LDDistFt = 1111;
        own.LDFieldLengthFt = 2222;
        own.LDWetFieldLengthFt = 3333;
        own.LDWetFieldLengthCopyFt = 4444;
        CalcState held = own;
        LDWtLimContam(own);
        LDWtLimContamHeldToWet(held);
        const std::vector<std::string> expected =
            k.wetDecides ? std::vector<std::string>{"LDWtLimDistLb"} : std::vector<std::string>{};
        EXPECT_EQ(DifferingFields(held, own), expected) << k.what;
        EXPECT_EQ(held.RWYcond, own.RWYcond) << k.what;
        EXPECT_EQ(own.OffChart, 0) << k.what;
        EXPECT_EQ(held.OffChart, k.offChart) << k.what;
        if (k.wetDecides) {
            EXPECT_LT(held.LDWtLimDistLb, own.LDWtLimDistLb) << k.what;
        }
        if (k.offChart == -1) {
            EXPECT_EQ(held.LDWtLimDistLb, 0) << k.what;
        }
    }
}

}  // namespace
