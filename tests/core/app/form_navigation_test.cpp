#include "core/app/form_startup.h"

#include "core/app/settings_file.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "output/form_file_save.h"
#include "output/form_output_windows.h"
#include "output/form_splash.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "platform/editor_text_box.h"
#include "platform/file_dialogs.h"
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
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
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
        program.SetFileDialogs(files);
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
    ScriptedFileDialogs files;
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

namespace {

// A flight both runs compute: Takeoff on a dry 6000 ft runway with the proposed weight used, Landing
// on a 10000 ft runway. The shipped W&B configurations are in the folder.
void TypeFlight(Running& r) {
    const char* const takeoff[9] = {"", "2000", "360", "6000", "0", "29.92", "25", "360", "5"};
    const char* const landing[9] = {"", "0", "360", "10000", "0", "29.92", "15", "360", "5"};
    for (int box = 1; box <= 8; ++box) {
        r.T().Text1[box]->setText(takeoff[box]);
        r.L().Text1[box]->setText(landing[box]);
    }
    r.T().Text1[13]->setText("53320");
    r.T().SetUseProposedWeight(true);
    r.L().Text1[9]->setText("50720");
    for (const char* name : {"WBconfig01.txt", "WBconfig02.txt", "WBconfigNum.txt"}) {
        fs::copy_file(SourceFolder() / "data" / name, r.folder / name, fs::copy_options::overwrite_existing);
    }
}

// What a window showed when its last Go ended: its results, the weight in its weight box, its
// warning line in its colour, and the window's document as the output editor then built it.
struct ShownRun {
    QString results;
    QString weight;
    QString warning;
    QColor warningColour;
    QString document;
};

// The document the output editor builds for the window of `mode` ("Print/Save Output"); the window
// in front stays the one named.
QString DocumentOf(Running& r, const std::string& mode) {
    const std::string front = r.s().CurrentMode;
    FormFileSave* editor = r.program.Output()->OpenEditor(mode, nullptr);
    r.s().CurrentMode = front;
    return editor ? editor->Text() : QString();
}

// Carries out one step of a route: "T Go", "L Go", "WB Go <pilot weight>", or a move "T>L", "L>T",
// "T>WB", "L>WB", "WB>T", "WB>L". A move out of W&B checks the weights it hands over.
void Step(Running& r, const std::string& step, ShownRun& takeoff, ShownRun& landing) {
    if (step == "L Go on ice") {
        // A short icy runway with the weight box at 0: the landing run takes the structural limit
        // and warns in red that the field is too short.
        r.L().Text1[3]->setText("6500");
        r.L().SelectRunwayCondition(Ice);
        r.L().Text1[9]->setText("0");
        Step(r, "L Go", takeoff, landing);
        EXPECT_FALSE(landing.warning.isEmpty()) << step;
        EXPECT_EQ(landing.warningColour, QColor(255, 0, 0)) << step;
    } else if (step == "T Go" || step == "L Go") {
        FormInputWindow& w = step == "T Go" ? static_cast<FormInputWindow&>(r.T()) : r.L();
        w.CommandGo1->click();
        ShownRun& shown = step == "T Go" ? takeoff : landing;
        shown = {w.TextOutputA->toPlainText(), w.WeightBox()->text(), w.LabelWarning->text(),
                 w.LabelWarning->palette().color(QPalette::WindowText),
                 DocumentOf(r, step == "T Go" ? "Takeoff" : "Landing")};
        EXPECT_TRUE(shown.results.contains("(lb)")) << step << ": " << shown.results.toStdString();
        EXPECT_TRUE(shown.document.contains("Output:")) << step << ": " << shown.document.toStdString();
    } else if (step.starts_with("WB Go ")) {
        ASSERT_NE(r.WB(), nullptr) << step;
        // Fuel enough for weights the takeoff and landing runs take.
        r.WB()->TextSeat1[1]->setText(QString::fromStdString(step.substr(6)));
        r.WB()->TextFuel[1]->setText("9000");
        r.WB()->TextFuel[2]->setText("300");
        r.WB()->TextFuel[3]->setText("3000");
        r.WB()->CommandGo1->click();
        ASSERT_FALSE(r.WB()->TextTOW->text().isEmpty()) << step;
    } else if (step == "T>L") {
        r.T().mnuLanding->trigger();
    } else if (step == "L>T") {
        r.L().mnuTakeoff->trigger();
    } else if (step == "T>WB") {
        r.T().mnuWB->trigger();
    } else if (step == "L>WB") {
        r.L().mnuWB->trigger();
    } else {
        ASSERT_NE(r.WB(), nullptr) << step;
        const QString tow = r.WB()->TextTOW->text();
        const QString ldw = r.WB()->TextLndW->text();
        (step == "WB>T" ? r.WB()->mnuTakeoff : r.WB()->mnuLanding)->trigger();
        if (!tow.isEmpty()) {
            EXPECT_EQ(r.T().Text1[13]->text(), tow) << step;
            EXPECT_EQ(r.L().Text1[9]->text(), ldw) << step;
        }
    }
    Running::Settle();
}

// Whether the window shows the results of its last Go. A window showing them shows them beside the
// weight they were computed for, with that run's warning, and its document prints that run; a window
// showing no run shows no warning (the plain frame of a window just opened) and its document prints
// no run.
bool ShowsItsRun(Running& r, const FormInputWindow& w, const ShownRun& run, const std::string& where) {
    const bool takeoff = &w == &r.T();
    const bool shows = !run.results.isEmpty() && w.TextOutputA->toPlainText() == run.results;
    const QString document = DocumentOf(r, takeoff ? "Takeoff" : "Landing");
    if (shows) {
        EXPECT_EQ(ParseLenient(w.WeightBox()->text().toStdString()), ParseLenient(run.weight.toStdString())) << where;
        EXPECT_EQ(w.LabelWarning->text(), run.warning) << where;
        EXPECT_EQ(w.LabelWarning->palette().color(QPalette::WindowText), run.warningColour) << where;
        EXPECT_EQ(document, run.document) << where;
    } else {
        EXPECT_EQ(w.LabelWarning->text().toStdString(), "") << where;
        EXPECT_EQ(w.LabelWarning->palette().color(QPalette::WindowText), QColor(Qt::black)) << where;
        EXPECT_TRUE(document.endsWith(takeoff ? "No takeoff computation has been run.\n"
                                              : "No landing computation has been run.\n"))
            << where << ": " << document.toStdString();
    }
    return shows;
}

TEST(Navigation, AfterTheWeightHandOverNoWindowShowsResultsOfAnotherWeight) {
    // What a window shows at the end of a route: the results of its last Go, nothing (its results
    // went with the weight), or what a window made anew shows.
    enum class End { Results, Emptied, New };
    struct Route {
        std::vector<std::string> steps;
        End takeoff, landing;
    };
    const std::vector<Route> routes{
        // Takeoff Go with the proposed weight, Landing Go, W&B from Landing with a new load, back to
        // Takeoff: the Takeoff window was only hidden, its results of 53320 go.
        {{"T Go", "T>L", "L Go", "L>WB", "WB Go 570", "WB>T"}, End::Emptied, End::New},
        {{"T Go", "T>L", "L Go", "L>WB", "WB Go 570", "WB>L"}, End::Emptied, End::New},
        // The other way round: the Landing window was only hidden.
        {{"L Go", "L>T", "T Go", "T>WB", "WB Go 570", "WB>L"}, End::New, End::Emptied},
        {{"L Go", "L>T", "T Go", "T>WB", "WB Go 570", "WB>T"}, End::New, End::Emptied},
        {{"T Go", "T>L", "L Go", "L>T", "T>WB", "WB Go 570", "WB>L"}, End::New, End::Emptied},
        // The window left for W&B is made anew.
        {{"T Go", "T>WB", "WB Go 570", "WB>T"}, End::New, End::New},
        // Handed the weight it was computed for, the Takeoff window keeps its results.
        {{"T Go", "T>L", "L>WB", "WB Go 570", "WB>T", "T Go", "T>L", "L>WB", "WB Go 570", "WB>T"}, End::Results,
         End::New},
        // No Go in W&B: nothing is handed over, the results stay beside their weight.
        {{"T Go", "T>L", "L Go", "L>WB", "WB>T"}, End::Results, End::New},
        // The Landing window left for W&B with a red warning is made anew, with or without a W&B
        // Go: the warning goes with the results.
        {{"L Go on ice", "L>WB", "WB Go 570", "WB>L"}, End::New, End::New},
        {{"L Go on ice", "L>WB", "WB>L"}, End::New, End::New},
        // Only hidden, it loses the warning with the results of the weight handed over.
        {{"L Go on ice", "L>T", "T>WB", "WB Go 570", "WB>L"}, End::New, End::Emptied},
        // Two visits to W&B, each with a new load.
        {{"L Go", "L>T", "T>WB", "WB Go 170", "WB>T", "T Go", "T>L", "L Go", "L>WB", "WB Go 370", "WB>T"},
         End::Emptied, End::New},
    };
    for (const Route& route : routes) {
        std::string name;
        for (const std::string& step : route.steps) name += step + ", ";
        Running r("nav-stale-results");
        TypeFlight(r);
        ShownRun takeoff, landing;
        for (std::size_t i = 0; i < route.steps.size(); ++i) {
            Step(r, route.steps[i], takeoff, landing);
            const std::string where = name + "after step " + std::to_string(i + 1);
            ShowsItsRun(r, r.T(), takeoff, where + " (Takeoff)");
            ShowsItsRun(r, r.L(), landing, where + " (Landing)");
        }
        const auto expect = [&name, &r](const FormInputWindow& w, const ShownRun& run, End end, const char* fresh) {
            const std::string where = name + "at the end (" + fresh + ")";
            EXPECT_EQ(ShowsItsRun(r, w, run, where), end == End::Results) << where;
            if (end == End::Emptied) {
                EXPECT_EQ(w.TextOutputA->toPlainText().toStdString(), "") << where;
                EXPECT_EQ(w.TextOutputB->toPlainText().toStdString(), "") << where;
                EXPECT_EQ(w.LabelWarning->text().toStdString(), "") << where;
            } else if (end == End::New) {
                EXPECT_TRUE(w.TextOutputA->toPlainText().startsWith(fresh)) << where;
            }
        };
        expect(r.T(), takeoff, route.takeoff, "TAKEOFF, For  ");
        expect(r.L(), landing, route.landing, "LANDING, For  ");
        EXPECT_TRUE(r.messages.Shown().empty()) << name;
    }
}

}  // namespace

namespace {

const QString EndQuestion = "The document in the output editor has been changed. Save it before the program ends?";

// Ending the program with a note typed into the output editor's document: Exit or closing the
// last main window asks first; each answer, and a Save As that does not happen, does what it says.
TEST(ProgramEnding, AnEditedDocumentIsOfferedForSavingBeforeTheProgramEnds) {
    enum class SaveAs { Saves, Cancelled, Fails };
    struct Case {
        const char* name;
        MessageAnswer answer;
        SaveAs save;
        bool ends;
    };
    const std::vector<Case> answers{
        {"yes", MessageAnswer::Yes, SaveAs::Saves, true},
        {"yes, dialog cancelled", MessageAnswer::Yes, SaveAs::Cancelled, false},
        {"yes, save fails", MessageAnswer::Yes, SaveAs::Fails, false},
        {"no", MessageAnswer::No, SaveAs::Saves, true},
        {"cancel", MessageAnswer::Cancel, SaveAs::Saves, false},
    };
    struct Route {
        const char* name;
        std::string mode;
        bool exitMenu;  // "E&xit"; else the window's close box
    };
    const std::vector<Route> routes{
        {"Takeoff exit", "Takeoff", true}, {"Landing exit", "Landing", true}, {"W&B exit", "WB", true},
        {"Takeoff closed", "Takeoff", false}, {"Landing closed", "Landing", false}, {"W&B closed", "WB", false},
    };
    for (const Route& route : routes) {
        for (const Case& c : answers) {
            const std::string where = std::string(route.name) + ", " + c.name;
            Running r("end-edited", route.mode);
            QMainWindow* window = route.mode == "Takeoff"   ? static_cast<QMainWindow*>(&r.T())
                                  : route.mode == "Landing" ? static_cast<QMainWindow*>(&r.L())
                                                            : static_cast<QMainWindow*>(r.WB());
            ASSERT_NE(window, nullptr) << where;
            window->findChild<QAction*>("MnuFileSaveOutput")->trigger();
            FormFileSave* editor = r.program.Output()->Editor();
            ASSERT_NE(editor, nullptr) << where;
            QTest::keyClicks(editor->RichTextBox1, "Crew note: de-ice at stand 4");
            ASSERT_TRUE(editor->Edited()) << where;
            const QString text = editor->Text();
            const fs::path saved = r.folder / "note.txt";
            r.messages.QueueAnswer(c.answer);
            if (c.save == SaveAs::Saves) r.files.QueueAnswer(QString::fromStdString(saved.string()));
            if (c.save == SaveAs::Fails) {
                r.files.QueueAnswer(QString::fromStdString((r.folder / "no-such-folder" / "note.txt").string()));
            }
            fs::remove(r.folder / "Kel93p.ini");

            if (route.exitMenu) {
                window->findChild<QAction*>("mnuFileExit")->trigger();
            } else {
                window->close();
            }
            Running::Settle();

            ASSERT_FALSE(r.messages.Shown().empty()) << where;
            const MessageRequest& asked = r.messages.Shown()[0];
            EXPECT_EQ(asked.text, EndQuestion) << where;
            EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel) << where;
            EXPECT_EQ(r.ends, c.ends ? 1 : 0) << where;
            const bool dialogAsked = c.answer == MessageAnswer::Yes;
            EXPECT_EQ(r.files.Requests().size(), dialogAsked ? 1u : 0u) << where;
            if (dialogAsked) {
                EXPECT_EQ(r.files.Requests()[0].title, "Save As") << where;
            }
            const bool written = c.answer == MessageAnswer::Yes && c.save == SaveAs::Saves;
            EXPECT_EQ(fs::exists(saved), written) << where;
            if (written) {
                EXPECT_NE(ReadFile(saved).find("Crew note: de-ice at stand 4"), std::string::npos) << where;
            }
            if (c.ends) {
                // The settings and W&B files are written as for any end.
                EXPECT_EQ(ReadSettingsRecord(r.settingsAtEnd).record.CurrentMode, route.mode) << where;
                if (route.mode == "WB") {
                    EXPECT_TRUE(r.configAtEnd) << where;
                }
            } else {
                // Nothing ended: no settings written, the window and the editor with its note are
                // still there.
                EXPECT_FALSE(fs::exists(r.folder / "Kel93p.ini")) << where;
                EXPECT_TRUE(window->isVisible()) << where;
                ASSERT_EQ(r.program.Output()->Editor(), editor) << where;
                EXPECT_TRUE(editor->isVisible()) << where;
                EXPECT_TRUE(editor->Text().startsWith(text)) << where;
                EXPECT_TRUE(editor->Edited()) << where;
            }
        }
    }
}

// The About window closing as the last window asks as well; kept going, the program shows the main
// window the user was in last, so that it can still be ended.
TEST(ProgramEnding, TheAboutWindowClosingLastAsksAndCancelBringsBackTheMainWindow) {
    Running r("end-about");
    bool aboutShown = true;
    r.program.SetAboutVisible([&aboutShown] { return aboutShown; });
    r.T().MnuFileSaveOutput->trigger();
    QTest::keyClicks(r.program.Output()->Editor()->RichTextBox1, "Crew note");
    r.T().close();
    Running::Settle();
    EXPECT_FALSE(r.T().isVisible());
    EXPECT_TRUE(r.messages.Shown().empty());
    aboutShown = false;
    r.messages.QueueAnswer(MessageAnswer::Cancel);
    r.program.OnAboutClosed();
    Running::Settle();
    ASSERT_EQ(r.messages.Shown().size(), 1u);
    EXPECT_EQ(r.messages.Shown()[0].text, EndQuestion);
    EXPECT_EQ(r.ends, 0);
    EXPECT_TRUE(r.T().isVisible());
    r.messages.QueueAnswer(MessageAnswer::No);
    r.T().mnuFileExit->trigger();
    EXPECT_EQ(r.ends, 1);
}

// A document as it was built, opened or saved ends with the program without a question.
TEST(ProgramEnding, ADocumentNotEditedEndsWithTheProgramWithoutAQuestion) {
    struct Case {
        const char* name;
        std::function<void(Running&, FormFileSave&)> before;
    };
    const std::vector<Case> cases{
        {"as built", nullptr},
        {"saved after the note", [](Running& r, FormFileSave& editor) {
             QTest::keyClicks(editor.RichTextBox1, "Crew note");
             r.files.QueueAnswer(QString::fromStdString((r.folder / "kept.txt").string()));
             EXPECT_TRUE(editor.SaveAs());
         }},
    };
    for (const Case& c : cases) {
        Running r("end-unedited");
        r.T().MnuFileSaveOutput->trigger();
        FormFileSave* editor = r.program.Output()->Editor();
        ASSERT_NE(editor, nullptr);
        if (c.before) c.before(r, *editor);
        r.messages.Clear();
        r.T().mnuFileExit->trigger();
        EXPECT_EQ(r.ends, 1) << c.name;
        EXPECT_TRUE(r.messages.Shown().empty()) << c.name;
    }
}

}  // namespace
