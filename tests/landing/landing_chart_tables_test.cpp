// The given chart tables, checked where a slip in a transcribed coefficient would show: the pieces of
// every line and map meet at their limits to within the steps the manual's fits show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/charts/chart_machinery.h"
#include "landing/contam_landing_distance_tables.h"
#include "landing/landing_climb_tables.h"
#include "landing/landing_distance_tables.h"
#include "landing/landing_weight_limit_tables.h"

namespace {

// A named group of piece lists checked against one tolerance; the lists are pointers into the
// chart objects passed in, not copies, so each table reads the chart's own pieces.
struct Table {
    std::string name;
    std::vector<const PieceList*> lists;
    double tolerance;  // the largest step the chart's own fits show at a limit
};

// Adds three tables per landing-distance chart: its weight lines at lineTol, its five index maps
// at a fixed 0.02, and its distance line at distanceTol; the anti-skid-off chart, for example,
// gets 0.001 for lines and 0.72 for distance.
void AddChart(std::vector<Table>& t, const std::string& name, const landing_distance::LandingDistanceChart& c,
              double lineTol, double distanceTol) {
    Table lines{name + " weight lines", {}, lineTol};
    for (const PieceList& l : c.weightLines) lines.lists.push_back(&l);
    t.push_back(lines);
    t.push_back({name + " index maps", {&c.tailwind, &c.headwind, &c.vrefPlus5, &c.vrefPlus10, &c.manualSpoilers},
                 0.02});
    t.push_back({name + " distance", {&c.distance}, distanceTol});
}

// Adds four tables per climb chart, each with a fixed tolerance: break temperature with flat-rated
// line, temperature lines, weight lines, and the two anti-ice maps.
void AddClimb(std::vector<Table>& t, const std::string& name, const landing_climb::ClimbChart& c) {
    t.push_back({name + " break temperature and flat-rated line", {&c.breakTemp, &c.flatRated}, 0.01});
    Table temps{name + " temperature lines", {}, 0.01};
    for (const PieceList& l : c.tempLines) temps.lists.push_back(&l);
    t.push_back(temps);
    Table weights{name + " weight lines", {}, 0.02};
    for (const PieceList& l : c.weightLines) weights.lists.push_back(&l);
    t.push_back(weights);
    t.push_back({name + " anti-ice maps", {&c.cowl, &c.cowlWing}, 0.01});
}

// Gathers every table the test walks; the order only decides the order of failure messages.
std::vector<Table> Tables() {
    std::vector<Table> t;
    AddChart(t, "anti-skid off", landing_distance::kAntiSkidOff, 0.001, 0.72);
    AddChart(t, "anti-skid on", landing_distance::kAntiSkidOn, 0.05, 0.01);
    AddClimb(t, "landing climb", landing_climb::kLandingClimb);
    AddClimb(t, "approach climb", landing_climb::kApproachClimb);
    Table speed{"approach climb speed", {}, 0.015};
    for (const PieceList& l : landing_climb::kApproachClimbSpeedLines) speed.lists.push_back(&l);
    t.push_back(speed);
    namespace c = contam_landing_distance;
    Table base{"contaminated base lines", {}, 3.5};
    for (const PieceList& l : c::kBaseLines) base.lists.push_back(&l);
    t.push_back(base);
    t.push_back({"contaminated factors", {&c::kTailwind, &c::kHeadwind, &c::kDownhill, &c::kUphill, &c::kIsaDeviation},
                 0.01});
    t.push_back({"contaminated maps",
                 {&c::kCompactedSnow, &c::kIce, &c::kVrefPlus5, &c::kVrefPlus10, &c::kManualSpoilers},
                 2.0});
    Table depth{"depth curves", {}, 0.3};
    for (const PieceList& l : c::kDepthCurves) depth.lists.push_back(&l);
    t.push_back(depth);
    namespace w = landing_weight_limit;
    t.push_back({"brake-energy and tire-speed given lines",
                 {&w::kBrakeEnergyLine0, &w::kBrakeEnergyLine9, &w::kTireSpeedLine0, &w::kTireSpeedLine9},
                 2.0});
    t.push_back({"brake-energy and tire-speed corrections",
                 {&w::kBrakeDownhill, &w::kBrakeUphill, &w::kBrakeTailwind, &w::kBrakeHeadwind, &w::kTireTailwind,
                  &w::kTireHeadwind},
                 0.01});
    return t;
}

// For each pair of neighbouring pieces in each list, checks that limits strictly ascend and that
// the two polynomials agree at the shared limit within the table's tolerance.
TEST(LandingChartTables, PiecesMeetAtTheirLimits) {
    for (const Table& table : Tables()) {
        for (std::size_t n = 0; n < table.lists.size(); ++n) {
            const PieceList& l = *table.lists[n];
            // Only the first count pieces are read; a list of zero or one piece has no inner limit
            // and is skipped by the i + 1 < count test.
            for (std::size_t i = 0; i + 1 < l.count; ++i) {
                const double x = l.pieces[i].limit;
                EXPECT_LT(x, l.pieces[i + 1].limit) << table.name << " list " << n << ": limits ascend";
                // The limit x closes piece i and opens piece i + 1, so evaluating both polynomials
                // there measures the jump where the chart switches pieces.
                const double step = std::abs(Eval(l.pieces[i + 1].poly, x) - Eval(l.pieces[i].poly, x));
                EXPECT_LE(step, table.tolerance) << table.name << " list " << n << " at " << x;
            }
        }
    }
}

}  // namespace
