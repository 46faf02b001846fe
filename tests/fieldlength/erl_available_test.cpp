#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/charts/chart_machinery.h"
#include "core/state/calc_state.h"
#include "fieldlength/erl_available.h"
#include "fieldlength/erl_available_supplied.h"
#include "fieldlength/erl_available_tables.h"

namespace {

CalcState RunAvailable(void (*member)(CalcState&), double asdFt, double agdFt) {
    CalcState s;
    s.ASDavailCorrFt = asdFt;
    s.AGDavailCorrFt = agdFt;
    member(s);
    return s;
}

TEST(AvailableLength, FlapsTwentyDryMatchesTheManualsWorkedValues) {
    struct Case {
        const char* what;
        double asd, agd;
        double asdAfter, asdMax, agdMax, ratio, erl;
        double tolerance;
    };
    const Case cases[] = {
        {"balanced 5000 ft", 5000, 5000, 5000, 5802.543225, 10161.506353, 0.951567, 4929.245993, 5e-6},
        {"long stopway lowered to the balance line", 7000, 6000, 6579.741244, 6579.741244, NAN, 1.00, 6295.198050, 5e-6},
        {"longer stopway changes nothing", 10000, 6000, 6579.741244, 6579.741244, NAN, 1.00, 6295.198050, 5e-6},
        {"short stopway, long clearway: ratio clamped", 3000, 8000, 3000, NAN, 4373.6069, 0.80, 3760.5547, 5e-4},
        {"stopway longer than clearway", 4000, 3000, 4000, NAN, NAN, 0.989481, 3380.0599, 5e-4},
        {"balanced 9000 ft, lowered", 9000, 9000, 8763.9420, 8763.9420, NAN, 1.00, 9031.7418, 5e-4},
        {"lines read at the usable accelerate-go distance", 5000, 12000, 5000, NAN, 10161.506353, NAN, 7535.3173, 5e-4},
    };
    for (const Case& c : cases) {
        const CalcState s = RunAvailable(ERLavailF20Dry, c.asd, c.agd);
        EXPECT_NEAR(s.ASDavailCorrFt, c.asdAfter, c.tolerance) << c.what;
        EXPECT_EQ(s.AGDavailCorrFt, c.agd) << c.what;
        EXPECT_EQ(s.ASDtargetFt, std::min(s.ASDavailCorrFt, s.ASDmaxFt)) << c.what;
        if (!std::isnan(c.asdMax)) {
            EXPECT_NEAR(s.ASDmaxFt, c.asdMax, c.tolerance) << c.what;
        }
        if (!std::isnan(c.agdMax)) {
            EXPECT_NEAR(s.AGDmaxFt, c.agdMax, c.tolerance) << c.what;
        }
        if (!std::isnan(c.ratio)) {
            EXPECT_NEAR(s.V1VRratio, c.ratio, 5e-7) << c.what;
        }
        EXPECT_NEAR(s.EffRWYlengthAvailFt, c.erl, c.tolerance) << c.what;
    }
}

TEST(AvailableLength, RatioLinesOfTheBalancedRunwayMatchTheManual) {
    using namespace erl_available_given;
    const double agd = 5000;
    const std::array<double, 5> expected = {3253.66, 3724.89, 4280.04, 4974.04, 5802.54};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(Eval(kF20DryRatioLines[i], agd), expected[i], 5e-3) << i;
    EXPECT_NEAR(Eval(kF20DryBalance, agd), expected[4], 5e-3);
}

// Slots 0..n filled with rising values 1000, 2000, ...
CalcState WithRisingSlots(std::size_t n, double key) {
    CalcState s;
    for (std::size_t i = 0; i <= n; ++i) s.ChartTbl[i] = 1000.0 * static_cast<double>(i + 1);
    s.ASDtargetFt = key;
    return s;
}

TEST(AvailableLength, InverseInterpolatorsReadSegmentEndsAndExtendBothEnds) {
    struct Case {
        const char* what;
        void (*interp)(CalcState&);
        std::size_t last;
        double key, result;
    };
    const Case cases[] = {
        {"ratio on its first line", InvInterpV1VR5, 4, 1000, 0.80},
        {"ratio on an interior line", InvInterpV1VR5, 4, 3000, 0.90},
        {"ratio on the balance line", InvInterpV1VR5, 4, 5000, 1.00},
        {"ratio below its first line extends", InvInterpV1VR5, 4, 500, 0.775},
        {"ratio above the balance line extends", InvInterpV1VR5, 4, 6000, 1.05},
        {"14 lines: on the first", InvInterpERL14, 13, 1000, 2000},
        {"14 lines: below the first", InvInterpERL14, 13, 500, 1500},
        {"14 lines: halfway", InvInterpERL14, 13, 7500, 8500},
        {"14 lines: on the last", InvInterpERL14, 13, 14000, 15000},
        {"14 lines: beyond the last", InvInterpERL14, 13, 16000, 17000},
        {"13 lines: on the last", InvInterpERL13, 12, 13000, 14000},
        {"13 lines: beyond the last", InvInterpERL13, 12, 13500, 14500},
    };
    for (const Case& c : cases) {
        CalcState s = WithRisingSlots(c.last, c.key);
        s.ChartTbl[c.last + 1] = -5e6;  // a slot beyond the interpolator's own is never read
        c.interp(s);
        EXPECT_NEAR(s.ChartResult, c.result, 1e-12 * std::abs(c.result)) << c.what;
    }
}

TEST(AvailableLength, TargetOnTheSecondRatioLineGivesExactlyPointEightFive) {
    CalcState s;
    const std::array<double, 5> lines = {3253.66, 3724.89, 4280.04, 4974.04, 5802.54};
    for (std::size_t i = 0; i < lines.size(); ++i) s.ChartTbl[i] = lines[i];
    s.ASDtargetFt = lines[1];
    InvInterpV1VR5(s);
    EXPECT_EQ(s.ChartResult, 0.85);
}

TEST(AvailableLength, ZeroHeightSegmentGivesItsLowerGridValueNeverNaN) {
    struct Case {
        const char* what;
        std::size_t equalAt;  // slot set equal to the one before
        double key, result;
    };
    const Case cases[] = {
        {"first segment, key below both", 1, 500, 2000},
        {"first segment, key on both: the segment above is read", 1, 1000, 3000},
        {"last segment, key above both", 13, 20000, 14000},
        {"last segment, key on both", 13, 13000, 14000},
    };
    for (const Case& c : cases) {
        CalcState s = WithRisingSlots(13, c.key);
        s.ChartTbl[c.equalAt] = s.ChartTbl[c.equalAt - 1];
        InvInterpERL14(s);
        EXPECT_TRUE(std::isfinite(s.ChartResult)) << c.what;
        EXPECT_EQ(s.ChartResult, c.result) << c.what;
    }
    CalcState s = WithRisingSlots(4, 0);
    s.ChartTbl[0] = s.ChartTbl[1] = 1000;
    s.ASDtargetFt = 900;
    InvInterpV1VR5(s);
    EXPECT_EQ(s.ChartResult, 0.80);
}

struct Member {
    const char* name;
    void (*run)(CalcState&);
};
const Member kMembers[] = {{"flaps 20 dry", ERLavailF20Dry},
                           {"flaps 20 wet", ERLavailF20Wet},
                           {"flaps 10 dry", ERLavailF10Dry},
                           {"flaps 10 wet", ERLavailF10Wet},
                           {"contaminated", ERLavailContam}};

TEST(AvailableLength, RatioStaysWithinItsClampAndReachesBothEnds) {
    for (const Member& m : kMembers) {
        bool low = false, high = false;
        for (double asd = 1000; asd <= 20000; asd += 500) {
            for (double agd = 1000; agd <= 20000; agd += 500) {
                const CalcState s = RunAvailable(m.run, asd, agd);
                ASSERT_GE(s.V1VRratio, 0.80) << m.name;
                ASSERT_LE(s.V1VRratio, 1.00) << m.name;
                low = low || s.V1VRratio == 0.80;
                high = high || s.V1VRratio == 1.00;
                ASSERT_TRUE(std::isfinite(s.EffRWYlengthAvailFt)) << m.name;
                ASSERT_LE(s.ASDavailCorrFt, s.ASDmaxFt) << m.name;
            }
        }
        EXPECT_TRUE(low && high) << m.name;
    }
}

TEST(AvailableLength, DispatchRunsTheMemberOfFlapsAndRunwayCondition) {
    struct Case {
        Integer flaps, cond;
        void (*member)(CalcState&);
    };
    const Case cases[] = {
        {1, 0, ERLavailF10Dry}, {1, 1, ERLavailF10Wet}, {1, 2, nullptr},        {1, 5, nullptr},
        {0, 0, ERLavailF20Dry}, {0, 1, ERLavailF20Wet}, {0, 2, ERLavailContam}, {3, 6, ERLavailContam},
        {0, -1, nullptr},       {1, -1, nullptr},
    };
    for (const Case& c : cases) {
        CalcState s;
        s.FlapsTO = c.flaps;
        s.RWYcond = c.cond;
        s.ASDavailCorrFt = 6000;
        s.AGDavailCorrFt = 6500;
        s.EffRWYlengthAvailFt = -1;
        s.V1VRratio = -1;
        CalcERLavail(s);
        if (c.member == nullptr) {
            EXPECT_EQ(s.EffRWYlengthAvailFt, -1) << c.flaps << "/" << c.cond;
            EXPECT_EQ(s.V1VRratio, -1) << c.flaps << "/" << c.cond;
            EXPECT_EQ(s.ASDavailCorrFt, 6000) << c.flaps << "/" << c.cond;
        } else {
            const CalcState direct = RunAvailable(c.member, 6000, 6500);
            EXPECT_EQ(s.EffRWYlengthAvailFt, direct.EffRWYlengthAvailFt) << c.flaps << "/" << c.cond;
            EXPECT_EQ(s.V1VRratio, direct.V1VRratio) << c.flaps << "/" << c.cond;
        }
    }
}

// ---- Supplied members ----

TEST(AvailableLengthSupplied, BalancedRunwayIsWorthAboutItsOwnLength) {
    // Checked where the lowest ratio line lies below the balanced runway, so that the whole
    // accelerate-go distance is usable.
    struct Case {
        const char* name;
        void (*run)(CalcState&);
        double from, to;   // balanced lengths checked
        double tolerance;  // ft, or a share of the length when below 1
    };
    const Case cases[] = {
        {"flaps 20 dry", ERLavailF20Dry, 2000, 15000, 75},
        {"flaps 20 wet", ERLavailF20Wet, 3000, 14000, 75},
        // The given 15000 ft line of flaps 10 dry puts a balanced runway about 1700 ft below it; the
        // lines between carry a share of that, so flaps 10 dry credits up to about 6 % more.
        {"flaps 10 dry", ERLavailF10Dry, 2000, 15000, 0.07},
        {"flaps 10 wet", ERLavailF10Wet, 3000, 14000, 75},
    };
    for (const Case& c : cases) {
        for (double x = c.from; x <= c.to; x += 250) {
            const CalcState s = RunAvailable(c.run, x, x);
            const double tolerance = c.tolerance < 1 ? c.tolerance * x : c.tolerance;
            EXPECT_NEAR(s.EffRWYlengthAvailFt, x, tolerance) << c.name << " at " << x;
        }
    }
    // A contaminated balanced runway is held at or below what the wet one is worth, and its balance
    // line is fitted under that bound, up to about 280 ft of stopping distance short of it: it comes
    // out a little short of its length.
    for (double x = 7000; x <= 15000; x += 250) {
        const double contaminated = RunAvailable(ERLavailContam, x, x).EffRWYlengthAvailFt;
        EXPECT_LE(contaminated, RunAvailable(ERLavailF20Wet, x, x).EffRWYlengthAvailFt + 1e-6) << x;
        EXPECT_NEAR(contaminated, x, 320) << "contaminated at " << x;
    }
}

TEST(AvailableLengthSupplied, LongerDistancesAreNeverWorthLess) {
    for (const Member& m : kMembers) {
        int failures = 0;
        for (double asd = 2000; asd <= 16000; asd += 500) {
            for (double agd = 2000; agd <= 16000; agd += 500) {
                const double here = RunAvailable(m.run, asd, agd).EffRWYlengthAvailFt;
                const double moreAsd = RunAvailable(m.run, asd + 500, agd).EffRWYlengthAvailFt;
                const double moreAgd = RunAvailable(m.run, asd, agd + 500).EffRWYlengthAvailFt;
                if ((moreAsd < here - 1e-6 || moreAgd < here - 1e-6) && ++failures < 4) {
                    ADD_FAILURE() << m.name << " at " << asd << "/" << agd << ": " << here << " " << moreAsd << " "
                                  << moreAgd;
                }
            }
        }
    }
}

TEST(AvailableLengthSupplied, ContaminatedRunwayIsWorthNoMoreThanAWetOne) {
    // The same reduced distances on both charts, over every pair a runway can bring (down to the
    // shortest contaminated requirement, 2563 ft). Where the contaminated chart reads its given 15000 ft
    // line and the segment below it, that line decides: at a go distance where it already needs less
    // stopping distance than the wet chart for 15000 ft, the contaminated chart may be worth what that
    // line is worth over the wet one there, no more. Beyond the last line it is never worth more than
    // the wet runway with any stopway at all (V1/VR = 1.00) with the same go distance.
    using erl_available_given::kContamErlLineLast;
    for (double agd = 1500; agd <= 20000; agd += 100) {
        const double wetGoLimited = RunAvailable(ERLavailF20Wet, 1e6, agd).EffRWYlengthAvailFt;
        for (double asd = 1500; asd <= 36000; asd += 100) {
            const CalcState c = RunAvailable(ERLavailContam, asd, agd);
            const double worth = c.EffRWYlengthAvailFt;
            if (worth < 2563) continue;
            const double wet = RunAvailable(ERLavailF20Wet, asd, agd).EffRWYlengthAvailFt;
            const double readAt = std::min(agd, c.AGDmaxFt);
            const double lastLine = Eval(kContamErlLineLast, readAt);
            const double carried = std::max(0.0, 15000 - RunAvailable(ERLavailF20Wet, lastLine, readAt).EffRWYlengthAvailFt);
            const int region = worth <= 13000 ? 0 : worth <= 15000 ? 1 : 2;
            const double over = region == 0 ? worth - wet : region == 1 ? worth - wet - carried : worth - wetGoLimited;
            if (over > 0.1) {
                ADD_FAILURE() << "at " << asd << "/" << agd << ": contaminated " << worth << ", wet " << wet
                              << ", carried " << carried << ", wet at V1/VR = 1.00 " << wetGoLimited;
                return;
            }
        }
    }
}

TEST(AvailableLengthSupplied, WetAndContaminatedRunwaysNeedMoreStoppingDistanceForTheSameRatio) {
    using namespace erl_available_given;
    using namespace erl_available_supplied;
    struct Pair {
        const char* what;
        const PieceList* lower;  // five lines: 0.80 .. 0.95 and the balance line
        const PieceList* lowerBalance;
        const PieceList* higher;
        const PieceList* higherBalance;
        double upToFt;  // accelerate-go distances checked
    };
    const Pair pairs[] = {
        {"flaps 20 wet over dry", kF20DryRatioLines, &kF20DryBalance, kF20WetRatioLines, &kF20WetBalance, 18000},
        {"flaps 10 wet over dry", kF10DryRatioLines, &kF10DryBalance, kF10WetRatioLines, &kF10WetBalance, 18000},
        // From about 14500 ft of accelerate-go distance the contaminated chart's given 15000 ft line
        // needs less stopping distance than the wet chart does for that length; its balance line, held
        // to the wet runway's worth, then comes below the wet one.
        {"contaminated over flaps 20 wet", kF20WetRatioLines, &kF20WetBalance, kContamRatioLines, &kContamBalance,
         14250},
    };
    for (const Pair& p : pairs) {
        for (double x = 2000; x <= p.upToFt; x += 250) {
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_GT(Eval(p.higher[i], x), Eval(p.lower[i], x)) << p.what << " line " << i << " at " << x;
            EXPECT_GT(Eval(*p.higherBalance, x), Eval(*p.lowerBalance, x)) << p.what << " at " << x;
        }
    }
}

TEST(AvailableLengthSupplied, LimitLineInvertsTheLowestRatioLineAndMeetsItsLimits) {
    using namespace erl_available_supplied;
    struct Member {
        const char* name;
        const PieceList& ratio080;
        const PieceList& limit;
    };
    const Member members[] = {{"flaps 20 wet", kF20WetRatioLines[0], kF20WetLimit},
                              {"flaps 10 dry", kF10DryRatioLines[0], kF10DryLimit},
                              {"flaps 10 wet", kF10WetRatioLines[0], kF10WetLimit},
                              {"contaminated", kContamRatioLines[0], kContamLimit}};
    for (const Member& m : members) {
        for (double x = 2000; x <= 16000; x += 100)
            EXPECT_NEAR(Eval(m.limit, Eval(m.ratio080, x)), x, 25) << m.name << " at " << x;
        // The limit line's limits are the images of the 0.80 line's limits.
        for (std::size_t i = 0; i + 1 < m.ratio080.count; ++i) {
            const double image = Eval(m.ratio080, m.ratio080.pieces[i].limit);
            EXPECT_NEAR(image, m.limit.pieces[i].limit, 0.01) << m.name << " limit " << i;
        }
    }
}

TEST(AvailableLengthSupplied, SuppliedLinesAreContinuousAtTheirLimits) {
    using namespace erl_available_supplied;
    std::vector<const PieceList*> lines = {&kF20WetBalance, &kF20WetLimit, &kF10DryBalance, &kF10DryLimit,
                                           &kF10WetBalance, &kF10WetLimit, &kContamBalance, &kContamLimit};
    for (const auto* table : {kF20WetRatioLines, kF10DryRatioLines, kF10WetRatioLines, kContamRatioLines})
        for (std::size_t i = 0; i < 4; ++i) lines.push_back(&table[i]);
    for (const auto& l : kContamErlLinesBetween) lines.push_back(&l);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PieceList& l = *lines[i];
        for (std::size_t p = 0; p + 1 < l.count; ++p) {
            const double x = l.pieces[p].limit;
            EXPECT_NEAR(Eval(l.pieces[p].poly, x), Eval(l.pieces[p + 1].poly, x), 0.01) << "line " << i << " at " << x;
        }
    }
}

}  // namespace
