/*
 * Drives the database update window through its buttons, using a recorded HTTP getter and recorded
 * message boxes in place of a server and dialogs. Each test checks the messages shown, whether the
 * window unloaded and what the program folder holds afterwards. UpdateWindow builds one window
 * over an installed folder dated 20240101. Its server answers the date file and both release files
 * with the fixture's checked release dated 20250101, and each test acts on that window and
 * compares. A table of cases sorts the actions that end the window from those that keep it open,
 * and the last test checks that OpenDbUpdate hands back the one open window until that window is
 * deleted.
 */
#include "entry/airportdb/frm_db_update.h"

#include "entry/airportdb/update_fixture.h"
#include "platform/message_box.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// One update window with everything it was built over; the members live as long as the window
// because they share this struct.
struct UpdateWindow {
    explicit UpdateWindow(const std::string& name) {
        // The installed folder's DBdatumc.txt holds the older date, so the server's date file
        // counts as a new release.
        s.AppPath = InstalledFolder(name).string();
        sources.http = &http;
        sources.serverUrl = "https://update.example";
        // The date file carries the length and SHA-256 of the two release files answered below; a
        // test that answers it again or clears the answers changes what a check or an update
        // finds.
        http.Answer("https://update.example/podatci/DBdatumi.txt", 200, CheckedDateFile());
        http.Answer("https://update.example/podatci/Osam87.ini", 200, NewAirports());
        http.Answer("https://update.example/podatci/Sesta87.ini", 200, NewRunways());
        // An empty mount list and an empty media folder leave the CD import nothing to find, which
        // is why the "no CD" case expects CdNotFound.
        media = FreshTestFolder(name + "_media");
        sources.mountList = media / "mounts";
        sources.mediaFolders = {media.string()};
        Write(sources.mountList, "");
        // Built last, after every source it takes has been filled in.
        window = std::make_unique<FrmDbUpdate>(s, messages, sources, ops);
    }
    // Turns the recorded messages into plain strings in the order they were shown, so they compare
    // directly against vectors of UpdateText constants.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const MessageRequest& m : messages.Shown()) texts.push_back(m.text.toStdString());
        return texts;
    }
    CalcState s;
    RecordedMessageBoxes messages;
    RecordedHttpGet http;
    UpdateSources sources;
    InstallFileOps ops;
    fs::path media;
    // Declared last, so it is destroyed first, before the state, recorders and sources it holds
    // references to.
    std::unique_ptr<FrmDbUpdate> window;
};

TEST(FrmDbUpdate, LoadShowsTheButtonsWithUpdateDisabledAndNoLabelText) {
    UpdateWindow w("frm_update_load");
    EXPECT_EQ(w.window->windowTitle(), "Database Update");
    EXPECT_EQ(w.window->CmndCheck->text(), "Check for available updates online");
    EXPECT_EQ(w.window->CmndUpdate->text(), "Update");
    EXPECT_EQ(w.window->CmndFromCD->text(), "Import files from a CD");
    EXPECT_EQ(w.window->CmndCancel->text(), "Cancel");
    EXPECT_FALSE(w.window->CmndUpdate->isEnabled());
    EXPECT_TRUE(w.window->CmndUpdate->font().bold());
    EXPECT_EQ(w.window->Label1->text(), "");
    // The form's layout is given in twips; Cancel sits at 4800,2520 with a size of 1275 by 375,
    // each converted by TwipsToPixels.
    EXPECT_EQ(w.window->CmndCancel->geometry(), QRect(TwipsToPixels(4800), TwipsToPixels(2520), TwipsToPixels(1275), TwipsToPixels(375)));
}

TEST(FrmDbUpdate, ACheckThatFindsANewReleaseEnablesUpdateAndTheUpdateInstallsIt) {
    UpdateWindow w("frm_update_online");
    // What the folder held before, so the expected result is these files with the two release
    // files and the checked date file written under the installed names; a staging folder left
    // behind would show up as an extra "<folder>" entry.
    const auto before = FolderContents(w.s.AppPath);
    w.window->CmndCheck->click();
    EXPECT_EQ(w.Shown(), std::vector<std::string>{UpdateText::NewDatabase});
    EXPECT_TRUE(w.window->CmndUpdate->isEnabled());
    EXPECT_FALSE(w.window->Unloaded());

    w.window->CmndUpdate->click();
    // Messages accumulate across clicks, so the update adds Updated after the check's NewDatabase.
    EXPECT_EQ(w.Shown(), (std::vector<std::string>{UpdateText::NewDatabase, UpdateText::Updated}));
    EXPECT_EQ(w.window->Label1->text(), "");
    EXPECT_FALSE(w.window->Unloaded());
    EXPECT_EQ(FolderContents(w.s.AppPath), AfterCheckedInstall(before));
    // Update stays enabled until the window is unloaded.
    EXPECT_TRUE(w.window->CmndUpdate->isEnabled());
}

TEST(FrmDbUpdate, WhatEndsTheWindowAndWhatKeepsItOpen) {
    // Each case acts on a fresh window and states the messages it should show and whether the
    // window should unload.
    const struct {
        const char* what;
        void (*act)(UpdateWindow&);
        std::vector<std::string> messages;
        bool unloaded;
    } cases[] = {
        {"check, nothing new", [](UpdateWindow& w) { w.http.Answer("https://update.example/podatci/DBdatumi.txt", 200, "20240101"); w.window->CmndCheck->click(); },
         {UpdateText::NoNewUpdates}, true},
        {"check, no connection", [](UpdateWindow& w) { w.http.answers.clear(); w.window->CmndCheck->click(); },
         {UpdateText::CheckNoConnection}, true},
        {"update, no connection", [](UpdateWindow& w) { w.http.answers.clear(); w.window->Update(); },
         {UpdateText::UpdateNoConnection}, false},
        {"no CD", [](UpdateWindow& w) { w.window->CmndFromCD->click(); }, {UpdateText::CdNotFound}, false},
        {"cancel", [](UpdateWindow& w) { w.window->CmndCancel->click(); }, {}, true},
        {"close box", [](UpdateWindow& w) { w.window->close(); }, {}, true},
    };
    // A failed check (nothing new, or no connection) unloads the window, while a failed update or
    // a missing CD keeps it open. The update case calls Update() directly because the button stays
    // disabled until a check finds a release.
    for (const auto& c : cases) {
        UpdateWindow w("frm_update_ends");
        c.act(w);
        // The case name is streamed into the failure so that a failure names its row.
        EXPECT_EQ(w.Shown(), c.messages) << c.what;
        EXPECT_EQ(w.window->Unloaded(), c.unloaded) << c.what;
    }
}

TEST(FrmDbUpdate, OnlyOneUpdateWindowIsOpenAtATime) {
    CalcState s;
    s.AppPath = InstalledFolder("frm_update_single").string();
    RecordedMessageBoxes messages;
    RecordedHttpGet http;
    UpdateSources sources;
    sources.http = &http;
    InstallFileOps ops;
    // A QPointer becomes null once the widget is deleted, which lets the test see the deletion.
    QPointer<FrmDbUpdate> first = OpenDbUpdate(s, messages, sources, ops);
    // A second open while the first window exists returns that same window, not a new one.
    EXPECT_EQ(OpenDbUpdate(s, messages, sources, ops), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
    first->CmndCancel->click();
    // With WA_DeleteOnClose, closing only posts a deferred delete; sending the posted
    // DeferredDelete events carries it out before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // Once the first window is gone, a new one opens.
    QPointer<FrmDbUpdate> second = OpenDbUpdate(s, messages, sources, ops);
    EXPECT_FALSE(second.isNull());
    second->close();
    // The second window is closed and deleted here so it does not outlive the stack state it
    // refers to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
