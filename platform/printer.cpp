#include "platform/printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>

#include <algorithm>

std::unique_ptr<QPrinter> DefaultPrinterTarget::MakePrinter(QString& error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        error = "There is no default printer.";
        return nullptr;
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> PdfFileTarget::MakePrinter(QString&) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path_);
    return printer;
}

std::unique_ptr<QPrinter> FailingPrintTarget::MakePrinter(QString& error) {
    error = "The printer is not available.";
    return nullptr;
}

namespace {

// Half an inch, in points.
constexpr double LeastMarginPt = 36;

// Margins of at least half an inch on every side, and wider where the printer cannot print as near
// the paper's edge: what is printed stays clear of the edge and inside the printable area.
void SetMargins(QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF least = layout.minimumMargins();
    printer.setPageMargins(QMarginsF(std::max(least.left(), LeastMarginPt), std::max(least.top(), LeastMarginPt),
                                     std::max(least.right(), LeastMarginPt), std::max(least.bottom(), LeastMarginPt)),
                           QPageLayout::Point);
}

PrintResult Finish(QPainter& painter, QPrinter& printer) {
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        return {false, "The print job failed."};
    }
    return {true, {}};
}

}  // namespace

PrintResult PrintTextDocument(const QTextDocument& document, PrintTarget& target, const QString& jobName) {
    QString error;
    std::unique_ptr<QPrinter> printer = target.MakePrinter(error);
    if (!printer) return {false, error};
    printer->setDocName(jobName);
    SetMargins(*printer);
    QPainter painter;
    if (!painter.begin(printer.get())) return {false, "The printer could not be started."};

    // The copy wraps its lines at the page's width, whatever the screen's document does: a line
    // longer than the page goes on in the next line, at a word's end where it has one, so no part
    // of it is lost past the paper's edge.
    std::unique_ptr<QTextDocument> doc(document.clone());
    QTextOption wrapping = doc->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(wrapping);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().nonBreakableLines()) continue;
        QTextCursor cursor(block);
        QTextBlockFormat breakable = block.blockFormat();
        breakable.setNonBreakableLines(false);
        cursor.setBlockFormat(breakable);
    }
    doc->documentLayout()->setPaintDevice(printer.get());
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    doc->setPageSize(page.size());
    const int pages = std::max(1, doc->pageCount());
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer->newPage()) return {false, "The print job failed."};
        painter.save();
        painter.translate(0, -page.height() * i);
        doc->drawContents(&painter, QRectF(0, page.height() * i, page.width(), page.height()));
        painter.restore();
    }
    return Finish(painter, *printer);
}

PrintResult PrintWidgetImage(QWidget& widget, PrintTarget& target, const QString& jobName) {
    const QPixmap image = widget.grab();
    QString error;
    std::unique_ptr<QPrinter> printer = target.MakePrinter(error);
    if (!printer) return {false, error};
    printer->setDocName(jobName);
    SetMargins(*printer);
    QPainter painter;
    if (!painter.begin(printer.get())) return {false, "The printer could not be started."};
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    return Finish(painter, *printer);
}
