/*
 * Tests the program's start and end through Program. Main reads the settings file in the run's
 * folder and shows the terms window when the settings are absent or ask for it. After that, a
 * splash opens on its second timer tick the window of the mode the user was in last. Ending goes
 * through ProgramEnd, which each ProgramRun intercepts so that ends are counted while the test
 * keeps running. Later tests drive the takeoff, landing and weight-and-balance windows. They check
 * that closing the last visible input window, or Exit, writes the settings, that refusing the
 * terms writes nothing, and that values move between the windows and into the saved files.
 */
#include "core/app/form_startup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/app/settings_file.h"
#include "core/app/startup.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "output/form_licence.h"
#include "output/form_splash.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "support/test_paths.h"
#include "support/ui_wait.h"
#include "wb/form1wb.h"

namespace fs = std::filesystem;

namespace {

// One run of the program in its own folder; the end is recorded instead of leaving the event loop.
struct ProgramRun {
    // Members are built in declaration order, so messages and end exist before program receives
    // them. The intercept is installed before any test calls Main.
    explicit ProgramRun(const fs::path& folder) : folder(folder), program(folder.string(), messages, end) {
        end.InterceptEnd([this] { ++ends; });
    }
    fs::path folder;
    RecordedMessageBoxes messages;
    ProgramEnd end;
    // Counts calls to end: tests expect 0 while the program goes on and 1 once it has ended.
    int ends = 0;
    Program program;
};

void WriteSettings(const fs::path& folder, const SettingsRecord& r) {
    // Writes the record as the bytes SettingsFileBytes produces, under the file name Kel93p.ini
    // that Main reads and that the tests read back.
    std::ofstream(folder / "Kel93p.ini", std::ios::binary) << SettingsFileBytes(r);
}

// A fresh folder whose settings skip the terms and name `mode` as the window the user was in last.
fs::path SplashFolder(const std::string& name, const char* mode) {
    const fs::path folder = FreshTestFolder(name);
    SettingsRecord r;
    // With the terms turned off, Main goes straight to the splash, which the splash tests rely on.
    r.ShowTermsForm = false;
    r.CurrentMode = mode;
    WriteSettings(folder, r);
    return folder;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file as bytes, so files can be compared byte for byte before and after.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// With no settings file, Main shows only the terms window. The input windows stay hidden, and the
// state takes its defaults: Takeoff mode, page 1 and 91000 for MTOWLb.
TEST(FormStartup, FirstStartWithoutSettingsShowsTheTermsWithBothWindowsHidden) {
    ProgramRun run(FreshTestFolder("startup-first"));
    run.program.Main();
    const CalcState& s = run.program.State();
    ASSERT_NE(run.program.Licence(), nullptr);
    EXPECT_TRUE(run.program.Licence()->isVisible());
    EXPECT_EQ(run.program.Licence()->Label5->text().toStdString(), "Ver: " + ProjectVersion());
    EXPECT_EQ(run.program.Splash(), nullptr);
    EXPECT_FALSE(run.program.Takeoff()->isVisible());
    EXPECT_FALSE(run.program.Landing()->isVisible());
    EXPECT_TRUE(run.messages.Shown().empty());
    EXPECT_EQ(s.CurrentMode, "Takeoff");
    EXPECT_EQ(s.PageNum, 1);
    EXPECT_EQ(s.MTOWLb, 91000);
    EXPECT_EQ(s.AppPath, run.folder.string());

    // Both input windows take page 1's title suffix, and their identity label is the tail number
    // and edition note joined by a comma.
    const std::string suffix = s.TitleSuffix[1];
    EXPECT_EQ(run.program.Takeoff()->windowTitle().toStdString(), "Takeoff" + suffix);
    EXPECT_EQ(run.program.Landing()->windowTitle().toStdString(), "Landing" + suffix);
    const std::string ident = s.TailNumber + ", " + s.EditionNote;
    EXPECT_EQ(run.program.Takeoff()->LabelIdent1->text().toStdString(), ident);
    EXPECT_EQ(run.program.Landing()->LabelIdent1->text().toStdString(), ident);

    // The windows show their own designed defaults, not empty boxes.
    const Form1T& t = *run.program.Takeoff();
    for (int box = 1; box <= 13; ++box) EXPECT_EQ(t.Text1[box]->text(), "0") << box;
    EXPECT_EQ(t.TextInfo[1]->text(), "Airport Name, Location");
    EXPECT_TRUE(t.CheckWeight[1]->isChecked());
    EXPECT_EQ(s.UseProposedWt, 1);
    EXPECT_EQ(run.program.Landing()->TextInfo[1]->text(), "Airport Name, Location");
}

// At a first start the takeoff weight worked out in Weight & Balance is the one Go takes.
TEST(FormStartup, FirstStartTakesTheWeightHandedOverFromWeightAndBalance) {
    ProgramRun run(FreshTestFolder("startup-first-handover"));
    run.program.Main();
    Form1T& t = *run.program.Takeoff();
    t.show();
    t.mnuWB->trigger();
    QApplication::processEvents();
    Form1WB* wb = run.program.WeightAndBalance();
    ASSERT_NE(wb, nullptr);
    // The weight is set both in the state and in the W&B box before the return to Takeoff. It must
    // arrive in box 13 with the weight check box still on, and Go must then take it as
    // WeightInputLb.
    run.program.State().WBTOWLb[1] = 84250;
    wb->TextTOW->setText("84250");
    wb->findChild<QAction*>("mnuTakeoff")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(t.Text1[13]->text(), "84250");
    EXPECT_TRUE(t.CheckWeight[1]->isChecked());
    t.CommandGo1->click();
    EXPECT_EQ(run.program.State().WeightInputLb, 84250);
}

// Box contents stored in the settings come back into the windows, but a stored InvertColors is not
// applied and MTOWLb keeps its 91000 default.
TEST(FormStartup, StoredValuesReachTheWindowsButNeverTheLimits) {
    const fs::path folder = FreshTestFolder("startup-values");
    SettingsRecord r;
    r.windows.takeoffBoxes[3] = "7500";
    r.windows.landingBoxes[9] = "70000";
    r.InvertColors = true;
    WriteSettings(folder, r);
    ProgramRun run(folder);
    run.program.Main();
    EXPECT_EQ(run.program.Takeoff()->Text1[3]->text(), "7500");
    EXPECT_EQ(run.program.Landing()->Text1[9]->text(), "70000");
    EXPECT_FALSE(run.program.State().InvertColors);
    EXPECT_EQ(run.program.State().MTOWLb, 91000);
}

TEST(FormStartup, ShortSettingsFileIsReportedOnce) {
    const fs::path folder = FreshTestFolder("startup-short");
    // A settings file with only three items. The items that were read are kept, so the second
    // item's #FALSE# keeps the terms window off, and one Information message reports the short
    // file.
    std::ofstream(folder / "Kel93p.ini", std::ios::binary) << "#TRUE#\r\n#FALSE#\r\n1\r\n";
    ProgramRun run(folder);
    run.program.Main();
    ASSERT_EQ(run.messages.Shown().size(), 1u);
    EXPECT_EQ(run.messages.Shown()[0].icon, MessageIcon::Information);
    // the items read are kept: no terms window
    EXPECT_EQ(run.program.Licence(), nullptr);
    EXPECT_NE(run.program.Splash(), nullptr);
}

// The splash ticks after 200 ms, then after 100 ms (terms shown first) or 133 ms, and then opens the
// window the user was in last. The test drives the ticks itself; the timer's own run is the next test.
TEST(FormStartup, SplashOpensTheWindowOfTheLastModeAfterItsSecondTick) {
    const struct {
        const char* mode;
        bool takeoffShown;
        bool landingShown;
        bool wbShown;
    } cases[] = {{"Takeoff", true, false, false},
                 {"Landing", false, true, false},
                 {"WB", false, false, true},
                 {"Cruise", false, false, true}};  // any other mode names Weight & Balance
    for (const auto& c : cases) {
        ProgramRun run(SplashFolder("startup-splash", c.mode));
        run.program.Main();
        ASSERT_EQ(run.program.Licence(), nullptr) << c.mode;
        QPointer<FormSplash> splash = run.program.Splash();
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isVisible());
        EXPECT_EQ(splash->Label2->text().toStdString(), "Ver.  " + ProjectVersion());
        EXPECT_EQ(splash->LabelTailNumber->text().toStdString(), run.program.State().TailNumber);
        EXPECT_TRUE(splash->Timer1->isActive());
        EXPECT_EQ(splash->Timer1->interval(), 200);
        // Stops the timer so that the test makes the ticks itself and no tick fires between the
        // checks.
        splash->Timer1->stop();

        splash->Tick();
        // The terms were not shown in this run, so the first tick sets the next interval to 133 ms
        // and opens nothing.
        EXPECT_EQ(splash->Timer1->interval(), 133) << c.mode;
        EXPECT_TRUE(splash->isVisible()) << c.mode;
        EXPECT_FALSE(run.program.Takeoff()->isVisible() || run.program.Landing()->isVisible() ||
                     run.program.WeightAndBalance() != nullptr)
            << c.mode << ": nothing opens at the first tick";

        // The second tick stops the timer and opens the last mode's window. The splash is then
        // deleted, which the QPointer shows by becoming null.
        splash->Tick();
        EXPECT_FALSE(splash->Timer1->isActive()) << c.mode;
        ASSERT_TRUE(WaitFor([&] { return splash.isNull(); })) << c.mode;
        EXPECT_EQ(run.program.Takeoff()->isVisible(), c.takeoffShown) << c.mode;
        EXPECT_EQ(run.program.Landing()->isVisible(), c.landingShown) << c.mode;
        // Weight & Balance is created only when asked for, so a null pointer counts as not shown.
        EXPECT_EQ(run.program.WeightAndBalance() && run.program.WeightAndBalance()->isVisible(), c.wbShown)
            << c.mode;
        EXPECT_EQ(run.ends, 0);
    }
}

// Left to its own timer, the splash ends with the main window open, however long the ticks take.
TEST(FormStartup, SplashTimerEndsTheSplashOnItsOwn) {
    ProgramRun run(SplashFolder("startup-splash-timer", "Landing"));
    run.program.Main();
    QPointer<FormSplash> splash = run.program.Splash();
    ASSERT_NE(splash, nullptr);
    // The real 200 ms and 133 ms ticks run here; WaitFor keeps events flowing until the splash is
    // gone.
    ASSERT_TRUE(WaitFor([&] { return splash.isNull(); }));
    EXPECT_TRUE(run.program.Landing()->isVisible());
    EXPECT_FALSE(run.program.Takeoff()->isVisible());
    EXPECT_EQ(run.ends, 0);
}

TEST(FormStartup, AgreeingLeadsToTheSplashAndTheQuickerSecondTick) {
    ProgramRun run(FreshTestFolder("startup-agree"));
    run.program.Main();
    QPointer<FormLicence> licence = run.program.Licence();
    ASSERT_NE(licence, nullptr);
    EXPECT_EQ(licence->Command1->text(), "Yes, I Agree");
    // Agreeing opens the splash at once. Its timer is stopped right away so that the ticks below
    // are the test's own.
    QTest::mouseClick(licence->Command1, Qt::LeftButton);
    QPointer<FormSplash> splash = run.program.Splash();
    ASSERT_NE(splash, nullptr);
    splash->Timer1->stop();
    // The terms window is deleted after agreeing, which may happen later than the click, so the
    // test waits for it.
    ASSERT_TRUE(WaitFor([&] { return licence.isNull(); }));
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->Timer1->interval(), 200);
    splash->Tick();
    // Because the terms were shown, the second interval is the shorter 100 ms.
    EXPECT_EQ(splash->Timer1->interval(), 100);
    EXPECT_FALSE(run.program.Takeoff()->isVisible());
    splash->Tick();
    ASSERT_TRUE(WaitFor([&] { return splash.isNull(); }));
    EXPECT_TRUE(run.program.Takeoff()->isVisible());
    EXPECT_EQ(run.ends, 0);
}

// The terms window opens with the focus on "Yes, I Agree", its default button: Return presses it
// wherever the focus is but on the other button, and Return on a focused button presses that one.
TEST(FormStartup, ReturnPressesTheFocusedOrTheDefaultButtonOfTheTerms) {
    for (const char* where : {"at opening", "in the terms", "on the check box", "on No"}) {
        SCOPED_TRACE(where);
        ProgramRun run(FreshTestFolder("startup-return"));
        run.program.Main();
        QPointer<FormLicence> licence = run.program.Licence();
        ASSERT_NE(licence, nullptr);
        licence->activateWindow();
        // The focus arrives only once the window system activates the window, so the test waits
        // before checking where it is.
        ASSERT_TRUE(WaitFor([&] { return licence->focusWidget() != nullptr; }));
        EXPECT_EQ(licence->focusWidget(), licence->Command1);
        EXPECT_TRUE(licence->Command1->isDefault());
        const std::string place = where;
        // Chooses the widget to focus; "at opening" leaves the focus on "Yes, I Agree".
        QWidget* focus = place == "in the terms"       ? static_cast<QWidget*>(licence->Text1)
                         : place == "on the check box" ? static_cast<QWidget*>(licence->Check1)
                         : place == "on No"            ? static_cast<QWidget*>(licence->Command2)
                                                       : static_cast<QWidget*>(licence->Command1);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        // Return on No refuses, ending the program with no splash. Anywhere else Return agrees and
        // opens a splash, whose timer is stopped so it does not tick during the next case.
        if (place == "on No") {
            EXPECT_EQ(run.ends, 1);
            EXPECT_EQ(run.program.Splash(), nullptr);
        } else {
            EXPECT_EQ(run.ends, 0);
            ASSERT_NE(run.program.Splash(), nullptr);
            run.program.Splash()->Timer1->stop();
        }
    }
}

TEST(FormStartup, NotAgreeingEndsWithoutWritingTheSettings) {
    const fs::path folder = FreshTestFolder("startup-disagree");
    SettingsRecord r;
    r.windows.takeoffBoxes[1] = "100";
    WriteSettings(folder, r);
    // Kept to show that refusing leaves the file exactly as it was, even after a box was edited.
    const std::string before = ReadFile(folder / "Kel93p.ini");
    ProgramRun run(folder);
    run.program.Main();
    ASSERT_NE(run.program.Licence(), nullptr);
    run.program.Takeoff()->Text1[1]->setText("2500");
    EXPECT_EQ(run.program.Licence()->Command2->text(), "No, I Do Not Agree");
    QTest::mouseClick(run.program.Licence()->Command2, Qt::LeftButton);
    EXPECT_EQ(run.ends, 1);
    EXPECT_EQ(ReadFile(folder / "Kel93p.ini"), before);
    EXPECT_EQ(run.program.Splash(), nullptr);
}

TEST(FormStartup, ClosingTheTermsWindowEndsLikeNotAgreeing) {
    const fs::path folder = FreshTestFolder("startup-close-terms");
    ProgramRun run(folder);
    run.program.Main();
    run.program.Licence()->close();
    EXPECT_EQ(run.ends, 1);
    // Closing the terms ends the program without even creating a settings file.
    EXPECT_FALSE(fs::exists(folder / "Kel93p.ini"));
    EXPECT_EQ(run.program.Splash(), nullptr);
}

TEST(FormStartup, DontShowAgainThenExitStartsNextTimeWithTheSplash) {
    const fs::path folder = FreshTestFolder("startup-dont-show");
    {
        ProgramRun run(folder);
        run.program.Main();
        // Ticking the check box clears ShowTermsForm at once, and saving writes it as the second
        // item.
        run.program.Licence()->Check1->click();
        EXPECT_FALSE(run.program.State().ShowTermsForm);
        run.program.SaveSettingsAndEnd();
        EXPECT_EQ(run.ends, 1);
    }
    const std::string bytes = ReadFile(folder / "Kel93p.ini");
    // The file's first two items are #TRUE# and then #FALSE#, the cleared ShowTermsForm.
    EXPECT_EQ(bytes.substr(0, 17), "#TRUE#\r\n#FALSE#\r\n");
    ProgramRun next(folder);
    next.program.Main();
    // The next start reads that item and goes to the splash without the terms.
    EXPECT_EQ(next.program.Licence(), nullptr);
    EXPECT_NE(next.program.Splash(), nullptr);
}

// Closing the last visible input window ends the program with the settings written; closing one of
// two only hides it.
TEST(FormStartup, WeightAndBalanceOpensFromBothInputWindowsAndCountsAsAMainWindow) {
    const fs::path folder = FreshTestFolder("startup-wb");
    ProgramRun run(folder);
    run.program.Main();
    Form1T& t = *run.program.Takeoff();
    Form1L& l = *run.program.Landing();
    EXPECT_EQ(run.program.WeightAndBalance(), nullptr);
    t.show();
    // Both input windows carry an action named mnuWB. Its text doubles the & so that the menu
    // shows a single one.
    for (QMainWindow* input : {static_cast<QMainWindow*>(&t), static_cast<QMainWindow*>(&l)}) {
        QAction* mnuWB = input->findChild<QAction*>("mnuWB");
        ASSERT_NE(mnuWB, nullptr);
        EXPECT_EQ(mnuWB->text(), "&Weight && Bal.");
    }
    t.findChild<QAction*>("mnuWB")->trigger();
    Form1WB* wb = run.program.WeightAndBalance();
    ASSERT_NE(wb, nullptr);
    EXPECT_TRUE(wb->isVisible());
    wb->TextSeat1[1]->setText("185");
    // Triggering from Landing shows the existing W&B window again rather than making a second one.
    l.findChild<QAction*>("mnuWB")->trigger();
    EXPECT_EQ(run.program.WeightAndBalance(), wb) << "one window, shown again";

    // While W&B is open, closing the Takeoff window does not end the program; closing W&B then does.
    t.close();
    // W&B is still visible and counts as a main window, so hiding Takeoff does not end the
    // program.
    EXPECT_EQ(run.ends, 0);
    wb->close();
    EXPECT_EQ(run.ends, 1);
    EXPECT_TRUE(fs::exists(folder / "Kel93p.ini"));
    // The loading typed is kept in the configuration in use (the first seat's weight is item 3).
    const std::string config = ReadFile(folder / "WBconfig01.txt");
    // The first seat's typed weight is saved in WBconfig01.txt as a quoted item on its own
    // CRLF-ended line.
    EXPECT_NE(config.find("\r\n\"185\"\r\n"), std::string::npos) << config.substr(0, 40);
}

TEST(FormStartup, ClosingTheLastInputWindowSavesAndEnds) {
    const fs::path folder = FreshTestFolder("startup-close");
    ProgramRun run(folder);
    run.program.Main();
    Form1T& t = *run.program.Takeoff();
    Form1L& l = *run.program.Landing();
    t.show();
    l.show();
    // The box is changed before any close, so the file written at the end shows whether the
    // current contents were saved.
    t.Text1[1]->setText("1234");

    t.close();
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(run.ends, 0);
    // Closing one of two visible windows only hides it and writes nothing yet.
    EXPECT_FALSE(fs::exists(folder / "Kel93p.ini"));

    t.show();
    l.close();
    // Takeoff was shown again, so Landing's close leaves one window visible and the program goes
    // on.
    EXPECT_EQ(run.ends, 0);

    t.close();
    EXPECT_EQ(run.ends, 1);
    // The file written by the ending close reads back as complete and holds the edited box.
    SettingsLoad load = ReadSettingsRecord(ReadFile(folder / "Kel93p.ini"));
    EXPECT_EQ(load.state, SettingsFileState::Complete);
    EXPECT_EQ(load.record.windows.takeoffBoxes[1], "1234");

    // Once the program is ending, closing does no more work.
    l.show();
    l.close();
    // Ends stays at 1: once the program is ending, a close neither saves nor ends again.
    EXPECT_EQ(run.ends, 1);
}

// "E&xit" in either window writes the settings file and ends; the copy buttons take the other window's boxes.
TEST(FormStartup, ExitSavesAndEndsAndTheWindowsCopyFromEachOther) {
    for (bool fromLanding : {false, true}) {
        const fs::path folder = FreshTestFolder(fromLanding ? "startup-exit-landing" : "startup-exit-takeoff");
        ProgramRun run(folder);
        run.program.Main();
        Form1T& t = *run.program.Takeoff();
        Form1L& l = *run.program.Landing();
        l.Text1[3]->setText("7500");
        // CommandCopyL fills Takeoff's boxes from Landing's, and CommandCopyT does the reverse;
        // boxes 3 and 6 show each direction.
        t.CommandCopyL->click();
        EXPECT_EQ(t.Text1[3]->text(), "7500");
        t.Text1[6]->setText("-5");
        l.CommandCopyT->click();
        EXPECT_EQ(l.Text1[6]->text(), "-5");

        (fromLanding ? l.mnuFileExit : t.mnuFileExit)->trigger();
        // Exit from either window ends the program once and saves the boxes of both windows.
        EXPECT_EQ(run.ends, 1) << fromLanding;
        SettingsLoad load = ReadSettingsRecord(ReadFile(folder / "Kel93p.ini"));
        EXPECT_EQ(load.state, SettingsFileState::Complete);
        EXPECT_EQ(load.record.windows.takeoffBoxes[3], "7500");
        EXPECT_EQ(load.record.windows.landingBoxes[6], "-5");
    }
}

TEST(FormStartup, SplashClosedEarlyStillOpensTheMainWindowOnce) {
    ProgramRun run(SplashFolder("startup-splash-early", "Landing"));
    run.program.Main();
    QPointer<FormSplash> splash = run.program.Splash();
    ASSERT_NE(splash, nullptr);
    splash->close();
    // Closing the splash early opens the last mode's window at once.
    EXPECT_TRUE(run.program.Landing()->isVisible());
    // No tick is left to open it again: the timer is stopped, and a tick already under way opens
    // nothing more.
    EXPECT_FALSE(splash->Timer1->isActive());
    // Hiding Landing first makes any reopening by the later ticks visible.
    run.program.Landing()->hide();
    splash->Tick();
    splash->Tick();
    EXPECT_FALSE(run.program.Landing()->isVisible());
    EXPECT_FALSE(run.program.Takeoff()->isVisible());
    // The splash is still deleted afterwards, and Landing stays hidden.
    ASSERT_TRUE(WaitFor([&] { return splash.isNull(); }));
    EXPECT_FALSE(run.program.Landing()->isVisible());
}

}  // namespace
