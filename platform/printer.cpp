#include "platform/printer.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QFile>
#include <QLibrary>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

bool PrintTarget::Deliver(QPrinter&, QString&) { return true; }

void PrintTarget::Discard(QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) QFile::remove(printer.outputFileName());
}

DefaultPrinterTarget::DefaultPrinterTarget() = default;
DefaultPrinterTarget::~DefaultPrinterTarget() = default;

// The printer's own driver writes the job (its page sizes and printable area), into the spool file
// rather than to the spooler: a file name that does not end in ".pdf" keeps the printer's driver.
std::unique_ptr<QPrinter> DefaultPrinterTarget::MakePrinter(QString& error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        error = "There is no default printer.";
        return nullptr;
    }
    spool_ = std::make_unique<QTemporaryDir>();
    if (!spool_->isValid()) {
        error = "The print job could not be written: " + spool_->errorString();
        spool_.reset();
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setOutputFileName(spool_->filePath("job"));
    return printer;
}

namespace {

// The spooler's client library, which Qt's printing itself uses on this system; its functions are
// looked up when a job is sent, so the program needs no build files of it.
struct CupsOption {
    char* name;
    char* value;
};
using CupsPrintFile = int (*)(const char* printer, const char* file, const char* title, int optionCount,
                              CupsOption* options);
using CupsLastErrorString = const char* (*)();

}  // namespace

// The spool file goes to the printer's queue with the options Qt's printing sends for a job of its
// own: the paper, the sides and the orientation.
bool DefaultPrinterTarget::Deliver(QPrinter& printer, QString& error) {
    QLibrary cups("cups", 2);
    const auto printFile = reinterpret_cast<CupsPrintFile>(cups.resolve("cupsPrintFile"));
    const auto lastError = reinterpret_cast<CupsLastErrorString>(cups.resolve("cupsLastErrorString"));
    if (printFile == nullptr) {
        error = "The print spooler's library could not be loaded: " + cups.errorString();
        Discard(printer);
        return false;
    }
    std::vector<std::pair<QByteArray, QByteArray>> options;
    options.emplace_back("media", printer.pageLayout().pageSize().key().toLocal8Bit());
    const bool portrait = printer.pageLayout().orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
        case QPrinter::DuplexNone:
            options.emplace_back("sides", "one-sided");
            break;
        case QPrinter::DuplexAuto:
            options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
            break;
        case QPrinter::DuplexLongSide:
            options.emplace_back("sides", "two-sided-long-edge");
            break;
        case QPrinter::DuplexShortSide:
            options.emplace_back("sides", "two-sided-short-edge");
            break;
    }
    if (!portrait) options.emplace_back("landscape", "");
    std::vector<CupsOption> given;
    for (auto& [name, value] : options) given.push_back({name.data(), value.data()});
    // A queue is named without the instance of the user's settings ("printer/instance").
    const QByteArray queue = printer.printerName().section(u'/', 0, 0).toLocal8Bit();
    const QByteArray file = QFile::encodeName(printer.outputFileName());
    const QByteArray title = printer.docName().toLocal8Bit();
    const int job = printFile(queue.constData(), file.constData(), title.constData(), static_cast<int>(given.size()),
                              given.data());
    if (job <= 0) {
        error = "The print spooler did not take the job";
        if (lastError != nullptr && lastError() != nullptr) error += QString(": ") + QString::fromLocal8Bit(lastError());
        error += ".";
    }
    Discard(printer);
    return job > 0;
}

void DefaultPrinterTarget::Discard(QPrinter&) { spool_.reset(); }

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

PrintResult Finish(QPainter& painter, QPrinter& printer, PrintTarget& target) {
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        target.Discard(printer);
        return {false, false, "The print job failed."};
    }
    QString error;
    if (!target.Deliver(printer, error)) return {false, false, error};
    return {true, false, {}};
}

// A job that ends before its last page: the painter ends, and nothing of the job stays.
PrintResult EndUnfinished(QPainter& painter, QPrinter& printer, PrintTarget& target, bool cancelled) {
    if (painter.isActive()) painter.end();
    target.Discard(printer);
    return {false, cancelled, cancelled ? QString() : QString("The print job failed.")};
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

// Draws the lines of the document that stand on the page from `pageTop` down (in the document's
// coordinates, which the painter has), and only those: a line belongs to the page its top is on.
// Drawing a page as a clipped rectangle of the document would also put the text of the lines just
// outside it into the printed file, hidden by the clip but there for a search or a copy.
// `block` is the first block that may hold lines of the page; it is left at the first block that
// holds lines of a later page.
void DrawPageLines(QPainter& painter, QTextBlock& block, double pageTop, double pageHeight) {
    const double pageEnd = pageTop + pageHeight;
    for (; block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = layout->position().y() + line.y();
            if (top < pageTop) continue;
            if (top >= pageEnd) return;
            line.draw(&painter, layout->position());
        }
    }
}

}  // namespace

// Each part but the last is printed up to its last page: the lines of that page are laid out again
// at the top of the next part, which starts with the first of them. A page ends at the same line
// as in one document of the whole text, since a line's place on a page depends only on the lines
// before it on that page; the end of a part, which may cut a line, is never on a page printed from
// that part.
PrintResult PrintText(QStringView text, const QFont& font, double sideIndent, PrintTarget& target,
                      const QString& jobName, const std::function<void(double)>& done,
                      const std::function<bool()>& cancelled) {
    const auto cancelledNow = [&cancelled] { return cancelled && cancelled(); };
    if (cancelledNow()) return {false, true, {}};
    QString error;
    std::unique_ptr<QPrinter> printer = target.MakePrinter(error);
    if (!printer) return {false, false, error};
    printer->setDocName(jobName);
    SetMargins(*printer);
    QPainter painter;
    if (!painter.begin(printer.get())) return {false, false, "The printer could not be started."};
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const qsizetype n = text.size();
    bool firstPage = true;
    qsizetype chars = PartChars;
    qsizetype lines = PartLines;
    for (qsizetype at = 0;;) {
        if (cancelledNow()) return EndUnfinished(painter, *printer, target, true);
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
        QTextBlock block = doc->begin();
        for (int i = 0; i < printed; ++i) {
            if (cancelledNow()) return EndUnfinished(painter, *printer, target, true);
            if (!firstPage && !printer->newPage()) return EndUnfinished(painter, *printer, target, false);
            firstPage = false;
            painter.save();
            painter.translate(0, -page.height() * i);
            DrawPageLines(painter, block, page.height() * i, page.height());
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
    return Finish(painter, *printer, target);
}

PrintResult PrintWidgetImage(QWidget& widget, PrintTarget& target, const QString& jobName) {
    const QPixmap image = widget.grab();
    QString error;
    std::unique_ptr<QPrinter> printer = target.MakePrinter(error);
    if (!printer) return {false, false, error};
    printer->setDocName(jobName);
    SetMargins(*printer);
    QPainter painter;
    if (!painter.begin(printer.get())) return {false, false, "The printer could not be started."};
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    return Finish(painter, *printer, target);
}
