// Fonts are chosen by name, as the windows were drawn with them; where the named one is missing on
// this system the nearest common one stands in.
#pragma once

#include <QFont>
#include <QString>

inline QFont NamedFont(const QString& family, double points, bool bold) {
    QFont f;
    if (family == "Courier New") {
        f.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
        f.setStyleHint(QFont::Monospace);
    } else if (family == "MS Sans Serif") {
        f.setFamilies({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
    } else {
        f.setFamilies({family, "DejaVu Sans"});
    }
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
