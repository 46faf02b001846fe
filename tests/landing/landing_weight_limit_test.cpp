/*
 * Checks the landing weight limits by brake energy and by tire speed against the piecewise chart
 * lines and correction fits they are read from. At turns a Field into a default CalcState with
 * altitude, temperature, slope and headwind set, and BrakeEnergy and TireSpeed run
 * LDWtLimBrakeEnergy or LDWtLimTireSpeed on it and return the limit it stores. Lines gathers each
 * chart's ten altitude lines and Parse reads the band texts, so the first test can check every
 * line's pieces, values and order. The later tests rebuild expected limits with Eval and compare
 * them with the procedures' results.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/charts/chart_machinery.h"
#include "core/state/calc_state.h"
#include "landing/landing_charts.h"
#include "landing/landing_weight_limit_supplied.h"
#include "landing/landing_weight_limit_tables.h"

namespace {

using namespace landing_weight_limit;
namespace supplied = landing_weight_limit_supplied;

// Defaults to sea level, 15 C, a level runway and calm; positive wind is headwind and negative
// tailwind, as the cases below use -8 and -10 for tailwinds.
struct Field {
    double pa = 0;
    double oat = 15;
    double slope = 0;
    double wind = 0;
};

// Sets only these four values, leaving the rest of the state at its defaults.
CalcState At(const Field& f) {
    CalcState s;
    s.PressAltFt = f.pa;
    s.OATDegC = f.oat;
    s.RWYslopePct = f.slope;
    s.HeadwindKts = f.wind;
    return s;
}

// Each call works on a fresh state, so nothing from an earlier call can feed the next result.
double BrakeEnergy(const Field& f) {
    CalcState s = At(f);
    LDWtLimBrakeEnergy(s);
    return s.LDWtLimBrakeEnergyLb;
}

double TireSpeed(const Field& f) {
    CalcState s = At(f);
    LDWtLimTireSpeed(s);
    return s.LDWtLimTireSpeedLb;
}

// The ten lines of each chart as the procedures use them.
std::array<const PieceList*, 10> Lines(bool brakeEnergy) {
    std::array<const PieceList*, 10> l{};
    l[0] = brakeEnergy ? &kBrakeEnergyLine0 : &kTireSpeedLine0;
    for (int k = 1; k <= 8; ++k) {
        l[k] = brakeEnergy ? &supplied::kBrakeEnergyLines[k - 1] : &supplied::kTireSpeedLines[k - 1];
    }
    l[9] = brakeEnergy ? &kBrakeEnergyLine9 : &kTireSpeedLine9;
    return l;
}

struct Structure {
    std::vector<int> degrees;
    std::vector<double> edges;
};

// Tokens alternate between a piece kind and the edge after it: "Q" counts as degree 2 and any
// other kind as degree 1. Three tokens such as kind, 20, kind give two degrees and one edge, one
// edge fewer than pieces.
Structure Parse(const char* text) {
    Structure st;
    std::istringstream in(text);
    std::string tok;
    bool kind = true;
    while (in >> tok) {
        if (kind) {
            st.degrees.push_back(tok == "Q" ? 2 : 1);
        } else {
            st.edges.push_back(std::stod(tok));
        }
        kind = !kind;
    }
    return st;
}

// Every line, given or supplied: the chart's band structure, its five line values within half a
// pound, joins within 2 lb, falling as the temperature rises, and above the line of the next altitude.
TEST(LandingWeightLimitLines, FollowTheChartStructureAndValues) {
    for (bool be : {true, false}) {
        const auto lines = Lines(be);
        const auto& values = be ? kBrakeEnergyLineValuesLb : kTireSpeedLineValuesLb;
        for (int k = 0; k < 10; ++k) {
            const PieceList& line = *lines[k];
            const std::string what = std::string(be ? "brake energy" : "tire speed") + " line " + std::to_string(k);
            const Structure st = Parse(be ? kLineBands[k].brakeEnergy : kLineBands[k].tireSpeed);
            // ASSERT, since the loop below indexes st by the piece count.
            ASSERT_EQ(line.count, st.degrees.size()) << what;
            for (std::size_t i = 0; i < line.count; ++i) {
                EXPECT_EQ(line.pieces[i].poly.degree, st.degrees[i]) << what << " piece " << i;
                // Inner pieces end at the parsed edges; the last one has no edge and must carry
                // Else.
                EXPECT_EQ(line.pieces[i].limit, i + 1 < line.count ? st.edges[i] : Else) << what << " piece " << i;
                EXPECT_EQ(line.pieces[i].atLimit, AtLimit::Above) << what;
                if (i + 1 < line.count) {
                    const double e = line.pieces[i].limit;
                    EXPECT_NEAR(Eval(line.pieces[i].poly, e), Eval(line.pieces[i + 1].poly, e), 2.0) << what;
                }
            }
            for (std::size_t j = 0; j < kLineValueTempsDegC.size(); ++j) {
                EXPECT_NEAR(Eval(line, kLineValueTempsDegC[j]), values[k][j], 0.5)
                    << what << " at " << kLineValueTempsDegC[j] << " C";
            }
            for (double t = -50; t < 65; t += 0.25) {
                EXPECT_GT(Eval(line, t), Eval(line, t + 0.25)) << what << " at " << t << " C";
                if (k < 9) {
                    EXPECT_GT(Eval(line, t), Eval(*lines[k + 1], t)) << what << " at " << t << " C";
                }
            }
        }
    }
}

TEST(LandingWeightLimit, OffsetsAloneWithCalmWindAndLevelRunway) {
    struct Case {
        double pa;
        int lower;  // the line at or below the altitude
        double f;   // share of the line above
    };
    const Case cases[] = {{0, 0, 0}, {4500, 2, 0.5}, {5000, 3, 0}, {9000, 5, 0.5}, {14000, 8, 0}, {15000, 8, 1}};
    // 26.9661 is a band edge, as the check at the end of this test shows, so the interpolation is
    // also tried where pieces meet.
    for (double t : {-30.0, 0.0, 26.9661, 35.0, 48.4746, 55.0}) {
        for (const Case& c : cases) {
            CalcState s = At({c.pa, t});
            LDWtLimBrakeEnergy(s);
            EXPECT_EQ(s.ChartPAFt, c.pa);
            for (bool be : {true, false}) {
                const auto lines = Lines(be);
                const double lo = Eval(*lines[c.lower], t), hi = Eval(*lines[c.lower + 1], t);
                // Equal to lo + f * (hi - lo); for f = 0.5 this is the midpoint of the two lines.
                const double line = hi - (1 - c.f) * (hi - lo);
                const double got = be ? BrakeEnergy({c.pa, t}) : TireSpeed({c.pa, t});
                // The procedures add 20 lb to the brake-energy line and take 50 lb from the
                // tire-speed line.
                EXPECT_NEAR(got, line + (be ? 20 : -50), 1e-9) << c.pa << " ft " << t << " C " << be;
            }
        }
    }
    // At sea level the line is read as it stands: above the maximum takeoff weight, uncut here.
    EXPECT_EQ(TireSpeed({0, 0}), 122924.913 - 50);
    EXPECT_EQ(BrakeEnergy({0, 0}), 97188.45305 + 20);
    // A temperature on a band edge takes the piece above it.
    EXPECT_EQ(BrakeEnergy({0, 26.9661}),
              0.424984501131937 * (26.9661 * 26.9661) + -155.469083 * 26.9661 + 97525.33863 + 20);
}

TEST(LandingWeightLimit, EachCorrectionAloneOnTheRunningWeight) {
    // Each case changes one input from 3000 ft and 25 C; the expected value is the base limit plus
    // the fit read at that base limit, times the slope percent or the wind knots.
    const Field base{3000, 25};
    const double be = BrakeEnergy(base), ts = TireSpeed(base);
    struct Case {
        const char* what;
        Field field;
        double brake;
        double tire;
    };
    // Slope changes brake energy only, uphill adding a further 5 lb; a headwind adds 5 lb on brake
    // energy but not on tire speed, and a zero of either sign changes nothing.
    const Case cases[] = {
        {"downhill", {3000, 25, -1.5, 0}, be + Eval(kBrakeDownhill, be) * -1.5, ts},
        {"uphill, then 5 lb", {3000, 25, 2, 0}, be + Eval(kBrakeUphill, be) * 2.0 + 5, ts},
        {"tailwind", {3000, 25, 0, -8}, be + Eval(kBrakeTailwind, be) * -8.0, ts + Eval(kTireTailwind, ts) * -8.0},
        {"headwind, then 5 lb on brake energy", {3000, 25, 0, 30}, be + Eval(kBrakeHeadwind, be) * 30.0 + 5,
         ts + Eval(kTireHeadwind, ts) * 30.0},
        {"level and calm, zero of either sign", {3000, 25, -0.0, -0.0}, be, ts},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BrakeEnergy(c.field), c.brake) << c.what;
        EXPECT_EQ(TireSpeed(c.field), c.tire) << c.what;
    }
    // The wind factor is read at the weight the slope left.
    const double afterSlope = be + Eval(kBrakeDownhill, be) * -2.0;
    EXPECT_EQ(BrakeEnergy({3000, 25, -2, -10}), afterSlope + Eval(kBrakeTailwind, afterSlope) * -10.0);
    // A crosswind's rounding residue counts as a headwind and brings its 5 lb.
    EXPECT_NEAR(BrakeEnergy({3000, 25, 0, 1e-13}), be + 5, 1e-6);
    // At 60000 lb the tire-speed limit falls by 680 lb per knot of tailwind.
    EXPECT_NEAR(Eval(kTireTailwind, 60000), 680, 0.01);
}

// Loops over the interior edges only, i + 1 < count, and asks both pieces at each edge to agree
// within 0.01.
TEST(LandingWeightLimit, CorrectionFitsMeetAtTheirEdges) {
    for (const PieceList* fit : {&kBrakeDownhill, &kBrakeUphill, &kBrakeTailwind, &kBrakeHeadwind, &kTireTailwind,
                                 &kTireHeadwind}) {
        for (std::size_t i = 0; i + 1 < fit->count; ++i) {
            const double e = fit->pieces[i].limit;
            EXPECT_NEAR(Eval(fit->pieces[i].poly, e), Eval(fit->pieces[i + 1].poly, e), 0.01) << e;
        }
    }
}

// Over the field the window admits, tailwind and downhill lower the limits and headwind and uphill
// raise them; a higher or hotter field allows less.
TEST(LandingWeightLimit, TrendsOverTheWindowRange) {
    for (double pa = 0; pa <= 14000; pa += 1000) {
        for (double t = -40; t <= 55; t += 5) {
            const Field f{pa, t};
            const double be = BrakeEnergy(f), ts = TireSpeed(f);
            const std::string at = std::to_string(pa) + " ft " + std::to_string(t) + " C";
            EXPECT_LT(BrakeEnergy({pa, t, -2, 0}), be) << at;
            EXPECT_GT(BrakeEnergy({pa, t, 2, 0}), be) << at;
            EXPECT_LT(BrakeEnergy({pa, t, 0, -10}), be) << at;
            EXPECT_GT(BrakeEnergy({pa, t, 0, 40}), be) << at;
            EXPECT_LT(TireSpeed({pa, t, 0, -10}), ts) << at;
            EXPECT_GT(TireSpeed({pa, t, 0, 40}), ts) << at;
            EXPECT_LT(BrakeEnergy({pa + 1000, t}), be) << at;
            EXPECT_LT(TireSpeed({pa + 1000, t}), ts) << at;
            EXPECT_LT(BrakeEnergy({pa, t + 5}), be) << at;
            EXPECT_LT(TireSpeed({pa, t + 5}), ts) << at;
        }
    }
}

}  // namespace
