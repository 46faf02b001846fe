// End to end: a wet runway never allows more field-length-limited weight than the same dry runway.
#include <gtest/gtest.h>

#include <cmath>

#include "core/takeoff/takeoff_driver.h"
#include "tests/core/takeoff/takeoff_cases.h"
#include "core/takeoff/conversions.h"

namespace {

// Takes the conditions by value, so setting the runway condition leaves the caller's copy
// unchanged. The weight is returned even when off the chart, so callers must check the flag before
// comparing.
double FieldLimitedWeight(TakeoffConditions c, int rwyCond, bool& offChart) {
    c.rwyCond = rwyCond;
    CalcState s = TakeoffState(c);
    CalcTakeoff(s);
    offChart = s.OffChart != 0;
    return s.WtLimFieldLb;
}

TEST(WetDryOrder, WetRunwayNeverAllowsMoreFieldLimitedWeightThanDry) {
    struct Case {
        const char* what;
        int flaps;
        double stopwayFt;
    };
    // A stopway lengthens only the accelerate-stop side, which a dry runway at V1 = VR cannot use.
    const Case cases[] = {
        {"flaps 10", Flaps10, 0},
        {"flaps 20", Flaps20, 0},
        {"flaps 10, 1500 ft stopway", Flaps10, 1500},
        {"flaps 20, 1500 ft stopway", Flaps20, 1500},
    };
    // Wet may exceed dry by up to 1 lb before the check fails.
    constexpr double kToleranceLb = 1.0;
    for (const Case& k : cases) {
        int compared = 0, total = 0;
        // Eleven altitudes, 0 to 15000 ft in 1500 ft steps.
        for (double pa = 0; pa <= 15000; pa += 1500) {
            const double coldest = std::ceil(ColdestTakeoffOATAt(pa));
            const double hottest = HottestTakeoffOATAt(pa);
            // Hottest is not rounded, so the 7-degree steps may stop short of it.
            for (double oat = coldest; oat <= hottest; oat += 7) {
                // Five runway lengths: 4000, 6000, 8000, 10000 and 12000 ft.
                for (double runway = 4000; runway <= 12000; runway += 2000) {
                    ++total;
                    TakeoffConditions c;
                    c.flaps = k.flaps;
                    c.pressAltFt = pa;
                    c.oatDegC = oat;
                    c.runwayFt = runway;
                    c.stopwayFt = k.stopwayFt;
                    bool dryOff = false, wetOff = false;
                    const double dry = FieldLimitedWeight(c, Dry, dryOff);
                    const double wet = FieldLimitedWeight(c, Wet, wetOff);
                    // A pair where either side is off the chart still counts toward total but is
                    // not compared.
                    if (dryOff || wetOff) continue;
                    ++compared;
                    EXPECT_LE(wet, dry + kToleranceLb) << k.what << ": " << pa << " ft, " << oat << " deg C, runway "
                                                       << runway << " ft";
                }
            }
        }
        EXPECT_GT(compared, total / 2) << k.what;  // the sweep really compares, not only off-chart cases
    }
}

}  // namespace
