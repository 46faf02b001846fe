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
#include <QTextLayout>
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

// The text is laid out a part at a time, each part a document of its own of a few dozen pages: one
// document laid out whole runs out of the layout's coordinates after some two and a half thousand
// pages (and then has one blank page), and a part this size lays out in a moment, so the job
// reports its progress often.
constexpr qsizetype PartChars = qsizetype{1} << 16;
constexpr qsizetype PartLines = 2000;
// Short lines go several to a paragraph, split by line separators: a paragraph costs the document
// more than a line within one.
constexpr qsizetype ParagraphChars = 1024;

// The part of the text in a document laid out on the printer's pages, wrapping its lines at the
// page's width, at a word's end where a line has one.
std::unique_ptr<QTextDocument> PaperPart(QStringView text, const QFont& font, double sideIndent, QPrinter& printer,
                                         const QSizeF& page) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(font);
    QTextOption wrapping = doc->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(wrapping);
    QString lines = text.toString();
    qsizetype paragraphStart = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != u'\n') continue;
        if (i - paragraphStart < ParagraphChars) {
            lines[i] = QChar::LineSeparator;
        } else {
            paragraphStart = i + 1;
        }
    }
    QTextCursor cursor(doc.get());
    QTextBlockFormat indents;
    indents.setLeftMargin(sideIndent);
    indents.setRightMargin(sideIndent);
    cursor.setBlockFormat(indents);
    cursor.insertText(lines);
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setPageSize(page);
    return doc;
}

// The position in the document of the first printed line of page `page`: every line after it
// is on that page or later ones.
int FirstPositionOnPage(const QTextDocument& doc, int page) {
    const double pageTop = doc.pageSize().height() * page;
    int first = -1;
    for (QTextBlock block = doc.lastBlock(); block.isValid(); block = block.previous()) {
        const double blockTop = doc.documentLayout()->blockBoundingRect(block).top();
        const QTextLayout* layout = block.layout();
        for (int i = layout->lineCount() - 1; i >= 0; --i) {
            const QTextLine line = layout->lineAt(i);
            if (blockTop + line.y() < pageTop) return first;
            first = block.position() + line.textStart();
        }
    }
    return first;
}

}  // namespace

// Each part but the last is printed up to its last page: the lines of that page are laid out again
// at the top of the next part, which starts with the first of them. A page ends at the same line
// as in one document of the whole text, since a line's place on a page depends only on the lines
// before it on that page; the end of a part, which may cut a line, is never on a page printed from
// that part.
PrintResult PrintText(QStringView text, const QFont& font, double sideIndent, PrintTarget& target,
                      const QString& jobName, const std::function<void(double)>& done) {
    QString error;
    std::unique_ptr<QPrinter> printer = target.MakePrinter(error);
    if (!printer) return {false, error};
    printer->setDocName(jobName);
    SetMargins(*printer);
    QPainter painter;
    if (!painter.begin(printer.get())) return {false, "The printer could not be started."};
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const qsizetype n = text.size();
    bool firstPage = true;
    qsizetype chars = PartChars;
    qsizetype lines = PartLines;
    for (qsizetype at = 0;;) {
        qsizetype end = at;
        for (qsizetype lineEnds = 0; end < n && end - at < chars; ++end) {
            if (text[end] == u'\n' && ++lineEnds == lines) break;
        }
        const bool last = end == n;
        std::unique_ptr<QTextDocument> doc = PaperPart(text.mid(at, end - at), font, sideIndent, *printer, page.size());
        const int pages = std::max(1, doc->pageCount());
        int printed = pages;
        qsizetype next = n;
        if (!last) {
            printed = pages - 1;
            const int firstOnLast = FirstPositionOnPage(*doc, pages - 1);
            next = at + firstOnLast;
            if (printed == 0 || firstOnLast <= 0) {
                // Less than a page's worth of lines (a part of characters that take no room): a
                // larger part.
                chars *= 2;
                lines *= 2;
                continue;
            }
        }
        for (int i = 0; i < printed; ++i) {
            if (!firstPage && !printer->newPage()) return {false, "The print job failed."};
            firstPage = false;
            painter.save();
            painter.translate(0, -page.height() * i);
            doc->drawContents(&painter, QRectF(0, page.height() * i, page.width(), page.height()));
            painter.restore();
            if (done && n > 0) {
                done(static_cast<double>(at + (next - at) * (i + 1) / printed) / static_cast<double>(n));
            }
        }
        if (last) break;
        at = next;
        chars = PartChars;
        lines = PartLines;
    }
    if (done) done(1);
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
