// Measures the output editor opening and saving a large file as a user meets it: the process's CPU
// time from the command until the program is idle again (the text box's own work after the command
// included), and the longest time in which the program did not answer (a timer of 10 ms that should
// tick throughout; a gap is the longest wait between two ticks, wall time).
//
//   editor_open_probe --make FOLDER          writes the probe's files into FOLDER
//   editor_open_probe FILE [SAVE-AS-NAME]    opens FILE, then saves it under SAVE-AS-NAME
//   editor_open_probe FILE --print PDF-FILE  opens FILE, then prints it to a PDF file and counts its
//                                            pages (pdfinfo)
//   editor_open_probe --edits                six pastes of a 16,384-character line into another, and
//                                            Backspace joining two lines of 16,000: the edit's time,
//                                            the slowest key after it and the longest block
//   editor_open_probe --long-edits           the editor's Paste button with 800,000 lines on the
//                                            clipboard and its undo, Ctrl+V of them and its undo,
//                                            Select All + Delete in 882,353 lines and its undo:
//                                            each as the open (CPU time, longest gap), and whether
//                                            the wait cursor stood while the text changed
//
// After the open it goes to the end of the longest line the box shows as one row (in the middle of
// the text where every line is longer), presses End, then the arrows, Ctrl+arrows, Home and End, and
// types five keys there; it reports the slowest key, from the key to the box painted again.
//
// Run it with QT_QPA_PLATFORM=offscreen, or on an X display to see the windows; after the open the
// File menu is pulled down, as a user would. Q763_PROBE_SHOTS names a folder for pictures of the
// screen: progress.png, of the open's progress dialog once it stands at a third or more, menu.png,
// of the opened document with the menu down, key.png, of the line with End pressed, and
// print-progress.png, of the print's progress dialog at a third or more. Q763_PROBE_HOLD_MS keeps
// the window open that long at the
// end. A command that has not come to rest after Q763_PROBE_CEILING_S seconds (120 unless set) is
// reported as not idle, with the gap it had reached, and the probe ends there.
#include "output/form_file_save.h"
#include "output/rich_text.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QPlainTextEdit>
#include <QTextEdit>
// The probe builds on earlier versions of the editor too, for figures before and after a change.
#if __has_include("platform/editor_text_box.h")
#include "platform/editor_text_box.h"
#endif
#include <QTextDocument>
#include <QTextBlock>
#include <QTimer>
#include <QKeyEvent>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    std::printf("%s: %zu bytes\n", file.string().c_str(), bytes.size());
}

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// A rich-text file of `characters` characters in lines of about 100 of the piece (UTF-8), as the
// editor's own writer writes it.
std::string RichText(const std::string& piece, std::size_t characters) {
    RtfCharFormat format;
    format.Font = "Courier New";
    format.PointSize = 9.75;
    RtfParagraph style;
    style.LeftIndentTw = style.RightIndentTw = 200;
    const auto pieceChars = static_cast<std::size_t>(
        std::count_if(piece.begin(), piece.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    const std::size_t perLine = std::max<std::size_t>(1, 100 / pieceChars);
    const std::string line = Repeated(piece, perLine);
    std::string text;
    for (std::size_t written = 0; written < characters; written += perLine * pieceChars + 1) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return WriteRtf(RtfFromPlainText(text, format, style));
}

int MakeFiles(const fs::path& folder) {
    fs::create_directories(folder);
    std::string lines;
    for (int i = 0; i < 3000000; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "%08d\r\n", i);
        lines += line;
    }
    Write(folder / "short-lines-30MB.txt", lines);
    Write(folder / "short-lines-6MB.txt", lines.substr(0, 6000000));
    Write(folder / "short-lines-3MB.txt", lines.substr(0, 3000000));
    const std::string lineSeparator = "\xE2\x80\xA8";
    Write(folder / "separators-3MB.txt", Repeated(lineSeparator, 1000000));
    Write(folder / "separated-lines-33MB.txt",
          Repeated(std::string(20, 'x') + lineSeparator + std::string(20, 'x') + "\n", 770000));
    Write(folder / "one-line-30MB.txt", Repeated("Runway 04 ", 3000000));
    const std::string someLines = Repeated("Runway 04 left\r\n", 100);
    Write(folder / "row-line-16Ki.txt", someLines + Repeated("Runway 04 ", 1638) + "Rwy\r\n" + someLines);
    Write(folder / "cyrillic-16Mi.rtf",
          RichText("\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 ", std::size_t{16} << 20));
    Write(folder / "japanese-16Mi.rtf",
          RichText("\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE3\x81\xAE\xE5\xA4\xA9\xE6\xB0\x97\xE3\x80\x82", std::size_t{16} << 20));
    return 0;
}

// Runs `command` inside the event loop and goes on until the program is idle: less than 20 ms of CPU
// in the last half second. Reports the CPU time, the wall time and the longest gap between ticks. A
// thread of its own ends the probe at the ceiling, since a program that does not answer never gets to
// look at the time itself.
struct Measured {
    double cpu = 0;
    double wall = 0;
    double gap = 0;
    bool idle = false;
};

void Report(const char* what, const Measured& m);

// The process's memory in MB: resident now, and the most it has been resident (Linux).
std::pair<double, double> MemoryMB() {
    std::ifstream status("/proc/self/status");
    double now = 0, most = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) now = std::atof(line.c_str() + 6) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) most = std::atof(line.c_str() + 6) / 1024;
    }
    return {now, most};
}

// The pages of a PDF file, as pdfinfo counts them; -1 when it cannot.
int PdfPages(const std::string& file) {
    FILE* p = popen(("LC_ALL=C LANGUAGE= pdfinfo '" + file + "' 2>/dev/null").c_str(), "r");
    if (!p) return -1;
    int pages = -1;
    char line[512];
    while (std::fgets(line, sizeof line, p)) std::sscanf(line, "Pages: %d", &pages);
    pclose(p);
    return pages;
}

Measured Measure(const char* what, const std::function<void()>& command, const std::function<void()>& afterCommand) {
    Measured m;
    QElapsedTimer wall;
    wall.start();
    const double start = CpuSeconds();
    const char* ceilingText = std::getenv("Q763_PROBE_CEILING_S");
    const double ceiling = ceilingText ? std::atof(ceilingText) : 120;
    std::atomic<qint64> lastTick{0};
    std::atomic<qint64> longestGap{0};
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (ended.wait_for(lock, std::chrono::duration<double>(ceiling), [&] { return done; })) return;
        Measured late;
        late.cpu = CpuSeconds() - start;
        late.wall = static_cast<double>(wall.elapsed()) / 1000;
        late.gap = static_cast<double>(std::max(longestGap.load(), wall.elapsed() - lastTick.load())) / 1000;
        Report(what, late);
        std::fflush(stdout);
        std::_Exit(3);
    });
    struct Sample {
        qint64 ms;
        double cpu;
    };
    std::deque<Sample> samples;
    bool commandDone = false;
    QEventLoop loop;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = wall.elapsed();
        longestGap = std::max(longestGap.load(), now - lastTick.load());
        lastTick = now;
        if (!commandDone) return;
        const double cpu = CpuSeconds();
        samples.push_back({now, cpu});
        while (samples.size() > 1 && now - samples.front().ms > 500) samples.pop_front();
        if (now - samples.front().ms >= 450 && cpu - samples.front().cpu < 0.02) {
            m.idle = true;
            loop.quit();
        }
    });
    QTimer::singleShot(0, [&] {
        lastTick = wall.elapsed();
        ticks.start(10);
        command();
        if (afterCommand) afterCommand();
        commandDone = true;
    });
    loop.exec();
    ticks.stop();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    ended.notify_one();
    watch.join();
    m.cpu = CpuSeconds() - start;
    // The half second of rest is no part of the command.
    m.wall = static_cast<double>(wall.elapsed()) / 1000 - 0.5;
    m.gap = static_cast<double>(longestGap.load()) / 1000;
    return m;
}

// The longest line the box shows as one row: a block of its own in the box.
template <class Box>
constexpr int RowCharsOf() {
    if constexpr (requires { Box::RowChars; }) {
        return Box::RowChars;
    } else {
        return Box::BlockChars;
    }
}

// Position `u` of the text as a place of the box's document.
int DocumentPosition(const QTextDocument& doc, int u, int goesOn) {
    int seen = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin() && !b.blockFormat().boolProperty(goesOn)) ++seen;
        const int chars = b.length() - 1;
        if (u <= seen + chars) return b.position() + (u - seen);
        seen += chars;
    }
    return doc.characterCount() - 1;
}

// A key pressed and released in the box, to the box painted again, in milliseconds.
double PressMs(QPlainTextEdit* box, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QElapsedTimer t;
    t.start();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
    box->viewport()->repaint();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// Moves and five keys typed at the end of the longest line shown as one row; the slowest, from the
// key to the box painted again, in milliseconds, and that line's length.
std::pair<double, int> SlowestKey(FormFileSave* w, const std::function<void()>& shot) {
    const QString text = w->Text();
    const int row = RowCharsOf<EditorTextBox>();
    int best = -1, bestEnd = static_cast<int>(text.size() / 2);
    for (qsizetype at = 0; at <= text.size();) {
        qsizetype end = text.indexOf(u'\n', at);
        if (end < 0) end = text.size();
        if (end - at <= row && end - at > best) {
            best = static_cast<int>(end - at);
            bestEnd = static_cast<int>(end);
        }
        at = end + 1;
    }
    QPlainTextEdit* box = w->RichTextBox1;
    QTextCursor c = box->textCursor();
    c.setPosition(DocumentPosition(*box->document(), bestEnd, EditorTextBox::GoesOnWithTheLine));
    box->setTextCursor(c);
    box->setFocus();
    // End, as a user goes to the line's end; the picture shows where the cursor is then.
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(box, &end);
    QApplication::processEvents();
    if (shot) {
        // A fifth of a second of events first, for the cursor to be painted on the screen.
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
        shot();
    }
    // The moves first (Home and End last, back at the line's end), then the keys typed.
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const Press presses[] = {{Qt::Key_Left, Qt::NoModifier, {}},   {Qt::Key_Right, Qt::NoModifier, {}},
                             {Qt::Key_Left, Qt::ControlModifier, {}}, {Qt::Key_Right, Qt::ControlModifier, {}},
                             {Qt::Key_Home, Qt::NoModifier, {}},   {Qt::Key_End, Qt::NoModifier, {}},
                             {Qt::Key_X, Qt::NoModifier, "x"},     {Qt::Key_X, Qt::NoModifier, "x"},
                             {Qt::Key_X, Qt::NoModifier, "x"},     {Qt::Key_X, Qt::NoModifier, "x"},
                             {Qt::Key_X, Qt::NoModifier, "x"}};
    double slowest = 0;
    for (const Press& p : presses) slowest = std::max(slowest, PressMs(box, p.key, p.modifiers, p.text));
    return {slowest, best < 0 ? static_cast<int>(text.size()) : best};
}

// The edits that once grew the box's blocks without bound, each in a text of its own shown in the
// editor: how long the edit took and the slowest of the moves and five keys typed after it.
void EditsThenKeys(FormFileSave* w) {
    const auto line = [](int n, char16_t c) { return QString(n, QChar(c)); };
    QPlainTextEdit* box = w->RichTextBox1;
    box->setFocus();
    struct Edit {
        const char* what;
        QString text;
        int cursor;
        std::function<void()> edit;
    };
    const Edit edits[] = {
        {"key after six pastes of a 16,384-character line", "start " + line(16384, u'a') + "\nend", 100,
         [box, line] {
             QApplication::clipboard()->setText(line(16384, u'b'));
             for (int i = 0; i < 6; ++i) PressMs(box, Qt::Key_V, Qt::ControlModifier, {});
         }},
        {"key after joining two 16,000-character lines", line(16000, u'a') + "\n" + line(16000, u'b'), 16001,
         [box] { PressMs(box, Qt::Key_Backspace, Qt::NoModifier, {}); }},
    };
    for (const Edit& e : edits) {
        box->setPlainText({});
        // The box as it fills a document, in this version of the editor or an earlier one.
        [](auto* b, const QString& text) {
            if constexpr (requires { b->SetText(text); }) {
                b->SetText(text);
            } else {
                b->ShowDocument(b->NewDocument(text));
            }
        }(w->RichTextBox1, e.text);
        QTextCursor c = box->textCursor();
        c.setPosition(e.cursor);
        box->setTextCursor(c);
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        e.edit();
        box->viewport()->repaint();
        const double editMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
        int longest = 0;
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) longest = std::max(longest, b.length() - 1);
        double slowest = 0;
        const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        for (Qt::Key k : moves) slowest = std::max(slowest, PressMs(box, k, Qt::NoModifier, {}));
        for (int i = 0; i < 5; ++i) slowest = std::max(slowest, PressMs(box, Qt::Key_X, Qt::NoModifier, "x"));
        std::printf("%s: %.1f ms (the edit %.1f ms; the longest block %d characters)\n", e.what, slowest, editMs, longest);
    }
}

void Report(const char* what, const Measured& m) {
    std::printf("%s: %.2f s CPU%s, %.2f s wall, longest gap %s%.2f s\n", what, m.cpu, m.idle ? "" : " (not idle)", m.wall,
                m.idle ? "" : "at least ", m.gap);
}

// The box as it fills a document, in this version of the editor or an earlier one.
void FillBox(FormFileSave* w, const QString& text) {
    [](auto* b, const QString& t) {
        if constexpr (requires { b->SetText(t); }) {
            b->SetText(t);
        } else {
            b->ShowDocument(b->NewDocument(t));
        }
    }(w->RichTextBox1, text);
}

// The long single edits of the editor, each measured as a command: the editor's Paste and Ctrl+V of
// 800,000 lines and their undo, Select All + Delete in 882,353 lines of 32 characters and its undo;
// after each, whether the wait cursor stood whenever the text changed, and the lines it holds.
void LongEdits(FormFileSave* w) {
    QPlainTextEdit* box = w->RichTextBox1;
    box->setFocus();
    QString lines;
    for (int i = 0; i < 800000; ++i) lines += QString("%1\n").arg(i, 8, 10, QChar(u'0'));
    QString longLines;
    for (int i = 0; i < 882353; ++i) longLines += QString("%1 of the lines of 32 characters").arg(i, 6, 10, QChar(u'0')).left(32) + "\n";
    longLines.chop(1);
    // Whether every change of the text came with the wait cursor or a progress dialog standing.
    int changes = 0, shown = 0;
    QMetaObject::Connection watched;
    const auto watch = [&] {
        QObject::disconnect(watched);
        watched = QObject::connect(box->document(), &QTextDocument::contentsChange, box, [&, w] {
            ++changes;
            const QCursor* c = QApplication::overrideCursor();
            bool progress = false;
            for (QProgressDialog* d : w->findChildren<QProgressDialog*>()) progress = progress || d->isVisible();
            if (progress || (c != nullptr && c->shape() == Qt::WaitCursor)) ++shown;
        });
    };
    const auto key = [box](Qt::Key k, Qt::KeyboardModifiers m) {
        QKeyEvent press(QEvent::KeyPress, k, m);
        QApplication::sendEvent(box, &press);
    };
    struct Edit {
        const char* what;
        std::function<void()> before;  // not measured
        std::function<void()> edit;
    };
    const Edit edits[] = {
        {"Paste button, 800,000 lines",
         [&] {
             FillBox(w, {});
             QApplication::clipboard()->setText(lines);
         },
         [w] { w->CommandPaste->click(); }},
        {"its undo", {}, [&] { key(Qt::Key_Z, Qt::ControlModifier); }},
        {"Ctrl+V, 800,000 lines", [&] { FillBox(w, {}); }, [&] { key(Qt::Key_V, Qt::ControlModifier); }},
        {"its undo", {}, [&] { key(Qt::Key_Z, Qt::ControlModifier); }},
        {"Select All + Delete, 882,353 lines",
         [&] {
             FillBox(w, longLines);
             box->selectAll();
         },
         [&] { key(Qt::Key_Delete, Qt::NoModifier); }},
        {"its undo", {}, [&] { key(Qt::Key_Z, Qt::ControlModifier); }},
    };
    for (const Edit& e : edits) {
        if (e.before) e.before();
        QApplication::processEvents();
        watch();
        changes = shown = 0;
        Report(e.what, Measure(e.what, e.edit, {}));
        std::printf("  %d changes of the text, %d with the wait cursor or the progress dialog; %d blocks, undo %s\n", changes,
                    shown, box->document()->blockCount(), box->document()->isUndoAvailable() ? "available" : "none");
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--make") return MakeFiles(argv[2]);
    QApplication app(argc, argv);
    // For the pictures, a cursor that does not blink, so that each shows where it is.
    if (std::getenv("Q763_PROBE_SHOTS")) QApplication::setCursorFlashTime(0);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: editor_open_probe --make FOLDER | --edits | --long-edits | FILE [SAVE-AS-NAME | --print PDF-FILE]\n");
        return 2;
    }
    CalcState s;
    s.AppPath = fs::temp_directory_path().string();
    RecordedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    FailingPrintTarget noPrinter;
    const bool print = argc > 3 && std::string(argv[2]) == "--print";
    PdfFileTarget pdf(print ? QString::fromLocal8Bit(argv[3]) : QString());
    EditorServices services{&messages, &dialogs, print ? static_cast<PrintTarget*>(&pdf) : &noPrinter, {},
                            [] { return std::string("today"); }};
    OutputEditor editor(s, services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    w->resize(800, 900);
    QApplication::processEvents();
    if (std::string(argv[1]) == "--edits") {
        EditsThenKeys(w);
        return 0;
    }
    if (std::string(argv[1]) == "--long-edits") {
        LongEdits(w);
        return 0;
    }

    dialogs.QueueAnswer(QString::fromLocal8Bit(argv[1]));
    // After the open the File menu is pulled down, as a user would; a program that does not answer
    // shows it late, and the gap says how late.
    QMenu* fileMenu = w->menuBar()->actions().isEmpty() ? nullptr : w->menuBar()->actions().front()->menu();
    const char* shots = std::getenv("Q763_PROBE_SHOTS");
    const auto shoot = [shots](const char* name) {
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(shots) + "/" + name);
    };
    QTimer progressShot;
    const char* progressShotName = "progress.png";
    QObject::connect(&progressShot, &QTimer::timeout, [&] {
        for (QProgressDialog* d : w->findChildren<QProgressDialog*>()) {
            if (!d->isVisible() || d->value() < d->maximum() / 3) continue;
            shoot(progressShotName);
            progressShot.stop();
        }
    });
    if (shots) progressShot.start(20);
    const double rssBefore = MemoryMB().first;
    const Measured opened = Measure("open", [w] { w->Open(); }, [w, fileMenu] {
        if (fileMenu) fileMenu->popup(w->mapToGlobal(w->menuBar()->geometry().bottomLeft()));
    });
    Report("open", opened);
    const auto [rssAfter, rssMost] = MemoryMB();
    std::printf("memory: %.0f MB resident after the open (%.0f MB before it), at most %.0f MB\n", rssAfter, rssBefore, rssMost);
    progressShot.stop();
    if (shots) shoot("menu.png");
    std::printf("characters: %lld\n", static_cast<long long>(w->RichTextBox1->document()->characterCount()));
    for (const MessageRequest& m : messages.Shown()) std::printf("message: %s\n", qPrintable(m.text));
    if (fileMenu) fileMenu->hide();
    QApplication::processEvents();
    const auto [keyMs, lineChars] = SlowestKey(w, shots ? [&shoot] { shoot("key.png"); } : std::function<void()>());
    std::printf("key: %.1f ms at the end of a line of %d characters\n", keyMs, lineChars);

    // The keys typed are no edit to save.
    {
        QElapsedTimer t;
        t.start();
        w->RichTextBox1->undo();
        w->RichTextBox1->viewport()->repaint();
        std::printf("undo of the keys: %.1f ms\n", static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::printf("memory: at most %.0f MB after the keys and their undo\n", MemoryMB().second);

    if (print) {
        progressShotName = "print-progress.png";
        if (shots) progressShot.start(20);
        Report("print", Measure("print", [w] { w->Print(); }, {}));
        progressShot.stop();
        std::printf("pages: %d\n", PdfPages(argv[3]));
        for (const MessageRequest& m : messages.Shown()) std::printf("message: %s\n", qPrintable(m.text));
    } else if (argc > 2) {
        messages.Clear();
        messages.QueueAnswer(MessageAnswer::Yes);
        messages.QueueAnswer(MessageAnswer::Yes);
        dialogs.QueueAnswer(QString::fromLocal8Bit(argv[2]));
        Report("save", Measure("save", [w] { w->SaveAs(); }, {}));
        for (const MessageRequest& m : messages.Shown()) std::printf("message: %s\n", qPrintable(m.text));
    }
    if (const char* hold = std::getenv("Q763_PROBE_HOLD_MS")) {
        QEventLoop loop;
        QTimer::singleShot(std::atoi(hold), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return 0;
}
