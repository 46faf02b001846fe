/*
 * Tests the about window and the two terms-of-use windows, each built from a CalcState that
 * Identified fills with a folder, a version and a tail number. The about window takes its picture
 * from the program folder when the file is there and reports its closing through a callback. The
 * reading terms window shows the same text as the startup one, with its buttons and check box
 * disabled. A last test checks the layout of the terms text itself: how many paragraphs it has and
 * what separates them.
 */
#include "output/form_splash2.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "installation_values.h"
#include "output/form_licence.h"
#include "output/terms_text.h"
#include "platform/program_end.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

CalcState Identified(const fs::path& folder) {
    CalcState s;
    s.AppPath = folder.string();
    s.VersionStr = "1.0.6";
    s.TailNumber = "N763QX";
    return s;
}

TEST(AboutWindow, ShowsNoticeVersionAndTailOverThePictureAndReportsItsClosing) {
    const fs::path folder = FreshTestFolder("about");
    fs::copy_file(SourceFolder() / "data" / SplashPictureName, folder / SplashPictureName);
    CalcState s = Identified(folder);
    int closed = 0;
    // The callback counts closings, so pressing OK must call it exactly once.
    auto* about = new FormSplash2(s, [&closed] { ++closed; });
    about->show();
    EXPECT_TRUE(about->HasPicture());
    EXPECT_EQ(about->Label1->text(), Installation::MakerNotice);
    // The about label puts two spaces after "Ver.", unlike the terms window's "Ver: " label.
    EXPECT_EQ(about->Label2->text(), "Ver.  1.0.6");
    EXPECT_EQ(about->LabelTailNumber->text(), "N763QX");
    EXPECT_EQ(about->size(), QSize(480, 480));
    about->CommandOK->click();
    EXPECT_EQ(closed, 1);
}

TEST(AboutWindow, WithoutThePictureThePlainBackgroundServes) {
    CalcState s = Identified(FreshTestFolder("about-no-picture"));
    // An empty callback is enough, because this window is never closed by the test.
    FormSplash2 about(s, {});
    EXPECT_FALSE(about.HasPicture());
    EXPECT_EQ(about.Label2->text(), "Ver.  1.0.6");
}

TEST(TermsWindows, TheReadingWindowShowsTheSameTextWithItsButtonsGreyed) {
    CalcState s = Identified(FreshTestFolder("terms-view"));
    // ShowTermsForm starts true, so the later click on the disabled check box can be seen to leave
    // it unchanged.
    s.ShowTermsForm = true;
    FormLicence2 view(s);
    EXPECT_EQ(view.windowTitle(), "License and terms of use");
    EXPECT_EQ(view.Label5->text(), "Ver: 1.0.6");
    EXPECT_EQ(view.Text1->toPlainText().toStdString(), TermsOfUseText());
    EXPECT_TRUE(view.Text1->isReadOnly());
    for (QWidget* w : {static_cast<QWidget*>(view.Command1), static_cast<QWidget*>(view.Command2),
                       static_cast<QWidget*>(view.Check1)}) {
        EXPECT_FALSE(w->isEnabled());
    }
    view.Check1->click();
    EXPECT_TRUE(s.ShowTermsForm);
    // 560 / 15 is integer division, so Label4 must sit at x 37, y 0.
    EXPECT_EQ(view.Label4->geometry().topLeft(), QPoint(560 / 15, 0));
}

// Every control of both terms windows lies inside the window's client area.
TEST(TermsWindows, EveryControlLiesInsideTheWindow) {
    CalcState s = Identified(FreshTestFolder("terms-inside"));
    ProgramEnd end;
    // The startup terms window takes a ProgramEnd and a callback; an empty callback is enough
    // because nothing is clicked.
    FormLicence startup(s, end, {});
    FormLicence2 view(s);
    for (QWidget* window : {static_cast<QWidget*>(&startup), static_cast<QWidget*>(&view)}) {
        // Only direct children are checked, because nested widgets are placed relative to their
        // own parents, not to the window.
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(window->rect().contains(control->geometry()))
                << window->objectName().toStdString() << " " << control->objectName().toStdString() << " at y "
                << control->geometry().top() << "-" << control->geometry().bottom() << ", window height "
                << window->height();
        }
    }
}

// Each newline is a separator. A newline followed by another is an empty line and both newlines
// are consumed; a lone newline is a line break. There is always one more paragraph than there are
// separators.
TEST(TermsWindows, ThirteenParagraphsWithTheirSeparators) {
    const std::string text = TermsOfUseText();
    int paragraphs = 1;
    std::vector<std::string> separators;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        const bool empty = i + 1 < text.size() && text[i + 1] == '\n';
        separators.push_back(empty ? "empty line" : "line break");
        ++paragraphs;
        // Skips the second newline, so an empty line counts once and not as two line breaks.
        if (empty) ++i;
    }
    EXPECT_EQ(paragraphs, 13);
    for (std::size_t k = 0; k < separators.size(); ++k) {
        // With thirteen paragraphs there are twelve separators. Only the ninth and eleventh, at
        // indices 8 and 10, are single line breaks.
        EXPECT_EQ(separators[k], (k == 8 || k == 10) ? "line break" : "empty line") << k;
    }
    EXPECT_NE(text.find("\"Yes, I Agree\""), std::string::npos);
}

}  // namespace
