/*
 * Builds the seven takeoff and go-around EPR tables at compile time from their curve rows and
 * reads them at the chart point; maximum continuous thrust comes from four fixed curves less an
 * anti-ice offset. Each read fills ChartTbl with one curve value per altitude at ChartOATDegC,
 * then interpolates those slots at ChartPAFt into ChartResult, which the entry point copies into
 * EPRto, EPRga or EPRmct. ChartPAFt and ChartOATDegC must be set before any call, and ChartTbl and
 * ChartResult are overwritten by every read.
 */
#include "core/charts/thrust_epr.h"

#include <array>
#include <cassert>

#include "core/charts/chart_machinery.h"
#include "core/charts/thrust_epr_supplied.h"
#include "core/charts/thrust_epr_tables.h"

namespace {

using namespace thrust_epr;
using Table = std::array<PieceList, 16>;

// Built in constant evaluation, so a row whose bands stop short of its open band or name an
// unknown kind throws there and fails the build.
constexpr Table kTOECSoff = BuildEprTable(thrust_epr_supplied::kEPRtoECSoffRows);
constexpr Table kTOEAIoffECSon = BuildEprTable(kEPRtoEAIoffECSonRows);
constexpr Table kTOEAIcowlECSon = BuildEprTable(thrust_epr_supplied::kEPRtoEAIcowlECSonRows);
constexpr Table kTOEAIcowlWingECSon = BuildEprTable(thrust_epr_supplied::kEPRtoEAIcowlWingECSonRows);
constexpr Table kGAEAIoff = BuildEprTable(thrust_epr_supplied::kEPRgaEAIoffRows);
constexpr Table kGAEAIcowl = BuildEprTable(thrust_epr_supplied::kEPRgaEAIcowlRows);
constexpr Table kGAEAIcowlWing = BuildEprTable(thrust_epr_supplied::kEPRgaEAIcowlWingRows);

const Table& TableOf(EprTable t) {
    switch (t) {
        case EprTable::TOECSoff: return kTOECSoff;
        case EprTable::TOEAIoffECSon: return kTOEAIoffECSon;
        case EprTable::TOEAIcowlECSon: return kTOEAIcowlECSon;
        case EprTable::TOEAIcowlWingECSon: return kTOEAIcowlWingECSon;
        case EprTable::GAEAIoff: return kGAEAIoff;
        case EprTable::GAEAIcowl: return kGAEAIcowl;
        case EprTable::GAEAIcowlWing: return kGAEAIcowlWing;
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; it then
    // reads the ECS-on, anti-ice-off table.
    return kTOEAIoffECSon;
}

// Every curve at the chart temperature, then the altitude interpolation.
double ReadTable(CalcState& s, const Table& table) {
    FillSlots(s, table, s.ChartOATDegC);
    InterpChartPA16(s);
    return s.ChartResult;
}

}  // namespace

void InterpChartPA16(CalcState& s) { ChartInterp(s, kPA16, 0, s.ChartPAFt); }
void InterpChartPA4(CalcState& s) { ChartInterp(s, kPA4, 0, s.ChartPAFt); }

double EprCurve(EprTable table, int k, double oatDegC) {
    // k indexes kPA16, so k = 12 is the 11000-ft curve.
    assert(k >= 0 && k < 16);
    return Eval(TableOf(table)[static_cast<std::size_t>(k)], oatDegC);
}

void EPRtoECSoff(CalcState& s) { s.EPRto = ReadTable(s, kTOECSoff); }
void EPRtoEAIoffECSon(CalcState& s) { s.EPRto = ReadTable(s, kTOEAIoffECSon); }
void EPRtoEAIcowlECSon(CalcState& s) { s.EPRto = ReadTable(s, kTOEAIcowlECSon); }
void EPRtoEAIcowlWingECSon(CalcState& s) { s.EPRto = ReadTable(s, kTOEAIcowlWingECSon); }
void EPRgaEAIoff(CalcState& s) { s.EPRga = ReadTable(s, kGAEAIoff); }
void EPRgaEAIcowl(CalcState& s) { s.EPRga = ReadTable(s, kGAEAIcowl); }
void EPRgaEAIcowlWing(CalcState& s) { s.EPRga = ReadTable(s, kGAEAIcowlWing); }

void CalcEPRto(CalcState& s) {
    // With ECS off the takeoff table takes no anti-ice variant.
    if (s.ECSon == 0) {
        EPRtoECSoff(s);
    } else if (s.ECSon == 1) {
        if (s.AntiIce == 0) EPRtoEAIoffECSon(s);
        if (s.AntiIce == 1) EPRtoEAIcowlECSon(s);
        if (s.AntiIce == 2) EPRtoEAIcowlWingECSon(s);
    }
}

void CalcEPRga(CalcState& s) {
    if (s.AntiIce == 0) EPRgaEAIoff(s);
    if (s.AntiIce == 1) EPRgaEAIcowl(s);
    if (s.AntiIce == 2) EPRgaEAIcowlWing(s);
}

void CalcEPRmct(CalcState& s) {
    // Anti-ice bleed lowers each maximum-continuous curve by a constant of its altitude.
    static constexpr std::array<double, 4> kNoOffset{};
    // An AntiIce code above 2 gives no offset, and the early return leaves EPRmct and ChartTbl as
    // they were.
    const std::array<double, 4>* offset = s.AntiIce == 0   ? &kNoOffset
                                          : s.AntiIce == 1 ? &kMctCowlOffset
                                          : s.AntiIce == 2 ? &kMctCowlWingOffset
                                                           : nullptr;
    if (offset == nullptr) return;
    // Only slots 0 .. 3 are written, the four InterpChartPA4 reads; e.g. 0 ft at 20 deg C with
    // cowl and wing: 1.48 - 0.03 = 1.45.
    for (std::size_t k = 0; k < 4; ++k) s.ChartTbl[k] = Eval(kMctCurves[k], s.ChartOATDegC) - (*offset)[k];
    InterpChartPA4(s);
    s.EPRmct = s.ChartResult;
}
