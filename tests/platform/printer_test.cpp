// Printed pages keep clear of the paper's edge: half an inch at least on every side, and more where
// the printer cannot print that near the edge, for a document and for a window's picture alike.
#include "platform/printer.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

// A PDF file as a printer that cannot print nearer the edge than the margins given (in points).
class PdfWithPrintableArea final : public PrintTarget {
public:
    PdfWithPrintableArea(QString path, QMarginsF least) : path_(std::move(path)), least_(least) {}
    std::unique_ptr<QPrinter> MakePrinter(QString&) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path_);
        QPageLayout layout = printer->pageLayout();
        layout.setUnits(QPageLayout::Point);
        layout.setMinimumMargins(least_);
        layout.setMargins(least_);
        printer->setPageLayout(layout);
        return printer;
    }

private:
    QString path_;
    QMarginsF least_;
};

// The smallest rectangle that holds every pixel of the first page that is not white, at 72 pixels
// an inch (one pixel a point), and the page's size.
struct Ink {
    QRect box;
    QSize page;
};
Ink InkOfFirstPage(const fs::path& pdf) {
    const std::string png = (pdf.parent_path() / "page").string();
    EXPECT_EQ(std::system(("pdftoppm -r 72 -f 1 -l 1 -png -singlefile '" + pdf.string() + "' '" + png + "'").c_str()), 0);
    const QImage page(QString::fromStdString(png + ".png"));
    Ink ink{QRect(), page.size()};
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250) ink.box |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST(PrintedPages, StayHalfAnInchInsideThePrintableArea) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
    // A document whose lines reach past the page's width, and a wide window of one dark colour.
    QString text;
    for (int i = 0; i < 80; ++i) text += QString("Line %1 ").arg(i) + QString(150, 'W') + "\n";
    QWidget window;
    window.resize(1600, 500);
    window.setStyleSheet("background-color: rgb(20, 40, 90);");
    window.setAutoFillBackground(true);

    struct Case {
        const char* what;
        QMarginsF printable;  // how near the edge the printer prints, points
        std::function<PrintResult(PrintTarget&)> print;
    };
    const auto printDocument = [&](PrintTarget& t) { return PrintText(text, QFont(), 0, t, "doc"); };
    const auto printWindow = [&](PrintTarget& t) { return PrintWidgetImage(window, t, "window"); };
    const Case cases[] = {
        {"document, printable to the edge", {0, 0, 0, 0}, printDocument},
        {"window picture, printable to the edge", {0, 0, 0, 0}, printWindow},
        {"document, printer with wide edges", {54, 72, 60, 50}, printDocument},
        {"window picture, printer with wide edges", {54, 72, 60, 50}, printWindow},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = FreshTestFolder("print-margin-" + std::to_string(n++));
        const fs::path pdf = folder / "out.pdf";
        PdfWithPrintableArea target(QString::fromStdString(pdf.string()), c.printable);
        ASSERT_TRUE(c.print(target).ok);
        const Ink ink = InkOfFirstPage(pdf);
        ASSERT_FALSE(ink.box.isEmpty());
        // One point of rounding in the page's rendering.
        EXPECT_GE(ink.box.left(), std::max(36.0, c.printable.left()) - 1);
        EXPECT_GE(ink.box.top(), std::max(36.0, c.printable.top()) - 1);
        EXPECT_LE(ink.box.right(), ink.page.width() - std::max(36.0, c.printable.right()) + 1);
        EXPECT_LE(ink.box.bottom(), ink.page.height() - std::max(36.0, c.printable.bottom()) + 1);
        // The margins are no wider than they need be: the print reaches near them.
        EXPECT_LE(ink.box.left(), std::max(36.0, c.printable.left()) + 12);
        EXPECT_LE(ink.box.top(), std::max(36.0, c.printable.top()) + 12);
    }
}

}  // namespace
