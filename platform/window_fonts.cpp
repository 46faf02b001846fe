/*
 * Picks, once per process, the first installed family from each list of preferred names, falling
 * back to the system's general or fixed font, and builds fonts of that family at a pixel size
 * worked out from points at 96 dots per inch. Because the choice sits in function statics, a
 * family installed after the first call is not seen.
 */
#include "platform/window_fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace {

// The designed family first, then families drawn to the same metrics, then what every Linux
// desktop has.
QString FirstInstalled(const QStringList& preferred, QFontDatabase::SystemFont fallback) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : preferred) {
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    }
    return QFontDatabase::systemFont(fallback).family();
}

QFont Sized(const QString& family, double points, bool bold) {
    QFont font(family);
    // A pixel size keeps the screen's own dots per inch out of it: 8 points gives 8 × 96 / 72 =
    // 10.67, rounded to 11 pixels.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

}  // namespace

QString SansSerifFamily() {
    // Worked out at the first call only; later calls return the same family.
    static const QString family = FirstInstalled(
        {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"},
        QFontDatabase::GeneralFont);
    return family;
}

QString FixedPitchFamily() {
    static const QString family = FirstInstalled(
        {"Courier New", "Liberation Mono", "Cousine", "DejaVu Sans Mono"}, QFontDatabase::FixedFont);
    return family;
}

QFont SansSerifFont(double points, bool bold) { return Sized(SansSerifFamily(), points, bold); }

QFont FixedPitchFont(double points, bool bold) {
    QFont font = Sized(FixedPitchFamily(), points, bold);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}
