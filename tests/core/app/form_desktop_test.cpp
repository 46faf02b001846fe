// The main windows and the questions on a real X server, as a person sees them. These checks run
// only on the xcb platform (tests/support/on_x_server.sh starts the server); the window positions
// need a window manager, since only a manager puts frames around windows. Positions and pixels are
// read from the X server itself (xwininfo, xprop, a grab of the screen), not from Qt's own idea of
// them.
#include "core/app/form_startup.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/app/settings_file.h"
#include "core/state/codes.h"
#include "entry/airportdb/airport_fixture.h"
#include "entry/airportdb/frm_arpt_db.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "output/form_file_save.h"
#include "output/form_output_windows.h"
#include "platform/editor_text_box.h"
#include "platform/file_dialogs.h"
#include "platform/printer.h"
#include "platform/work_progress.h"
#include "output/form_splash.h"
#include "output/form_splash2.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/twips.h"
#include "support/progress_at_once.h"
#include "support/test_paths.h"
#include "support/ui_wait.h"
#include "wb/form1wb.h"

namespace fs = std::filesystem;

namespace {

bool OnAnXServer() { return QGuiApplication::platformName() == "xcb"; }
bool WithWindowManager() { return OnAnXServer() && !qEnvironmentVariableIsEmpty("Q763_WINDOW_MANAGER"); }

// What an X tool writes, in the C locale: its words and numbers as the parsing below reads them,
// whatever language the user's desktop speaks.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    environment.remove("LANGUAGE");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The whole frame on the screen, title bar and borders included, as the X server has it: the client
// area xwininfo gives, grown by the frame extents the window manager set. Nothing while the window is
// not mapped or its frame is not known yet.
std::optional<QRect> FrameRectOnScreen(const QWidget& window) {
    if (!window.isVisible()) return std::nullopt;
    const QString id = QString::number(window.winId());
    const QString info = Run("xwininfo", {"-id", id});
    if (!info.contains("IsViewable")) return std::nullopt;
    const auto number = [&info](const char* label) {
        const QRegularExpressionMatch m = QRegularExpression(QString(label) + ":\\s*(-?\\d+)").match(info);
        return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
    };
    const std::optional<int> x = number("Absolute upper-left X");
    const std::optional<int> y = number("Absolute upper-left Y");
    const std::optional<int> w = number("Width");
    const std::optional<int> h = number("Height");
    const QRegularExpressionMatch extents =
        QRegularExpression("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")
            .match(Run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}));
    if (!x || !y || !w || !h || !extents.hasMatch()) return std::nullopt;
    const QMargins frame(extents.captured(1).toInt(), extents.captured(3).toInt(), extents.captured(2).toInt(),
                         extents.captured(4).toInt());
    return QRect(*x, *y, *w, *h).marginsAdded(frame);
}

std::optional<QPoint> FrameOnScreen(const QWidget& window) {
    const std::optional<QRect> frame = FrameRectOnScreen(window);
    return frame ? std::optional<QPoint>(frame->topLeft()) : std::nullopt;
}

std::string Where(const std::optional<QPoint>& p) {
    return p ? "(" + std::to_string(p->x()) + "," + std::to_string(p->y()) + ")" : "not mapped";
}

// The frame's corner as the program records it for the next window, in pixels.
QPoint RecordedCorner(const QWidget& window) {
    const FrameCornerTwips corner = FramePositionTwips(window);
    return {TwipsToPixels(corner.Left), TwipsToPixels(corner.Top)};
}

// Waits until the window's frame stands at `at` on the screen and the program records it there (as
// it does before a person's next click).
::testing::AssertionResult FrameComesTo(const QWidget& window, QPoint at) {
    std::optional<QPoint> seen;
    if (WaitFor([&] { return (seen = FrameOnScreen(window)) == at && RecordedCorner(window) == at; })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << window.windowTitle().toStdString() << ": frame at " << Where(seen)
                                         << " (the program records " << Where(RecordedCorner(window))
                                         << ", Qt has " << Where(window.frameGeometry().topLeft()) << "), expected "
                                         << Where(at);
}

struct DesktopRun {
    explicit DesktopRun(const std::string& mode, MessageBoxes* shown = nullptr)
        : folder(FreshTestFolder("desktop")), program(folder.string(), shown ? *shown : messages, end) {
        SettingsRecord r;
        r.ShowTermsForm = false;
        r.CurrentMode = mode;
        std::ofstream(folder / "Kel93p.ini", std::ios::binary) << SettingsFileBytes(r);
        end.InterceptEnd([] {});
        program.Main();
    }
    ~DesktopRun() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
    // The splash goes by itself and opens the window of the last mode.
    bool StartWindowShown() {
        QPointer<FormSplash> splash = program.Splash();
        return WaitFor([&] { return splash.isNull(); });
    }
    fs::path folder;
    RecordedMessageBoxes messages;
    ProgramEnd end;
    Program program;
};

}  // namespace

// Every switch between the three main windows, from a start in Takeoff and from a start in W&B, with
// the first window left at the top-left corner of the screen and moved away from it: after each
// switch the window in front has its frame where it belongs (an input window where it was last, W&B
// where the window left was). (Recording the frame and
// placing the client there, or placing a window before its frame is known, makes it climb by its
// title bar at every switch.)
TEST(OnTheDesktop, SwitchesLeaveEveryFrameWhereItWas) {
    if (!WithWindowManager()) GTEST_SKIP() << "needs an X server with a window manager (on_x_server.sh)";
    enum Step { ToTakeoff, ToLanding, ToWB };
    const struct {
        const char* start;
        std::vector<Step> steps;
    } sequences[] = {
        {"Takeoff", {ToLanding, ToWB, ToTakeoff, ToWB, ToLanding, ToTakeoff, ToWB, ToTakeoff}},
        {"WB", {ToTakeoff, ToLanding, ToWB, ToLanding, ToTakeoff}},
    };
    for (const QPoint at : {QPoint(0, 0), QPoint(200, 100)}) {
        for (const auto& sequence : sequences) {
            SCOPED_TRACE(std::string(sequence.start) + " at " + Where(at));
            DesktopRun run(sequence.start);
            Program& p = run.program;
            ASSERT_TRUE(run.StartWindowShown());
            QWidget* front = sequence.start == std::string("WB") ? static_cast<QWidget*>(p.WeightAndBalance())
                                                                 : static_cast<QWidget*>(p.Takeoff());
            ASSERT_NE(front, nullptr);
            ASSERT_TRUE(FrameComesTo(*front, QPoint(0, 0)));
            // Where each frame belongs: the input windows open where they were last (at the corner
            // of the screen until one is moved), W&B where the window left was.
            QPoint takeoffAt(0, 0), landingAt(0, 0);
            if (at != QPoint(0, 0)) {
                PlaceFrameInTwips(*front, PixelsToTwips(at.x()), PixelsToTwips(at.y()));
                ASSERT_TRUE(FrameComesTo(*front, at));
                if (front == p.Takeoff()) takeoffAt = at;
            }
            for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
                SCOPED_TRACE("step " + std::to_string(i + 1));
                const Step step = sequence.steps[i];
                // Each window's menu bar names the other two by the same actions.
                QAction* item = front->findChild<QAction*>(step == ToTakeoff   ? "mnuTakeoff"
                                                           : step == ToLanding ? "mnuLanding"
                                                                               : "mnuWB");
                ASSERT_NE(item, nullptr);
                const QPoint left = front == p.Takeoff() ? takeoffAt : landingAt;  // W&B opens there
                item->trigger();
                front = step == ToTakeoff   ? static_cast<QWidget*>(p.Takeoff())
                        : step == ToLanding ? static_cast<QWidget*>(p.Landing())
                                            : static_cast<QWidget*>(p.WeightAndBalance());
                const QPoint expected = step == ToTakeoff ? takeoffAt : step == ToLanding ? landingAt : left;
                ASSERT_NE(front, nullptr);
                ASSERT_TRUE(FrameComesTo(*front, expected));
            }
        }
    }
}

// The airport look-up grown to the work area after a search, opened from a Takeoff window high and
// low on the screen: its whole frame, title bar included, stays inside the work area and ends a
// margin above its bottom.
TEST(OnTheDesktop, TheLookUpFrameStaysInsideTheWorkArea) {
    if (!WithWindowManager()) GTEST_SKIP() << "needs an X server with a window manager (on_x_server.sh)";
    CalcState s;
    s.AppPath = FixtureFolder("desktop_lookup").string();
    s.CurrentMode = "Takeoff";
    s.LastArptID = "QXD";
    ProgramEnd end;
    RecordedMessageBoxes messages;
    Form1T takeoff(s, end);
    Form1L landing(s, end);
    takeoff.show();
    const QRect work = takeoff.screen()->availableGeometry();
    for (const int top : {0, 300, work.bottom() - 120}) {
        SCOPED_TRACE("Takeoff window at y = " + std::to_string(top));
        PlaceFrameInTwips(takeoff, 0, PixelsToTwips(top));
        ASSERT_TRUE(FrameComesTo(takeoff, QPoint(0, top)));
        FrmArptDB lookUp(s, &takeoff, &landing, messages);
        lookUp.show();
        ASSERT_TRUE(WaitFor([&] { return FrameRectOnScreen(lookUp).has_value(); }));
        // The frame is known before the search, as it is when a person clicks Search.
        ASSERT_TRUE(WaitFor([&] { return lookUp.frameGeometry() != lookUp.geometry(); }));
        lookUp.CmndFind->click();
        ASSERT_GT(lookUp.Combo1->count(), 0);
        std::optional<QRect> frame;
        const bool inside = WaitFor(
            [&] {
                frame = FrameRectOnScreen(lookUp);
                return frame && work.contains(*frame) && frame->bottom() >= work.bottom() - TwipsToPixels(400) - 2;
            });
        EXPECT_TRUE(inside) << "frame " << (frame ? Where(frame->topLeft()) + " height " + std::to_string(frame->height())
                                                  : std::string("not mapped"))
                            << ", work area bottom " << work.bottom();
        lookUp.hide();
    }
}

namespace {

// What the screen shows where the widget stands, grabbed from the root window over whatever lies
// below.
QImage ScreenWhere(QWidget& widget) {
    const QPoint at = widget.mapToGlobal(QPoint(0, 0));
    return widget.screen()->grabWindow(0, at.x(), at.y(), widget.width(), widget.height()).toImage();
}

// How much of the box's own picture the screen shows where the box stands (share of equal pixels).
double ShareShownOnScreen(QWidget& box) {
    const QImage own = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage screen = ScreenWhere(box).convertToFormat(QImage::Format_RGB32);
    if (screen.size() != own.size() || own.isNull()) return 0;
    long equal = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) equal += own.pixel(x, y) == screen.pixel(x, y);
    }
    return static_cast<double>(equal) / (static_cast<double>(own.width()) * own.height());
}

// Answers the modal windows as a person does while a test waits in one: a file dialog with
// `fileName` typed into its name box, a question No once the screen shows it as it draws itself
// (its text kept in `questions`). A modal window still open at the ceiling is closed, so that no
// test hangs.
class ModalAnswers {
public:
    QString fileName;
    std::vector<QString> questions;
    double lastShown = 0;  // share of the last question the screen showed

    ModalAnswers() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        ceiling_.setSingleShot(true);
        QObject::connect(&ceiling_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) box->done(QMessageBox::No);
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            }
        });
        poll_.start(50);
    }
    // Runs `act`, which waits in modal windows, with the ceiling started afresh.
    void During(const std::function<void()>& act) {
        ceiling_.start(GenerousWaitMs);
        act();
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (name == nullptr) return;
            name->setText(fileName);
            static_cast<QDialog*>(dialog)->accept();  // as the Save or Open button does
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            lastShown = ShareShownOnScreen(*box);
            if (lastShown < 0.98) return;
            questions.push_back(box->text());
            box->done(QMessageBox::No);
        }
    }

    QTimer poll_;
    QTimer ceiling_;
};

}  // namespace

// A Yes/No question and an OK message over the Takeoff window, grabbed from the screen while they
// wait for their answer: the screen shows the box as the box draws itself (text and buttons), not
// a black rectangle.
TEST(OnTheDesktop, QuestionsShowTheirTextAndButtons) {
    if (!OnAnXServer()) GTEST_SKIP() << "needs an X server (on_x_server.sh)";
    ScreenMessageBoxes screen;
    DesktopRun run("Takeoff", &screen);
    ASSERT_TRUE(run.StartWindowShown());
    Form1T& t = *run.program.Takeoff();
    ModalAnswers answers;
    const auto answeredOnceShown = [&answers](const std::function<void()>& ask) {
        const std::size_t before = answers.questions.size();
        answers.During(ask);
        return answers.questions.size() == before + 1
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "the screen showed " << answers.lastShown * 100 << " % of the box";
    };
    for (const MessageButtons buttons : {MessageButtons::YesNo, MessageButtons::Ok}) {
        EXPECT_TRUE(answeredOnceShown([&] {
            screen.Ask(&t, {"Are You Sure You Want to Delete this file?\nC:\\flight.txt", "Delete File",
                            MessageIcon::Question, buttons});
        }));
    }
    // The output editor's question when its edited document would be replaced.
    FormFileSave* editor = run.program.Output()->OpenEditor("Takeoff", &t);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitForWindowExposed(editor));
    editor->RichTextBox1->document()->setModified(true);
    EXPECT_TRUE(answeredOnceShown([&] { run.program.Output()->OpenEditor("Takeoff", &t); }));
    // Its Yes/No/Cancel question when the program would end with the document edited.
    EXPECT_TRUE(answeredOnceShown([&] { t.mnuFileExit->trigger(); }));
    EXPECT_TRUE(run.end.Ending());  // answered No
}

// The output editor's own questions as a person meets them: Save As onto an existing file through
// the real file dialog (the question comes as the dialog closes, with the document box hidden), and
// Delete from the tool bar. Each question, grabbed from the screen while it waits, shows its text and
// buttons.
TEST(OnTheDesktop, TheEditorsQuestionsAfterItsFileDialogShowTheirTextAndButtons) {
    if (!OnAnXServer()) GTEST_SKIP() << "needs an X server (on_x_server.sh)";
    ScreenMessageBoxes screen;
    DesktopRun run("Takeoff", &screen);
    ASSERT_TRUE(run.StartWindowShown());
    FormFileSave* editor = run.program.Output()->OpenEditor("Takeoff", run.program.Takeoff());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitForWindowExposed(editor));
    const QString existing = QString::fromStdString((run.folder / "flight.txt").string());
    std::ofstream(existing.toStdString()) << "old\n";

    ModalAnswers answers;
    answers.fileName = existing;
    std::vector<QString>& questions = answers.questions;
    answers.During([&] { editor->Command10->click(); });  // Save As
    ASSERT_EQ(questions.size(), 1u) << "the screen showed " << answers.lastShown * 100 << " % of the question";
    EXPECT_TRUE(questions[0].contains("already exists"));
    std::ifstream back(existing.toStdString());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), {}), "old\n");  // answered No: kept

    // Delete asks about the file in use: saved under a new name first (no question for that).
    answers.fileName = QString::fromStdString((run.folder / "flight2.txt").string());
    answers.During([&] { editor->Command10->click(); });
    ASSERT_EQ(questions.size(), 1u);
    ASSERT_TRUE(fs::exists(answers.fileName.toStdString()));
    answers.During([&] { editor->ToolDelete->trigger(); });
    ASSERT_EQ(questions.size(), 2u) << "the screen showed " << answers.lastShown * 100 << " % of the question";
    EXPECT_TRUE(questions[1].contains("Delete"));
    EXPECT_TRUE(fs::exists(answers.fileName.toStdString()));  // answered No: kept
}

namespace {

// The share of the pixels of `part` (in the box's coordinates) that two pictures of the box share.
double SharedIn(const QImage& a, const QImage& b, const QRect& part) {
    const QRect r = part.intersected(a.rect()).intersected(b.rect());
    if (r.isEmpty()) return 0;
    long equal = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) equal += a.pixel(x, y) == b.pixel(x, y);
    }
    return static_cast<double>(equal) / (static_cast<double>(r.width()) * r.height());
}

// True when a part of the box's own picture holds more than one colour: something is drawn there.
bool DrawnIn(const QImage& own, const QRect& part) {
    const QRect r = part.intersected(own.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (own.pixel(x, y) != own.pixel(r.left(), r.top())) return true;
        }
    }
    return false;
}

// How much of the box's own picture `seen` shows in its text and in each of its buttons: the least
// share of equal pixels among these parts. `seen` is a picture of the box's place as the X server
// holds it.
double LeastPartShownIn(QMessageBox& box, const QImage& seen) {
    const QImage own = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = seen.convertToFormat(QImage::Format_RGB32);
    if (own.isNull() || shown.size() != own.size()) return 0;
    std::vector<QRect> parts;
    if (auto* text = box.findChild<QLabel*>("qt_msgbox_label")) {
        parts.push_back(QRect(text->mapTo(&box, QPoint(0, 0)), text->size()));
    }
    for (QAbstractButton* button : box.buttons()) parts.push_back(QRect(button->mapTo(&box, QPoint(0, 0)), button->size()));
    if (parts.size() < 2) return 0;
    double least = 1;
    for (const QRect& part : parts) {
        // A part the box draws blank would prove nothing.
        if (!DrawnIn(own, part)) return 0;
        least = std::min(least, SharedIn(own, shown, part));
    }
    return least;
}

// The window as `xwd -id` dumps it, the grab a person takes of a window by its id: a true-colour
// picture of 24 or 32 bits a pixel. A null image when xwd fails or dumps anything else.
QImage GrabbedByXwd(WId window) {
    QProcess xwd;
    xwd.start("xwd", {"-silent", "-id", QString::number(window)});
    if (!xwd.waitForFinished(GenerousWaitMs) || xwd.exitCode() != 0) return {};
    const QByteArray dump = xwd.readAllStandardOutput();
    if (dump.size() < 100) return {};
    // The header: 25 numbers of 32 bits, most significant byte first.
    const auto field = [&dump](int i) { return qFromBigEndian<quint32>(dump.constData() + 4 * i); };
    const quint32 headerSize = field(0), width = field(4), height = field(5), leastByteFirst = field(7) == 0;
    const quint32 bytesPerLine = field(12), colours = field(19);
    const quint32 masks[3] = {field(14), field(15), field(16)};
    const quint32 bytesPerPixel = width > 0 ? bytesPerLine / width : 0;
    const qint64 start = qint64(headerSize) + 12 * qint64(colours);
    if (field(2) != 2 || (bytesPerPixel != 3 && bytesPerPixel != 4) || masks[0] == 0 || masks[1] == 0 ||
        masks[2] == 0 || dump.size() < start + qint64(bytesPerLine) * height) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    const auto* bytes = reinterpret_cast<const uchar*>(dump.constData() + start);
    for (quint32 y = 0; y < height; ++y) {
        for (quint32 x = 0; x < width; ++x) {
            const uchar* p = bytes + y * bytesPerLine + x * bytesPerPixel;
            quint32 value = 0;
            for (quint32 b = 0; b < bytesPerPixel; ++b) value |= quint32(p[b]) << (8 * (leastByteFirst ? b : bytesPerPixel - 1 - b));
            const auto channel = [value](quint32 mask) { return int((value & mask) >> std::countr_zero(mask)); };
            image.setPixel(static_cast<int>(x), static_cast<int>(y), qRgb(channel(masks[0]), channel(masks[1]), channel(masks[2])));
        }
    }
    return image;
}

// The question as its own window holds it (grabbed by its window id, by Qt and by xwd) and as the
// screen shows it where the box stands (grabbed from the root window, over whatever lies below):
// the least of these shares.
double LeastPartShownByItsWindowAndTheScreen(QMessageBox& box) {
    return std::min({LeastPartShownIn(box, box.screen()->grabWindow(box.winId()).toImage()),
                     LeastPartShownIn(box, GrabbedByXwd(box.winId())), LeastPartShownIn(box, ScreenWhere(box))});
}

// Answers each question once the grabs of its own window and of the screen show its text and buttons
// as the box draws them: Cancel where it has one (nothing ends), else No. The text of each question
// answered is kept. A question never shown whole is closed at the ceiling, unanswered here.
class PaintedQuestions {
public:
    std::vector<QString> answered;
    double lastShown = 0;
    QString shotAs;  // with Q763_WINDOW_SHOTS set, the screen is saved there under this name as the question waits

    PaintedQuestions() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        ceiling_.setSingleShot(true);
        QObject::connect(&ceiling_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Cancel);
        });
        poll_.start(50);
    }
    // Runs `ask`, which raises one question, and tells whether that question was shown whole.
    ::testing::AssertionResult ShownWhole(const std::function<void()>& ask) {
        const std::size_t before = answered.size();
        lastShown = 0;
        ceiling_.start(GenerousWaitMs);
        ask();
        DeliverQueuedEvents();
        ceiling_.stop();
        if (answered.size() == before + 1) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "a grab of its own window or of the screen showed at best " << lastShown * 100
                                             << " % of its text or a button";
    }

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        lastShown = LeastPartShownByItsWindowAndTheScreen(*box);
        if (lastShown < 0.98) return;
        answered.push_back(box->text());
        const QString folder = qEnvironmentVariable("Q763_WINDOW_SHOTS");
        if (!shotAs.isEmpty() && !folder.isEmpty()) {
            QDir().mkpath(folder);
            box->screen()->grabWindow(0).save(folder + "/" + shotAs);
        }
        const bool cancel = box->button(QMessageBox::Cancel) != nullptr;
        box->done(cancel ? QMessageBox::Cancel : QMessageBox::No);
    }

    QTimer poll_;
    QTimer ceiling_;
};

}  // namespace

// Every question the program asks with an edited document in the output editor, as a person meets
// them: the end question from Exit of each main window and from the About window closing last, the
// question before the editor's document is replaced by that of each main window, and the editor's
// own questions before New, Exit and its close box. Each comes with the main window raised over the
// editor just before (the user clicked it after typing), and each is grabbed while it waits, by its
// own window (through Qt and through xwd) and from the screen: its text and its buttons are there
// as the box draws them, not a black or blank window.
TEST(OnTheDesktop, EveryQuestionOverTheEditorShowsItsTextAndButtons) {
    if (!OnAnXServer()) GTEST_SKIP() << "needs an X server (on_x_server.sh)";
    struct Route {
        const char* name;
        std::string mode;  // the main window in front
        std::function<void(Program&, QMainWindow&, FormFileSave&)> ask;
    };
    // File > Exit from the keyboard, as a person gives it: Alt+F opens the menu and X chooses Exit, so
    // that the question waits inside the menu's own handling of that key.
    const auto exitOf = [](Program&, QMainWindow& w, FormFileSave&) {
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        QWidget* menu = nullptr;
        ASSERT_TRUE(WaitFor([&menu] { return (menu = QApplication::activePopupWidget()) != nullptr; }));
        QTest::keyClick(menu, Qt::Key_X);
    };
    const auto replaceFrom = [](Program&, QMainWindow& w, FormFileSave&) {
        w.findChild<QAction*>("MnuFileSaveOutput")->trigger();
    };
    const std::vector<Route> routes{
        {"Exit of the Takeoff window", "Takeoff", exitOf},
        {"Exit of the Landing window", "Landing", exitOf},
        {"Exit of the W&B window", "WB", exitOf},
        {"the About window closing last", "Takeoff",
         [](Program& p, QMainWindow& w, FormFileSave&) {
             FormSplash2* about = p.Output()->OpenAbout();
             ASSERT_TRUE(WaitForWindowExposed(about));
             w.close();  // only hidden while the About window is open
             ASSERT_FALSE(w.isVisible());
             about->CommandOK->click();
         }},
        {"the Takeoff window's document", "Takeoff", replaceFrom},
        {"the Landing window's document", "Landing", replaceFrom},
        {"the W&B window's document", "WB", replaceFrom},
        {"the editor's New", "Landing", [](Program&, QMainWindow&, FormFileSave& e) { e.ToolNew->trigger(); }},
        {"the editor's Exit", "WB", [](Program&, QMainWindow&, FormFileSave& e) { e.Command6->click(); }},
        {"the editor's close box", "Landing", [](Program&, QMainWindow&, FormFileSave& e) { e.close(); }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        ScreenMessageBoxes screen;
        DesktopRun run(route.mode, &screen);
        ASSERT_TRUE(run.StartWindowShown());
        Program& p = run.program;
        QMainWindow* front = route.mode == "Takeoff"   ? static_cast<QMainWindow*>(p.Takeoff())
                             : route.mode == "Landing" ? static_cast<QMainWindow*>(p.Landing())
                                                       : static_cast<QMainWindow*>(p.WeightAndBalance());
        ASSERT_NE(front, nullptr);
        ASSERT_TRUE(WaitForWindowExposed(front));
        front->findChild<QAction*>("MnuFileSaveOutput")->trigger();
        FormFileSave* editor = p.Output()->Editor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(WaitForWindowActive(editor));
        QTest::keyClicks(editor->RichTextBox1, "Crew note");
        ASSERT_TRUE(editor->Edited());
        front->raise();
        front->activateWindow();
        ASSERT_TRUE(WaitForWindowActive(front));

        PaintedQuestions questions;
        if (route.mode == "WB" && std::string(route.name).starts_with("Exit")) questions.shotAs = "exit-question-from-wb.png";
        EXPECT_TRUE(questions.ShownWhole([&] { route.ask(p, *front, *editor); }));
        EXPECT_FALSE(run.end.Ending());
        // Asking leaves the windows' parts as Qt made them: none has become a window of its own on the
        // X server.
        for (QWidget* window : {static_cast<QWidget*>(front), static_cast<QWidget*>(editor)}) {
            for (QWidget* part : window->findChildren<QWidget*>()) {
                if (!part->isWindow()) {
                    EXPECT_EQ(part->internalWinId(), 0u) << part->metaObject()->className() << " " << part->objectName().toStdString();
                }
            }
        }
    }
}

// The Landing window left for W&B with a red warning on a short icy runway, and shown again after a
// W&B Go has handed it a new weight: the new weight stands in its box, and its warning line on the
// screen is the empty line of a window just opened. With Q763_WINDOW_SHOTS set, the screen is saved
// there as a picture.
TEST(OnTheDesktop, TheLandingWindowAfterTheHandOverShowsNoOlderWarning) {
    if (!OnAnXServer()) GTEST_SKIP() << "needs an X server (on_x_server.sh)";
    DesktopRun run("Landing");
    for (const char* name : {"WBconfig01.txt", "WBconfig02.txt", "WBconfigNum.txt"}) {
        fs::copy_file(SourceFolder() / "data" / name, run.folder / name, fs::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(run.StartWindowShown());
    Program& p = run.program;
    Form1L& landing = *p.Landing();
    const char* const boxes[10] = {"", "0", "180", "6500", "0", "29.92", "-5", "180", "5", "0"};
    for (int box = 1; box <= 9; ++box) landing.Text1[box]->setText(boxes[box]);
    landing.SelectRunwayCondition(Ice);
    landing.CommandGo1->click();
    ASSERT_FALSE(landing.LabelWarning->text().isEmpty());
    const QString weightOfTheRun = landing.Text1[9]->text();

    landing.mnuWB->trigger();
    Form1WB* wb = p.WeightAndBalance();
    ASSERT_NE(wb, nullptr);
    ASSERT_TRUE(WaitForWindowExposed(wb));
    wb->TextSeat1[1]->setText("570");
    wb->TextFuel[1]->setText("9000");
    wb->TextFuel[2]->setText("300");
    wb->TextFuel[3]->setText("3000");
    wb->CommandGo1->click();
    const QString handedOver = wb->TextLndW->text();
    ASSERT_FALSE(handedOver.isEmpty());
    wb->mnuLanding->trigger();
    ASSERT_TRUE(WaitForWindowExposed(&landing));
    DeliverQueuedEvents();

    EXPECT_EQ(landing.Text1[9]->text(), handedOver);
    EXPECT_NE(landing.Text1[9]->text(), weightOfTheRun);
    EXPECT_EQ(landing.LabelWarning->text().toStdString(), "");
    CalcState fresh;
    ProgramEnd end;
    Form1L firstStart(fresh, end);
    EXPECT_EQ(landing.LabelWarning->grab().toImage(), firstStart.LabelWarning->grab().toImage());
    EXPECT_TRUE(WaitFor([&] { return ShareShownOnScreen(*landing.LabelWarning) >= 0.98; }));
    const QString folder = qEnvironmentVariable("Q763_WINDOW_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        landing.screen()->grabWindow(0).save(folder + "/landing-after-hand-over.png");
    }
}

// A long open or save: the progress dialog's label and bar are on the screen as soon as it shows,
// before the step goes on, not a blank frame until the step's next report.
TEST(OnTheDesktop, TheProgressOfALongStepShowsItsLabelAndBarAtOnce) {
    if (!OnAnXServer()) GTEST_SKIP() << "needs an X server (on_x_server.sh)";
    QWidget owner;
    owner.resize(500, 300);
    owner.show();
    ASSERT_TRUE(WaitForWindowExposed(&owner));
    const ProgressShownAtOnce progressAtOnce;
    {
        WorkProgress progress(&owner, "Opening \"large.txt\"...");
        progress.Step(0.25);
        auto* dialog = owner.findChild<QProgressDialog*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_GE(ShareShownOnScreen(*dialog), 0.98);
    }
}

// The editor opened from the Takeoff window shows the takeoff document from its first line, the
// cursor before it, once the window is on the screen (the box was lower than a line while the
// document went in). With Q763_WINDOW_SHOTS set, the screen is saved there as a picture.
TEST(OnTheDesktop, TheEditorShowsATakeoffDocumentFromItsFirstLine) {
    if (!OnAnXServer()) GTEST_SKIP() << "needs an X server (on_x_server.sh)";
    DesktopRun run("Takeoff");
    ASSERT_TRUE(run.StartWindowShown());
    FlightDocSnapshot& doc = run.program.State().TODocSnapshot;
    doc.Taken = true;
    doc.RWYlengthFt = 8000;
    doc.OATDegC = 15;
    doc.Warning = "Weight Not Limited!";
    for (int i = 1; i <= 30; ++i) doc.OutputA += "Result line " + std::to_string(i) + "\r\n";
    doc.OutputB = "V1 124  VR 128  V2 134\r\n";
    FormFileSave* editor = run.program.Output()->OpenEditor("Takeoff", run.program.Takeoff());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitForWindowExposed(editor));
    DeliverQueuedEvents();
    EditorTextBox* box = editor->RichTextBox1;
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);  // the document is longer than the box
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    EXPECT_EQ(box->cursorForPosition(QPoint(0, 0)).position(), 0);
    EXPECT_EQ(box->textCursor().position(), 0);
    const QString folder = qEnvironmentVariable("Q763_WINDOW_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        editor->screen()->grabWindow(0).save(folder + "/editor-takeoff-document.png");
    }
}

// A long print in the output editor: its progress dialog over the editor shows its label, bar and
// Cancel on the screen as it draws them, the Cancel takes a click while the print goes on, and the
// print then ends with no file and no error. With Q763_WINDOW_SHOTS set, the screen with the
// dialog is saved there as a picture.
TEST(OnTheDesktop, ALongPrintShowsItsProgressWithACancelThatEndsIt) {
    if (!OnAnXServer()) GTEST_SKIP() << "needs an X server (on_x_server.sh)";
    const fs::path folder = FreshTestFolder("desktop-print");
    CalcState s;
    s.AppPath = folder.string();
    RecordedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    PdfFileTarget pdf(QString::fromStdString((folder / "print.pdf").string()));
    EditorServices services{&messages, &dialogs, &pdf, {}, [] { return std::string("today"); }};
    OutputEditor editor(s, services);
    FormFileSave* w = editor.Open("Takeoff", nullptr);
    ASSERT_TRUE(WaitForWindowExposed(w));
    QString text;
    for (int i = 0; i < 60000; ++i) text += QString("Line %1 of the long print\n").arg(i);
    w->RichTextBox1->SetText(text);
    DeliverQueuedEvents();
    const ProgressShownAtOnce progressAtOnce;
    bool clicked = false;
    double shown = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QProgressDialog* d : w->findChildren<QProgressDialog*>()) {
            if (clicked || !d->isVisible() || d->value() <= d->maximum() / 50) continue;
            QPushButton* cancel = d->findChild<QPushButton*>();
            if (!cancel || !cancel->isVisible() || cancel->text() != "Cancel") continue;
            if ((shown = ShareShownOnScreen(*d)) < 0.95) continue;
            const QString shots = qEnvironmentVariable("Q763_WINDOW_SHOTS");
            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                w->screen()->grabWindow(0).save(shots + "/editor-print-cancel.png");
            }
            QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, cancel->mapTo(d, cancel->rect().center()));
            clicked = true;
        }
    });
    poll.start(20);
    w->Print();
    poll.stop();
    EXPECT_TRUE(clicked) << "the screen showed " << shown * 100 << " % of the progress dialog";
    EXPECT_FALSE(fs::exists(folder / "print.pdf"));
    EXPECT_TRUE(messages.Shown().empty());
}
