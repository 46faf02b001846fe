#include "core/app/form_startup.h"

#include "core/app/settings_file.h"
#include "core/state/number_text.h"
#include "output/form_file_save.h"
#include "output/form_output_windows.h"
#include "output/form_splash.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/twips.h"
#include "support/test_paths.h"
#include "support/ui_wait.h"
#include "wb/form1wb.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program past its start in its own folder, with the window the settings name in front. The end
// is recorded instead of leaving the event loop; each end notes whether the settings file and the
// W&B configuration file existed at that moment. The splash is driven to its end at once: its timer
// never ticks during a case.
struct Running {
    explicit Running(const std::string& name, const std::string& mode = "Takeoff")
        : folder(FreshTestFolder(name)), program(folder.string(), messages, end) {
        SettingsRecord r;
        r.ShowTermsForm = false;
        r.CurrentMode = mode;
        std::ofstream(folder / "Kel93p.ini", std::ios::binary) << SettingsFileBytes(r);
        end.InterceptEnd([this] {
            ++ends;
            settingsAtEnd = ReadFile(this->folder / "Kel93p.ini");
            configAtEnd = fs::exists(this->folder / "WBconfig01.txt");
        });
        program.Main();
        FormSplash* splash = program.Splash();
        EXPECT_NE(splash, nullptr);
        if (splash) {
            splash->Timer1->stop();
            splash->Tick();
            splash->Tick();  // the window of `mode` opens, as at the start
        }
        Settle();
        EXPECT_EQ(program.Splash(), nullptr);
    }
    static void Settle() { DeliverQueuedEvents(); }
    Form1T& T() { return *program.Takeoff(); }
    Form1L& L() { return *program.Landing(); }
    Form1WB* WB() { return program.WeightAndBalance(); }
    CalcState& s() { return program.State(); }

    fs::path folder;
    RecordedMessageBoxes messages;
    ProgramEnd end;
    int ends = 0;
    std::string settingsAtEnd;
    bool configAtEnd = false;
    Program program;
};

// What a user types and chooses in both input windows.
void TypeInputs(Running& r) {
    r.T().Text1[1]->setText("5355");
    r.T().Text1[13]->setText("81000");
    r.T().TextInfo[1]->setText("Hilltop, North");
    r.T().SelectFlaps(2);
    r.T().SelectAntiIce(2);
    r.T().SetDepthText("0.50");
    r.L().Text1[1]->setText("1200");
    r.L().Text1[9]->setText("64000");
    r.L().SelectVrefIndex(2);
    r.L().SelectAntiSkid(0);
}

// The depth comes back from the settings file as plain number text; a window not read back shows it
// as typed.
void ExpectInputsKept(Running& r, const std::string& where, const char* depth = "0.5") {
    SCOPED_TRACE(where);
    EXPECT_EQ(r.T().Text1[1]->text(), "5355");
    EXPECT_EQ(r.T().Text1[13]->text(), "81000");
    EXPECT_EQ(r.T().TextInfo[1]->text(), "Hilltop, North");
    EXPECT_EQ(r.T().SelectedFlaps(), 2);
    EXPECT_EQ(r.T().SelectedAntiIce(), 2);
    EXPECT_EQ(r.T().TextDepth1->text(), depth);
    EXPECT_EQ(r.L().Text1[1]->text(), "1200");
    EXPECT_EQ(r.L().Text1[9]->text(), "64000");
    EXPECT_EQ(r.L().ComboVref->currentIndex(), 2);
    EXPECT_EQ(r.s().VrefIncrKts, 10);
    EXPECT_EQ(r.L().OptionASK2->isChecked(), true);
}

TEST(Navigation, EveryMoveKeepsTheInputsOfBothWindowsAndNamesTheWindowInFront) {
    Running r("nav-round");
    TypeInputs(r);
    struct Step {
        std::function<void(Running&)> move;
        const char* mode;
        bool takeoff, landing, wb;
    };
    const std::vector<Step> steps{
        {[](Running& x) { x.T().mnuLanding->trigger(); }, "Landing", false, true, false},
        {[](Running& x) { x.L().mnuWB->trigger(); }, "WB", false, false, true},
        {[](Running& x) { x.WB()->mnuTakeoff->trigger(); }, "Takeoff", true, false, false},
        {[](Running& x) { x.T().mnuWB->trigger(); }, "WB", false, false, true},
        {[](Running& x) { x.WB()->mnuLanding->trigger(); }, "Landing", false, true, false},
        {[](Running& x) { x.L().mnuTakeoff->trigger(); }, "Takeoff", true, false, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        step.move(r);
        Running::Settle();
        const std::string where = "step " + std::to_string(i + 1) + " to " + step.mode;
        EXPECT_EQ(r.s().CurrentMode, step.mode) << where;
        EXPECT_EQ(r.T().isVisible(), step.takeoff) << where;
        EXPECT_EQ(r.L().isVisible(), step.landing) << where;
        EXPECT_EQ(r.WB() != nullptr && r.WB()->isVisible(), step.wb) << where;
        EXPECT_TRUE(r.T().Loaded() && r.L().Loaded()) << where;
        ExpectInputsKept(r, where);
    }
    EXPECT_TRUE(r.messages.Shown().empty());
    EXPECT_EQ(r.ends, 0);
}

TEST(Navigation, ElevationTypedJustBeforeTheMoveToWeightAndBalanceComesBack) {
    Running r("nav-fresh-typing");
    r.T().Text1[1]->setText("7777");
    r.T().TextOutputA->setPlainText("old results");
    r.T().mnuWB->trigger();
    Running::Settle();
    r.WB()->mnuTakeoff->trigger();
    Running::Settle();
    EXPECT_EQ(r.T().Text1[1]->text(), "7777");
    // The window was created again: its results are those of a new window.
    EXPECT_NE(r.T().TextOutputA->toPlainText(), "old results");
}

TEST(Navigation, PositionsTravelToWeightAndBalanceButNotBetweenTheInputWindows) {
    Running r("nav-positions");
    r.L().move(40, 60);
    r.T().move(300, 200);
    Running::Settle();
    const QPoint takeoffAt = r.T().pos();
    r.T().mnuLanding->trigger();
    Running::Settle();
    EXPECT_EQ(r.s().FormLeft, PixelsToTwips(takeoffAt.x()));
    EXPECT_EQ(r.s().FormTop, PixelsToTwips(takeoffAt.y()));
    EXPECT_EQ(r.L().pos(), QPoint(40, 60));  // where it was last

    r.L().move(500, 120);
    Running::Settle();
    const QPoint landingAt = r.L().pos();
    r.L().mnuWB->trigger();
    Running::Settle();
    ASSERT_NE(r.WB(), nullptr);
    EXPECT_EQ(r.WB()->pos(), landingAt);
    // The Landing window created again at the recorded position comes back there.
    r.WB()->move(700, 300);
    Running::Settle();
    const QPoint wbAt = r.WB()->pos();
    r.WB()->mnuLanding->trigger();
    Running::Settle();
    EXPECT_EQ(r.L().pos(), landingAt);
    EXPECT_EQ(r.s().FormLeft, PixelsToTwips(wbAt.x()));
    // The W&B layout has set the smallest size the Takeoff window keeps.
    EXPECT_EQ(r.s().FormMinWidth, 10000);
    EXPECT_EQ(r.s().FormMinHeight, 10000);
}

TEST(Navigation, WeightHandOverFillsBothWeightBoxesFromEitherMenu) {
    struct Case {
        const char* menu;
        double tow, ldw;
        bool towShown, ldwShown;
        const char* takeoffBox;
        const char* landingBox;
        const char* mode;
    };
    const std::vector<Case> cases{
        {"mnuTakeoff", 85000.5, 79000.4, true, true, "85001", "79000", "Takeoff"},
        {"mnuTakeoff", 85000.4, 79000.5, true, true, "85000", "79001", "Takeoff"},
        {"mnuLanding", 85000.5, 79000.4, true, true, "85001", "79000", "Landing"},
        // No run since the window opened: nothing handed over, the saved boxes stay.
        {"mnuTakeoff", 85000.5, 79000.4, false, false, "81000", "64000", "Takeoff"},
        {"mnuLanding", 85000.5, 79000.4, true, false, "81000", "64000", "Landing"},
    };
    for (const Case& c : cases) {
        Running r("nav-handover");
        TypeInputs(r);
        r.T().mnuWB->trigger();
        Running::Settle();
        Form1WB& wb = *r.WB();
        r.s().WBTOWLb[1] = c.tow;
        r.s().WBLDWLb[1] = c.ldw;
        if (c.towShown) wb.TextTOW->setText("85000");
        if (c.ldwShown) wb.TextLndW->setText("79000");
        wb.findChild<QAction*>(c.menu)->trigger();
        Running::Settle();
        const std::string where = std::string(c.menu) + " " + NumberText(c.tow);
        EXPECT_EQ(r.T().Text1[13]->text(), c.takeoffBox) << where;
        EXPECT_EQ(r.L().Text1[9]->text(), c.landingBox) << where;
        EXPECT_EQ(r.s().CurrentMode, c.mode) << where;
        EXPECT_EQ(r.WB(), nullptr) << where;
        // The loading went into the configuration file.
        EXPECT_TRUE(fs::exists(r.folder / "WBconfig01.txt")) << where;
    }
}

TEST(Navigation, ClosingAWindowEndsTheProgramOnlyWhenNoOtherMainWindowIsVisible) {
    struct Case {
        const char* name;
        std::string mode;
        std::function<void(Running&)> before;  // which other windows are visible
        bool about;
        bool ends;
    };
    const std::vector<Case> cases{
        {"takeoff alone", "Takeoff", nullptr, false, true},
        {"takeoff with landing", "Takeoff", [](Running& r) { r.L().show(); }, false, false},
        {"takeoff with about", "Takeoff", nullptr, true, false},
        {"landing alone", "Landing", nullptr, false, true},
        {"landing with takeoff", "Landing", [](Running& r) { r.T().show(); }, false, false},
        {"wb alone", "WB", nullptr, false, true},
        {"wb with about", "WB", nullptr, true, false},
        {"wb with takeoff", "WB", [](Running& r) { r.T().show(); }, false, false},
    };
    for (const Case& c : cases) {
        Running r(std::string("nav-close-") + c.name, c.mode);
        bool aboutShown = c.about;
        r.program.SetAboutVisible([&aboutShown] { return aboutShown; });
        if (c.before) c.before(r);
        QWidget* window = c.mode == "Takeoff" ? static_cast<QWidget*>(&r.T())
                          : c.mode == "Landing" ? static_cast<QWidget*>(&r.L())
                                                : static_cast<QWidget*>(r.WB());
        fs::remove(r.folder / "Kel93p.ini");
        window->close();
        Running::Settle();
        EXPECT_EQ(r.ends, c.ends ? 1 : 0) << c.name;
        if (c.ends) {
            EXPECT_FALSE(r.settingsAtEnd.empty()) << c.name;
            EXPECT_EQ(ReadSettingsRecord(r.settingsAtEnd).record.CurrentMode, c.mode) << c.name;
            if (c.mode == "WB") {
                EXPECT_TRUE(r.configAtEnd) << c.name;
            }
        }
        if (c.about) {
            // The About window closing with no main window visible ends the program.
            aboutShown = false;
            r.program.OnAboutClosed();
            EXPECT_EQ(r.ends, 1) << c.name;
        }
    }
}

TEST(Navigation, ExitOfEachWindowWritesWhatItMustBeforeTheEnd) {
    for (const std::string mode : {"Takeoff", "Landing", "WB"}) {
        Running r("nav-exit-" + mode, mode);
        fs::remove(r.folder / "Kel93p.ini");
        QAction* exit = mode == "Takeoff" ? r.T().mnuFileExit
                        : mode == "Landing" ? r.L().mnuFileExit
                                            : r.WB()->mnuFileExit;
        exit->trigger();
        EXPECT_EQ(r.ends, 1) << mode;
        EXPECT_EQ(ReadSettingsRecord(r.settingsAtEnd).record.CurrentMode, mode) << mode;
        if (mode == "WB") {
            EXPECT_TRUE(r.configAtEnd);
        }
    }
}

// The settings file cannot be written (a folder stands in its place): the switch says so and does
// not read an older file back over what the windows show; the switch itself goes on.
TEST(Navigation, AFailedSettingsWriteIsSaidAndTheWindowsKeepWhatTheyShow) {
    for (const char* via : {"Landing", "WB"}) {
        Running r(std::string("nav-fail-") + via);
        TypeInputs(r);
        fs::remove(r.folder / "Kel93p.ini");
        fs::create_directory(r.folder / "Kel93p.ini");
        if (std::string(via) == "Landing") {
            r.T().mnuLanding->trigger();
            Running::Settle();
            r.L().mnuTakeoff->trigger();
        } else {
            r.T().mnuWB->trigger();
            Running::Settle();
            r.WB()->mnuTakeoff->trigger();
        }
        Running::Settle();
        EXPECT_TRUE(r.T().isVisible()) << via;
        EXPECT_EQ(r.s().CurrentMode, "Takeoff") << via;
        ASSERT_FALSE(r.messages.Shown().empty()) << via;
        EXPECT_TRUE(r.messages.Shown()[0].text.contains("Kel93p.ini")) << via;
        ExpectInputsKept(r, via, "0.50");
    }
}

}  // namespace

namespace {

TEST(Navigation, WeightAndBalanceMenuBarInItsOrder) {
    Running r("nav-wb-menus", "WB");
    struct Item {
        QString caption;
        bool enabled;
    };
    std::vector<Item> shown;
    for (QAction* top : r.WB()->menuBar()->actions()) {
        shown.push_back({top->text(), top->isEnabled()});
        if (top->menu() == nullptr) continue;
        for (QAction* entry : top->menu()->actions()) {
            shown.push_back({"  " + (entry->isSeparator() ? QString("-") : entry->text()), entry->isEnabled()});
        }
    }
    const std::vector<Item> expected{
        {"&File", true},          {"  Save Output / Print", true},  {"  -", true},
        {"  Print", true},        {"  -", true},                    {"  E&xit", true},
        {"&Takeoff", true},       {"&Landing", true},               {"W&&B &Configuration", true},
        {"Total Weight", true},   {"&Select Configuration", true},  {"  &User Defined", true},
        {"  &Original Configuration", false},                       {"&Help", true},
        {"  Main Help", true},    {"  View License", true},         {"  &About This Software", true},
    };
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].caption, expected[i].caption) << i;
        EXPECT_EQ(shown[i].enabled, expected[i].enabled) << expected[i].caption.toStdString();
    }
}

// "&User Defined" with the original configuration in use: the loading typed is kept in the file of
// the configuration left, the number file says 1 and the results go.
TEST(Navigation, UserDefinedKeepsTheLoadingAndTakesConfigurationOne) {
    const fs::path folder = FreshTestFolder("nav-user-defined");
    for (const char* name : {"WBconfig01.txt", "WBconfig02.txt", "WBconfigNum.txt"}) {
        fs::copy_file(SourceFolder() / "data" / name, folder / name);
    }
    RecordedMessageBoxes messages;
    ProgramEnd end;
    CalcState s;
    s.AppPath = folder.string();
    Form1WB wb(s, messages, end);
    ASSERT_TRUE(wb.mnuSelectConfigurationOriginal->isChecked());
    wb.TextSeat1[1]->setText("222");
    wb.TextTOW->setText("80000");
    wb.mnuSelectConfigurationUserDefined->trigger();
    EXPECT_EQ(s.WBConfigNum, 1);
    EXPECT_EQ(ReadFile(folder / "WBconfigNum.txt").substr(0, 1), "1");
    EXPECT_TRUE(wb.mnuSelectConfigurationUserDefined->isChecked());
    EXPECT_FALSE(wb.mnuSelectConfigurationOriginal->isChecked());
    EXPECT_TRUE(wb.TextTOW->text().isEmpty());
    EXPECT_NE(ReadFile(folder / "WBconfig02.txt").find("\"222\""), std::string::npos);
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace

namespace {

// The output and help items of every main window open their windows for that window: the editor
// builds the window's own document, the print options take that window as their caller.
TEST(OutputMenus, EachMainWindowOpensItsDocumentPrintOptionsAndHelp) {
    Running r("output-menus", "WB");
    ASSERT_NE(r.WB(), nullptr);
    OutputWindows& out = *r.program.Output();
    for (QAction* item : {r.WB()->MnuFileSaveOutput, r.WB()->MnuFilePrint, r.WB()->mnuWBconfig,
                          r.WB()->mnuHelpUsingWB, r.WB()->mnuHelpLicense, r.WB()->mnuHelpAbout}) {
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
    r.WB()->MnuFileSaveOutput->trigger();
    ASSERT_NE(out.Editor(), nullptr);
    EXPECT_TRUE(out.Editor()->Text().startsWith("Weight & Balance, For  "));
    EXPECT_EQ(r.s().CurrentMode, "WB");

    r.WB()->MnuFilePrint->trigger();
    EXPECT_FALSE(r.WB()->isEnabled());
    QWidget* print = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "FormPrint" && w->isVisible()) print = w;
    }
    ASSERT_NE(print, nullptr);
    print->close();
    Running::Settle();
    EXPECT_TRUE(r.WB()->isEnabled());

    r.WB()->mnuHelpAbout->trigger();
    EXPECT_TRUE(out.AboutVisible());
}

}  // namespace
