// The conversions of raw inputs shared by the takeoff and landing runs, and the temperature range of
// the takeoff charts.
#pragma once

#include <string>

#include "core/state/box_texts.h"
#include "core/state/calc_state.h"

// Pressure altitude in whole feet (rounded down) from the field elevation and the altimeter setting.
// A setting up to 100 is in inches of mercury, one above 100 in hectopascals. Nothing is checked.
double PressAltFromAltimeter(double elevationFt, double setting);

// Wind component along the runway in kt, positive for a headwind and negative for a tailwind.
// Headings and direction are not normalised and nothing is checked.
double WindComponent(double runwayHeadingDeg, double windDirDeg, double windSpeedKts);

// The runway heading, wind direction and wind speed boxes as both runs check and take them: a
// heading or direction outside 0..360, a negative speed and a text that is not a number are items of
// the check list; the three values go into CalcState and HeadwindKts is their component, "10 Kts of
// Tailwind Exceeded!" beyond 10 kt of tailwind and no more than 40 kt of headwind credited (the most
// the charts carry).
void CheckRunwayWind(CheckedBox runwayHeading, CheckedBox windDir, CheckedBox windSpeed, CalcState& s,
                     std::string& list);

// The lowest field elevation both runs take, ft: below the lowest airport of the database (about
// -1266 ft). The charts are never read below sea level: the pressure altitude is held at 0 there.
inline constexpr double LowestFieldElevationFt = -1500;

// ISA temperature (deg C) at a pressure altitude.
constexpr double ISATempAt(double pressAltFt) { return 15 - 0.00198 * pressAltFt; }

// The takeoff charts go no colder than ISA - 15: a colder day is computed as that.
constexpr double ColdestTakeoffOATAt(double pressAltFt) { return ISATempAt(pressAltFt) - 15; }

// The hottest temperature a takeoff is computed for at a pressure altitude; hotter is "Temperature
// Too High".
constexpr double HottestTakeoffOATAt(double pressAltFt) { return 54 - 0.0023571 * pressAltFt; }
