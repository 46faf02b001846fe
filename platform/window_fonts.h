// The two typefaces the windows are designed in, a proportional sans serif for captions and boxes
// and a fixed pitch one for the result boxes, mapped once onto the closest installed family. Sizes
// are in points at 96 dots per inch (15 twips per pixel), so text keeps its designed proportion to
// the twips layout whatever the screen reports.
#pragma once

#include <QFont>

// "MS Sans Serif", or the closest installed sans serif.
QFont SansSerifFont(double points, bool bold = true);

// "Courier New", or the closest installed fixed pitch family; result columns depend on it.
QFont FixedPitchFont(double points, bool bold = true);

// The families chosen for the two typefaces on this system.
QString SansSerifFamily();
QString FixedPitchFamily();
