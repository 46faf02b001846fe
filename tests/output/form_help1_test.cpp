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

// On a screen too small for the viewer, each dimension that does not fit shrinks (never below the
// window's minimum) and its edge goes to the screen's edge; a dimension that fits keeps its size and
// leaves its edge to the window system.
TEST(HelpViewer, OnASmallScreenTheWindowShrinksToTheScreenEdge) {
    const QSize designed(592, 540);
    const QSize minimum(563, 266);
    const struct {
        QRect avail;
        QSize size;
        std::optional<int> left, top;
    } cases[] = {
        {{0, 0, 1600, 1200}, {592, 540}, std::nullopt, std::nullopt},
        {{0, 0, 592, 540}, {592, 540}, std::nullopt, std::nullopt},     // just fits
        {{10, 30, 600, 400}, {592, 360}, std::nullopt, 30},             // too low: 0.9 of the height, at the top
        {{20, 0, 580, 1000}, {563, 540}, 20, std::nullopt},             // too narrow: 0.95 is below the minimum
        {{0, 25, 400, 300}, {563, 270}, 0, 25},                         // both
    };
    for (const auto& c : cases) {
        const HelpPlacement p = HelpWindowPlacement(c.avail, designed, minimum);
        EXPECT_EQ(p.size, c.size) << c.avail.width() << "x" << c.avail.height();
        EXPECT_EQ(p.left, c.left) << c.avail.width() << "x" << c.avail.height();
        EXPECT_EQ(p.top, c.top) << c.avail.width() << "x" << c.avail.height();
    }
}

}  // namespace
