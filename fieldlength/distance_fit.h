// Fits of the runway-distance charts: the piece lists of the chart machinery, and one addition the
// accelerate-go charts need, a piece of the fourth power (the flaps-20 headwind factor between 4000
// and 12000 ft).
#pragma once

#include <cstddef>
#include <limits>

#include "core/charts/chart_machinery.h"

// A piece list of which one piece may carry an x⁴ term. The piece keeps its lower powers in its
// cubic Poly; the x⁴ coefficient stands beside it. A plain PieceList converts without change.
struct FactorFit {
    static constexpr std::size_t kNoQuartic = std::numeric_limits<std::size_t>::max();
    PieceList bands;
    std::size_t quarticPiece = kNoQuartic;
    double x4 = 0;  // coefficient of x⁴ in quarticPiece

    constexpr FactorFit(const PieceList& list) : bands(list) {}  // NOLINT: a piece list is a fit
    constexpr FactorFit(const PieceList& list, std::size_t piece, double coefficientOfX4)
        : bands(list), quarticPiece(piece), x4(coefficientOfX4) {}
};

// "a x⁴ + b x³ + c x² + d x + e": the band of a FactorFit that has the fourth power.
constexpr FactorFit WithQuarticPiece(const PieceList& list, std::size_t piece, double coefficientOfX4) {
    return FactorFit(list, piece, coefficientOfX4);
}

// The value of a fit at x: the piece chosen as the machinery chooses it; a quartic piece is evaluated
// term by term as written, highest power first, with plain powers.
constexpr double Eval(const FactorFit& fit, double x) {
    const std::size_t i = PieceIndex(fit.bands, x);
    if (i != fit.quarticPiece) return Eval(fit.bands.pieces[i].poly, x);
    const Poly& p = fit.bands.pieces[i].poly;
    double sum = fit.x4 * (x * x * x * x);
    sum = sum + p.c[3] * (x * x * x);
    sum = sum + p.c[2] * (x * x);
    sum = sum + p.c[1] * x;
    sum = sum + p.c[0];
    return sum;
}
