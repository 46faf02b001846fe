/*
 * Tests how the calculator's settings are saved to and loaded from Kel93p.ini in the program
 * folder. The file holds 66 items, one per line, each ending in CR LF. FilledSettings builds state
 * and window values unlike any default, and kReferenceLines holds the exact bytes they must
 * produce, so most tests take those lines, change one item at index item minus one, and read the
 * result with ReadSettingsRecord without touching the disk. Loading reports one of four outcomes:
 * a missing file (defaults, no message), a file that cannot be read (defaults and one message), a
 * bad item (reading stops there), or a code out of its range (only that item falls back, and the
 * load stays Complete).
 */
#include "core/app/settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "core/app/program_folder.h"
#include "core/state/number_text.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

// A state and window values that differ from every default, so that a lost or shifted item shows.
struct Filled {
    // State fields stored in the file. AppPath also decides the folder the file is written to and
    // read from, since every test finds the file under that folder.
    CalcState s;
    // Window values stored beside the state. The box arrays are used from index 1, and index 0 is
    // never written here.
    SettingsWindowValues w;
};

// The arrays below keep an empty text at index 0 so that the box number equals the array index;
// boxes 11 and 12 are left empty so that empty quoted items are also covered. The airport name
// ends in a two-byte UTF-8 sequence that the reference expects as a single byte on disk.
Filled FilledSettings(const fs::path& folder) {
    Filled f;
    CalcState& s = f.s;
    s.AppPath = folder.string();
    s.SettingsFlag1 = true;
    s.ShowTermsForm = false;
    s.PageNum = 7;
    s.CurrentMode = "Landing";
    s.InvertColors = false;
    s.ObsSIDMode = 1;
    s.UseStdFlightPath = 0;
    s.TORWYcondSel = 3;
    s.VrefIncrKts = 10;
    s.LDRWYcondSel = 5;
    s.LDAntiIceSel = 2;
    s.LDGndSpoilersSel = 0;
    s.LDAntiSkidSel = 0;
    s.LastArptID = "KXYZ";
    s.SIDunitsPref = false;
    s.TOContamDepthIn = 0.25;
    s.LDContamDepthIn = 0.5;

    SettingsWindowValues& w = f.w;
    const char* takeoff[16] = {"", "1200", "270", "8000", "-0.5", "29.92", "25", "250", "10",
                               "3.3", "5000", "", "", "88000", "500", "200"};
    for (int box = 1; box <= 15; ++box) w.takeoffBoxes[box] = takeoff[box];
    const char* landing[10] = {"", "900", "90", "7000", "0.4", "1013", "-5", "60", "12", "70000"};
    for (int box = 1; box <= 9; ++box) w.landingBoxes[box] = landing[box];
    w.takeoffAirport = "KXYZ Test Field \xC2\xA9";
    w.landingAirport = "KABC Other Field";
    w.useProposedWeight = false;
    w.flaps = Flaps20;
    w.takeoffAntiIce = EAIcowl;
    w.ecs = 0;
    w.takeoffSpoilers = 0;
    w.takeoffAntiSkid = 1;
    return f;
}

// The file the filled settings must give, line by line as it stands on disk (Windows-1252).
const char* const kReferenceLines[SettingsItemCount] = {
    "#TRUE#", "#FALSE#", "1", "\"Landing\"", "#FALSE#", "0", "0", "0", "\"item 9\"", "\"Takeoff Text\"",
    // takeoff boxes 1-13, 14, 15
    "\"1200\"", "\"270\"", "\"8000\"", "\"-0.5\"", "\"29.92\"", "\"25\"", "\"250\"", "\"10\"", "\"3.3\"",
    "\"5000\"", "\"\"", "\"\"", "\"88000\"", "\"500\"", "\"200\"",
    "1",  // 26 obstacle/SID mode
    "0",  // 27 proposed weight not ticked
    "\"Takeoff Config\"",
    "2", "1", "0", "0", "1",  // 29-33 flaps, anti-ice, ECS, spoilers, anti-skid
    "0",                      // 34 standard flight path
    "\"-Contam TO:-\"", "3", "\"-ABCDEFG1-\"", "\"Landing Data\"", "\"-ABCDEFG2-\"", "\"------------\"",
    "10",  // 41 Vref increment
    "\"-ABCDEFG3-\"", "\"-Land Contam-\"", "5", "\"-Land AIS-\"", "2", "\"-Land SPL-\"", "0",
    "\"-Land ASKL-\"", "0", "\"Landing Textboxes\"",
    // landing boxes 1-9
    "\"900\"", "\"90\"", "\"7000\"", "\"0.4\"", "\"1013\"", "\"-5\"", "\"60\"", "\"12\"", "\"70000\"",
    "\"KXYZ Test Field \xA9\"", "\"KABC Other Field\"", "\"KXYZ\"",
    "#FALSE#", "0.25", "0.5",
};

// Every line, the last one too, gets CR LF, because the tests compare whole files byte for byte
// against what the save writes.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// Copies the fixed table into a vector so a test can replace or drop single items; item n sits at
// index n - 1.
std::vector<std::string> ReferenceLines() { return {std::begin(kReferenceLines), std::end(kReferenceLines)}; }

// Read in binary mode so CR LF and single high bytes come back unchanged for exact comparison.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Binary mode keeps the bytes as given, so a written test file reaches the loader exactly as
// built.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// The state holds PageNum 7, but the reference has 1 at item 3, because saving sets the page
// number to 1 first. The items with fixed texts ("item 9", "Takeoff Text" and the rest) come from
// the save itself and not from the filled values.
TEST(SettingsFile, WritesTheSixtySixItemsExactly) {
    const fs::path folder = FreshTestFolder("settings-exact");
    Filled f = FilledSettings(folder);
    const WriteResult written = SaveSettingsFile(f.s, f.w);
    ASSERT_TRUE(written.ok) << written.message;
    EXPECT_EQ(ReadFile(folder / "Kel93p.ini"), JoinLines(ReferenceLines()));
}

// RecordForSave also changes the state it is given: PageNum goes from 7 to 1, UseProposedWt goes
// from 1 to 0 because the window box is unticked, and the takeoff anti-ice, spoilers and anti-skid
// are copied from the window values.
TEST(SettingsFile, SaveSetsPageNumAndStoresTheTakeoffSelections) {
    Filled f = FilledSettings(FreshTestFolder("settings-store"));
    f.s.UseProposedWt = 1;
    RecordForSave(f.s, f.w);
    EXPECT_EQ(f.s.PageNum, 1);
    EXPECT_EQ(f.s.UseProposedWt, 0);
    EXPECT_EQ(f.s.TOAntiIceSel, EAIcowl);
    EXPECT_EQ(f.s.TOGndSpoilersSel, 0);
    EXPECT_EQ(f.s.TOAntiSkidSel, 1);
}

// Only AppPath is set on the state being loaded, so every other value checked below must come from
// the file.
TEST(SettingsFile, SaveThenLoadRestoresEveryValue) {
    const fs::path folder = FreshTestFolder("settings-roundtrip");
    Filled f = FilledSettings(folder);
    ASSERT_TRUE(SaveSettingsFile(f.s, f.w).ok);

    CalcState loaded;
    loaded.AppPath = folder.string();
    const SettingsLoad load = LoadSettingsFile(loaded);
    EXPECT_EQ(load.state, SettingsFileState::Complete);
    EXPECT_TRUE(load.message.empty());
    EXPECT_EQ(load.record.windows, f.w);
    // The record loaded must equal the one built for saving, so no item may be lost or shifted on
    // the way through the file.
    EXPECT_EQ(load.record, RecordForSave(f.s, f.w));

    EXPECT_TRUE(loaded.SettingsFlag1);
    EXPECT_FALSE(loaded.ShowTermsForm);
    EXPECT_EQ(loaded.PageNum, 1);
    EXPECT_EQ(loaded.CurrentMode, "Landing");
    EXPECT_EQ(loaded.ObsSIDMode, 1);
    EXPECT_EQ(loaded.UseProposedWt, 0);
    EXPECT_EQ(loaded.TOAntiIceSel, EAIcowl);
    EXPECT_EQ(loaded.TOGndSpoilersSel, 0);
    EXPECT_EQ(loaded.TOAntiSkidSel, 1);
    EXPECT_EQ(loaded.UseStdFlightPath, 0);
    // NonStdFlightPath is not stored; it is derived from the stored UseStdFlightPath 0 and so
    // comes out as 1.
    EXPECT_EQ(loaded.NonStdFlightPath, 1);
    EXPECT_EQ(loaded.TORWYcondSel, 3);
    EXPECT_EQ(loaded.VrefIncrKts, 10);
    EXPECT_EQ(loaded.LDRWYcondSel, 5);
    EXPECT_EQ(loaded.LDAntiIceSel, 2);
    EXPECT_EQ(loaded.LDGndSpoilersSel, 0);
    EXPECT_EQ(loaded.LDAntiSkidSel, 0);
    EXPECT_EQ(loaded.LastArptID, "KXYZ");
    EXPECT_FALSE(loaded.SIDunitsPref);
    EXPECT_EQ(loaded.TOContamDepthIn, 0.25);
    EXPECT_EQ(loaded.LDContamDepthIn, 0.5);
}

// Any depth a user can type is saved as text that the next start reads back whole, and so is every
// item after it: 400 nines read as the largest double, which 15 digits would round beyond.
TEST(SettingsFile, EveryTypedDepthReadsBackWithTheItemsAfterIt) {
    // Each text goes through ParseLenient first, and the test compares the double it gives with
    // what loading returns, not the text itself. The landing depth is the negated value, so both
    // signs pass through the file on every round.
    const std::vector<std::string> typed = {std::string(400, '9'), "-" + std::string(400, '9'),
                                            "0." + std::string(330, '0') + "1", "0.30000000000000004",
                                            "0.1234567890123456789", "179769313486231580000" + std::string(288, '0')};
    for (const std::string& text : typed) {
        const fs::path folder = FreshTestFolder("settings-depths");
        Filled f = FilledSettings(folder);
        f.s.TOContamDepthIn = ParseLenient(text);
        f.s.LDContamDepthIn = -ParseLenient(text);
        ASSERT_TRUE(SaveSettingsFile(f.s, f.w).ok);
        CalcState loaded;
        loaded.AppPath = folder.string();
        const SettingsLoad load = LoadSettingsFile(loaded);
        EXPECT_EQ(load.state, SettingsFileState::Complete) << text << ": " << load.message;
        EXPECT_EQ(loaded.TOContamDepthIn, f.s.TOContamDepthIn) << text;
        EXPECT_EQ(loaded.LDContamDepthIn, f.s.LDContamDepthIn) << text;
    }
}

// A pipe, a device or an oversized file in place of the settings file: the start goes on at once
// with the defaults and one message, as for any file that cannot be read.
TEST(SettingsFile, OddFileInPlaceOfTheSettingsIsUnreadable) {
    // Each case creates something other than a plain small file at the settings path before
    // loading.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"link to /dev/urandom", [](const fs::path& p) { fs::create_symlink("/dev/urandom", p); }},
        {"oversized file", [](const fs::path& p) { WriteFile(p, std::string(SmallFileMaxBytes + 1, '\n')); }},
    };
    for (const auto& [what, make] : cases) {
        const fs::path folder = FreshTestFolder("settings-odd");
        make(folder / SettingsFileName);
        CalcState s;
        s.AppPath = folder.string();
        const SettingsLoad load = LoadSettingsFile(s);
        EXPECT_EQ(load.state, SettingsFileState::Partial) << what;
        // The message is checked whole, so its wording must stay exactly as given here for every
        // case.
        EXPECT_EQ(load.message, "The settings file Kel93p.ini could not be read. Default values are used.") << what;
        // Nothing is taken from these files, not even a leading part: the record equals a default
        // one.
        EXPECT_EQ(load.record, SettingsRecord{}) << what;
    }
}

// The message about a damaged file quotes what stood there, but never a control character.
TEST(SettingsFile, DamagedItemIsQuotedInPrintableCharactersOnly) {
    std::vector<std::string> lines = ReferenceLines();
    // The explicit length of 16 is needed because of the embedded NUL byte; without it the text
    // would end after "Take". The bytes after the NUL are ESC, BEL, DEL and two high bytes that
    // map to nothing printable.
    lines[3] = std::string("Take\0off\x1B[2J\x07\x7F\x81\x9D", 16);
    lines[3] += "\xA9 end";
    const SettingsLoad load = ReadSettingsRecord(JoinLines(lines));
    ASSERT_EQ(load.state, SettingsFileState::Partial);
    // Traced: NUL and ESC each become "?", BEL, DEL, 0x81 and 0x9D give the four "?" in a row, and
    // the 0xA9 byte is quoted as its two-byte UTF-8 form.
    EXPECT_NE(load.message.find("item 4 should be a string but is Take?off?[2J????\xC2\xA9 end"), std::string::npos)
        << load.message;
    // Every byte must be at least 0x20 and not 0x7F. High bytes still pass, which lets the UTF-8
    // output through.
    for (unsigned char c : load.message) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << static_cast<int>(c);
}

TEST(SettingsFile, StandardFlightPathItemSetsTheNonStandardFlag) {
    for (int stored : {0, 1}) {
        std::vector<std::string> lines = ReferenceLines();
        // Index 33 is item 34, the standard flight path. Stored 0 gives NonStdFlightPath 1, and
        // stored 1 gives 0.
        lines[33] = std::to_string(stored);
        CalcState s;
        ApplyRecordToState(ReadSettingsRecord(JoinLines(lines)).record, s);
        EXPECT_EQ(s.UseStdFlightPath, stored);
        EXPECT_EQ(s.NonStdFlightPath, stored == 1 ? 0 : 1) << stored;
    }
}

// The comma and quotes must not split an item or end it early. A double quote comes back as an
// apostrophe, and the items after the airport texts (landing airport, last airport ID, units and
// depths) must still read as saved.
TEST(SettingsFile, QuoteAndCommaInBoxTextsKeepEveryLaterItemInPlace) {
    const fs::path folder = FreshTestFolder("settings-quote");
    Filled f = FilledSettings(folder);
    f.w.takeoffBoxes[3] = "8000, grooved";
    f.w.takeoffAirport = "Big \"Q\" Field, North";
    f.s.LastArptID = "K\"Q";
    ASSERT_TRUE(SaveSettingsFile(f.s, f.w).ok);

    CalcState loaded;
    loaded.AppPath = folder.string();
    const SettingsLoad load = LoadSettingsFile(loaded);
    EXPECT_EQ(load.state, SettingsFileState::Complete);
    EXPECT_EQ(load.record.windows.takeoffBoxes[3], "8000, grooved");
    EXPECT_EQ(load.record.windows.takeoffAirport, "Big 'Q' Field, North");
    EXPECT_EQ(load.record.windows.landingAirport, "KABC Other Field");
    EXPECT_EQ(loaded.LastArptID, "K'Q");
    EXPECT_FALSE(loaded.SIDunitsPref);
    EXPECT_EQ(loaded.TOContamDepthIn, 0.25);
    EXPECT_EQ(loaded.LDContamDepthIn, 0.5);
}

TEST(SettingsFile, ShortFileKeepsTheItemsReadAndDefaultsTheRest) {
    std::vector<std::string> lines = ReferenceLines();
    // Keeps items 1-30, so reading runs out at item 31 and the message names that item.
    lines.resize(30);  // items 1-30
    const SettingsLoad load = ReadSettingsRecord(JoinLines(lines));
    const SettingsRecord defaults;
    EXPECT_EQ(load.state, SettingsFileState::Partial);
    EXPECT_NE(load.message.find("item 31"), std::string::npos) << load.message;

    // Items 2, 4, 25, 26, 27, 29 and 30 all lie within the 30 lines read, so they keep the file's
    // values.
    EXPECT_FALSE(load.record.ShowTermsForm);
    EXPECT_EQ(load.record.CurrentMode, "Landing");
    EXPECT_EQ(load.record.windows.takeoffBoxes[15], "200");
    EXPECT_EQ(load.record.ObsSIDMode, 1);
    EXPECT_FALSE(load.record.windows.useProposedWeight);
    EXPECT_EQ(load.record.windows.flaps, Flaps20);
    EXPECT_EQ(load.record.windows.takeoffAntiIce, EAIcowl);

    // ECS is item 31, the first one missing, so it and every later item take the record's
    // defaults.
    EXPECT_EQ(load.record.windows.ecs, defaults.windows.ecs);
    EXPECT_EQ(load.record.TORWYcondSel, defaults.TORWYcondSel);
    EXPECT_EQ(load.record.windows.landingBoxes, defaults.windows.landingBoxes);
    EXPECT_EQ(load.record.LastArptID, "");
    EXPECT_EQ(load.record.SIDunitsPref, defaults.SIDunitsPref);
    EXPECT_EQ(load.record.LDContamDepthIn, 0);
}

// Each case spoils one item; the checks below read fields stored before, at and after that item to
// show that reading stops there.
TEST(SettingsFile, CorruptItemEndsTheReadingThere) {
    const struct {
        int item;
        const char* text;
    } cases[] = {
        {2, "maybe"},            // not a Boolean
        {4, "Takeoff"},          // a string without its quotes
        {11, "1200"},            // a box text without quotes
        {26, "\"1\""},           // a quoted text where a number stands
        {41, "ten"},             //
        {65, "0.25in"},          // not a number
        {66, "\"unclosed"},      // the quote never closes
    };
    const SettingsRecord defaults;
    const SettingsRecord full = ReadSettingsRecord(JoinLines(ReferenceLines())).record;
    for (const auto& c : cases) {
        std::vector<std::string> lines = ReferenceLines();
        lines[c.item - 1] = c.text;
        const SettingsLoad load = ReadSettingsRecord(JoinLines(lines));
        EXPECT_EQ(load.state, SettingsFileState::Partial) << c.item;
        EXPECT_NE(load.message.find("item " + std::to_string(c.item) + " "), std::string::npos) << load.message;
        // Items before the bad one are kept, the bad one and every later one are defaults.
        EXPECT_EQ(load.record.SettingsFlag1, full.SettingsFlag1);
        // ShowTermsForm is item 2, so it is kept for every case except the bad item 2 itself.
        EXPECT_EQ(load.record.ShowTermsForm, c.item > 2 ? full.ShowTermsForm : defaults.ShowTermsForm) << c.item;
        // takeoffBoxes[1] is item 11, whose default is "0"; it reads "1200" only when the bad item
        // lies after it (26, 41, 65, 66).
        EXPECT_EQ(load.record.windows.takeoffBoxes[1], c.item > 11 ? "1200" : "0") << c.item;
        EXPECT_EQ(load.record.ObsSIDMode, c.item > 26 ? full.ObsSIDMode : defaults.ObsSIDMode) << c.item;
        // LastArptID is item 64, so it survives only when the bad item is 65 or 66.
        EXPECT_EQ(load.record.LastArptID, c.item > 63 ? "KXYZ" : "") << c.item;
        // TOContamDepthIn is item 65, kept only in the item 66 case.
        EXPECT_EQ(load.record.TOContamDepthIn, c.item > 65 ? 0.25 : 0) << c.item;
        // LDContamDepthIn is item 66, the last item, so it is at or after the bad item in every
        // case and always reads the default 0.
        EXPECT_EQ(load.record.LDContamDepthIn, 0) << c.item;
    }
}

TEST(SettingsFile, StoredCodesOutsideTheirRangesTakeTheWindowDefaults) {
    const SettingsRecord d;
    // Each case carries its own check, because a different field falls back in each case; the
    // lambdas hold d by reference and d outlives the loop.
    const struct {
        int item;
        const char* text;
        std::function<bool(const SettingsRecord&)> isDefault;
    } cases[] = {
        {3, "70000", [&](const SettingsRecord& r) { return r.PageNum == 1; }},
        {4, "\"Cruise\"", [&](const SettingsRecord& r) { return r.CurrentMode == "WB"; }},
        {26, "3", [&](const SettingsRecord& r) { return r.ObsSIDMode == d.ObsSIDMode; }},
        {26, "-1", [&](const SettingsRecord& r) { return r.ObsSIDMode == d.ObsSIDMode; }},
        {29, "3", [&](const SettingsRecord& r) { return r.windows.flaps == d.windows.flaps; }},
        {29, "0", [&](const SettingsRecord& r) { return r.windows.flaps == d.windows.flaps; }},
        {30, "3", [&](const SettingsRecord& r) { return r.windows.takeoffAntiIce == d.windows.takeoffAntiIce; }},
        {31, "2", [&](const SettingsRecord& r) { return r.windows.ecs == d.windows.ecs; }},
        {32, "-1", [&](const SettingsRecord& r) { return r.windows.takeoffSpoilers == d.windows.takeoffSpoilers; }},
        {33, "5", [&](const SettingsRecord& r) { return r.windows.takeoffAntiSkid == d.windows.takeoffAntiSkid; }},
        {34, "2", [&](const SettingsRecord& r) { return r.UseStdFlightPath == d.UseStdFlightPath; }},
        {36, "7", [&](const SettingsRecord& r) { return r.TORWYcondSel == d.TORWYcondSel; }},
        {36, "-1", [&](const SettingsRecord& r) { return r.TORWYcondSel == d.TORWYcondSel; }},
        {41, "7", [&](const SettingsRecord& r) { return r.VrefIncrKts == d.VrefIncrKts; }},
        {41, "15", [&](const SettingsRecord& r) { return r.VrefIncrKts == d.VrefIncrKts; }},
        {44, "9", [&](const SettingsRecord& r) { return r.LDRWYcondSel == d.LDRWYcondSel; }},
        {46, "-1", [&](const SettingsRecord& r) { return r.LDAntiIceSel == d.LDAntiIceSel; }},
        {48, "2", [&](const SettingsRecord& r) { return r.LDGndSpoilersSel == d.LDGndSpoilersSel; }},
        {50, "99999999999", [&](const SettingsRecord& r) { return r.LDAntiSkidSel == d.LDAntiSkidSel; }},
    };
    const SettingsRecord full = ReadSettingsRecord(JoinLines(ReferenceLines())).record;
    for (const auto& c : cases) {
        std::vector<std::string> lines = ReferenceLines();
        lines[c.item - 1] = c.text;
        const SettingsLoad load = ReadSettingsRecord(JoinLines(lines));
        // Unlike a damaged item, a well-formed but unknown code does not stop reading, so the load
        // stays Complete.
        EXPECT_EQ(load.state, SettingsFileState::Complete) << c.item << " " << c.text;
        EXPECT_TRUE(c.isDefault(load.record)) << c.item << " " << c.text;
        // Only that item falls back; the last items are read as stored.
        EXPECT_EQ(load.record.LastArptID, full.LastArptID);
        EXPECT_EQ(load.record.LDContamDepthIn, full.LDContamDepthIn);
    }
}

// "Use Proposed Weight" is ticked by a stored 1 and by nothing else.
TEST(SettingsFile, OnlyAStoredOneTicksUseProposedWeight) {
    // Negative values, 2 and a number too large for a 32-bit int all leave the box unticked, and
    // each still counts as a Complete load.
    for (const auto& [text, ticked] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"0", false}, {"-7", false}, {"2", false}, {"-1", false}, {"99999999999", false}}) {
        std::vector<std::string> lines = ReferenceLines();
        lines[27 - 1] = text;
        const SettingsLoad load = ReadSettingsRecord(JoinLines(lines));
        EXPECT_EQ(load.state, SettingsFileState::Complete) << text;
        EXPECT_EQ(load.record.windows.useProposedWeight, ticked) << text;
    }
}

TEST(SettingsFile, MissingFileGivesTheDefaultsWithoutAMessage) {
    CalcState s;
    s.AppPath = FreshTestFolder("settings-missing").string();
    // These values differ from what a missing file should give, so the checks below show that
    // loading resets them instead of leaving them as they were.
    s.ShowTermsForm = false;
    s.CurrentMode = "Landing";
    s.ObsSIDMode = 2;
    const SettingsLoad load = LoadSettingsFile(s);
    EXPECT_EQ(load.state, SettingsFileState::Missing);
    EXPECT_TRUE(load.message.empty());
    EXPECT_EQ(load.record, SettingsRecord{});
    EXPECT_TRUE(s.ShowTermsForm);
    EXPECT_EQ(s.CurrentMode, "Takeoff");
    EXPECT_EQ(s.PageNum, 1);
    EXPECT_EQ(s.ObsSIDMode, 0);
    EXPECT_EQ(s.VrefIncrKts, 0);
    // The defaults must keep the two flight-path flags opposite: standard 1, non-standard 0.
    EXPECT_EQ(s.UseStdFlightPath, 1);
    EXPECT_EQ(s.NonStdFlightPath, 0);
}

TEST(SettingsFile, NightColoursAreWrittenButNeverRestored) {
    std::vector<std::string> lines = ReferenceLines();
    // Index 4 is item 5, stored as #FALSE# in the reference; here it reads #TRUE#, yet the state
    // still ends up false.
    lines[4] = "#TRUE#";
    CalcState s;
    const SettingsLoad load = ReadSettingsRecord(JoinLines(lines));
    ApplyRecordToState(load.record, s);
    EXPECT_EQ(load.state, SettingsFileState::Complete);
    EXPECT_FALSE(s.InvertColors);
}

// The folder is case-sensitive, so the check for Kel93p.ini can fail. The save must write into the
// existing upper-case file and create no second one, and loading must find that file too.
TEST(SettingsFile, FileNamedInAnotherCaseIsReadAndReplaced) {
    const fs::path folder = FreshTestFolder("settings-case");
    Filled f = FilledSettings(folder);
    WriteFile(folder / "KEL93P.INI", "old");
    ASSERT_TRUE(SaveSettingsFile(f.s, f.w).ok);
    EXPECT_FALSE(fs::exists(folder / "Kel93p.ini"));
    EXPECT_EQ(ReadFile(folder / "KEL93P.INI"), JoinLines(ReferenceLines()));

    CalcState loaded;
    loaded.AppPath = folder.string();
    EXPECT_EQ(LoadSettingsFile(loaded).state, SettingsFileState::Complete);
}

// Tests run as root, so permissions cannot make a write fail; a size limit on files and a folder in
// place of the file can.
TEST(SettingsFile, FailedWriteKeepsTheOldFileAndSaysWhichFile) {
    const fs::path folder = FreshTestFolder("settings-fail");
    Filled f = FilledSettings(folder);
    const std::string old = JoinLines(ReferenceLines());
    WriteFile(folder / "Kel93p.ini", old);
    f.w.takeoffBoxes[1] = "9999";

    // The current limit is kept so it can be put back right after the save.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, going past the size limit makes the write fail with an error instead
    // of ending the test process.
    auto* previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 64 bytes is far less than the 66 lines of the file, so the save cannot complete.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const WriteResult written = SaveSettingsFile(f.s, f.w);
    // The limit and handler are put back before any check, so later checks and tests write without
    // the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.message.find("Kel93p.ini"), std::string::npos) << written.message;
    // The old bytes must be unchanged, not cut short at 64 bytes.
    EXPECT_EQ(ReadFile(folder / "Kel93p.ini"), old);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // The folder must hold only the settings file afterwards, with no other entry left by the
    // failed attempt.
    EXPECT_EQ(names, std::vector<std::string>{"Kel93p.ini"});
}

TEST(SettingsFile, FolderInPlaceOfTheFileIsAFailedWrite) {
    const fs::path folder = FreshTestFolder("settings-folder");
    Filled f = FilledSettings(folder);
    // The folder in place of the file holds an entry, and the test checks that this entry is still
    // there after the save.
    fs::create_directories(folder / "Kel93p.ini" / "inside");
    const WriteResult written = SaveSettingsFile(f.s, f.w);
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.message.find("Kel93p.ini"), std::string::npos) << written.message;
    EXPECT_TRUE(fs::is_directory(folder / "Kel93p.ini" / "inside"));
}

}  // namespace
