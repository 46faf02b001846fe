/*
 * Checks that a default CalcState has every listed result and the chart table at zero, no
 * SearchPrev value, OffChart 0, and all four output texts empty.
 */
#include "core/state/calc_state.h"

#include <gtest/gtest.h>

TEST(CalcStateStart, ResultsAreZeroAndTextsEmptyBeforeTheFirstRun) {
    const CalcState s;
    for (double v : {s.WtLimClimbLb, s.WtLimFieldLb, s.WtLimObsLb, s.WtLimBrakeLb, s.V1Kts, s.VRKts,
                     s.V2Kts, s.VenrKts, s.VrefKts, s.EPRto, s.EPRmct, s.EPRga, s.ASDFt, s.AGDFt,
                     s.LDDistFt, s.LDFieldLengthFt, s.ContamLDDistFt, s.ChartResult})
        EXPECT_EQ(v, 0.0);
    for (double v : s.ChartTbl) EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(s.SearchPrev.has_value());
    EXPECT_EQ(s.OffChart, 0);
    EXPECT_TRUE(s.TOoutTextA.empty() && s.TOoutTextB.empty());
    EXPECT_TRUE(s.LDoutTextA.empty() && s.LDoutTextB.empty());
}
