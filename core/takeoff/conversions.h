// The two conversions of raw inputs shared by the takeoff and landing runs.
#pragma once

// Pressure altitude in whole feet (rounded down) from the field elevation and the altimeter setting.
// A setting up to 100 is in inches of mercury, one above 100 in hectopascals. Nothing is checked.
double PressAltFromAltimeter(double elevationFt, double setting);

// Wind component along the runway in kt, positive for a headwind and negative for a tailwind.
// Headings and direction are not normalised and nothing is checked.
double WindComponent(double runwayHeadingDeg, double windDirDeg, double windSpeedKts);
