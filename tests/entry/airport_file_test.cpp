#include "entry/forms/airport_file.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

}  // namespace
