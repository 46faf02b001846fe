/*
 * Tests the editor logic that runs without any widgets. It covers which characters each box
 * accepts, where Enter, Up and Down move the focus, what Enter stores at once, what Save checks,
 * writes and stores, what Cancel restores, and how a template fills the boxes. Boxes are named by
 * WBCBox values made with the small helpers. Editor pairs the editor's texts with the W&B window's
 * texts and a CalcState in a fresh folder, and Save runs SaveWBConfig over all three. Outcomes
 * report whether the file was written, a message and focus on refusal, and any box texts Save
 * rewrote.
 */
#include "wb/wb_config_editor.h"

#include "core/app/program_folder.h"
#include "core/state/codes.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Counts and the BOW boxes carry no index; station boxes take a 1-based seat or baggage number.
WBCBox Bow() { return {WBCBoxKind::BOW}; }
WBCBox BowArm() { return {WBCBoxKind::BOWArm}; }
WBCBox Seats() { return {WBCBoxKind::SeatCount}; }
WBCBox Baggs() { return {WBCBoxKind::BaggCount}; }
WBCBox SeatName(int i) { return {WBCBoxKind::SeatName, i}; }
WBCBox SeatArm(int i) { return {WBCBoxKind::SeatArm, i}; }
WBCBox BaggName(int i) { return {WBCBoxKind::BaggName, i}; }
WBCBox BaggArm(int i) { return {WBCBoxKind::BaggArm, i}; }

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// An editor over an eight-seat, three-bay cabin in configuration 1, every value different so that a
// shifted or lost item shows, and the W&B window's loading beside it.
struct Editor {
    // Every source is distinct: editor seat arms 130+10i, state arms 100+i, window labels "Shown
    // i" and weights 150+i, so seat 9's window weight is 159 and seat 24's editor arm is 370;
    // baggage likewise uses 700+i, 600+i, "Hold i" and 40+i, and fuel slot k holds 1000k.
    explicit Editor(const std::string& name, int code = UserDefined) {
        folder = FreshTestFolder(name);
        s.AppPath = folder.string();
        s.WBConfigNum = static_cast<Integer>(code);
        s.BOWLb = 44500;
        s.BOWArmIn = 596;
        s.NumSeats = 8;
        s.NumBaggAreas = 3;
        in.TextBOW = "44600";
        in.TextBOWarm = "597.5";
        in.Text2 = "10";
        in.Text1 = "4";
        for (int i = 1; i <= 24; ++i) {
            in.NameSeat1[i] = "Cabin " + std::to_string(i);
            in.TextSeat1[i] = std::to_string(130 + 10 * i);
            s.SeatArmIn[i] = 100 + i;
            window.LabelSeat1[i] = "Shown " + std::to_string(i);
            window.TextSeat1[i] = std::to_string(150 + i);
        }
        for (int i = 1; i <= 10; ++i) {
            in.NameBagg1[i] = "Bay " + std::to_string(i);
            in.TextBagg1[i] = std::to_string(700 + i);
            s.BaggArmIn[i] = 600 + i;
            window.LabelBagg1[i] = "Hold " + std::to_string(i);
            window.TextBagg1[i] = std::to_string(40 + i);
        }
        for (int k = 1; k <= 5; ++k) window.TextFuel[k] = std::to_string(1000 * k);
    }
    // SaveWBConfig reads the editor texts and the window texts and may change s, so repeated calls
    // see the state earlier calls left.
    WBConfigSaveOutcome Save() { return SaveWBConfig(in, window, s); }
    // The file name follows the configuration number held in s, WBconfig02.txt for Original.
    fs::path File() const { return folder / ConfigFileNameFor(s.WBConfigNum); }
    WBConfigItems Written() const { return ReadWBConfigItems(FileBytes(File())); }

    fs::path folder;
    CalcState s;
    WBConfigEditorInputs in;
    WBInputs window;
};

TEST(WBConfigEditorKeys, NumberBoxesTakeDigitsAndPointOnlyArmsAlsoMinusNamesEverything) {
    struct Case {
        WBCBox box;
        char typed;
        bool passes;
    };
    const std::vector<Case> cases = {
        {Bow(), '7', true},         {Bow(), '.', true},         {Bow(), '-', false},
        {BowArm(), '-', false},     {Seats(), '-', false},      {Baggs(), '.', true},
        {SeatArm(3), '-', true},    {BaggArm(10), '-', true},   {SeatArm(3), '.', true},
        {Bow(), ',', false},        {SeatArm(1), ',', false},   {Bow(), '+', false},
        {Bow(), '/', false},        {Bow(), ':', false},        {SeatArm(2), ';', false},
        {Bow(), 'a', false},        {Bow(), ' ', false},        {Seats(), '\t', false},
        {Bow(), '\b', true},        {SeatArm(2), '\b', true},   {Bow(), '\x01', false},
        {SeatName(4), ',', true},   {SeatName(4), '"', true},   {BaggName(1), 'x', true},
        {BaggName(1), ' ', true},   {SeatName(1), '\r', false}, {Bow(), '\r', false},
    };
    for (const Case& c : cases) {
        // A nonzero return passes the character unchanged and 0 drops it; backspace passes
        // everywhere, while Enter is dropped here even in names.
        const int got = FilterWBConfigKeyChar(c.box, static_cast<unsigned char>(c.typed));
        EXPECT_EQ(got != 0, c.passes) << static_cast<int>(c.box.kind) << "/" << c.box.index << " '" << c.typed << "'";
        if (c.passes) {
            EXPECT_EQ(got, static_cast<unsigned char>(c.typed));
        }
    }
}

TEST(WBConfigEditorKeys, FocusMovesGoRoundTheStationsNotTheCountsInUse) {
    struct Case {
        WBCBox from;
        WBMoveKey key;
        std::optional<WBCBox> to;
    };
    // nullopt means the focus stays. Enter wraps the 24 seats and 10 baggage areas round to
    // station 1, Up and Down stop at the ends, and the BOW, arm and count boxes step among
    // themselves; Enter in the baggage count goes nowhere.
    const std::vector<Case> cases = {
        {Bow(), WBMoveKey::Enter, BowArm()},      {Bow(), WBMoveKey::Down, BowArm()},
        {Bow(), WBMoveKey::Up, std::nullopt},     {BowArm(), WBMoveKey::Enter, Seats()},
        {BowArm(), WBMoveKey::Up, Bow()},         {BowArm(), WBMoveKey::Down, std::nullopt},
        {Seats(), WBMoveKey::Enter, Baggs()},     {Seats(), WBMoveKey::Down, Baggs()},
        {Seats(), WBMoveKey::Up, std::nullopt},   {Baggs(), WBMoveKey::Enter, std::nullopt},
        {Baggs(), WBMoveKey::Up, Seats()},        {Baggs(), WBMoveKey::Down, std::nullopt},
        {SeatName(8), WBMoveKey::Enter, SeatName(9)},
        {SeatName(24), WBMoveKey::Enter, SeatName(1)},
        {SeatArm(24), WBMoveKey::Enter, SeatArm(1)},
        {SeatArm(24), WBMoveKey::Down, std::nullopt},
        {SeatArm(1), WBMoveKey::Up, std::nullopt},
        {SeatArm(13), WBMoveKey::Up, SeatArm(12)},
        {BaggName(10), WBMoveKey::Enter, BaggName(1)},
        {BaggArm(10), WBMoveKey::Down, std::nullopt},
        {BaggArm(5), WBMoveKey::Down, BaggArm(6)},
        {BaggName(1), WBMoveKey::Up, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WBConfigFocusMove(c.from, c.key), c.to)
            << static_cast<int>(c.from.kind) << "/" << c.from.index << " key " << static_cast<int>(c.key);
    }
}

TEST(WBConfigEditorEnter, StoresTheBOWItsArmAndTheCountsByTheStrictParse) {
    struct Case {
        WBCBox box;
        const char* text;
        double bow, arm;
        int seats, baggs;
    };
    // Held before each Enter: BOW 44500, arm 596, 8 seats, 3 baggage areas.
    const std::vector<Case> cases = {
        {Bow(), "45000.5", 45000.5, 596, 8, 3},
        {Bow(), ".", 44500, 596, 8, 3},
        {Bow(), "", 44500, 596, 8, 3},
        {Bow(), "1.2.3", 44500, 596, 8, 3},
        {BowArm(), "600.25", 44500, 600.25, 8, 3},
        {Seats(), "30", 44500, 596, 24, 3},
        {Seats(), "0", 44500, 596, 1, 3},
        {Seats(), "2.5", 44500, 596, 2, 3},
        {Seats(), "3.5", 44500, 596, 4, 3},
        {Seats(), ".", 44500, 596, 8, 3},
        {Seats(), "99999999999999999999", 44500, 596, 24, 3},
        {Seats(), "-5", 44500, 596, 1, 3},
        {Baggs(), "11", 44500, 596, 8, 10},
        {Baggs(), "6", 44500, 596, 8, 6},
        {SeatArm(1), "12", 44500, 596, 8, 3},
        {SeatName(1), "7", 44500, 596, 8, 3},
    };
    // A parse that fails (".", empty, two points) keeps the held value. The seat count is rounded
    // with halves to even, 2.5 to 2 and 3.5 to 4, then bounded to 1..24, and the baggage count to
    // 1..10; station boxes store nothing on Enter.
    for (const Case& c : cases) {
        CalcState s;
        s.BOWLb = 44500;
        s.BOWArmIn = 596;
        s.NumSeats = 8;
        s.NumBaggAreas = 3;
        StoreOnEnter(c.box, c.text, s);
        EXPECT_EQ(s.BOWLb, c.bow) << c.text;
        EXPECT_EQ(s.BOWArmIn, c.arm) << c.text;
        EXPECT_EQ(s.NumSeats, c.seats) << c.text;
        EXPECT_EQ(s.NumBaggAreas, c.baggs) << c.text;
    }
}

TEST(WBConfigEditorSave, CountBoxesAreBoundedAndConfigurationOneStoresThem) {
    struct Case {
        const char* seats;
        const char* baggs;
        const char* seatBox;
        const char* baggBox;
        int numSeats, numBaggs;
    };
    // Counts in use: 8 seats, 3 baggage areas.
    const std::vector<Case> cases = {
        {"30", "11", "24", "10", 24, 10},
        {"99", "99", "24", "10", 24, 10},
        {"0", "", "1", "1", 1, 1},
        {"", "0.4", "1", "1", 1, 1},
        {"2.5", "3.5", "2.5", "3.5", 2, 4},
        {".", "1.2.3", "8", "3", 8, 3},
        {"24.4", "10", "24", "10", 24, 10},
        {"12", "5", "12", "5", 12, 5},
    };
    // An empty or too-small count becomes 1 and a too-large one the top of its range, and a count
    // that does not parse keeps the one in use. The box is rewritten only when the value lies
    // outside the range: "24.4" becomes "24" and "0.4" becomes "1", while "2.5" stays though 2 is
    // stored.
    for (const Case& c : cases) {
        Editor e("wbc_counts");
        e.in.Text2 = c.seats;
        e.in.Text1 = c.baggs;
        const WBConfigSaveOutcome out = e.Save();
        ASSERT_TRUE(out.Saved) << c.seats;
        EXPECT_EQ(out.NewText2, c.seatBox) << c.seats;
        EXPECT_EQ(out.NewText1, c.baggBox) << c.baggs;
        EXPECT_EQ(e.s.NumSeats, c.numSeats) << c.seats;
        EXPECT_EQ(e.s.NumBaggAreas, c.numBaggs) << c.baggs;
        const WBConfigItems written = e.Written();
        EXPECT_EQ(written[WBItem::NumSeats], std::to_string(c.numSeats)) << c.seats;
        EXPECT_EQ(written[WBItem::NumBaggAreas], std::to_string(c.numBaggs)) << c.baggs;
    }
}

TEST(WBConfigEditorSave, ConfigurationOneWritesTheLayoutWithTheWindowsLoading) {
    Editor e("wbc_save1");
    e.in.NameSeat1[3] = "Divan \"aft\"";
    e.in.TextSeat1[5] = "";
    e.in.TextSeat1[6] = "-12.5";
    e.in.TextBagg1[2] = "";
    const WBConfigSaveOutcome out = e.Save();
    ASSERT_TRUE(out.Saved);
    EXPECT_FALSE(out.Message);
    // Empty arms are stored and written as 0 and their new box text "0" is returned; boxes Save
    // leaves alone come back as nullopt.
    EXPECT_EQ(out.NewSeatArmText[5], "0");
    EXPECT_EQ(out.NewBaggArmText[2], "0");
    EXPECT_FALSE(out.NewSeatArmText[4]);

    const std::string bytes = FileBytes(e.File());
    // The written file has 111 line feeds.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 111);
    const WBConfigItems w = e.Written();
    EXPECT_EQ(w[WBItem::BOW], "44600");
    EXPECT_EQ(w[WBItem::BOWArm], "597.5");
    // Seat weights come from the window's loading, 150 + 9 for seat 9, while arms and names come
    // from the editor boxes.
    EXPECT_EQ(w[WBItem::SeatWeight(9)], "159");
    // Double quotes in a name are written as single quotes.
    EXPECT_EQ(w[WBItem::SeatName(3)], "Divan 'aft'");
    EXPECT_EQ(w[WBItem::SeatName(24)], "Cabin 24");
    EXPECT_EQ(w[WBItem::SeatArm(5)], "0");
    EXPECT_EQ(w[WBItem::SeatArm(6)], "-12.5");
    EXPECT_EQ(w[WBItem::SeatArm(24)], "370");
    EXPECT_EQ(w[WBItem::BaggWeight(10)], "50");
    EXPECT_EQ(w[WBItem::BaggName(7)], "Bay 7");
    EXPECT_EQ(w[WBItem::BaggArm(2)], "0");
    EXPECT_EQ(w[WBItem::BaggArm(10)], "710");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(w[WBItem::Fuel(k)], std::to_string(1000 * k)) << k;
    // The counts written are the editor's count boxes, 10 and 4, not the 8 and 3 in use.
    EXPECT_EQ(w[WBItem::NumSeats], "10");
    EXPECT_EQ(w[WBItem::NumBaggAreas], "4");

    // Save also stores the BOW, names and arms into the state.
    EXPECT_EQ(e.s.BOWLb, 44600);
    EXPECT_EQ(e.s.BOWArmIn, 597.5);
    EXPECT_EQ(e.s.SeatName[24], "Cabin 24");
    EXPECT_EQ(e.s.SeatArmIn[5], 0);
    EXPECT_EQ(e.s.SeatArmIn[6], -12.5);
    EXPECT_EQ(e.s.BaggName[1], "Bay 1");
    EXPECT_EQ(e.s.BaggArmIn[10], 710);
}

TEST(WBConfigEditorSave, ConfigurationTwoKeepsItsStationsAndCounts) {
    Editor e("wbc_save2", Original);
    const WBConfigSaveOutcome out = e.Save();
    ASSERT_TRUE(out.Saved);
    EXPECT_EQ(e.File().filename(), "WBconfig02.txt");
    const WBConfigItems w = e.Written();
    // BOW and its arm still come from the editor boxes, but station names come from the window's
    // labels and arms from those already in the state: seat 2 gives "Shown 2" and 102, baggage 10
    // gives "Hold 10" and 610.
    EXPECT_EQ(w[WBItem::BOW], "44600");
    EXPECT_EQ(w[WBItem::BOWArm], "597.5");
    EXPECT_EQ(w[WBItem::SeatName(2)], "Shown 2");
    EXPECT_EQ(w[WBItem::SeatArm(2)], "102");
    EXPECT_EQ(w[WBItem::BaggName(10)], "Hold 10");
    EXPECT_EQ(w[WBItem::BaggArm(10)], "610");
    EXPECT_EQ(w[WBItem::NumSeats], "8") << "a count typed without Enter";
    EXPECT_EQ(w[WBItem::NumBaggAreas], "3");
    EXPECT_EQ(out.NewText2, "10") << "the box is bounded all the same";
    EXPECT_EQ(e.s.NumSeats, 8);
    EXPECT_EQ(e.s.BOWLb, 44600);
    // The state's names are not filled from the labels in this configuration.
    EXPECT_EQ(e.s.SeatName[2], "");
    EXPECT_EQ(e.s.SeatArmIn[2], 102);

    // A count confirmed with Enter reaches the file.
    StoreOnEnter(Seats(), "12", e.s);
    ASSERT_TRUE(e.Save().Saved);
    EXPECT_EQ(e.Written()[WBItem::NumSeats], "12");
}

TEST(WBConfigEditorSave, ABOWOrArmThatIsNotANumberStopsSaveWithItsMessageAndFocus) {
    struct Case {
        const char* bow;
        const char* bowArm;
        int seat, bagg;  // a station whose arm is set to `arm`, 0 for none
        const char* arm;
        std::optional<std::string> newBow, newBowArm;
        std::string message;
        WBCBox focus;
    };
    // Each row sets the BOW and arm texts and optionally one bad station arm; newBow and newBowArm
    // are the expected box rewrites, only an empty box becoming "0", and the message names the
    // station by its editor name.
    const std::vector<Case> cases = {
        {"", "597.5", 0, 0, "", "0", std::nullopt, "Check BOW!", Bow()},
        {"44600:", "597.5", 0, 0, "", std::nullopt, std::nullopt, "Check BOW!", Bow()},
        {"44600", "", 0, 0, "", std::nullopt, "0", "Check BOW Arm!", BowArm()},
        {"44600", ".", 0, 0, "", std::nullopt, std::nullopt, "Check BOW Arm!", BowArm()},
        {"44600", "597.5", 3, 0, "-", std::nullopt, std::nullopt, "Please Correct Arm: Cabin 3", SeatArm(3)},
        {"44600", "597.5", 24, 0, "1.2.3", std::nullopt, std::nullopt, "Please Correct Arm: Cabin 24", SeatArm(24)},
        {"44600", "597.5", 0, 9, "7-1", std::nullopt, std::nullopt, "Please Correct Arm: Bay 9", BaggArm(9)},
    };
    for (const Case& c : cases) {
        Editor e("wbc_refused");
        e.in.TextBOW = c.bow;
        e.in.TextBOWarm = c.bowArm;
        e.in.TextSeat1[5] = "";  // an empty arm is not rewritten when Save stops
        if (c.seat) e.in.TextSeat1[c.seat] = c.arm;
        if (c.bagg) e.in.TextBagg1[c.bagg] = c.arm;
        const WBConfigSaveOutcome out = e.Save();
        EXPECT_FALSE(out.Saved) << c.message;
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(out.Focus, c.focus) << c.message;
        EXPECT_EQ(out.NewTextBOW, c.newBow) << c.message;
        EXPECT_EQ(out.NewTextBOWarm, c.newBowArm) << c.message;
        EXPECT_FALSE(out.NewSeatArmText[5]) << c.message;
        // A refusal writes no file and stores neither the BOW nor the names.
        EXPECT_FALSE(fs::exists(e.File())) << c.message;
        EXPECT_EQ(e.s.BOWLb, 44500) << c.message;
        EXPECT_EQ(e.s.SeatName[1], "") << c.message;
        EXPECT_EQ(e.s.NumSeats, 10) << "the bounded counts stay stored";
    }
    // A station whose name is blank is named by its number; arms of configuration 2 are not read.
    Editor blank("wbc_refused_blank");
    blank.in.NameSeat1[2] = " ";
    blank.in.TextSeat1[2] = "-";
    EXPECT_EQ(blank.Save().Message, "Please Correct Arm: Seat 2");
    Editor original("wbc_refused_2", Original);
    original.in.TextSeat1[2] = "-";
    EXPECT_TRUE(original.Save().Saved);
}

TEST(WBConfigEditorSave, AFailedWriteSaysSoAndStoresNothingButTheCounts) {
    Editor e("wbc_fail");
    // A folder that does not exist makes the write fail; the message names the file, and the BOW,
    // names and arms in the state keep their earlier values.
    e.s.AppPath = (e.folder / "no such folder").string();
    const WBConfigSaveOutcome out = e.Save();
    EXPECT_FALSE(out.Saved);
    ASSERT_TRUE(out.Message);
    EXPECT_NE(out.Message->find("WBconfig01.txt"), std::string::npos) << *out.Message;
    EXPECT_EQ(e.s.BOWLb, 44500);
    EXPECT_EQ(e.s.SeatName[1], "");
    EXPECT_EQ(e.s.SeatArmIn[1], 101);
}

TEST(WBConfigEditorCancel, PutsBackWhatEnterStored) {
    CalcState s;
    s.BOWLb = 44500;
    s.BOWArmIn = 596;
    s.NumSeats = 8;
    s.NumBaggAreas = 3;
    // HoldForCancel copies the four values Enter can store; RestoreOnCancel writes them back over
    // whatever Enter stored meanwhile.
    const WBConfigHeld held = HoldForCancel(s);
    StoreOnEnter(Bow(), "1", s);
    StoreOnEnter(BowArm(), "2", s);
    StoreOnEnter(Seats(), "20", s);
    StoreOnEnter(Baggs(), "9", s);
    RestoreOnCancel(held, s);
    EXPECT_EQ(s.BOWLb, 44500);
    EXPECT_EQ(s.BOWArmIn, 596);
    EXPECT_EQ(s.NumSeats, 8);
    EXPECT_EQ(s.NumBaggAreas, 3);
}

TEST(WBConfigEditorTemplate, FillsTheBoxesAndBoundsItsCounts) {
    // The shipped template, then one with counts beyond the stations and one that ends early.
    CalcState s;
    s.NumSeats = 5;
    s.NumBaggAreas = 5;
    const WBTemplateTexts shipped =
        StoreTemplate(ReadWBConfigItems(FileBytes(SourceFolder() / "data" / "WBconfig.txt"), WBFileLayout::Template), s);
    EXPECT_EQ(shipped.TextBOW, "44500");
    EXPECT_EQ(shipped.NameSeat1[1], "Pilot");
    EXPECT_EQ(shipped.TextSeat1[1], "140");
    EXPECT_EQ(shipped.WindowTextSeat1[1], "0");
    // Text2 and Text1 show the counts in s after the template is stored.
    EXPECT_EQ(shipped.Text2, std::to_string(s.NumSeats));
    EXPECT_EQ(shipped.Text1, std::to_string(s.NumBaggAreas));

    std::string bytes;
    // 107 quoted items numbered by position, then unquoted counts 30 and 11: item 104 lands in
    // baggage arm 10 and item 107 in window fuel slot 3.
    for (int n = 1; n <= 107; ++n) bytes += "\"" + std::to_string(n) + "\"\r\n";
    CalcState big;
    const WBTemplateTexts t = StoreTemplate(ReadWBConfigItems(bytes + "30\r\n11\r\n", WBFileLayout::Template), big);
    EXPECT_EQ(t.WindowTextFuel[3], "107");
    EXPECT_EQ(t.TextBagg1[10], "104");
    // The counts are bounded to 24 and 10, both in the state and in the texts.
    EXPECT_EQ(big.NumSeats, 24);
    EXPECT_EQ(big.NumBaggAreas, 10);
    EXPECT_EQ(t.Text2, "24");
    EXPECT_EQ(t.Text1, "10");

    CalcState shortFile;
    shortFile.NumSeats = 6;
    // A template holding only BOW and arm: items past the end give nullopt texts and leave the
    // seat count in the state at 6.
    const WBTemplateTexts part = StoreTemplate(ReadWBConfigItems("\"44000\"\r\n\"590\"\r\n", WBFileLayout::Template), shortFile);
    EXPECT_EQ(part.TextBOW, "44000");
    EXPECT_FALSE(part.NameSeat1[1]);
    EXPECT_FALSE(part.Text2);
    EXPECT_EQ(shortFile.NumSeats, 6);
}

}  // namespace
