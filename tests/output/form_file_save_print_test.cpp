#include "output/form_file_save.h"

#include "platform/editor_text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "support/progress_at_once.h"
#include "support/test_paths.h"
#include "support/ui_wait.h"

namespace fs = std::filesystem;

namespace {

std::set<fs::path> PdfFiles(const fs::path& folder) {
    std::set<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (e.path().extension() == ".pdf") files.insert(e.path());
    }
    return files;
}

// What a command of the print system or the PDF tools writes, read in the C locale: the words are
// the tools' English whatever language the user's desktop speaks (a German print system says
// "systemvoreingestelltes Ziel" for "system default destination"), and the numbers have a point.
std::string Output(const std::string& command) {
    std::string text;
    FILE* p = popen(("LC_ALL=C LANGUAGE=; export LC_ALL LANGUAGE; " + command).c_str(), "r");
    if (!p) return text;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
    pclose(p);
    return text;
}

// Run through support/with_print_queue.sh: a print spooler of the test's own with a PDF queue as
// its default printer, writing into a folder of the run's own that it names; the editor prints to
// the default printer as it does for a user.
TEST(Printing, EditorDocumentReachesTheDefaultPrintQueue) {
    const char* folderName = std::getenv("Q763_PRINT_PDF_DIR");
    if (!folderName || !*folderName) GTEST_SKIP() << "no print queue was started for this run";
    const fs::path folder = folderName;
    const std::set<fs::path> before = PdfFiles(folder);

    CalcState s;
    s.AppPath = FreshTestFolder("printing-queue").string();
    s.TailNumber = "XQ-BTD";
    s.EditionNote = "Ed. 3";
    s.CurrentMode = "Takeoff";
    s.TODocSnapshot.Taken = true;
    s.TODocSnapshot.RWYlengthFt = 8000;
    s.TODocSnapshot.Warning = "Field Length Limited!";
    s.TODocSnapshot.OutputA = "Takeoff Weight....... 71234 (lb)\r\n";
    RecordedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    DefaultPrinterTarget printer;
    EditorServices services{&messages, &dialogs, &printer, {}, [] { return std::string("today"); }};
    OutputEditor editor(s, services);
    editor.Open("Takeoff", nullptr)->Print();
    ASSERT_TRUE(messages.Shown().empty()) << messages.Shown()[0].text.toStdString();

    // The queue works apart from the test: the job is on it once printing returns, and its file is
    // whole once the queue holds no job still to finish.
    ASSERT_TRUE(WaitFor([] { return Output("lpstat -o 2>/dev/null").empty(); }))
        << "the job did not finish:\n" << Output("lpstat -l -o 2>&1");
    std::vector<fs::path> made;
    for (const fs::path& f : PdfFiles(folder)) {
        if (!before.count(f)) made.push_back(f);
    }
    ASSERT_EQ(made.size(), 1u) << "the queue wrote no PDF in " << folder;
    const fs::path pdf = made[0];
    const std::string info = Output("pdfinfo '" + pdf.string() + "' 2>&1");
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
    const std::string text = Output("pdftotext '" + pdf.string() + "' - 2>&1");
    EXPECT_NE(text.find("Takeoff Weight....... 71234 (lb)"), std::string::npos) << text;
    fs::remove(pdf);
}

// A line longer than the page is wide goes on in the next printed line: every word of it is on the
// page the editor hands to the printer (here a PDF file).
TEST(Printing, LongLinesWrapOnThePage) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    CalcState s;
    const fs::path folder = FreshTestFolder("printing-wrap");
    s.AppPath = folder.string();
    RecordedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    PdfFileTarget printer(QString::fromStdString((folder / "page.pdf").string()));
    EditorServices services{&messages, &dialogs, &printer, {}, [] { return std::string("today"); }};
    OutputEditor editor(s, services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->New();
    std::string line = "LONG LINE:";
    for (int i = 0; i < 60; ++i) line += " w" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    ASSERT_GE(line.size(), 250u);
    w->RichTextBox1->setPlainText(QString::fromStdString(line + "\nEND"));
    w->Print();
    ASSERT_TRUE(messages.Shown().empty()) << messages.Shown()[0].text.toStdString();
    const std::string text = Output("pdftotext '" + (folder / "page.pdf").string() + "' - 2>/dev/null");
    for (int i = 0; i < 60; ++i) {
        const std::string word = "w" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        EXPECT_TRUE(std::regex_search(text, std::regex("\\b" + word + "\\b"))) << word << " is not on the page:\n" << text;
    }
}

bool HavePdfTools() { return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0; }

int PageCount(const fs::path& pdf) {
    std::smatch m;
    const std::string info = Output("pdfinfo '" + pdf.string() + "' 2>&1");
    return std::regex_search(info, m, std::regex("Pages: +([0-9]+)\n")) ? std::stoi(m[1]) : -1;
}

// The text of each page of a PDF file as a person sees it: inside the half-inch margin, give or take
// a few points. (A paragraph that goes on over a page's end leaves its lines on the other page in
// the PDF, where the page's clip hides them; the PDF text tool reads them too unless told where to
// look.) With `wholePage`, all the text the page holds, hidden or not, as a search or a copy finds it.
std::vector<std::string> PageTexts(const fs::path& pdf, bool wholePage = false) {
    std::smatch m;
    const std::string info = Output("pdfinfo '" + pdf.string() + "' 2>&1");
    EXPECT_TRUE(std::regex_search(info, m, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts"))) << info;
    // Whole points are enough; the C library's parse of a fraction follows the locale the application
    // took from the desktop (a decimal comma in German).
    const int width = std::stoi(m[1]), height = std::stoi(m[2]);
    const fs::path text = pdf.string() + (wholePage ? ".whole.txt" : ".txt");
    const std::string crop =
        wholePage ? std::string(" ") : " -x 0 -y 30 -W " + std::to_string(width) + " -H " + std::to_string(height - 60) + " ";
    EXPECT_EQ(std::system(("pdftotext -r 72" + crop + "'" + pdf.string() + "' '" + text.string() + "'").c_str()), 0);
    std::ifstream in(text, std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> pages;
    std::size_t at = 0;
    for (std::size_t end; (end = all.find('\f', at)) != std::string::npos; at = end + 1) pages.push_back(all.substr(at, end - at));
    return pages;
}

// The pages one document of the whole text gives, laid out as the editor's print lays out a page
// (its font and indents, wrapped at the page's width, half an inch from the edge of a PDF page):
// what the editor printed before it printed a text in parts, right for a text of a few hundred pages.
void PrintAsOneDocument(const QString& text, const QFont& font, double sideIndent, const fs::path& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    printer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    QTextDocument doc;
    doc.setDefaultFont(font);
    QTextOption wrapping = doc.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(wrapping);
    QTextCursor cursor(&doc);
    QTextBlockFormat indents;
    indents.setLeftMargin(sideIndent);
    indents.setRightMargin(sideIndent);
    cursor.setBlockFormat(indents);
    cursor.insertText(text);
    doc.documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    doc.setPageSize(page.size());
    QPainter painter(&printer);
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0) printer.newPage();
        painter.save();
        painter.translate(0, -page.height() * i);
        doc.drawContents(&painter, QRectF(0, page.height() * i, page.width(), page.height()));
        painter.restore();
    }
}

// A document of numbered lines; every `longEvery`th line is a long one, of words, that wraps on the
// page, every `emptyEvery`th one empty, and line `hugeAt` a line of `hugeChars` characters in words.
QString NumberedLines(int lines, int longEvery, int emptyEvery, int hugeAt, int hugeChars) {
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i > 0) text += '\n';
        if (i == hugeAt) {
            QString huge;
            for (int w = 0; huge.size() < hugeChars; ++w) huge += QString("h%1 ").arg(w);
            text += huge;
        } else if (longEvery > 0 && i % longEvery == longEvery - 1) {
            text += QString("Line %1 long:").arg(i, 6, 10, QChar('0'));
            for (int w = 0; w < 50; ++w) text += QString(" word%1").arg(w);
        } else if (emptyEvery > 0 && i % emptyEvery == emptyEvery - 1) {
        } else {
            text += QString("Line %1").arg(i, 6, 10, QChar('0'));
        }
    }
    return text;
}

struct PrintFixture {
    explicit PrintFixture(const std::string& name)
        : folder(FreshTestFolder(name)), pdf(QString::fromStdString((folder / "print.pdf").string())) {
        s.AppPath = folder.string();
        services = EditorServices{&messages, &dialogs, &pdf, {}, [] { return std::string("today"); }};
    }
    fs::path folder;
    CalcState s;
    RecordedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    PdfFileTarget pdf;
    EditorServices services;
};

// Every line of any text is on paper, a page for each page's worth of lines: a text of a few hundred
// pages prints the very pages one document of it gives (the lines that end each page, a line longer
// than many pages and wrapped lines across a page's end included), and one of thousands of pages,
// which one document cannot hold, every line in order on as many pages. A page holds the text of
// its own lines only: read whole, it holds what shows on it, no line of the page before or after.
TEST(PrintedDocument, EveryLineIsOnPaperOnThePagesItFills) {
    if (!HavePdfTools()) GTEST_SKIP() << "pdftotext or pdfinfo is not installed";
    struct Case {
        const char* what;
        QString text;
        bool againstOneDocument;  // else: numbered lines, as many a page
        int lines;
    };
    const Case cases[] = {
        {"20,000 lines, long, empty and one of 100,000 characters", NumberedLines(20000, 97, 13, 7001, 100000), true, 20000},
#ifndef __SANITIZE_ADDRESS__
        // Printing thousands of pages takes minutes under the sanitizers; the plain build prints them.
        {"200,000 short lines", NumberedLines(200000, 0, 0, -1, 0), false, 200000},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintFixture f("print-every-line");
        OutputEditor editor(f.s, f.services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        w->New();
        w->RichTextBox1->SetText(c.text);
        w->Print();
        ASSERT_TRUE(f.messages.Shown().empty()) << f.messages.Shown()[0].text.toStdString();
        const fs::path printed = f.folder / "print.pdf";
        const std::vector<std::string> pages = PageTexts(printed);
        ASSERT_EQ(static_cast<int>(pages.size()), PageCount(printed));
        const std::vector<std::string> wholePages = PageTexts(printed, true);
        ASSERT_EQ(wholePages.size(), pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) ASSERT_EQ(wholePages[i], pages[i]) << "page " << i + 1;
        if (c.againstOneDocument) {
            const fs::path whole = f.folder / "whole.pdf";
            PrintAsOneDocument(c.text, w->RichTextBox1->document()->defaultFont(), 200.0 / 15, whole);
            const std::vector<std::string> expected = PageTexts(whole);
            ASSERT_GT(expected.size(), 250u);
            ASSERT_EQ(pages.size(), expected.size());
            for (std::size_t i = 0; i < pages.size(); ++i) ASSERT_EQ(pages[i], expected[i]) << "page " << i + 1;
            continue;
        }
        // Line i on page i / L, for the L lines of a full page, in order.
        std::vector<int> firstOnPage;
        int next = 0;
        for (const std::string& page : pages) {
            std::istringstream lines(page);
            firstOnPage.push_back(next);
            for (std::string line; std::getline(lines, line);) {
                if (line.empty()) continue;
                ASSERT_EQ(line, QString("Line %1").arg(next, 6, 10, QChar('0')).toStdString()) << "page " << firstOnPage.size();
                ++next;
            }
        }
        EXPECT_EQ(next, c.lines);
        ASSERT_GE(firstOnPage.size(), 2u);
        const int perPage = firstOnPage[1];
        ASSERT_GT(perPage, 20);
        EXPECT_EQ(static_cast<int>(pages.size()), (c.lines + perPage - 1) / perPage);
        for (std::size_t i = 0; i < firstOnPage.size(); ++i) EXPECT_EQ(firstOnPage[i], static_cast<int>(i) * perPage) << i;
    }
}

// A long print shows Qt's progress dialog, moving, with the wait cursor, and the windows get their
// events meanwhile: a timer of the test's own goes on firing. (The dialog is told to appear at
// once; on screen it waits half a second.) The message box of a failure comes after the dialog.
TEST(PrintedDocument, ALongPrintShowsItsProgress) {
    PrintFixture f("print-progress");
    OutputEditor editor(f.s, f.services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->New();
    w->RichTextBox1->SetText(NumberedLines(8000, 0, 0, -1, 0));
    const ProgressShownAtOnce progressAtOnce;
    int ticks = 0;
    std::set<int> values;
    std::set<QString> labels;
    bool waitCursor = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        for (QProgressDialog* d : w->findChildren<QProgressDialog*>()) {
            if (!d->isVisible()) continue;
            values.insert(d->value());
            labels.insert(d->labelText());
        }
        waitCursor = waitCursor || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    });
    timer.start(0);
    w->Print();
    timer.stop();
    EXPECT_TRUE(f.messages.Shown().empty());
    EXPECT_GT(ticks, 0);
    EXPECT_GE(values.size(), 3u);
    EXPECT_EQ(labels, std::set<QString>{"Printing..."});
    EXPECT_TRUE(waitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(w->findChildren<QProgressDialog*>().isEmpty());
}

// A PDF file as the printer, counting the jobs asked of it and the pages they start.
class CountingPdfTarget final : public PrintTarget {
public:
    explicit CountingPdfTarget(fs::path file) : file(std::move(file)) {}
    std::unique_ptr<QPrinter> MakePrinter(QString&) override {
        ++jobs;
        auto printer = std::make_unique<CountingPrinter>(pages);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(file.string()));
        return printer;
    }
    const fs::path file;
    int jobs = 0;
    int pages = 0;  // the pages after the first

private:
    class CountingPrinter final : public QPrinter {
    public:
        explicit CountingPrinter(int& pages) : QPrinter(QPrinter::HighResolution), pages_(pages) {}
        bool newPage() override {
            ++pages_;
            return QPrinter::newPage();
        }

    private:
        int& pages_;
    };
};

// How a user cancels a print from its progress dialog, each through the window system as the
// mouse, the keyboard or the window manager sends it.
enum class CancelBy { Button, Escape, CloseBox };

// A user who cancels a long print: once the print has reported its first page, a click on the
// editor's own Print button (which the progress dialog keeps from the editor), then the dialog's
// Cancel, its Esc key or its close box.
struct CancelAtFirstPage {
    CancelAtFirstPage(FormFileSave* w, CancelBy by, std::function<int()> pagesNow) {
        QObject::connect(&poll, &QTimer::timeout, [this, w, by, pagesNow] {
            for (QProgressDialog* d : w->findChildren<QProgressDialog*>()) {
                // Past the text's share of the progress: a page is printed.
                if (clicked || !d->isVisible() || d->value() <= d->maximum() / 50) continue;
                QPushButton* cancel = nullptr;
                for (QPushButton* b : d->findChildren<QPushButton*>()) {
                    if (b->text() == "Cancel" && b->isVisible() && b->isEnabled()) cancel = b;
                }
                QWindow* dialog = d->windowHandle();
                if (!cancel || !dialog || !w->windowHandle()) continue;
                QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, w->Command5->mapTo(w, w->Command5->rect().center()));
                pagesAtClick = pagesNow();
                clicked = true;
                switch (by) {
                    case CancelBy::Button:
                        QTest::mouseClick(dialog, Qt::LeftButton, {}, cancel->mapTo(d, cancel->rect().center()));
                        break;
                    case CancelBy::Escape:
                        QTest::keyClick(dialog, Qt::Key_Escape);
                        break;
                    case CancelBy::CloseBox:
                        dialog->close();  // as the window manager's close box asks
                        break;
                }
            }
        });
        poll.start(0);
    }
    QTimer poll;
    bool clicked = false;
    int pagesAtClick = -1;
};

// The progress dialog of a long print has a Cancel (and takes Esc and its close box for one) that
// ends the print at the page it is printing: no file is left, no error is said, and the editor
// prints again afterwards. While the dialog shows, the editor takes no click (its Print button
// starts no second print inside the first).
TEST(PrintedDocument, CancelEndsAPrintAtItsPageAndLeavesNoFile) {
    if (!HavePdfTools()) GTEST_SKIP() << "pdftotext or pdfinfo is not installed";
    const struct {
        const char* what;
        CancelBy by;
    } cases[] = {{"Cancel button", CancelBy::Button}, {"Esc", CancelBy::Escape}, {"close box", CancelBy::CloseBox}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = FreshTestFolder("print-cancel");
        CalcState s;
        s.AppPath = folder.string();
        RecordedMessageBoxes messages;
        ScriptedFileDialogs dialogs;
        CountingPdfTarget printer(folder / "print.pdf");
        EditorServices services{&messages, &dialogs, &printer, {}, [] { return std::string("today"); }};
        OutputEditor editor(s, services);
        FormFileSave* w = editor.Open("Takeoff", nullptr);
        w->New();
        // Some nine hundred pages: minutes under the sanitizers, were the print not cancelled.
        w->RichTextBox1->SetText(NumberedLines(60000, 0, 0, -1, 0));
        {
            const ProgressShownAtOnce progressAtOnce;
            CancelAtFirstPage user(w, c.by, [&printer] { return printer.pages; });
            w->Print();
            ASSERT_TRUE(user.clicked) << "the progress dialog showed no Cancel";
            EXPECT_LE(printer.pages - user.pagesAtClick, 1) << "pages printed after the Cancel";
        }
        EXPECT_EQ(printer.jobs, 1);
        EXPECT_FALSE(fs::exists(printer.file));
        EXPECT_TRUE(messages.Shown().empty()) << messages.Shown()[0].text.toStdString();
        EXPECT_TRUE(w->findChildren<QProgressDialog*>().isEmpty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        w->RichTextBox1->setPlainText("After the cancel\nSecond line");
        w->Print();
        EXPECT_TRUE(messages.Shown().empty());
        const std::string text = Output("pdftotext '" + printer.file.string() + "' - 2>&1");
        EXPECT_NE(text.find("After the cancel\nSecond line"), std::string::npos) << text;
    }
}

// The name of the default printer, as the print queue's clients see it.
std::string DefaultQueue() {
    std::smatch m;
    const std::string said = Output("lpstat -d 2>&1");
    return std::regex_search(said, m, std::regex("destination: *([^ \n]+)")) ? m[1].str() : std::string();
}

// A long print on the default printer, cancelled from its progress dialog: no job reaches the
// queue (none waiting, none done), the queue writes no file, and no error is said. A job the queue
// refuses is a print that failed, and the editor says so.
TEST(Printing, ACancelledPrintLeavesNoJobOnTheQueue) {
    const char* folderName = std::getenv("Q763_PRINT_PDF_DIR");
    if (!folderName || !*folderName) GTEST_SKIP() << "no print queue was started for this run";
    const fs::path folder = folderName;
    const std::set<fs::path> pdfsBefore = PdfFiles(folder);
    const std::string jobsBefore = Output("lpstat -W all -o 2>&1");
    CalcState s;
    s.AppPath = FreshTestFolder("printing-cancel").string();
    RecordedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    DefaultPrinterTarget printer;
    EditorServices services{&messages, &dialogs, &printer, {}, [] { return std::string("today"); }};
    OutputEditor editor(s, services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->New();
    w->RichTextBox1->SetText(NumberedLines(20000, 0, 0, -1, 0));
    {
        const ProgressShownAtOnce progressAtOnce;
        CancelAtFirstPage user(w, CancelBy::Button, [] { return 0; });
        w->Print();
        ASSERT_TRUE(user.clicked) << "the progress dialog showed no Cancel";
    }
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown()[0].text.toStdString();
    EXPECT_EQ(Output("lpstat -W all -o 2>&1"), jobsBefore);
    EXPECT_EQ(PdfFiles(folder), pdfsBefore);

    const std::string queue = DefaultQueue();
    ASSERT_FALSE(queue.empty()) << Output("lpstat -d 2>&1");
    ASSERT_EQ(std::system(("cupsreject '" + queue + "'").c_str()), 0);
    w->RichTextBox1->setPlainText("Refused");
    w->Print();
    EXPECT_EQ(std::system(("cupsaccept '" + queue + "'").c_str()), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_TRUE(messages.Shown()[0].text.startsWith("Printing Error")) << messages.Shown()[0].text.toStdString();
    EXPECT_EQ(Output("lpstat -W all -o 2>&1"), jobsBefore);
}

}  // namespace
