#include "core/takeoff/conversions.h"

#include <cmath>

#include "core/state/input_check_list.h"

namespace {
// Pi to the precision the flight manual's wind table uses; the exact crosswind therefore comes out
// a hair on the tailwind side, which the distance charts penalise slightly (conservative).
constexpr double kPi = 3.14159265358979;
}  // namespace

double PressAltFromAltimeter(double elevationFt, double setting) {
    if (setting > 100) {
        // Hectopascals, converted to inches of mercury first.
        return std::floor(elevationFt + (29.92 - setting * 100 / 3385.7) * 1000);
    }
    return std::floor((29.92 - setting) * 1000 + elevationFt);
}

double WindComponent(double runwayHeadingDeg, double windDirDeg, double windSpeedKts) {
    return -windSpeedKts * std::cos((runwayHeadingDeg - windDirDeg - 180) * kPi / 180);
}

void CheckRunwayWind(CheckedBox runwayHeading, CheckedBox windDir, CheckedBox windSpeed, CalcState& s,
                     std::string& list) {
    const double runwayHeadingDeg = runwayHeading.value, windDirDeg = windDir.value, windSpeedKts = windSpeed.value;
    if (!runwayHeading.number || runwayHeadingDeg < 0 || runwayHeadingDeg > 360) AddBasicItem(list, "Runway Heading");
    if (!windDir.number || windDirDeg < 0 || windDirDeg > 360) AddBasicItem(list, "Wind Direction");
    // A negative speed would turn the wind round (a tailwind read as a headwind).
    if (!windSpeed.number || windSpeedKts < 0) AddBasicItem(list, "Wind Speed");
    s.WindSpeedArr[1] = windSpeedKts;
    s.RWYhdgArr[1] = runwayHeadingDeg;
    s.WindDirArr[1] = windDirDeg;
    s.HeadwindKts = WindComponent(s.RWYhdgArr[1], s.WindDirArr[1], s.WindSpeedArr[1]);
    if (s.HeadwindKts < -10) AddBasicItem(list, "10 Kts of Tailwind Exceeded!");
    if (s.HeadwindKts > 40) s.HeadwindKts = 40;
}
