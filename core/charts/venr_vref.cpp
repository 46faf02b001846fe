/*
 * Computes the en-route climb speed and the landing reference speed by evaluating ten weight lines
 * at an altitude into ChartTbl, then letting InterpWt10 turn them into ChartResult, which each
 * caller copies out.
 */
#include "core/charts/venr_vref.h"

#include <cassert>

#include "core/charts/chart_machinery.h"
#include "core/charts/venr_supplied.h"
#include "core/charts/venr_vref_tables.h"

namespace {

// The 60000-lb climb-speed line has more pieces than one piece list holds: its lower list ends at the
// limit where the upper list begins.
double Line60000(double x) {
    const PieceList& lower = venr_supplied::kLine60000Lower;
    // Any x at or above the lower list's last limit goes to the upper list, so a value exactly on
    // the split uses the upper pieces.
    const double split = lower.pieces[lower.count - 1].limit;
    return x < split ? Eval(lower, x) : Eval(venr_supplied::kLine60000Upper, x);
}

}  // namespace

double VenrLine(int k, double x) {
    switch (k) {
        case 0: return Eval(venr_vref::kVenrLine50000, x);
        case 1: return Eval(venr_supplied::kLine55000, x);
        case 2: return Line60000(x);
        case 3: return Eval(venr_supplied::kLine65000, x);
        case 4: return Eval(venr_supplied::kLine70000, x);
        case 5: return Eval(venr_supplied::kLine75000, x);
        case 6: return Eval(venr_supplied::kLine80000, x);
        case 7: return Eval(venr_supplied::kLine85000, x);
        case 8: return Eval(venr_supplied::kLine90000, x);
        // With asserts disabled, any other k also evaluates the 95000-lb line.
        default: assert(k == 9); return Eval(venr_vref::kVenrLine95000, x);
    }
}

void CalcVenr(CalcState& s) {
    // Slots 0 to 9 must all be filled before InterpWt10 reads them.
    for (int k = 0; k < 10; ++k) s.ChartTbl[static_cast<std::size_t>(k)] = VenrLine(k, s.ChartPAFt);
    InterpWt10(s);
    s.VenrKts = s.ChartResult;
}

void CalcVref(CalcState& s) {
    // The Vref lines are read at the field pressure altitude, not at ChartPAFt.
    FillSlots(s, venr_vref::kVrefLines, s.PressAltFt);
    InterpWt10(s);
    s.VrefKts = s.ChartResult;
}
