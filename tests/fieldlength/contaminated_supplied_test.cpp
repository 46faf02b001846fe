// Checks on the supplied contaminated-runway fits: they carry the manual's given bands unchanged,
// meet the values the examples fix, keep the lines apart and in order, join at their limits, and
// the reduction and actual maps undo each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "core/charts/chart_machinery.h"
#include "fieldlength/accel_stop_supplied.h"
#include "fieldlength/contaminated_distances.h"
#include "fieldlength/contaminated_given.h"
#include "fieldlength/contaminated_supplied.h"
#include "fieldlength/distance_fit.h"
#include "fieldlength/takeoff_distance_tables.h"

namespace {

namespace given = contaminated_given;
namespace supplied = contaminated_supplied;

bool SamePoly(const Poly& a, const Poly& b) { return a.c == b.c && a.degree == b.degree && a.order == b.order; }

double LargestStep(const PieceList& list) {
    double worst = 0;
    for (std::size_t i = 0; i + 1 < list.count; ++i) {
        const double x = list.pieces[i].limit;
        worst = std::max(worst, std::abs(Eval(list.pieces[i + 1].poly, x) - Eval(list.pieces[i].poly, x)));
    }
    return worst;
}

TEST(ContaminatedSupplied, DepthLinesCarryTheGivenBands) {
    for (std::size_t k = 1; k <= 11; ++k) {
        EXPECT_TRUE(SamePoly(supplied::kASDDepthLines[k - 1].pieces[0].poly,
                             given::kASDDepthFirstBands[k].pieces[0].poly)) << "stop line " << k;
    }
    for (std::size_t k = 1; k <= 12; ++k) {
        EXPECT_TRUE(SamePoly(supplied::kAGDDepthLines[k - 1].pieces[0].poly,
                             given::kAGDDepthFirstBands[k].pieces[0].poly)) << "go line " << k;
    }
    EXPECT_TRUE(SamePoly(given::kASDDepthLine0.pieces[0].poly, given::kASDDepthFirstBands[0].pieces[0].poly));
    EXPECT_TRUE(SamePoly(given::kASDDepthLine12.pieces[0].poly, given::kASDDepthFirstBands[12].pieces[0].poly));
    EXPECT_TRUE(SamePoly(given::kAGDDepthLine0.pieces[0].poly, given::kAGDDepthFirstBands[0].pieces[0].poly));
    EXPECT_TRUE(SamePoly(given::kAGDDepthLine13.pieces[0].poly, given::kAGDDepthFirstBands[13].pieces[0].poly));
    const PieceList& line1 = supplied::kASDDepthLines[0];
    const PieceList& line2 = supplied::kASDDepthLines[1];
    const PieceList& line4 = supplied::kASDDepthLines[3];
    EXPECT_TRUE(SamePoly(line1.pieces[line1.count - 1].poly, given::kASDDepthLine1Last.pieces[0].poly));
    EXPECT_TRUE(SamePoly(line2.pieces[5].poly, given::kASDDepthLine2Flat.pieces[0].poly));
    EXPECT_TRUE(SamePoly(line4.pieces[line4.count - 1].poly, given::kASDDepthLine4Last.pieces[0].poly));
}

TEST(ContaminatedSupplied, CorrectionTablesCarryTheGivenBands) {
    struct Case { const char* what; const PieceList& table; bool last; const PieceList& band; };
    const Case cases[] = {
        {"stop downhill low", supplied::kASDDownhill, false, given::kASDDownhillBelow4000},
        {"stop downhill high", supplied::kASDDownhill, true, given::kASDDownhillFrom15000},
        {"stop uphill low", supplied::kASDUphill, false, given::kASDUphillBelow4000},
        {"stop uphill high", supplied::kASDUphill, true, given::kASDUphillFrom15000},
        {"stop tailwind", supplied::kASDTailwind, false, given::kASDTailwindBelow4000},
        {"stop headwind", supplied::kASDHeadwind, false, given::kASDHeadwindBelow3000},
        {"stop Cowl", supplied::kASDCowl, false, given::kASDCowlBelow4000},
        {"stop Cowl+Wing", supplied::kASDCowlWing, true, given::kASDCowlWingFrom14000},
        {"compacted snow low", supplied::kASDCompactedSnow, false, given::kASDCompactedSnowBelow3000},
        {"compacted snow high", supplied::kASDCompactedSnow, true, given::kASDCompactedSnowFrom12000},
        {"ice low", supplied::kASDIce, false, given::kASDIceBelow4000},
        {"ice high", supplied::kASDIce, true, given::kASDIceFrom15000},
        {"go downhill low", supplied::kAGDDownhill, false, given::kAGDDownhillBelow3000},
        {"go downhill high", supplied::kAGDDownhill, true, given::kAGDDownhillFrom11000},
        {"go uphill", supplied::kAGDUphill, false, given::kAGDUphillBelow4000},
        {"go tailwind", supplied::kAGDTailwind, false, given::kAGDTailwindBelow4000},
        {"go headwind", supplied::kAGDHeadwind, true, given::kAGDHeadwindFrom13000},
        {"go Cowl", supplied::kAGDCowl, false, given::kAGDCowlBelow4000},
        {"go Cowl+Wing", supplied::kAGDCowlWing, true, given::kAGDCowlWingFrom15000},
        {"actual stop Cowl+Wing", supplied::kASDCowlWingActual, false, given::kASDCowlWingActualBelow3752},
    };
    for (const Case& c : cases) {
        const Piece& p = c.table.pieces[c.last ? c.table.count - 1 : 0];
        EXPECT_TRUE(SamePoly(p.poly, c.band.pieces[0].poly)) << c.what;
    }
    EXPECT_TRUE(SamePoly(supplied::kASDCompactedSnow.pieces[4].poly, given::kASDCompactedSnow9000To11000.pieces[0].poly));
}

TEST(ContaminatedSupplied, LinesStayApartInOrderAtEveryDepth) {
    double closestStop = 1e9, closestGo = 1e9;
    for (int i = 0; i <= 1000; ++i) {
        const double depth = i * 0.01;
        for (std::size_t k = 0; k + 1 < 13; ++k)
            closestStop = std::min(closestStop, ASDDepthLine(k + 1, depth) - ASDDepthLine(k, depth));
        for (std::size_t k = 0; k + 1 < 14; ++k)
            closestGo = std::min(closestGo, AGDDepthLine(k + 1, depth) - AGDDepthLine(k, depth));
    }
    EXPECT_GE(closestStop, 628.0);
    EXPECT_GE(closestGo, 13.0);
}

TEST(ContaminatedSupplied, DepthLinesJoinAtTheirLimits) {
    for (std::size_t k = 0; k < 11; ++k) EXPECT_LE(LargestStep(supplied::kASDDepthLines[k]), 0.001) << k + 1;
    for (std::size_t k = 0; k < 12; ++k) EXPECT_LE(LargestStep(supplied::kAGDDepthLines[k]), 1.0) << k + 1;
}

// Deeper contaminant makes no distance worth more than the given data say: on the accelerate-go
// side every line falls with depth; on the accelerate-stop side lines 3 and 5 to 11 fall after their
// first band, lines 1 and 2 rise only up to their given constant bands, line 4 stays at 8000 ft.
TEST(ContaminatedSupplied, DeeperContaminantNeverMakesARunwayWorthMore) {
    for (std::size_t k = 0; k < 14; ++k) {
        for (double d = 0; d < 10.0; d += 0.01)
            EXPECT_LE(AGDDepthLine(k, d + 0.01), AGDDepthLine(k, d) + 1e-6) << "go line " << k << " at " << d;
    }
    const double firstLimit[] = {0, 0.9793, 0.5659, 1.1034, 1.0207, 0.938, 1.0413, 0.6486, 1.2894,
                                 1.2274, 1.186, 1.186};
    for (std::size_t k : {3u, 5u, 6u, 7u, 8u, 9u, 10u, 11u}) {
        for (double d = firstLimit[k]; d < 10.0; d += 0.01)
            EXPECT_LE(ASDDepthLine(k, d + 0.01), ASDDepthLine(k, d) + 1e-6) << "stop line " << k << " at " << d;
    }
    for (double d = 0; d <= 10.0; d += 0.01) {
        EXPECT_NEAR(ASDDepthLine(4, d), 8000.0, 0.001) << d;
        EXPECT_LE(ASDDepthLine(1, d), 4267.782 + 1e-6) << d;
        EXPECT_LE(ASDDepthLine(2, d), 6184.101 + 1e-6) << d;
    }
    for (double d = 1.0; d < 9.2; d += 0.01) EXPECT_GE(ASDDepthLine(1, d + 0.01), ASDDepthLine(1, d) - 1e-6) << d;
    for (double d = 0.6; d < 8.5; d += 0.01) EXPECT_GE(ASDDepthLine(2, d + 0.01), ASDDepthLine(2, d) - 1e-6) << d;
}

TEST(ContaminatedSupplied, FactorsJoinAndKeepTheirSigns) {
    struct Case { const char* what; const PieceList& table; int sign; };
    const Case cases[] = {
        {"stop downhill", supplied::kASDDownhill, +1}, {"stop uphill", supplied::kASDUphill, -1},
        {"stop tailwind", supplied::kASDTailwind, +1}, {"stop headwind", supplied::kASDHeadwind, +1},
        {"go downhill", supplied::kAGDDownhill, -1},   {"go uphill", supplied::kAGDUphill, -1},
        {"go tailwind", supplied::kAGDTailwind, +1},   {"go headwind", supplied::kAGDHeadwind, +1},
    };
    for (const Case& c : cases) {
        EXPECT_LE(LargestStep(c.table), 1e-6) << c.what;
        for (double x = 3000; x <= 16000; x += 100) EXPECT_GT(c.sign * Eval(c.table, x), 0) << c.what << " " << x;
    }
    // The downhill factor that puts 9000 ft on 1 % downhill onto 10866.8572 ft of compacted snow.
    EXPECT_NEAR(Eval(supplied::kASDCompactedSnow, 9000 - Eval(supplied::kASDDownhill, 9000.0)), 10866.8572, 1e-4);
}

TEST(ContaminatedSupplied, SlopeAndWindTakeOutNoLessThanOnAWetRunway) {
    // factor * input at the same running distance: a contaminated runway never keeps more of a distance
    // than a wet one for a slope or a wind. Uphill and headwind (positive inputs) need a factor no
    // larger than the wet one, downhill and tailwind one no smaller. The manual's given bands are as
    // given; the supplied band next to one that lies on the other side starts from its value and keeps
    // within that band's excess at the limit. Checked out to the longest running distance each side
    // can bring (runway plus stopway; runway plus a headwind credit).
    struct Case {
        const char* what;
        const PieceList& contaminated;
        FactorFit wet;
        int sign;  // +1: at least the wet factor, -1: at most
        bool firstGiven, lastGiven;
        double reachFt;
    };
    const Case cases[] = {
        {"stop downhill", supplied::kASDDownhill, accel_stop_supplied::kF20WetDownhill, +1, true, true, 34100},
        {"stop uphill", supplied::kASDUphill, accel_stop_supplied::kF20WetUphill, -1, true, true, 34100},
        {"stop tailwind", supplied::kASDTailwind, accel_stop_supplied::kF20WetTailwind, +1, true, false, 34100},
        {"stop headwind", supplied::kASDHeadwind, accel_stop_supplied::kF20WetHeadwind, -1, true, false, 34100},
        {"go downhill", supplied::kAGDDownhill, kTakeoffDistanceF20.downhill, +1, true, true, 20000},
        {"go uphill", supplied::kAGDUphill, kTakeoffDistanceF20.uphill, -1, true, false, 20000},
        {"go tailwind", supplied::kAGDTailwind, kTakeoffDistanceF20.tailwind, +1, true, false, 20000},
        {"go headwind", supplied::kAGDHeadwind, kTakeoffDistanceF20.headwind, -1, false, true, 20000},
    };
    for (const Case& c : cases) {
        const PieceList& t = c.contaminated;
        const std::size_t last = t.count - 1;
        // How far a given band lies on the wrong side of the wet factor at its limit.
        auto excessAt = [&](double x) { return std::max(0.0, -c.sign * (Eval(t, x) - Eval(c.wet, x))); };
        const double lowGive = c.firstGiven ? excessAt(t.pieces[0].limit) : 0;
        const double highGive = c.lastGiven ? excessAt(t.pieces[last - 1].limit) : 0;
        for (double x = 1800; x <= c.reachFt; x += 25) {
            const std::size_t band = PieceIndex(t, x);
            if ((c.firstGiven && band == 0) || (c.lastGiven && band == last)) continue;
            double give = 0;
            if (c.firstGiven && band == 1) give = std::max(give, lowGive);
            if (c.lastGiven && band == last - 1) give = std::max(give, highGive);
            EXPECT_GE(c.sign * (Eval(t, x) - Eval(c.wet, x)), -give - 1e-4) << c.what << " at " << x;
        }
    }
}

TEST(ContaminatedSupplied, MapsRiseJoinAndRoundTrip) {
    // The anti-ice pairs are built through the images; the given ice and compacted-snow maps step by up
    // to 2.8 ft at their limits, so their images hold to that step (the given actual ice map itself
    // steps by 3.5 ft at one limit).
    struct Case { const char* what; const PieceList& reduction; const PieceList& actual; double imageTol; };
    const Case cases[] = {
        {"stop Cowl", supplied::kASDCowl, supplied::kASDCowlActual, 0.01},
        {"stop Cowl+Wing", supplied::kASDCowlWing, supplied::kASDCowlWingActual, 0.01},
        {"go Cowl", supplied::kAGDCowl, supplied::kAGDCowlActual, 0.01},
        {"go Cowl+Wing", supplied::kAGDCowlWing, supplied::kAGDCowlWingActual, 0.01},
        {"ice", supplied::kASDIce, given::kASDIceActual, 3.0},
        {"compacted snow", supplied::kASDCompactedSnow, given::kASDCompactedSnowActual, 3.0},
    };
    for (const Case& c : cases) {
        EXPECT_LE(LargestStep(c.reduction), 3.0) << c.what;
        EXPECT_LE(LargestStep(c.actual), c.imageTol < 1 ? 0.01 : 3.6) << c.what;
        for (std::size_t i = 0; i + 1 < c.reduction.count; ++i) {
            // The actual map's limits are the images of the reduction's.
            EXPECT_NEAR(Eval(c.reduction, c.reduction.pieces[i].limit), c.actual.pieces[i].limit, c.imageTol) << c.what;
        }
        double previous = -1e9;
        for (double x = 3000; x <= 16000; x += 50) {
            const double y = Eval(c.reduction, x);
            EXPECT_GT(y, previous) << c.what << " " << x;
            previous = y;
            EXPECT_NEAR(Eval(c.actual, y), x, 21.0) << c.what << " " << x;
        }
    }
    // Anti-ice never makes a runway worth more, and Cowl+Wing costs at least what Cowl does.
    for (double x = 3000; x <= 16000; x += 100) {
        EXPECT_LT(Eval(supplied::kASDCowl, x), x) << x;
        EXPECT_LT(Eval(supplied::kASDCowlWing, x), Eval(supplied::kASDCowl, x) + 1e-9) << x;
        EXPECT_LT(Eval(supplied::kAGDCowl, x), x) << x;
        EXPECT_LT(Eval(supplied::kAGDCowlWing, x), Eval(supplied::kAGDCowl, x) + 1e-9) << x;
    }
}

}  // namespace
