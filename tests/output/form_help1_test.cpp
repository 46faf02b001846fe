#include "output/form_help1.h"

#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/message_box.h"
#include "platform/twips.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

// A program folder holding the shipped pages, or only some of them.
fs::path FolderWithPages(const std::string& name, std::initializer_list<int> pages) {
    const fs::path folder = FreshTestFolder(name);
    for (int page : pages) {
        const std::string file = FormHelp1::PageFileName(page);
        fs::copy_file(SourceFolder() / "data" / file, folder / file);
    }
    return folder;
}

TEST(HelpViewer, OpensOnQuickStartAndEachButtonShowsItsPage) {
    CalcState s;
    s.AppPath = FolderWithPages("help-all", {1, 2, 3, 4, 5, 6, 7}).string();
    RecordedMessageBoxes messages;
    FormHelp1 help(s, messages);
    EXPECT_EQ(help.windowTitle(), "Help Instructions");
    EXPECT_TRUE(help.RTBox1->toPlainText().startsWith("Quick Start\n"));
    const char* titles[] = {"", "Quick Start", "TAKEOFF", "LANDING", "W & B", "PRINTING", "File Saving", "Airport Database"};
    for (int page = 7; page >= 1; --page) {
        help.Command[page]->click();
        EXPECT_TRUE(help.RTBox1->toPlainText().startsWith(QString(titles[page]) + "\n")) << page;
        EXPECT_EQ(help.RTBox1->textCursor().position(), 0) << page;
    }
    EXPECT_EQ(help.Command[4]->text(), "W && B");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(HelpViewer, AMissingPageLeavesWhatTheBoxShowed) {
    CalcState s;
    s.AppPath = FolderWithPages("help-some", {2}).string();
    std::ofstream(fs::path(s.AppPath) / FormHelp1::PageFileName(3)) << "not rich text";
    RecordedMessageBoxes messages;
    FormHelp1 help(s, messages);
    EXPECT_EQ(help.RTBox1->toPlainText(), " Help will be available soon.");
    EXPECT_TRUE(messages.Shown().empty());  // at opening the placeholder says it
    help.Command[2]->click();
    const QString takeoff = help.RTBox1->toPlainText();
    EXPECT_TRUE(takeoff.startsWith("TAKEOFF"));
    for (int page : {3, 5}) {
        help.Command[page]->click();
        EXPECT_EQ(help.RTBox1->toPlainText(), takeoff) << page;
    }
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[1].text, "Help page \"dvbh05.hlp\" is missing or cannot be read.");
}

TEST(HelpViewer, TheBoxFollowsTheWindowAndWrapsAtItsFixedWidth) {
    CalcState s;
    RecordedMessageBoxes messages;
    FormHelp1 help(s, messages);
    EXPECT_EQ(help.minimumWidth(), TwipsToPixels(8450));
    EXPECT_EQ(help.minimumHeight(), TwipsToPixels(4000));
    help.resize(900, 700);
    help.show();
    EXPECT_EQ(help.RTBox1->geometry(), QRect(TwipsToPixels(30), TwipsToPixels(500), 900 - TwipsToPixels(200),
                                             700 - TwipsToPixels(930)));
    EXPECT_EQ(help.RTBox1->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(help.RTBox1->lineWrapColumnOrWidth(), TwipsToPixels(7660));
    EXPECT_TRUE(help.RTBox1->isReadOnly());
}

}  // namespace
