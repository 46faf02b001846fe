// Thrust charts: engine pressure ratio against temperature, one curve per pressure altitude.
//
// A takeoff or go-around curve is flat at its flat-rated value up to its corner temperature and then
// falls through a chain of temperature bands, each one of a few kinds, the last band open above.
// Every band holds lo < T <= hi, so a temperature on a limit belongs to the colder band. A curve is
// written as the manual writes it, by its corner, flat value, band kinds from the corner upwards and
// open band, and turned into a piece list here once, at compile time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/charts/chart_machinery.h"

namespace thrust_epr {

// A curve as the manual writes it: {corner (deg C), flat value, "kinds from the corner up", open kind,
// start of the open band (deg C)}. Kinds: S / s fall 0.005 per deg C over 4 / 2 deg C, D / d fall 0.01
// per deg C over 4 / 2 deg C, Q- / Q+ fall 0.03 over 4 deg C bending above / below the chord.
struct EprCurveRow {
    int cornerDegC;
    double flat;
    std::string_view kinds;
    char openKind;
    int openStartDegC;
};

// Builds the piece list of one curve. Each band is the polynomial c0 + c1 T + c2 T² its kind and
// start value give. All values are exact in units of 0.00001; the constant is held to four decimals,
// its fifth decimal (always a 5 in a curved band) dropped towards zero.
constexpr PieceList BuildEprCurve(const EprCurveRow& row) {
    PieceList out;
    const long long flat = static_cast<long long>(row.flat * 100 + 0.5) * 1000;  // value in 0.00001
    out.Add(Piece{static_cast<double>(row.cornerDegC), Const(static_cast<double>(flat) / 100000), AtLimit::Below});
    long long v = flat;
    long long lo = row.cornerDegC;
    auto linear = [&](long long slope, long long width, long long hi) {  // slope in 0.00001 per deg C
        const long long c0 = v + slope * lo;
        out.Add(Piece{static_cast<double>(hi), Asc(static_cast<double>(c0) / 100000, static_cast<double>(-slope) / 100000),
                  AtLimit::Below});
        v -= slope * width;
    };
    std::size_t i = 0;
    while (i < row.kinds.size()) {
        if (row.kinds[i] == ' ') { ++i; continue; }
        const char k = row.kinds[i];
        const bool curved = k == 'Q';
        const char sign = curved ? row.kinds[i + 1] : ' ';
        i += curved ? 2 : 1;
        const long long width = (k == 's' || k == 'd') ? 2 : 4;
        const long long hi = lo + width;
        if (k == 'S' || k == 's') {
            linear(500, width, hi);
        } else if (k == 'D' || k == 'd') {
            linear(1000, width, hi);
        } else if (curved && (sign == '-' || sign == '+')) {
            const long long bend = sign == '-' ? -125 : 125;
            const long long c2 = bend;
            const long long c1 = -750 - bend * (lo + hi);
            long long c0 = v + 750 * lo + bend * lo * hi;
            c0 = c0 / 10 * 10;  // four decimals, towards zero
            out.Add(Piece{static_cast<double>(hi),
                      Asc(static_cast<double>(c0) / 100000, static_cast<double>(c1) / 100000,
                          static_cast<double>(c2) / 100000),
                      AtLimit::Below});
            v -= 3000;
        } else {
            throw "EPR curve: unknown band kind";
        }
        lo = hi;
    }
    if (lo != row.openStartDegC) throw "EPR curve: bands do not reach the open band";
    const long long slope = row.openKind == 'D' ? 1000 : row.openKind == 'S' ? 500 : throw "EPR curve: open kind";
    out.Add(Piece{Else, Asc(static_cast<double>(v + slope * lo) / 100000, static_cast<double>(-slope) / 100000)});
    return out;
}

template <std::size_t N>
constexpr std::array<PieceList, N> BuildEprTable(const std::array<EprCurveRow, N>& rows) {
    std::array<PieceList, N> out{};
    for (std::size_t k = 0; k < N; ++k) out[k] = BuildEprCurve(rows[k]);
    return out;
}

// Pressure altitudes of the sixteen curves of a takeoff or go-around table (InterpChartPA16).
inline constexpr std::array<double, 16> kPA16 = {-2000, -1000, 0,    1000, 2000,  3000,  4000,  5000,
                                                 6000,  7000,  8000, 9000, 11000, 13000, 15000, 16500};

// Takeoff thrust, ECS on, engine anti-ice off.
inline constexpr std::array<EprCurveRow, 16> kEPRtoEAIoffECSonRows = {{
    /* -2000 ft */ {35, 1.51, "d S S Q+ S Q-", 'S', 57},
    /* -1000 ft */ {31, 1.54, "s s Q- S Q- S Q-", 'S', 55},
    /*     0 ft */ {29, 1.56, "s S Q- S S Q+", 'S', 51},
    /*  1000 ft */ {29, 1.57, "Q+ Q- S S Q+", 'S', 49},
    /*  2000 ft */ {27, 1.58, "Q+ S Q+ S Q+", 'S', 47},
    /*  3000 ft */ {23, 1.60, "s Q- S Q+ S Q+", 'S', 45},
    /*  4000 ft */ {21, 1.61, "s Q- S Q+ S Q+", 'S', 43},
    /*  5000 ft */ {19, 1.62, "s S Q+ Q+ Q- S", 'S', 41},
    /*  6000 ft */ {17, 1.63, "s S Q+ Q+ Q-", 'S', 35},
    /*  7000 ft */ {17, 1.64, "Q+ Q- Q- S", 'D', 33},
    /*  8000 ft */ {13, 1.66, "s Q- Q- S Q+", 'D', 31},
    /*  9000 ft */ {13, 1.66, "Q+ Q- Q- Q-", 'S', 29},
    /* 11000 ft */ {9, 1.67, "d s Q- Q- S", 'D', 25},
    /* 13000 ft */ {3, 1.68, "s S Q- Q- Q-", 'S', 21},
    /* 15000 ft */ {-1, 1.69, "s S Q- Q- Q-", 'S', 17},
    /* 16500 ft */ {-3, 1.70, "s Q+ Q+ Q-", 'S', 11},
}};

// Maximum continuous thrust, engine anti-ice off: 0, 5000, 10000 and 15000 ft (InterpChartPA4). Flat
// on the cold side; every band holds lo < T <= hi.
inline constexpr std::array<double, 4> kPA4 = {0, 5000, 10000, 15000};
inline constexpr PieceList kMctCurves[] = {
    /*     0 ft */ {{25, Const(1.48), AtLimit::Below},
                    {30, Asc(1.68, -0.008), AtLimit::Below},
                    {40, Asc(1.62, -0.006), AtLimit::Below},
                    {50, Quad(-0.0002, 0.013, 1.18), AtLimit::Below},
                    {Else, Asc(1.53, -0.004)}},
    /*  5000 ft */ {{15, Const(1.52), AtLimit::Below},
                    {25, Quad(-0.0002, 0.001, 1.55), AtLimit::Below},
                    {45, Asc(1.6, -0.006), AtLimit::Below},
                    {Else, Asc(1.51, -0.004)}},
    /* 10000 ft */ {{5, Const(1.57), AtLimit::Below},
                    {15, Quad(-0.0002, -0.003, 1.59), AtLimit::Below},
                    {25, Quad(0.0002, -0.015, 1.68), AtLimit::Below},
                    {Else, Asc(1.63, -0.008)}},
    /* 15000 ft */ {{-5, Const(1.62), AtLimit::Below},
                    {5, Quad(0.0002, -0.007, 1.58), AtLimit::Below},
                    {Else, Asc(1.59, -0.008)}},
};

// The maximum-continuous-thrust curves with anti-ice on lie below the anti-ice-off curves by a
// constant per curve: cowl only, then cowl and wing.
inline constexpr std::array<double, 4> kMctCowlOffset = {0.01, 0.01, 0.01, 0.01};
inline constexpr std::array<double, 4> kMctCowlWingOffset = {0.03, 0.04, 0.04, 0.05};

}  // namespace thrust_epr
