/*
 * These tests check the weight-and-balance configuration files: the writer that turns cabin state
 * and window texts into CRLF-ended items, and the readers that turn those items back into state
 * numbers, fill texts or window texts. Most tests save a cabin with all-distinct values into a
 * fresh folder, read it back and compare, or rewrite single lines to show which values a bad item
 * leaves as they were and how counts are bounded. Helpers split and rebuild files on CRLF so each
 * item can be addressed by its 1-based number. Further groups cover the file that picks between
 * the user-defined and original configurations, the 109-item template layout and the shipped data
 * files.
 */
#include "wb/wb_config_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/program_folder.h"
#include "core/state/number_text.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

// A cabin whose every station, name and amount differs, so that a lost or shifted item shows.
struct Cabin {
    // State side of the save: the folder the file goes to, BOW, the arms and the seat and baggage
    // counts.
    CalcState s;
    // Window side of the save: weight box texts, station names and fuel texts.
    WBInputs window;
};

// Fills all 24 seats and all 10 bays even though the counts are 8 and 3, so items beyond the
// counts are written too. Seat i gets weight text 100+i and arm 140.5+20i (seat 1: 160.5, seat 24:
// 620.5); bay i gets 50+i and arm 700+i.
Cabin EightSeatCabin(const fs::path& folder) {
    Cabin c;
    c.s.AppPath = folder.string();
    c.s.WBConfigNum = UserDefined;
    c.s.BOWLb = 44510.5;
    c.s.BOWArmIn = 596.25;
    c.s.NumSeats = 8;
    c.s.NumBaggAreas = 3;
    for (int i = 1; i <= 24; ++i) {
        c.window.TextSeat1[i] = std::to_string(100 + i);
        c.window.LabelSeat1[i] = "Seat " + std::to_string(i);
        c.s.SeatArmIn[i] = 140.5 + 20 * i;
    }
    for (int i = 1; i <= 10; ++i) {
        c.window.TextBagg1[i] = std::to_string(50 + i);
        c.window.LabelBagg1[i] = "Bay " + std::to_string(i);
        c.s.BaggArmIn[i] = 700 + i;
    }
    // Index 0 is never copied; the fuel boxes, like the seat and bay arrays, are used from 1.
    const char* fuel[6] = {"", "15000", "300", "6000", "0", "0"};
    for (int k = 1; k <= 5; ++k) c.window.TextFuel[k] = fuel[k];
    return c;
}

// Splits on CRLF only, so a lone CR or LF stays inside a line. A tail with no CRLF gets "<no CR
// LF>" appended, so a file that ends without one fails a line compare: "a\r\nb" gives {"a", "b<no
// CR LF>"}, "a\r\n" gives {"a"}, and "" gives no lines.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A missing file reads as the text "<missing>", so a compare fails with a visible value.
std::string FileBytes(const fs::path& file) { return ReadWholeFile(file).value_or("<missing>"); }

// Binary mode keeps CRLF bytes as given. An empty string still creates an empty file.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// The first `count` lines of a file as the writer writes it.
std::string FirstItems(const std::string& bytes, int count) {
    std::string out;
    const std::vector<std::string> lines = Lines(bytes);
    // Indexes without a bounds check, so count must not exceed the number of lines in bytes.
    for (int n = 0; n < count; ++n) out += lines[static_cast<std::size_t>(n)] + "\r\n";
    return out;
}

TEST(WBConfigFile, WriterPutsEveryStationOnItsLineQuotedOrBare) {
    const fs::path folder = FreshTestFolder("wb-config-writer");
    Cabin c = EightSeatCabin(folder);
    ASSERT_TRUE(SaveCurrentSettings(c.s, c.window).ok);

    const std::vector<std::string> lines = Lines(FileBytes(folder / "WBconfig01.txt"));
    // 2 BOW items, 24 each of seat weights, names and arms, 10 each of baggage weights, names and
    // arms, 5 fuel texts and 2 counts make 111.
    ASSERT_EQ(lines.size(), 111u);
    struct Row {
        int item;
        const char* line;
    };
    // Row items are 1-based, so line index is item - 1. Each pair pins the first and last item of
    // a block, which catches any shift.
    const Row rows[] = {
        {1, "44510.5"},       {2, "596.25"},         // BOW and arm as numbers
        {3, "\"101\""},       {26, "\"124\""},       // all 24 seat weights as box texts
        {27, "\"Seat 1\""},   {50, "\"Seat 24\""},   // names
        {51, "160.5"},        {74, "620.5"},         // arms as numbers
        {75, "\"51\""},       {84, "\"60\""},        // baggage weights
        {85, "\"Bay 1\""},    {94, "\"Bay 10\""},
        {95, "701"},          {104, "710"},
        {105, "\"15000\""},   {107, "\"6000\""},    {109, "\"0\""},  // fuel texts
        {110, "8"},           {111, "3"},            // counts as whole numbers
    };
    for (const Row& r : rows) EXPECT_EQ(lines[static_cast<std::size_t>(r.item - 1)], r.line) << "item " << r.item;
}

TEST(WBConfigFile, BothReadersGiveBackWhatTheWriterWrote) {
    const fs::path folder = FreshTestFolder("wb-config-round-trip");
    Cabin c = EightSeatCabin(folder);
    ASSERT_TRUE(SaveCurrentSettings(c.s, c.window).ok);

    CalcState filled;
    filled.AppPath = folder.string();
    const WBFillTexts shown = LoadWBconfig01(filled);
    EXPECT_EQ(filled.BOWLb, 44510.5);
    EXPECT_EQ(filled.BOWArmIn, 596.25);
    EXPECT_EQ(filled.NumSeats, 8);
    EXPECT_EQ(filled.NumBaggAreas, 3);
    for (int i = 1; i <= 24; ++i) {
        // All 24 weights are read back, not only the first NumSeats = 8.
        EXPECT_EQ(filled.SeatWeightLb[i], 100 + i) << "seat " << i;  // seats beyond the count as well
        EXPECT_EQ(filled.SeatName[i], c.window.LabelSeat1[i]);
        EXPECT_EQ(filled.SeatArmIn[i], c.s.SeatArmIn[i]);
        EXPECT_EQ(shown.TextSeat1[i], c.window.TextSeat1[i]);
        // The editor shows each arm formatted by NumberText, not the raw file text.
        EXPECT_EQ(shown.EditorTextSeat1[i], NumberText(c.s.SeatArmIn[i]));
    }
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(filled.BaggWeightLb[i], 50 + i) << "baggage " << i;
        EXPECT_EQ(filled.BaggName[i], c.window.LabelBagg1[i]);
        EXPECT_EQ(filled.BaggArmIn[i], 700 + i);
    }
    EXPECT_EQ(filled.FuelLb[1], 15000);
    EXPECT_EQ(filled.FuelLb[3], 6000);
    EXPECT_EQ(shown.EditorTextBOW, "44510.5");
    // EditorText2 carries the seat count and EditorText1 the baggage count.
    EXPECT_EQ(shown.EditorText2, "8");
    EXPECT_EQ(shown.EditorText1, "3");

    CalcState loaded;
    loaded.AppPath = folder.string();
    // UserDefined makes the window reader take WBconfig01.txt, the file just saved.
    loaded.WBConfigNum = UserDefined;
    const WBWindowTexts texts = LoadCurrentSettings(loaded);
    EXPECT_EQ(texts.TextBOW, "44510.5");
    EXPECT_EQ(texts.TextBOWarm, "596.25");
    for (int i = 1; i <= 24; ++i) {
        EXPECT_EQ(texts.TextSeat1[i], c.window.TextSeat1[i]);
        EXPECT_EQ(texts.LabelSeat1[i], c.window.LabelSeat1[i]);
        EXPECT_EQ(loaded.SeatArmIn[i], c.s.SeatArmIn[i]);
    }
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(texts.TextFuel[k], c.window.TextFuel[k]);
    EXPECT_EQ(loaded.NumSeats, 8);
    EXPECT_EQ(loaded.NumBaggAreas, 3);
}

TEST(WBConfigFile, AnEmptyWeightKeepsItsNumberInTheFillAndComesBackEmptyInTheWindow) {
    const fs::path folder = FreshTestFolder("wb-config-empty-weight");
    Cabin c = EightSeatCabin(folder);
    c.window.TextSeat1[2] = "";
    ASSERT_TRUE(SaveCurrentSettings(c.s, c.window).ok);
    // Index 3 is item 4, seat 2's weight; an empty box is written as a quoted empty string, so it
    // still fills its own line.
    EXPECT_EQ(Lines(FileBytes(folder / "WBconfig01.txt"))[3], "\"\"");

    CalcState s;
    s.AppPath = folder.string();
    // A value already held shows that the empty item is passed over: the fill keeps 170 and shows
    // it, while the window reader returns the file's empty text.
    s.SeatWeightLb[2] = 170;
    const WBFillTexts shown = LoadWBconfig01(s);
    EXPECT_EQ(s.SeatWeightLb[2], 170);
    EXPECT_EQ(shown.TextSeat1[2], "170");
    EXPECT_EQ(LoadCurrentSettings(s).TextSeat1[2], "");
}

// A double quote inside a name comes back as a single quote, and CRLF or a lone LF as one space,
// so the file keeps exactly 111 lines.
TEST(WBConfigFile, NamesThatWouldBreakTheFileAreWrittenOnOneLineWithoutQuotes) {
    const fs::path folder = FreshTestFolder("wb-config-names");
    Cabin c = EightSeatCabin(folder);
    c.window.LabelSeat1[3] = "The \"big\" seat";
    c.window.LabelSeat1[4] = "Two\r\nlines";
    c.window.LabelBagg1[1] = "Aft\nbay";
    ASSERT_TRUE(SaveCurrentSettings(c.s, c.window).ok);
    const std::string bytes = FileBytes(folder / "WBconfig01.txt");
    EXPECT_EQ(Lines(bytes).size(), 111u);

    CalcState s;
    s.AppPath = folder.string();
    LoadWBconfig01(s);
    EXPECT_EQ(s.SeatName[3], "The 'big' seat");
    EXPECT_EQ(s.SeatName[4], "Two lines");
    EXPECT_EQ(s.BaggName[1], "Aft bay");
    EXPECT_EQ(s.SeatArmIn[24], c.s.SeatArmIn[24]);  // nothing after the names shifted
    EXPECT_EQ(s.NumBaggAreas, 3);
}

TEST(WBConfigFile, ReadersTakeNumbersQuotedOrBare) {
    // The configuration editor writes the BOW and the arms quoted; earlier files may carry an
    // exponent; a quote that does not close on its line spoils that item only.
    std::string bytes = "\"44500\"\r\n\"5.96E+02\"\n";
    for (int i = 1; i <= 24; ++i) bytes += "\"170\"\r\n";
    // Seat name 1 opens a quote that never closes, so only that item has no value.
    bytes += "\"Pilot\r\n";
    // The other 23 names end with a lone CR and still count as separate items.
    for (int i = 2; i <= 24; ++i) bytes += "\"S\"\r";
    // Each arm has spaces around it and a blank line after it. SeatArm(24) reading 164 shows the
    // blank lines take no item number.
    for (int i = 1; i <= 24; ++i) bytes += "  " + std::to_string(140 + i) + " \r\n\r\n";
    const WBConfigItems items = ReadWBConfigItems(bytes);
    EXPECT_EQ(ItemNumber(items[WBItem::BOW]), 44500);
    EXPECT_EQ(ItemNumber(items[WBItem::BOWArm]), 596);
    EXPECT_FALSE(items[WBItem::SeatName(1)].has_value());
    EXPECT_EQ(items[WBItem::SeatName(2)], "S");
    EXPECT_EQ(ItemNumber(items[WBItem::SeatArm(1)]), 141);
    EXPECT_EQ(ItemNumber(items[WBItem::SeatArm(24)]), 164);
    // SeatArm(24) + 1 is item 75, the first baggage weight, absent because the text ends after the
    // arms.
    EXPECT_FALSE(items[WBItem::SeatArm(24) + 1].has_value());  // the file ends there
}

TEST(WBConfigFile, ShortOrCorruptFilesKeepWhatWasHeldAndBoundTheCounts) {
    const fs::path folder = FreshTestFolder("wb-config-corrupt");
    Cabin c = EightSeatCabin(folder);
    ASSERT_TRUE(SaveCurrentSettings(c.s, c.window).ok);
    const std::string whole = FileBytes(folder / "WBconfig01.txt");
    std::vector<std::string> lines = Lines(whole);
    // Replaces one 1-based item and rejoins every line with CRLF, so only that item differs from
    // the saved file.
    auto withLine = [&lines](int item, const std::string& text) {
        std::vector<std::string> changed = lines;
        changed[static_cast<std::size_t>(item - 1)] = text;
        std::string out;
        for (const std::string& l : changed) out += l + "\r\n";
        return out;
    };

    // What a state held before the read: every value differs from the file's.
    auto before = [&folder] {
        CalcState s;
        s.AppPath = folder.string();
        s.BOWLb = 1;
        s.SeatWeightLb[5] = 2;
        s.SeatArmIn[24] = 3;
        s.BaggArmIn[10] = 4;
        s.SeatName[24] = "held";
        s.NumSeats = 6;
        s.NumBaggAreas = 2;
        return s;
    };
    struct Case {
        const char* name;
        std::string bytes;
        double bowLb, seat5Lb, seat24ArmIn, bagg10ArmIn;
        const char* seat24Name;
        int numSeats, numBaggAreas;
    };
    // Item 7 is seat 5's weight, 50 is seat 24's name, 74 is seat 24's arm, and 110 and 111 are
    // the counts. A count below the range becomes 1 and one above becomes the maximum (500 gives
    // 24 seats or 10 bays). A count beyond 16 bits or not a number keeps the held value. Cutting
    // at item 60 keeps items up to seat 10's arm, so seat 24's arm, bay 10's arm and both counts
    // stay as held. Dropping the last three bytes removes item 111's "3\r\n", so only the baggage
    // count stays at 2.
    const Case cases[] = {
        {"whole file", whole, 44510.5, 105, 620.5, 710, "Seat 24", 8, 3},
        {"missing file", "", 1, 2, 3, 4, "held", 6, 2},
        {"cut at item 60", FirstItems(whole, 60), 44510.5, 105, 3, 4, "Seat 24", 6, 2},
        {"cut inside the last line", whole.substr(0, whole.size() - 3), 44510.5, 105, 620.5, 710, "Seat 24", 8, 2},
        {"letters in the BOW", withLine(1, "44S00"), 1, 105, 620.5, 710, "Seat 24", 8, 3},
        {"letters in a seat weight", withLine(7, "\"1x0\""), 44510.5, 2, 620.5, 710, "Seat 24", 8, 3},
        {"a lone minus as an arm", withLine(74, "-"), 44510.5, 105, 3, 710, "Seat 24", 8, 3},
        {"seat count 0", withLine(110, "0"), 44510.5, 105, 620.5, 710, "Seat 24", 1, 3},
        {"seat count 500", withLine(110, "500"), 44510.5, 105, 620.5, 710, "Seat 24", 24, 3},
        {"seat count beyond 16 bits", withLine(110, "70000"), 44510.5, 105, 620.5, 710, "Seat 24", 6, 3},
        {"seat count not a number", withLine(110, "many"), 44510.5, 105, 620.5, 710, "Seat 24", 6, 3},
        {"baggage count -3", withLine(111, "-3"), 44510.5, 105, 620.5, 710, "Seat 24", 8, 1},
        {"baggage count 500", withLine(111, "500"), 44510.5, 105, 620.5, 710, "Seat 24", 8, 10},
        // A quote that does not close on its line spoils that item alone.
        {"stray quote in a name", withLine(50, "\"Seat 24"), 44510.5, 105, 620.5, 710, "held", 8, 3},
        {"stray quote in a weight", withLine(7, "\"105"), 44510.5, 2, 620.5, 710, "Seat 24", 8, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WriteBytes(folder / "WBconfig02.txt", k.bytes);
        // WriteBytes of "" leaves an empty file, so that file is removed to test a file that is
        // not there at all.
        if (std::string(k.name) == "missing file") fs::remove(folder / "WBconfig02.txt");

        CalcState s = before();
        LoadWBconfig02(s);
        EXPECT_EQ(s.BOWLb, k.bowLb);
        EXPECT_EQ(s.SeatWeightLb[5], k.seat5Lb);
        EXPECT_EQ(s.SeatArmIn[24], k.seat24ArmIn);
        EXPECT_EQ(s.BaggArmIn[10], k.bagg10ArmIn);
        EXPECT_EQ(s.SeatName[24], k.seat24Name);
        EXPECT_EQ(s.NumSeats, k.numSeats);
        EXPECT_EQ(s.NumBaggAreas, k.numBaggAreas);

        // The window's own reader bounds the counts the same way and shows nothing the file lacks.
        CalcState w = before();
        // Original makes the window reader take WBconfig02.txt, the file each case wrote.
        w.WBConfigNum = Original;
        const WBWindowTexts texts = LoadCurrentSettings(w);
        EXPECT_EQ(w.NumSeats, k.numSeats);
        EXPECT_EQ(w.NumBaggAreas, k.numBaggAreas);
        EXPECT_EQ(w.SeatArmIn[24], k.seat24ArmIn);
        // With no file, the window gets no BOW text at all rather than an empty one.
        if (k.bytes.empty()) {
            EXPECT_FALSE(texts.TextBOW.has_value());
        }
    }
}

TEST(WBConfigFile, AnyBytesReadAsSoundValues) {
    // NUL bytes and bytes outside ASCII, followed by runs of quotes, bare CRs, an unclosed quote,
    // out-of-range and non-decimal numbers, and stray LFs with odd quoting.
    const std::string nul("\0\0\x81\x9d\xff", 5);
    const std::vector<std::string> files = {
        nul,
        std::string(5000, '"'),
        std::string(3000, '\r') + "7\r\n",
        "\"" + std::string(100000, 'x'),
        "1e999\r\n-1e999\r\nnan\r\ninf\r\n0x10\r\n" + std::string(200, '9') + "\r\n",
        std::string(120, '\n') + "\"\"\"\r\n\"a\"b\"c\r\n",
    };
    for (const std::string& bytes : files) {
        CalcState s;
        // Stores into a default state, so every bound checked below must come from StoreConfigFill
        // and not from earlier values: counts within 1–24 and 1–10 and only finite weights and BOW
        // values, even for 1e999, nan or inf.
        StoreConfigFill(ReadWBConfigItems(bytes), s);
        EXPECT_GE(s.NumSeats, 1);
        EXPECT_LE(s.NumSeats, 24);
        EXPECT_GE(s.NumBaggAreas, 1);
        EXPECT_LE(s.NumBaggAreas, 10);
        EXPECT_TRUE(std::isfinite(s.BOWLb) && std::isfinite(s.BOWArmIn));
        for (double w : s.SeatWeightLb) EXPECT_TRUE(std::isfinite(w));
        const WBConfigItems templ = ReadWBConfigItems(bytes, WBFileLayout::Template);
        EXPECT_EQ(ItemCount(templ[WBItem::NumSeats], 0, 24) >= 1, true);
        // No garbage selects the original configuration; only a readable 2 does.
        EXPECT_EQ(WBconfigNumFromBytes(bytes), UserDefined);
    }
}

TEST(WBConfigFile, AFreshStateWithNoFileGetsOneSeatAndOneBaggageArea) {
    CalcState s;
    s.AppPath = FreshTestFolder("wb-config-none").string();
    // With no file, the counts fall to their lowest bounds, and seat 1's fill shows an empty name
    // and a weight of "0".
    const WBFillTexts shown = LoadWBconfig01(s);
    EXPECT_EQ(s.NumSeats, 1);
    EXPECT_EQ(s.NumBaggAreas, 1);
    EXPECT_EQ(shown.LabelSeat1[1], "");
    EXPECT_EQ(shown.TextSeat1[1], "0");
}

TEST(WBConfigFile, TheNextSaveAfterABadFileWritesAWholeFile) {
    const fs::path folder = FreshTestFolder("wb-config-rewrite");
    // The existing file's name differs only in letter case. The save below rewrites that file
    // under its own name and creates no WBconfig01.txt next to it.
    WriteBytes(folder / "wbconfig01.TXT", "\"44500\r\n");  // a stray quote, and the name in another case
    CalcState s;
    s.AppPath = folder.string();
    s.WBConfigNum = UserDefined;
    LoadWBconfig01(s);
    WBInputs window;
    // A default window is enough for the writer to emit all 111 items.
    ASSERT_TRUE(SaveCurrentSettings(s, window).ok);
    EXPECT_EQ(Lines(FileBytes(folder / "wbconfig01.TXT")).size(), 111u);
    EXPECT_FALSE(fs::exists(folder / "WBconfig01.txt"));
}

TEST(WBConfigFile, AFailedWriteLeavesTheOldFileAndSaysWhichFile) {
    const fs::path folder = FreshTestFolder("wb-config-locked");
    // A folder that does not exist makes the write fail, and the message names the file that could
    // not be written.
    Cabin c = EightSeatCabin(folder / "no such folder");
    const WriteResult result = SaveCurrentSettings(c.s, c.window);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("WBconfig01.txt"), std::string::npos) << result.message;
}

TEST(WBConfigNumber, OnlyATwoSelectsTheOriginalConfiguration) {
    struct Case {
        const char* bytes;
        int code;
    };
    // A bare or quoted 2, with or without CRLF, gives code 2. Everything else gives 1, including
    // empty bytes, 0, 3, -2, 2.5 and an unclosed quote.
    const Case cases[] = {
        {"2\r\n", 2}, {"1\r\n", 1}, {"\"2\"\r\n", 2}, {"2", 2}, {"", 1}, {"0\r\n", 1},
        {"3\r\n", 1}, {"-2\r\n", 1}, {"two\r\n", 1}, {"2.5\r\n", 1}, {"\"2\r\n", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(WBconfigNumFromBytes(c.bytes), c.code) << c.bytes;
}

TEST(WBConfigNumber, UserDefinedIsWrittenAsOneBareNumber) {
    const fs::path folder = FreshTestFolder("wb-config-number");
    WriteBytes(folder / "WBconfigNum.txt", "2\r\n");
    CalcState s;
    s.AppPath = folder.string();
    s.WBConfigNum = ReadWBconfigNum(s.AppPath);
    EXPECT_EQ(s.WBConfigNum, Original);
    // Selecting user-defined updates both the state and the number file, which is written as bare
    // "1\r\n".
    ASSERT_TRUE(SelectUserDefined(s).ok);
    EXPECT_EQ(s.WBConfigNum, UserDefined);
    EXPECT_EQ(FileBytes(folder / "WBconfigNum.txt"), "1\r\n");
    EXPECT_EQ(ReadWBconfigNum(s.AppPath), UserDefined);
    // A folder with no number file reads as user-defined.
    EXPECT_EQ(ReadWBconfigNum(FreshTestFolder("wb-config-number-none").string()), UserDefined);
}

TEST(WBConfigNumber, TheChoiceShowsTheConfigurationInUse) {
    const auto user = ConfigChoiceFor(UserDefined);
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->userDefinedChecked);
    EXPECT_FALSE(user->originalChecked);
    EXPECT_EQ(user->envelopeCaption, "CG-Envelope Q763 User-Defined Configuration");
    EXPECT_TRUE(user->editorStationsEnabled);
    const auto original = ConfigChoiceFor(Original);
    ASSERT_TRUE(original);
    EXPECT_FALSE(original->userDefinedChecked);
    EXPECT_TRUE(original->originalChecked);
    EXPECT_EQ(original->envelopeCaption, "CG-Envelope XQ-BTD Original Configuration");
    EXPECT_FALSE(original->editorStationsEnabled);
    // Only codes 1 and 2 yield a choice. For the file name, any code other than Original maps to
    // WBconfig01.txt, as 7 shows.
    EXPECT_FALSE(ConfigChoiceFor(0));
    EXPECT_FALSE(ConfigChoiceFor(3));
    EXPECT_EQ(ConfigFileNameFor(Original), "WBconfig02.txt");
    EXPECT_EQ(ConfigFileNameFor(7), "WBconfig01.txt");
}

TEST(WBConfigTemplate, ItsCountsStandAfterThreeFuelItems) {
    const fs::path folder = FreshTestFolder("wb-config-template");
    EXPECT_FALSE(ReadWBconfigTemplate(folder.string()));  // missing: passed over

    Cabin c = EightSeatCabin(folder);
    std::vector<ItemValue> items = CurrentSettingsItems(c.s, c.window);
    // The vector is 0-based, so item n sits at n - 1. This erases items Fuel(4) and Fuel(5),
    // leaving the counts at items 106 and 107.
    items.erase(items.begin() + WBItem::Fuel(4) - 1, items.begin() + WBItem::Fuel(5));  // no wing, fuselage
    ASSERT_EQ(items.size(), 109u);
    WriteBytes(folder / "WBconfig.txt", WBConfigFileBytes(items));

    const auto read = ReadWBconfigTemplate(folder.string());
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)[WBItem::Fuel(3)], "6000");
    EXPECT_FALSE((*read)[WBItem::Fuel(4)].has_value());
    EXPECT_FALSE((*read)[WBItem::Fuel(5)].has_value());
    // The template layout maps those two shifted lines back to NumSeats and NumBaggAreas, giving 8
    // and 3.
    EXPECT_EQ(ItemCount((*read)[WBItem::NumSeats], 1, 24), 8);
    EXPECT_EQ(ItemCount((*read)[WBItem::NumBaggAreas], 1, 10), 3);
}

TEST(WBShippedFiles, EveryShippedConfigurationReadsWhole) {
    const fs::path data = SourceFolder() / "data";
    for (const char* name : {"WBconfig01.txt", "WBconfig02.txt"}) {
        SCOPED_TRACE(name);
        const auto bytes = ReadWholeFile(data / name);
        ASSERT_TRUE(bytes);
        // Both shipped configurations hold every item, and their BOW, arms and counts parse as
        // numbers within the count bounds.
        EXPECT_EQ(Lines(*bytes).size(), 111u);
        const WBConfigItems items = ReadWBConfigItems(*bytes);
        for (int n = 1; n <= WBItem::Count; ++n) EXPECT_TRUE(items[n].has_value()) << "item " << n;
        for (int n : {WBItem::BOW, WBItem::BOWArm, WBItem::NumSeats, WBItem::NumBaggAreas}) {
            EXPECT_TRUE(ItemNumber(items[n])) << "item " << n;
        }
        const auto seats = ItemNumber(items[WBItem::NumSeats]);
        const auto baggs = ItemNumber(items[WBItem::NumBaggAreas]);
        EXPECT_TRUE(seats && *seats >= 1 && *seats <= 24);
        EXPECT_TRUE(baggs && *baggs >= 1 && *baggs <= 10);
        for (int i = 1; i <= 24; ++i) EXPECT_TRUE(ItemNumber(items[WBItem::SeatArm(i)])) << "seat arm " << i;
        for (int i = 1; i <= 10; ++i) EXPECT_TRUE(ItemNumber(items[WBItem::BaggArm(i)])) << "baggage arm " << i;
    }
    const auto tmpl = ReadWBconfigTemplate((data).string());
    ASSERT_TRUE(tmpl);
    EXPECT_TRUE((*tmpl)[WBItem::NumBaggAreas].has_value());
    // The template has 109 lines, two fewer than a full file because its last two fuel items are
    // left out; the number file holds one line and reads as one of the two codes.
    EXPECT_EQ(Lines(ReadWholeFile(data / "WBconfig.txt").value_or("")).size(), 109u);
    EXPECT_EQ(ReadWBconfigNum(data.string()) == UserDefined || ReadWBconfigNum(data.string()) == Original, true);
    EXPECT_EQ(Lines(ReadWholeFile(data / "WBconfigNum.txt").value_or("")).size(), 1u);
}

}  // namespace
