/*
 * Tests the window that offers printing over a caller window. While the options window is open the
 * caller is disabled, and every way out enables it again, whether something was printed or not.
 * Printing goes through a print target handed to the window. One test prints into a PDF file and
 * checks what lands on the page. The other uses a failing target to show that only a failed print
 * reports, with one message, while leaving without printing reports nothing.
 */
#include "output/form_print.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/message_box.h"
#include "platform/printer.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

// A main window stands in for the caller: a sized window with something drawn on it.
struct Caller : QWidget {
    // The solid blue background gives the printed picture a colour the page check can find.
    // Showing the window fixes its 600 by 400 size, the proportions the page is later measured
    // against.
    Caller() {
        resize(600, 400);
        setStyleSheet("background-color: rgb(40, 80, 160);");
        auto* label = new QLabel("Takeoff", this);
        label->setGeometry(20, 20, 200, 30);
        show();
    }
};

TEST(PrintOptions, PrintScreenPrintsTheCallersImageAndEnablesItAgain) {
    const fs::path folder = FreshTestFolder("print-screen");
    Caller caller;
    PdfFileTarget pdf(QString::fromStdString((folder / "window.pdf").string()));
    RecordedMessageBoxes messages;
    auto* print = new FormPrint(&caller, pdf, messages);
    print->show();
    EXPECT_EQ(print->windowTitle(), "Printing Options");
    EXPECT_FALSE(caller.isEnabled());
    print->CommandPrnGraph->click();
    // Lets queued events run, so that the work started by the click has finished before the
    // caller's state and the file are checked.
    QApplication::processEvents();
    EXPECT_TRUE(caller.isEnabled());
    EXPECT_TRUE(messages.Shown().empty());
    std::ifstream in(folder / "window.pdf", std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    // The page holds the window's picture with its proportions, not a blank page.
    if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0) {
        const std::string png = (folder / "page").string();
        // Renders the single page at 30 dots per inch into page.png; the low resolution keeps the
        // pixel loop short.
        ASSERT_EQ(std::system(("pdftoppm -r 30 -png -singlefile '" + (folder / "window.pdf").string() + "' '" + png + "'").c_str()), 0);
        QImage page(QString::fromStdString(png + ".png"));
        ASSERT_FALSE(page.isNull());
        int dark = 0, top = page.height(), bottom = 0, left = page.width(), right = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                // A pixel counts when it is strongly blue and weakly red, as the rgb(40, 80, 160)
                // background is; the min and max calls track the bounding box of such pixels.
                if (qBlue(page.pixel(x, y)) > 120 && qRed(page.pixel(x, y)) < 100) {
                    ++dark;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        // At least a tenth of width squared must be blue, so a blank page fails; for example, a
        // 255-pixel-wide page needs more than 6502 blue pixels.
        EXPECT_GT(dark, page.width() * page.width() / 10);
        // The +1 counts both edge pixels. A ratio of 1.5 within 0.1 means the picture kept the
        // caller's 600 by 400 shape rather than being stretched to the page.
        const double ratio = static_cast<double>(right - left + 1) / (bottom - top + 1);
        EXPECT_NEAR(ratio, 600.0 / 400.0, 0.1);
    }
}

TEST(PrintOptions, CancelCloseBoxAndAFailedPrintAllEnableTheCaller) {
    // Every way of leaving without printing closes the window and enables the caller, with nothing
    // printed and no message; Escape too, whichever control has the focus.
    struct Case {
        const char* what;
        void (*leave)(FormPrint&);
    };
    const Case cases[] = {
        {"Cancel", [](FormPrint& w) { w.CommandCancel->click(); }},
        {"the close box", [](FormPrint& w) { w.close(); }},
        {"Escape", [](FormPrint& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Escape on Print Screen", [](FormPrint& w) { QTest::keyClick(w.CommandPrnGraph, Qt::Key_Escape); }},
        {"Escape on Cancel", [](FormPrint& w) { QTest::keyClick(w.CommandCancel, Qt::Key_Escape); }},
    };
    Caller caller;
    for (const Case& c : cases) {
        FailingPrintTarget failing;
        RecordedMessageBoxes messages;
        // A QPointer becomes null if the window is deleted on closing, so the checks and cleanup
        // below hold whether the window was deleted or only hidden.
        QPointer<FormPrint> print = new FormPrint(&caller, failing, messages);
        print->show();
        EXPECT_FALSE(caller.isEnabled()) << c.what;
        c.leave(*print);
        EXPECT_TRUE(print.isNull() || !print->isVisible()) << c.what;
        EXPECT_TRUE(caller.isEnabled()) << c.what;
        EXPECT_TRUE(messages.Shown().empty()) << c.what;
        // A window that only hid itself is closed and deleted here, so that no window from an
        // earlier case is left over the caller.
        if (print) {
            print->close();
            delete print;
        }
    }
    {
        FailingPrintTarget failing;
        RecordedMessageBoxes messages;
        auto* print = new FormPrint(&caller, failing, messages);
        print->show();
        // A print through the failing target must still enable the caller. It is the only path
        // here that reports, with one message beginning "Printing Error".
        print->CommandPrnGraph->click();
        EXPECT_TRUE(caller.isEnabled());
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_TRUE(messages.Shown()[0].text.startsWith("Printing Error"));
    }
}

}  // namespace
