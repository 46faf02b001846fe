#include "output/form_file_save.h"

#include "platform/editor_text_box.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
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

std::string Output(const std::string& command) {
    std::string text;
    FILE* p = popen(command.c_str(), "r");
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

}  // namespace
