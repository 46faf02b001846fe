// Times the output editor opening and saving a large file, as a user meets it: from the command to
// the document painted in the window, in wall time and in the process's CPU time, step by step.
//   editor_open_probe FILE [SAVE-AS-NAME]
//   editor_open_probe FILE --print PDF-FILE   (prints the opened document to a PDF file)
// Run it with QT_QPA_PLATFORM=offscreen, or on an X display to see the progress dialog;
// Q763_PROBE_HOLD_MS keeps the window open that long at the end.
#include "output/form_file_save.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTextEdit>

#include <cstdlib>
#include <ctime>
#include <string>
#include <cstdio>

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: editor_open_probe FILE [SAVE-AS-NAME]\n");
        return 2;
    }
    CalcState s;
    s.AppPath = "/tmp";
    RecordedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    FailingPrintTarget printer;
    EditorServices services{&messages, &dialogs, &printer, {}, [] { return std::string("today"); }};
    OutputEditor editor(s, services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->resize(800, 900);
    QApplication::processEvents();

    QElapsedTimer wall;
    dialogs.QueueAnswer(QString::fromLocal8Bit(argv[1]));
    double cpu = CpuSeconds();
    wall.start();
    w->Open();
    std::printf("open: %.2f s wall, %.2f s CPU, %lld characters\n", static_cast<double>(wall.elapsed()) / 1000,
                CpuSeconds() - cpu, static_cast<long long>(w->RichTextBox1->document()->characterCount()));
    w->RichTextBox1->viewport()->grab();  // painted
    std::printf("painted: %.2f s wall, %.2f s CPU\n", static_cast<double>(wall.elapsed()) / 1000, CpuSeconds() - cpu);
    for (const MessageRequest& m : messages.Shown()) std::printf("message: %s\n", qPrintable(m.text));
    if (argc > 3 && std::string(argv[2]) == "--print") {
        PdfFileTarget pdf(QString::fromLocal8Bit(argv[3]));
        EditorServices printing = services;
        printing.printer = &pdf;
        FormFileSave printer(s, printing);
        printer.RichTextBox1->setPlainText(w->Text());
        printer.Print();
    } else if (argc > 2) {
        messages.QueueAnswer(MessageAnswer::Yes);
        messages.QueueAnswer(MessageAnswer::Yes);
        dialogs.QueueAnswer(QString::fromLocal8Bit(argv[2]));
        cpu = CpuSeconds();
        wall.restart();
        w->SaveAs();
        std::printf("save: %.2f s wall, %.2f s CPU\n", static_cast<double>(wall.elapsed()) / 1000, CpuSeconds() - cpu);
        for (const MessageRequest& m : messages.Shown()) std::printf("message: %s\n", qPrintable(m.text));
    }
    if (const char* hold = std::getenv("Q763_PROBE_HOLD_MS")) {
        QEventLoop loop;
        QTimer::singleShot(std::atoi(hold), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return 0;
}
