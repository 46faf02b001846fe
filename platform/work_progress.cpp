#include "platform/work_progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Steps = 1000;

}  // namespace

int& WorkProgress::ShowAfterMs() {
    static int ms = 500;
    return ms;
}

WorkProgress::WorkProgress(QWidget* parent, const QString& label, Cancel cancel)
    : dialog_(std::make_unique<QProgressDialog>(label, "Cancel", 0, Steps, parent)),
      cancellable_(cancel == Cancel::Offered) {
    dialog_->setObjectName("WorkProgress");
    dialog_->setWindowTitle(QCoreApplication::applicationName());
    // Application-modal: while the dialog shows, the window system's input to the other windows is
    // refused, so a step that takes the user's input (its Cancel) runs no other command inside it.
    dialog_->setWindowModality(Qt::ApplicationModal);
    if (!cancellable_) dialog_->setCancelButton(nullptr);  // a step half done is no state to leave the document in
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(ShowAfterMs());
    dialog_->setValue(0);  // starts the clock of the half second
}

WorkProgress::~WorkProgress() = default;

void WorkProgress::Step(double done) {
    if (Cancelled()) return;
    dialog_->setValue(static_cast<int>(std::lround(std::clamp(done, 0.0, 1.0) * Steps)));
    // Paint and timer events of every window. Input waits for the step's end, but in a step with a
    // Cancel once its dialog shows: the dialog then takes it, and Qt refuses it to the other windows
    // while the modal dialog stands (before the dialog shows, nothing would refuse it).
    const bool input = cancellable_ && dialog_->isVisible();
    QCoreApplication::processEvents(input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    if (!painted_ && dialog_->isVisible()) PaintOnceShown();
}

bool WorkProgress::Cancelled() const { return cancellable_ && dialog_->wasCanceled(); }

std::function<void(double)> ProgressPart(const std::function<void(double)>& whole, double from, double to) {
    if (!whole) return {};
    return [whole, from, to](double part) { whole(from + std::clamp(part, 0.0, 1.0) * (to - from)); };
}

std::function<void(double)> WorkProgress::Part(double from, double to) {
    return ProgressPart([this](double done) { Step(done); }, from, to);
}

// The window system maps a new window and asks for its picture only after a round trip (through the
// window manager, on a desktop); the part of the step after this report may take a while, so the
// dialog waits here until it can be painted and paints its label and bar at once, rather than
// standing as a blank frame until the next report.
void WorkProgress::PaintOnceShown() {
    constexpr int MapWaitMs = 1000;
    QElapsedTimer waited;
    waited.start();
    QWindow* window = dialog_->windowHandle();
    QTimer wake;  // ends each wait for events, so that the ceiling is looked at
    wake.start(50);
    while (window != nullptr && !window->isExposed() && waited.elapsed() < MapWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    if (window != nullptr && !window->isExposed()) return;  // tried again at the next report
    dialog_->repaint();
    painted_ = true;
}
