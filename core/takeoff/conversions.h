// The conversions of raw inputs shared by the takeoff and landing runs, and the temperature range of
// the takeoff charts.
#pragma once

#include <string>

#include "core/state/calc_state.h"

// Pressure altitude in whole feet (rounded down) from the field elevation and the altimeter setting.
// A setting up to 100 is in inches of mercury, one above 100 in hectopascals. Nothing is checked.
double PressAltFromAltimeter(double elevationFt, double setting);

// Wind component along the runway in kt, positive for a headwind and negative for a tailwind.
// Headings and direction are not normalised and nothing is checked.
double WindComponent(double runwayHeadingDeg, double windDirDeg, double windSpeedKts);

// The runway heading, wind direction and wind speed boxes as both runs check and take them: a
// heading or direction outside 0..360 and a negative speed are items of the check list; the three
// values go into CalcState and HeadwindKts is their component, "10 Kts of Tailwind Exceeded!" beyond
// 10 kt of tailwind and no more than 40 kt of headwind credited (the most the charts carry).
void CheckRunwayWind(double runwayHeadingDeg, double windDirDeg, double windSpeedKts, CalcState& s,
                     std::string& list);

// ISA temperature (deg C) at a pressure altitude.
constexpr double ISATempAt(double pressAltFt) { return 15 - 0.00198 * pressAltFt; }

// The takeoff charts go no colder than ISA - 15: a colder day is computed as that.
constexpr double ColdestTakeoffOATAt(double pressAltFt) { return ISATempAt(pressAltFt) - 15; }

// The hottest temperature a takeoff is computed for at a pressure altitude; hotter is "Temperature
// Too High".
constexpr double HottestTakeoffOATAt(double pressAltFt) { return 54 - 0.0023571 * pressAltFt; }
