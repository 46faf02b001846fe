#include "entry/forms/airport_file.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    };
    for (const Case& c : cases) {
        AirportFileTexts texts = Designed();
        texts[0] = "Any Name, \xc3\xa9 & Co.";  // the name is never filtered
        texts[c.item] = c.text;
        const fs::path file = folder / "case.a3c";
        ASSERT_TRUE(WriteAirportFile(file, texts).ok);
        const auto items = ReadAirportFileFor(file, c.window);
        EXPECT_EQ(items.has_value(), c.taken) << c.item << " " << c.text;
        if (items) {
            EXPECT_EQ(items->size(), c.window == T ? AirportFileItems : LandingAirportFileItems);
        }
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
