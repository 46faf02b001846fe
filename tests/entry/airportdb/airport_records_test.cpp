/*
 * Tests the routines that turn one stored database line into numbered fields and those fields into
 * report text: the character scramble and its inverse, DecodeRecordLine, the fuel and surface code
 * readers, the magnetic heading, the runway end slope and the frequency text. Each test runs a
 * table of cases through one routine and tags every failure with the case's input. The routines
 * read from and write into a CalcState or a RecordFields, so each case sets only the fields that
 * routine reads and checks only the fields it writes.
 */
#include "entry/airportdb/airport_records.h"

#include <gtest/gtest.h>

#include "entry/airportdb/scramble.h"

#include <string>
#include <vector>

namespace {

TEST(Scramble, StoredFormIsPinnedAndReadsBack) {
    // The published database depends on these bytes; the mapping must never drift.
    EXPECT_EQ(ScrambleText("QXA,"), "A-1M");
    // Every printable ASCII character must map to exactly one stored byte above StoredCharBound
    // that is neither a raw comma nor a quote, and DescrambleChar must give the character back.
    for (int c = 0x20; c <= 0x7E; ++c) {
        const std::string stored = ScrambleText(std::string(1, static_cast<char>(c)));
        ASSERT_EQ(stored.size(), 1u) << c;
        const auto b = static_cast<unsigned char>(stored[0]);
        EXPECT_GT(b, StoredCharBound) << c;
        EXPECT_NE(b, ',') << c;
        EXPECT_NE(b, '"') << c;
        EXPECT_EQ(DescrambleChar(b), c);
    }
}

TEST(Scramble, BytesAtTheBoundOrOutsideTheAlphabetCarryNoText) {
    // DescrambleChar returns -1 for control bytes, bytes above 0x7E and the raw blank, comma and
    // quote; a later test shows the line decoder skips such bytes.
    for (int b : {0x00, 0x09, 0x0A, 0x0D, 0x20, 0x22, 0x2C, 0x7F, 0x80, 0xA0, 0xA4, 0xFF}) {
        EXPECT_EQ(DescrambleChar(static_cast<unsigned char>(b)), -1) << b;
    }
}

// Scrambles the plain text, puts the optional raw bytes in front of it and decodes the line;
// isRecord, when given, receives whether the decoder accepted the line as a record.
RecordFields Decode(const std::string& plain, int count, RecordKind kind, bool* isRecord = nullptr,
                    const std::string& inject = {}) {
    RecordFields f;
    // A fixed stale value proves the fields start empty on every line.
    for (auto& x : f) x = "stale";
    const bool ok = DecodeRecordLine(inject + ScrambleText(plain), count, kind, f);
    if (isRecord) *isRecord = ok;
    return f;
}

TEST(DecodeRecordLine, FieldsOfOneLine) {
    struct Case {
        const char* what;
        std::string plain;
        int count;
        RecordKind kind;
        bool record;
        std::vector<std::pair<int, std::string>> expect;
    };
    // Fields count from 1. With a count of 23 and 25 fields, fields 23 to 25 all land in slot 23,
    // so it ends up holding "25". A line with no comma is not a record, and any text after the
    // last comma is not kept.
    const std::vector<Case> cases = {
        {"well formed", "a,b,c,", 23, RecordKind::Airport, true, {{1, "a"}, {2, "b"}, {3, "c"}, {4, ""}}},
        {"fields beyond the count overwrite the last", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,",
         23, RecordKind::Airport, true, {{22, "22"}, {23, "25"}}},
        {"a short line leaves the rest empty", "K1,", 26, RecordKind::Runway, true, {{1, "K1"}, {2, ""}, {26, ""}}},
        {"text after the last comma is dropped", "a,b,tail", 23, RecordKind::Airport, true, {{2, "b"}, {3, ""}}},
        {"empty line", "", 23, RecordKind::Airport, false, {{1, ""}}},
        {"no comma", "abc", 26, RecordKind::Runway, false, {{1, ""}}},
        {"apostrophes dropped on runway lines", "O'HARE,", 26, RecordKind::Runway, true, {{1, "OHARE"}}},
        {"apostrophes kept on airport lines", "O'HARE,", 23, RecordKind::Airport, true, {{1, "O'HARE"}}},
        {"blanks are text", " A B ,", 23, RecordKind::Airport, true, {{1, " A B "}}},
    };
    for (const Case& c : cases) {
        bool record = false;
        const RecordFields f = Decode(c.plain, c.count, c.kind, &record);
        EXPECT_EQ(record, c.record) << c.what;
        for (const auto& [n, v] : c.expect) EXPECT_EQ(f[n], v) << c.what << " field " << n;
    }
}

TEST(DecodeRecordLine, StoredBytesWithoutTextAreSkipped) {
    RecordFields f;
    // The carriage returns, the raw blank, the control bytes, 0x7F, 0xFF and the raw quote carry
    // no text, so only A, B and C remain and join into one field.
    const std::string stored = "\r " + ScrambleText("AB") + std::string("\x01\x7F\xFF\"", 4) + ScrambleText("C,") + "\r";
    ASSERT_TRUE(DecodeRecordLine(stored, 23, RecordKind::Airport, f));
    EXPECT_EQ(f[1], "ABC");
}

TEST(ReadFuel, CodesInTheirOrderEachCutOut) {
    // Codes are cut out of the field and listed in a fixed order rather than the order they
    // appear, so "80100LL" gives "100LL, 80". A field with no known code leaves the text empty
    // instead of keeping "old".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"100LLA", "100LL, Jet A"}, {"A1+", "Jet A1+"},   {"100", "100"},
        {"80100LL", "100LL, 80"},   {"", ""},             {"A1B+", "Jet A1, Jet B+"},
        {"MOGAS115", "115, MOGAS"}, {"XYZ", ""},
        {"B", "Jet B"},             {"a", ""},          {"100LL100", "100LL, 100"},
    };
    for (const auto& [field, text] : cases) {
        CalcState s;
        s.FuelText = "old";
        std::string buffer = field;
        ReadFuel(s, buffer);
        EXPECT_EQ(s.FuelText, text) << field;
    }
}

TEST(FindRWYsurface, TypesThenTheLastConditionFound) {
    // Surface types come first in a fixed order and only the last condition letter counts, so
    // "CONC-G-P" gives Poor. A condition with no known type still shows in brackets.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ASPH-CONC-G", "CONCRETE, ASPHALT(Good) "},
        {"TURF-DIRT", "TURF, DIRT"},
        {"GRVL-F", "(Fair) "},
        {"CONC-G-P", "CONCRETE(Poor) "},
        {"ASPH-L", "ASPHALT(Failed) "},
        {"", ""},
        {"WATER", ""},
    };
    for (const auto& [code, text] : cases) {
        CalcState s;
        std::string c = code;
        FindRWYsurface(s, c);
        EXPECT_EQ(s.SurfaceText, text) << code;
    }
}

TEST(FindMagHeading, VariationAndTrueHeadingOfEitherEnd) {
    struct Case {
        std::string variation;
        std::string end1, end2;
        int end;
        int magVar, trueHdg, magHdg;
    };
    // East counts as negative, and the magnetic heading is the true heading plus the variation,
    // brought into the range of a heading. Example: 12E on a true heading of 5 gives 5 - 12 = -7,
    // which becomes 353. End 0 reads the second end's true heading, so 185 gives 173.
    const std::vector<Case> cases = {
        {"12E", "5", "185", 1, -12, 5, 353},
        {"12W", "355", "175", 1, 12, 355, 7},
        {"0", "360", "180", 1, 0, 360, 360},
        {"0", "180", "0", 0, 0, 0, 0},
        {"12E", "5", "185", 0, -12, 185, 173},
        {"E", "90", "", 1, 0, 90, 90},          // no digits: no variation
        {"1W2E", "100", "", 1, -12, 100, 88},  // the last letter decides
        {"0", "4.5", "5.5", 1, 0, 4, 4},        // halves to the even degree
        {"0", "4.5", "5.5", 0, 0, 6, 6},
        {"3E", "", "", 1, -3, 0, NoHeading},   // no true heading
        {"3E", "abc", "", 1, -3, 0, NoHeading},  // not a number: no heading either
        {"999E", "90", "", 1, -999, 0, NoHeading},  // beyond half a turn: not a variation
        // More than a turn above or below: whole turns come off until it is a heading.
        {"34W", "720", "", 1, 34, 720, 34},
        {"180W", "720", "", 1, 180, 720, 180},
        {"10E", "-720", "", 1, -10, -720, 350},
        {"0", "-360", "", 1, 0, -360, 0},
    };
    for (const Case& c : cases) {
        CalcState s;
        s.ArptRec[14] = c.variation;
        // The runway table is indexed from 1. Field 6 holds the first end's true heading and field
        // 13 the second end's.
        s.RWYtab.resize(2);
        s.RWYtab[1][6] = c.end1;
        s.RWYtab[1][13] = c.end2;
        FindMagHeading(s, 1, c.end);
        EXPECT_EQ(s.MagVarDeg, c.magVar) << c.variation << " " << c.end1;
        EXPECT_EQ(s.MagHdgDeg, c.magHdg) << c.variation << " " << c.end1 << " end " << c.end;
        if (c.magHdg != NoHeading) {
            EXPECT_EQ(s.TrueHdgDeg, c.trueHdg) << c.variation << " " << c.end1;
        }
    }
}

TEST(RunwayEndSlope, BothEndsRoundedAndLevelBelowTwoHundredths) {
    struct Case {
        std::string length, elev1, elev2;
        double end1, end2;
    };
    // Slope is the elevation difference over the length in percent, rounded to hundredths and
    // negated for the other end. Example: 50 ft over 5000 ft is 1 % at end 1 and -1 % at end 2.
    // End 1 reads only the leading digits, so "1x0" counts as 1 and "5000ft" as 5000, while end 2
    // reads those values as level.
    const std::vector<Case> cases = {
        {"5000", "100", "150", 1, -1},
        {"10000", "100", "101", 0, 0},           // 0.01 % counts as level
        {"0", "100", "150", 0, 0},               // no length
        {"5000", "", "150", 0, 0},               // an end without elevation
        {"5000", "100", "", 0, 0},
        {"10000", "223.4", "100", -1.23, 1.23},  // rounding down below zero: -123.4 -> -124 + 0.5
        {"8000", "0", "10", 0.13, -0.12},        // 0.125 % rounds up at one end and down at the other
        {"5000", "100", "1x0", -1.98, 0},        // end 2 reads strictly: not a number is level
        {"5000ft", "100", "150", 1, 0},
    };
    for (const Case& c : cases) {
        RecordFields r;
        r[2] = c.length;
        r[7] = c.elev1;
        r[14] = c.elev2;
        EXPECT_DOUBLE_EQ(RunwayEndSlope(r, 1), c.end1) << c.length << " " << c.elev1 << " " << c.elev2;
        EXPECT_DOUBLE_EQ(RunwayEndSlope(r, 2), c.end2) << c.length << " " << c.elev1 << " " << c.elev2;
    }
}

TEST(FrequencyText, ThreeCharactersGetTwoDecimals) {
    // Only a value of exactly three characters gets ".00" appended; every other value is shown as
    // stored.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"123", "123.00"}, {"122.8", "122.8"}, {"", ""}, {"12", "12"}, {"1234", "1234"}};
    for (const auto& [stored, shown] : cases) EXPECT_EQ(FrequencyText(stored), shown) << stored;
}

}  // namespace
