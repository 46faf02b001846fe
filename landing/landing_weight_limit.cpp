#include <array>

#include "core/charts/chart_machinery.h"
#include "landing/landing_charts.h"
#include "landing/landing_weight_limit_supplied.h"
#include "landing/landing_weight_limit_tables.h"

namespace {

using namespace landing_weight_limit;
namespace supplied = landing_weight_limit_supplied;

// The ten lines of a chart in the order of the InterpChartPA10 altitudes.
constexpr std::array<PieceList, 10> AllLines(const PieceList& line0, const PieceList (&between)[8],
                                             const PieceList& line9) {
    return {line0,      between[0], between[1], between[2], between[3],
            between[4], between[5], between[6], between[7], line9};
}

constexpr std::array<PieceList, 10> kBrakeEnergyLines =
    AllLines(kBrakeEnergyLine0, supplied::kBrakeEnergyLines, kBrakeEnergyLine9);
constexpr std::array<PieceList, 10> kTireSpeedLines =
    AllLines(kTireSpeedLine0, supplied::kTireSpeedLines, kTireSpeedLine9);

// The weight the chart allows at the field altitude and temperature, before corrections.
void ReadLines(CalcState& s, const std::array<PieceList, 10>& lines, double offsetLb) {
    s.ChartPAFt = s.PressAltFt;
    FillSlots(s, lines, s.OATDegC);
    InterpChartPA10(s);
    s.ChartResult = s.ChartResult + offsetLb;
}

}  // namespace

// Each correction reads its factor at the weight the step before left, so a downhill slope can move
// the wind correction into another band. A calm wind or a level runway adds nothing, not even the
// 5 lb.
void LDWtLimBrakeEnergy(CalcState& s) {
    ReadLines(s, kBrakeEnergyLines, kBrakeEnergyOffsetLb);
    CorrectForInput(s, s.RWYslopePct, kBrakeDownhill, kBrakeUphill);
    if (s.RWYslopePct > 0) s.ChartResult = s.ChartResult + kBrakeEnergyUphillAddLb;
    CorrectForInput(s, s.HeadwindKts, kBrakeTailwind, kBrakeHeadwind);
    if (s.HeadwindKts > 0) s.ChartResult = s.ChartResult + kBrakeEnergyHeadwindAddLb;
    s.LDWtLimBrakeEnergyLb = s.ChartResult;
}

void LDWtLimTireSpeed(CalcState& s) {
    ReadLines(s, kTireSpeedLines, kTireSpeedOffsetLb);
    CorrectForInput(s, s.HeadwindKts, kTireTailwind, kTireHeadwind);
    s.LDWtLimTireSpeedLb = s.ChartResult;
}
