#include "entry/forms/airport_file.h"

#include "entry/airportdb/airport_lookup.h"
#include "entry/airportdb/airport_records.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

AirportFileTexts Designed() {
    return {"Airport Name, Location", "5355", "150", "8006", "1.2", "29.92", "15",
            "150", "5", "0", "0", "txt11", "txt12", "75000"};
}

TEST(AirportFile, WrittenAsFourteenQuotedLinesAndReadBackWhole) {
    const std::string bytes = AirportFileBytes(Designed());
    EXPECT_EQ(bytes,
              "\"Airport Name, Location\"\r\n\"5355\"\r\n\"150\"\r\n\"8006\"\r\n\"1.2\"\r\n\"29.92\"\r\n\"15\"\r\n"
              "\"150\"\r\n\"5\"\r\n\"0\"\r\n\"0\"\r\n\"txt11\"\r\n\"txt12\"\r\n\"75000\"\r\n");

    const fs::path folder = FreshTestFolder("airport-file");
    struct Case {
        const char* name;
        std::string airport;  // as typed
        std::string readBack;
    };
    const std::vector<Case> cases{
        {"comma", "Airport Name, Location", "Airport Name, Location"},
        {"quote", "The \"Old\" Field", "The 'Old' Field"},
        {"Windows-1252", "S\u00e3o Jos\u00e9 \u2013 M\u00fcnster", "S\u00e3o Jos\u00e9 \u2013 M\u00fcnster"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        AirportFileTexts texts = Designed();
        texts[0] = c.airport;
        texts[13] = "";  // an empty box is an empty item
        const fs::path file = folder / (std::string(c.name) + ".a3c");
        ASSERT_TRUE(WriteAirportFile(file, texts).ok) << c.name;
        const auto items = ReadAirportFile(file, AirportFileItems);
        ASSERT_TRUE(items) << c.name;
        ASSERT_EQ(items->size(), AirportFileItems) << c.name;
        EXPECT_EQ((*items)[0], c.readBack) << c.name;
        for (std::size_t i = 1; i < AirportFileItems; ++i) EXPECT_EQ((*items)[i], texts[i]) << c.name << " " << i;
    }
    // The name travels in the single-byte code page.
    AirportFileTexts texts = Designed();
    texts[0] = "M\u00fcnster";
    EXPECT_EQ(AirportFileBytes(texts).substr(0, 11), "\"M\xfcnster\"\r\n");
}

TEST(AirportFile, AFileThatCannotServeGivesNothing) {
    const fs::path folder = FreshTestFolder("airport-file-bad");
    std::string seven;
    for (int i = 1; i <= 7; ++i) seven += "\"" + std::to_string(i) + "\"\r\n";
    std::ofstream(folder / "seven.a3c", std::ios::binary) << seven;
    std::ofstream(folder / "big.a3c", std::ios::binary) << std::string(AirportFileMaxBytes + 1, '1');
    fs::create_directory(folder / "folder.a3c");
    struct Case {
        const char* name;
        std::size_t needed;
        bool read;
    };
    for (const Case& c : std::vector<Case>{{"seven.a3c", LandingAirportFileItems, true},
                                           {"seven.a3c", AirportFileItems, false},
                                           {"missing.a3c", LandingAirportFileItems, false},
                                           {"folder.a3c", LandingAirportFileItems, false},
                                           {"big.a3c", 1, false}}) {
        EXPECT_EQ(ReadAirportFile(folder / c.name, c.needed).has_value(), c.read) << c.name << " " << c.needed;
    }
}

TEST(AirportFile, ABoxTextItsKeyFilterWouldRefuseMakesTheFileUnfit) {
    const fs::path folder = FreshTestFolder("airport-file-filters");
    struct Case {
        InputWindowKind window;
        std::size_t item;  // 1 to 13: the box of that number
        std::string text;
        bool taken;
    };
    const InputWindowKind T = InputWindowKind::Takeoff;
    const InputWindowKind L = InputWindowKind::Landing;
    const std::vector<Case> cases{
        {T, 1, "5355", true},
        {T, 1, "7820 ft", false},         // letters
        {T, 1, "7820,5", false},          // a comma
        {T, 3, "8006.5", false},          // the runway length takes digits only
        {T, 4, "-1.2", true},             // the slope takes both signs
        {T, 5, "-29.92", false},          // the altimeter takes no minus
        {T, 6, "-15.5", true},
        {T, 11, "txt11", true},           // the hidden boxes hold what the run left
        {T, 13, "75000", true},
        {T, 13, "75000 lb", false},
        {T, 2, "1\xc3\xa9", false},       // a character beyond ASCII
        {L, 4, "-0.5", true},
        {L, 6, "-15", true},
        {L, 5, "\x01", false},            // the landing boxes refuse the lowest control characters
        {L, 7, "abc", true},              // beyond the seventh item nothing is looked at
        // The elevation of an airport below sea level, as the look-up hands it over: a "-" in front
        // only, and only in the elevation box.
        {T, 1, "-11", true},
        {L, 1, "-11", true},
        {T, 1, "-", false},               // a minus needs digits after it
        {L, 1, "-", false},
        {T, 1, "- 11", false},
        {L, 1, "-11;", false},
        {T, 1, "1-1", false},
        {T, 1, "--11", false},
        {L, 1, "11-", false},
        {T, 2, "-90", false},
        {L, 2, "-90", false},
        {T, 13, "-75000", false},
        // No box holds a control character: no key puts one there.
        {T, 1, "12\t3", false},
        {T, 1, "12\b", false},
        {T, 6, "\x1b" "15", false},
        {L, 6, "15\t", false},
    };
    for (const Case& c : cases) {
        AirportFileTexts texts = Designed();
        texts[0] = "Any Name, \xc3\xa9 & Co.";  // any readable name
        texts[c.item] = c.text;
        const fs::path file = folder / "case.a3c";
        ASSERT_TRUE(WriteAirportFile(file, texts).ok);
        const auto items = ReadAirportFileFor(file, c.window);
        EXPECT_EQ(items.has_value(), c.taken) << c.item << " " << c.text;
        if (items) {
            EXPECT_EQ(items->size(), c.window == T ? AirportFileItems : LandingAirportFileItems);
        }
    }

    // The name item holds readable text only, as the name box takes it. A name the files kept as
    // "?" (a character beyond the code page, typed before the box refused it) still opens.
    const std::vector<std::pair<std::string, bool>> names{
        {"EHAM - Amsterdam Airport Schiphol", true},
        {"LFLL - Lyon Saint-Exup\xc3\xa9ry", true},
        {"", true},
        {"\xe2\x82\xac 5 \xe2\x80\x93 \xc5\xb8\xc2\xa0\xc3\xbf", true},  // the code page's signs above 0x7F
        {"UUEE - \xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0", true},  // written as "UUEE - ??????"
        {"12\t3", false},
        {"12\x7f" "3", false},
        {"12\x1b" "3", false},
        {"12\xc2\x81" "3", false},  // a byte the code page leaves unassigned reads as a control code
        {"12\xc2\x9d" "3", false},
        {"LFLL - Lyon Saint\xc2\xad" "Exup\xc3\xa9ry", false},  // a soft hyphen, which shows nothing
    };
    for (const auto& [name, taken] : names) {
        AirportFileTexts texts = Designed();
        texts[0] = name;
        const fs::path file = folder / "name.a3c";
        ASSERT_TRUE(WriteAirportFile(file, texts).ok);
        EXPECT_EQ(ReadAirportFileFor(file, T).has_value(), taken) << name;
        EXPECT_EQ(ReadAirportFileFor(file, L).has_value(), taken) << name;
    }

    // Fourteen lines of random bytes are fourteen items, but no window takes them.
    std::mt19937 random(763);
    std::string junk;
    for (int line = 0; line < 14; ++line) {
        for (int i = 0; i < 20; ++i) {
            char byte = static_cast<char>(random() % 256);
            if (byte == '\r' || byte == '\n' || byte == '"') byte = 'x';
            junk += byte;
        }
        junk += "\r\n";
    }
    std::ofstream(folder / "junk.a3c", std::ios::binary) << junk;
    ASSERT_TRUE(ReadAirportFile(folder / "junk.a3c", AirportFileItems).has_value());
    EXPECT_FALSE(ReadAirportFileFor(folder / "junk.a3c", T).has_value());
    EXPECT_FALSE(ReadAirportFileFor(folder / "junk.a3c", L).has_value());
}

// Every runway end of the shipped database as the look-up hands it over, the other boxes at the
// designed values: saved as an airport file and opened again in the
// Takeoff and the Landing window, each box comes back as it was handed over. The database is read
// once and each airport's search result set up from it, as the search fills it.
TEST(AirportFile, EveryHandedOverRunwayEndOfTheShippedDatabaseOpensAgain) {
    const DatabaseFile airports = ReadDatabaseFile(SourceFolder() / "data" / AirportFileName);
    const DatabaseFile runways = ReadDatabaseFile(SourceFolder() / "data" / RunwayFileName);
    ASSERT_EQ(airports.problem, "");
    ASSERT_EQ(runways.problem, "");
    std::map<std::string, std::vector<RecordFields>> runwaysOf;
    RecordFields fields;
    ForEachLine(runways.bytes, [&](std::string_view line) {
        if (DecodeRecordLine(line, RunwayFieldCount, RecordKind::Runway, fields)) runwaysOf[fields[1]].push_back(fields);
        return true;
    });

    std::size_t ends = 0, belowSeaLevel = 0;
    std::vector<std::string> refused;
    CalcState s;
    ForEachLine(airports.bytes, [&](std::string_view line) {
        if (!DecodeRecordLine(line, AirportFieldCount, RecordKind::Airport, fields)) return true;
        for (int f = 1; f <= AirportFieldCount; ++f) s.ArptRec[f] = fields[f];
        s.RWYtab.assign(1, {});
        const auto found = runwaysOf.find(fields[2]);
        if (found != runwaysOf.end()) s.RWYtab.insert(s.RWYtab.end(), found->second.begin(), found->second.end());
        s.RWYcount = static_cast<Integer>(s.RWYtab.size() - 1);
        AirportReport(s);
        for (int I = 1; I <= 2 * s.RWYcount; ++I) {
            const std::optional<RunwayHandOver> h = DoThisRunway(s, I);
            if (!h) {
                refused.push_back(fields[3] + " end " + std::to_string(I) + ": no hand-over");
                continue;
            }
            ++ends;
            belowSeaLevel += h->elevation.starts_with('-');
            AirportFileTexts texts = Designed();
            texts[0] = h->airportInfo;
            texts[1] = h->elevation;
            texts[2] = h->heading;
            texts[3] = h->length;
            texts[4] = h->slope;
            const std::string bytes = AirportFileBytes(texts);
            for (const InputWindowKind window : {InputWindowKind::Takeoff, InputWindowKind::Landing}) {
                const auto items = AirportFileItemsFor(bytes, window);
                const bool same = items && (*items)[1] == texts[1] && (*items)[2] == texts[2] &&
                                  (*items)[3] == texts[3] && (*items)[4] == texts[4];
                if (!same) {
                    refused.push_back(fields[3] + " end " + std::to_string(I) +
                                      (window == InputWindowKind::Takeoff ? " in Takeoff: " : " in Landing: ") +
                                      texts[1] + " / " + texts[2] + " / " + texts[3] + " / " + texts[4]);
                }
            }
        }
        return true;
    });
    EXPECT_GT(ends, 30000u);
    EXPECT_GT(belowSeaLevel, 0u);
    EXPECT_EQ(refused.size(), 0u) << "of " << ends << " ends, first: " << (refused.empty() ? "" : refused.front());

    // One airport below sea level the whole way: the search, the file on disk, both windows.
    CalcState eham;
    ASSERT_EQ(FirstSearch(eham, "EHAM", SourceFolder() / "data"), "");
    AirportReport(eham);
    const std::optional<RunwayHandOver> h = DoThisRunway(eham, 1);
    ASSERT_TRUE(h);
    ASSERT_TRUE(h->elevation.starts_with('-')) << h->elevation;
    AirportFileTexts texts = Designed();
    texts[0] = h->airportInfo;
    texts[1] = h->elevation;
    const fs::path file = FreshTestFolder("airport-file-eham") / "eham.a3c";
    ASSERT_TRUE(WriteAirportFile(file, texts).ok);
    for (const InputWindowKind window : {InputWindowKind::Takeoff, InputWindowKind::Landing}) {
        const auto items = ReadAirportFileFor(file, window);
        ASSERT_TRUE(items);
        EXPECT_EQ((*items)[1], h->elevation);
    }
}

TEST(AirportFile, ASavedNameEndsInTheExtensionTheOpenFilterShows) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"/tmp/field", "/tmp/field.a3c"},
        {"/tmp/field.a3c", "/tmp/field.a3c"},
        {"/tmp/FIELD.A3C", "/tmp/FIELD.A3C"},
        {"/tmp/field.txt", "/tmp/field.txt.a3c"},
        {"/tmp/field.a3", "/tmp/field.a3.a3c"},
        {"/tmp/odd, \"name\".a3c", "/tmp/odd, \"name\".a3c"},
        {"/tmp/odd, \"name\"", "/tmp/odd, \"name\".a3c"},
    };
    for (const auto& c : cases) EXPECT_EQ(AirportFileSaveName(c.typed), c.saved) << c.typed;
}

}  // namespace
