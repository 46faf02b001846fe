// One line of a result text: label, dot leader, value and unit, lined up in a fixed-pitch box.
#pragma once

#include <string>

// `label` and `shortLabel` already carry their dot leaders; the short form (one character shorter)
// is used when the rounded value is at or above `threshold`, so that the values line up. `unit` is
// " (lb)", " (ft)", " (%)", " (Kts)" or empty. The line ends in CR LF; a blank line after it is a
// further CR LF that the caller appends.
std::string ResultTextLine(const std::string& label, const std::string& shortLabel, double threshold,
                           double value, const std::string& unit);

// A line whose label has one form only.
std::string ResultTextLine(const std::string& label, double value, const std::string& unit);
