/*
 * Checks that what a user sets in the takeoff window (Form1T), the landing window (Form1L) and
 * their shared CalcState survives a trip through the settings file Kel93p.ini. SaveSettings writes
 * the file into the state's AppPath folder, and LoadSettings reads it back into the controls and
 * the state. Windows builds both windows over one state, and Choose drives the controls as a user
 * would. Each test starts from a fresh folder. Further tests cover stored list indexes, reporting
 * a short or missing file once through RecordedMessageBoxes and SettingsFileReports, a failed
 * write, and SaveSettingsAndEnd writing the file before the program ends.
 */
#include "entry/forms/forms_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/app/program_folder.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

// Both input windows over one state, as the program has them after start-up.
struct Windows {
    explicit Windows(const fs::path& folder) {
        // The tests below write and look for Kel93p.ini directly in this folder, so it becomes the
        // state's AppPath.
        s.AppPath = folder.string();
        t = std::make_unique<Form1T>(s, end);
        l = std::make_unique<Form1L>(s, end);
    }
    // The one state that both windows read and write, as LoadSettings and SaveSettings take it
    // beside them.
    CalcState s;
    ProgramEnd end;
    // Collects the dialogs the settings code would show, so tests can count them and check their
    // icon and text.
    RecordedMessageBoxes messages;
    std::unique_ptr<Form1T> t;
    std::unique_ptr<Form1L> l;
};

// One set of choices a user can make in both windows.
struct Choices {
    // Also written into every text box, so each set leaves distinct text and a value carried over
    // from another set would fail the comparison.
    const char* name;
    // 1 gives the SID gradient captions, 2 the obstacle captions, and 0 empty captions with the
    // short 800-twip frame, as the table below shows.
    double obsSIDMode;
    bool sidPercent;
    // An index into the takeoff runway list; by the test further down, 0 is Dry Runway, 2 Standing
    // Water, 3 Slush and 5 Compacted Snow.
    int takeoffRunway;
    int landingRunway;
    // The load expects VrefIncrKts to be 5 knots per index, so 2 stands for Vref+10 Kts.
    int vrefIndex;
    // Flaps 1 or 2 picks the first or second flaps button. Anti-ice 0, 1 or 2 picks EAI1 to EAI3.
    // For the other fields, 1 picks the first button of the pair and any other value the second.
    int flaps, takeoffAntiIce, ecs, takeoffSpoilers, takeoffAntiSkid;
    int landingAntiIce, landingSpoilers, landingAntiSkid;
    bool proposedWeight;
    bool standardPath;
    // What the obstacle/SID frame must show
    const char* caption9;
    const char* caption10;
    // 1700 when obstacle/SID boxes 9 and 10 are shown, 800 when they are hidden.
    int frameTwips;
};

// Between them the four sets use each obstacle/SID mode, both SID units, both flight-path
// settings, all three anti-ice buttons in each window, and both buttons of each takeoff pair.
const Choices kChoices[] = {
    {"sid in percent, slush and compacted snow", 1, true, 3, 5, 2, 2, 1, 0, 0, 1, 2, 0, 0, true, false,
     "Required SID Gradient (%)", "To Altitude (ft-msl)", 1700},
    {"sid in ft/nm, standing water on landing", 1, false, 5, 2, 1, 1, 2, 1, 1, 0, 1, 1, 1, false, true,
     "Required SID Gradient (ft/nm)", "To Altitude (ft-msl)", 1700},
    {"obstacle, loose snow and ice", 2, false, 4, 6, 0, 2, 0, 1, 0, 0, 0, 0, 1, true, true,
     "Obstacle True Height (ft)", "Obstacle Distance from DER (ft)", 1700},
    {"neither, wet and dry", 0, true, 1, 0, 1, 1, 0, 0, 1, 1, 2, 1, 0, false, false, "", "", 800},
};

// Makes the choices the way a user does: typing, clicking buttons and lists, choosing menu items.
void Choose(Windows& w, const Choices& c) {
    Form1T& t = *w.t;
    Form1L& l = *w.l;
    // Each text holds its box number and the set name, so two boxes whose values were swapped on
    // load would not compare equal.
    for (int box = 1; box <= 15; ++box) t.Text1[box]->setText(QString("T%1 %2").arg(box).arg(c.name));
    for (int box = 1; box <= 9; ++box) l.Text1[box]->setText(QString("L%1, %2").arg(box).arg(c.name));
    t.TextInfo[1]->setText(QString("Takeoff field, ") + c.name);
    l.TextInfo[1]->setText(QString("Landing field, ") + c.name);
    w.s.LastArptID = std::string("K") + c.name;
    t.SetObsSIDMode(c.obsSIDMode);  // the mode is chosen elsewhere in the window
    (c.sidPercent ? t.mnuOptionsSIDperc : t.mnuOptionsSIDftnm)->trigger();
    // Triggering a checkable action toggles it, so it is triggered only when its state differs;
    // triggering it every time would flip an already matching check to the wrong state.
    if (t.MnuUseStdFpath->isChecked() != c.standardPath) t.MnuUseStdFpath->trigger();
    t.CheckWeight[1]->setChecked(c.proposedWeight);
    (c.flaps == 1 ? t.OptionFlaps1 : t.OptionFlaps2)->setChecked(true);
    (c.takeoffAntiIce == 0 ? t.OptionEAI1 : c.takeoffAntiIce == 1 ? t.OptionEAI2 : t.OptionEAI3)->setChecked(true);
    (c.ecs == 1 ? t.OptionRB1 : t.OptionRB2)->setChecked(true);
    (c.takeoffSpoilers == 1 ? t.OptionAPR1 : t.OptionAPR2)->setChecked(true);
    (c.takeoffAntiSkid == 1 ? t.OptionASK1 : t.OptionASK2)->setChecked(true);
    // The runway index decides whether the depth box is enabled, which the test checks after
    // loading.
    t.Combo1->setCurrentIndex(c.takeoffRunway);
    // The depth is checked after loading both as text and as TOContamDepthIn. The landing side
    // uses 1.25 so the two depths can't be confused.
    t.TextDepth1->setText("0.5");
    (c.landingAntiIce == 0 ? l.OptionEAI1 : c.landingAntiIce == 1 ? l.OptionEAI2 : l.OptionEAI3)->setChecked(true);
    (c.landingSpoilers == 1 ? l.OptionSPL1 : l.OptionSPL2)->setChecked(true);
    (c.landingAntiSkid == 1 ? l.OptionASK1 : l.OptionASK2)->setChecked(true);
    l.Combo1->setCurrentIndex(c.landingRunway);
    l.ComboVref->setCurrentIndex(c.vrefIndex);
    l.TextDepth1->setText("1.25");
}

// For each set, the choices are saved from one pair of windows, then a new pair over a new state
// loads them. Only what went through the file can make the checks pass.
TEST(FormsSettings, SaveThenLoadRestoresEveryControlOfBothWindows) {
    for (const Choices& c : kChoices) {
        SCOPED_TRACE(c.name);
        // A new folder per set, so the file left by the previous set can't satisfy this set's
        // load.
        const fs::path folder = FreshTestFolder("forms-roundtrip");
        {
            // These windows and their state end with the block, before the loading windows are
            // built.
            Windows before(folder);
            Choose(before, c);
            ASSERT_TRUE(SaveSettings(before.s, *before.t, *before.l, before.messages));
        }
        Windows after(folder);
        LoadSettings(after.s, *after.t, *after.l, after.messages);
        const Form1T& t = *after.t;
        const Form1L& l = *after.l;
        const CalcState& s = after.s;
        // A complete file must load without any dialog.
        EXPECT_TRUE(after.messages.Shown().empty());

        for (int box = 1; box <= 15; ++box) EXPECT_EQ(t.Text1[box]->text(), QString("T%1 %2").arg(box).arg(c.name));
        for (int box = 1; box <= 9; ++box) EXPECT_EQ(l.Text1[box]->text(), QString("L%1, %2").arg(box).arg(c.name));
        EXPECT_EQ(t.TextInfo[1]->text(), QString("Takeoff field, ") + c.name);
        EXPECT_EQ(l.TextInfo[1]->text(), QString("Landing field, ") + c.name);
        EXPECT_EQ(s.LastArptID, std::string("K") + c.name);

        EXPECT_EQ(s.ObsSIDMode, c.obsSIDMode);
        EXPECT_EQ(t.Label1[9]->text(), c.caption9);
        EXPECT_EQ(t.Label1[10]->text(), c.caption10);
        EXPECT_EQ(t.FrameSIDHeightTwips(), c.frameTwips);
        // isVisibleTo asks whether the box would be visible within its window, which works
        // although the window itself is never shown. Boxes 9 and 10 follow the frame height, while
        // 11 and 12 stay hidden in every set.
        EXPECT_EQ(t.Text1[9]->isVisibleTo(&t), c.frameTwips == 1700);
        EXPECT_EQ(t.Text1[10]->isVisibleTo(&t), c.frameTwips == 1700);
        EXPECT_FALSE(t.Text1[11]->isVisibleTo(&t));
        EXPECT_FALSE(t.Text1[12]->isVisibleTo(&t));

        EXPECT_EQ(s.SIDunitsPref, c.sidPercent);
        // The same unit choice is kept twice: as a bool and as a 1/0 integer.
        EXPECT_EQ(s.SIDunitsPct, c.sidPercent ? 1 : 0);
        EXPECT_EQ(t.mnuOptionsSIDperc->isChecked(), c.sidPercent);
        EXPECT_EQ(t.mnuOptionsSIDftnm->isChecked(), !c.sidPercent);
        EXPECT_EQ(t.MnuUseStdFpath->isChecked(), c.standardPath);
        // NonStdFlightPath is the inverse of the menu check: a checked standard-path item gives 0.
        EXPECT_EQ(s.NonStdFlightPath, c.standardPath ? 0 : 1);

        EXPECT_EQ(t.CheckWeight[1]->isChecked(), c.proposedWeight);
        EXPECT_EQ(s.UseProposedWt, c.proposedWeight ? 1 : 0);
        EXPECT_EQ(t.SelectedFlaps(), c.flaps);
        EXPECT_EQ(t.SelectedAntiIce(), c.takeoffAntiIce);
        EXPECT_EQ(s.TOAntiIceSel, c.takeoffAntiIce);
        EXPECT_EQ(t.SelectedECS(), c.ecs);
        EXPECT_EQ(t.SelectedGroundSpoilers(), c.takeoffSpoilers);
        EXPECT_EQ(t.SelectedAntiSkid(), c.takeoffAntiSkid);

        EXPECT_EQ(t.Combo1->currentIndex(), c.takeoffRunway);
        EXPECT_EQ(s.TORWYcondSel, c.takeoffRunway);
        // The depth box is enabled only for runway indexes 2 through 4. Set one (index 3) enables
        // it and set four (index 1) disables it.
        EXPECT_EQ(t.TextDepth1->isEnabled(), c.takeoffRunway >= 2 && c.takeoffRunway <= 4);
        EXPECT_EQ(t.TextDepth1->text(), "0.5");
        EXPECT_EQ(s.TOContamDepthIn, 0.5);

        EXPECT_EQ(l.OptionEAI1->isChecked(), c.landingAntiIce == 0);
        EXPECT_EQ(l.OptionEAI2->isChecked(), c.landingAntiIce == 1);
        EXPECT_EQ(l.OptionEAI3->isChecked(), c.landingAntiIce == 2);
        EXPECT_EQ(s.LDAntiIceSel, c.landingAntiIce);
        EXPECT_EQ(l.OptionSPL1->isChecked(), c.landingSpoilers == 1);
        EXPECT_EQ(s.LDGndSpoilersSel, c.landingSpoilers);
        EXPECT_EQ(l.OptionASK1->isChecked(), c.landingAntiSkid == 1);
        EXPECT_EQ(s.LDAntiSkidSel, c.landingAntiSkid);
        EXPECT_EQ(l.Combo1->currentIndex(), c.landingRunway);
        EXPECT_EQ(s.LDRWYcondSel, c.landingRunway);
        EXPECT_EQ(l.TextDepth1->isEnabled(), c.landingRunway >= 2 && c.landingRunway <= 4);
        EXPECT_EQ(l.ComboVref->currentIndex(), c.vrefIndex);
        EXPECT_EQ(s.VrefIncrKts, 5 * c.vrefIndex);
        EXPECT_EQ(l.TextDepth1->text(), "1.25");
        EXPECT_EQ(s.LDContamDepthIn, 1.25);
        // Every load is expected to leave the state on page 1, whatever was saved.
        EXPECT_EQ(s.PageNum, 1);
    }
}

void WriteSettings(const fs::path& folder, const SettingsRecord& r) {
    // Writes the record's file bytes in binary mode, so no newline translation alters them.
    std::ofstream(folder / "Kel93p.ini", std::ios::binary) << SettingsFileBytes(r);
}

// Writes a record directly and checks how three stored values land in the controls. TORWYcondSel
// picks the runway entry, VrefIncrKts picks the Vref entry (10 kt gives "Vref+10 Kts"), and
// UseStdFlightPath 1 checks the menu item and gives NonStdFlightPath 0.
TEST(FormsSettings, StoredListIndexesAndFlightPathSetTheControls) {
    const struct {
        int takeoffRunway;
        double vrefKts;
        int standardPath;
        const char* runwayText;
        bool depthEnabled;
        const char* vrefText;
    } cases[] = {
        {3, 10, 0, "Slush", true, "Vref+10 Kts"},
        {5, 5, 1, "Compacted Snow", false, "Vref+5 Kts"},
        {2, 0, 1, "Standing Water", true, "Vref+0 Kts"},
        {0, 10, 0, "Dry Runway", false, "Vref+10 Kts"},
    };
    for (const auto& c : cases) {
        const fs::path folder = FreshTestFolder("forms-lists");
        // Apart from the three fields set next, the record keeps its default values.
        SettingsRecord r;
        r.TORWYcondSel = c.takeoffRunway;
        r.VrefIncrKts = c.vrefKts;
        r.UseStdFlightPath = c.standardPath;
        WriteSettings(folder, r);
        Windows w(folder);
        LoadSettings(w.s, *w.t, *w.l, w.messages);
        EXPECT_EQ(w.t->Combo1->currentText(), c.runwayText);
        EXPECT_EQ(w.t->TextDepth1->isEnabled(), c.depthEnabled) << c.takeoffRunway;
        EXPECT_EQ(w.l->ComboVref->currentText(), c.vrefText);
        EXPECT_EQ(w.t->MnuUseStdFpath->isChecked(), c.standardPath == 1);
        EXPECT_EQ(w.s.NonStdFlightPath, c.standardPath == 1 ? 0 : 1);
    }
}

TEST(FormsSettings, ShortFileIsReportedOnceAndMissingFileNotAtAll) {
    const fs::path folder = FreshTestFolder("forms-short");
    {
        Windows w(folder);
        // No file exists in the fresh folder yet, and that must not be reported.
        LoadSettings(w.s, *w.t, *w.l, w.messages);
        EXPECT_TRUE(w.messages.Shown().empty());
    }
    std::string bytes = SettingsFileBytes(SettingsRecord{});
    // Half of a valid file's bytes make a file too short to read, which must give one Information
    // dialog naming the file.
    bytes.resize(bytes.size() / 2);
    std::ofstream(folder / "Kel93p.ini", std::ios::binary) << bytes;
    Windows w(folder);
    LoadSettings(w.s, *w.t, *w.l, w.messages);
    ASSERT_EQ(w.messages.Shown().size(), 1u);
    EXPECT_EQ(w.messages.Shown()[0].icon, MessageIcon::Information);
    EXPECT_TRUE(w.messages.Shown()[0].text.contains("Kel93p.ini"));
}

// A bad settings file is reported once, however often the program reads it again (every window
// switch does); another bad file is reported in its turn, and so is the first one again after a good
// file has been read in between.
TEST(FormsSettings, OneBadFileIsReportedOnceForAllItsReadings) {
    const fs::path folder = FreshTestFolder("forms-bad-once");
    const std::string good = SettingsFileBytes(SettingsRecord{});
    // Two cuts of different lengths make two different bad files.
    const std::string shortFile = good.substr(0, good.size() / 2);
    const std::string shorterFile = good.substr(0, good.size() / 3);
    const auto put = [&folder](const std::string& bytes) {
        std::ofstream(folder / "Kel93p.ini", std::ios::binary | std::ios::trunc) << bytes;
    };
    Windows w(folder);
    // Remembers across loads which bad file has been reported. It is passed to every load so that
    // re-reading the same file stays silent.
    SettingsFileReports reports;
    const auto load = [&] { LoadSettings(w.s, *w.t, *w.l, w.messages, &reports); };
    put(shortFile);
    // Four readings of the same short file give only the one dialog.
    for (int reading = 0; reading < 4; ++reading) load();
    EXPECT_EQ(w.messages.Shown().size(), 1u);
    // A different bad file is reported once, even though it is read twice.
    put(shorterFile);
    load();
    load();
    EXPECT_EQ(w.messages.Shown().size(), 2u);
    // Reading a good file in between clears the memory, so the shorter file is reported again, the
    // third dialog in all.
    put(good);
    load();
    put(shorterFile);
    load();
    EXPECT_EQ(w.messages.Shown().size(), 3u);
}

TEST(FormsSettings, FailedWriteIsReportedAndNamesTheFile) {
    const fs::path folder = FreshTestFolder("forms-fail");
    // A directory with something inside takes the file's name, so the save cannot open it as a
    // file. It must return false and show one Warning naming the file.
    fs::create_directories(folder / "Kel93p.ini" / "inside");
    Windows w(folder);
    EXPECT_FALSE(SaveSettings(w.s, *w.t, *w.l, w.messages));
    ASSERT_EQ(w.messages.Shown().size(), 1u);
    EXPECT_EQ(w.messages.Shown()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(w.messages.Shown()[0].text.contains("Kel93p.ini"));
}

TEST(FormsSettings, SaveSettingsAndEndWritesThenEnds) {
    const fs::path folder = FreshTestFolder("forms-end");
    Windows w(folder);
    bool ended = false;
    // The callback runs when the program is told to end and records whether the file already
    // exists then. This proves the write comes first.
    w.end.InterceptEnd([&] { ended = fs::exists(folder / "Kel93p.ini"); });
    SaveSettingsAndEnd(w.s, *w.t, *w.l, w.messages, w.end);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(w.end.Ending());
}

}  // namespace
