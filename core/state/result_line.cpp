/*
 * Builds one result line from a label, the value as NumberText prints it, a unit and CR LF; one
 * overload picks the shorter label at large values.
 */
#include "core/state/result_line.h"

#include "core/state/number_text.h"

std::string ResultTextLine(const std::string& label, const std::string& shortLabel, double threshold,
                           double value, const std::string& unit) {
    // A value at or above the threshold takes shortLabel, so its extra digit fills the place of
    // the dot the long label would have had.
    const std::string& shown = value >= threshold ? shortLabel : label;
    return shown + NumberText(value) + unit + "\r\n";
}

std::string ResultTextLine(const std::string& label, double value, const std::string& unit) {
    return label + NumberText(value) + unit + "\r\n";
}
