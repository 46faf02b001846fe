// One line of a result text: label, dot leader, value and unit, lined up in a fixed-pitch box.
#pragma once

#include <string>

// `label` and `shortLabel` already carry their dot leaders; the short form (one character shorter)
// is used when the rounded value reaches `threshold`, so that the values line up. Lines with one
// form pass the same label twice. `unit` is " (lb)", " (ft)", " (%)", " (Kts)" or empty.
std::string ResultTextLine(const std::string& label, const std::string& shortLabel, double threshold,
                           double value, const std::string& unit);
