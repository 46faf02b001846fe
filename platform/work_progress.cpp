#include "platform/work_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace {

constexpr int Steps = 1000;

}  // namespace

int& WorkProgress::ShowAfterMs() {
    static int ms = 500;
    return ms;
}

WorkProgress::WorkProgress(QWidget* parent, const QString& label, long long total)
    : dialog_(std::make_unique<QProgressDialog>(label, QString(), 0, Steps, parent)), total_(std::max(1LL, total)) {
    dialog_->setObjectName("WorkProgress");
    dialog_->setWindowTitle(QCoreApplication::applicationName());
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setCancelButton(nullptr);  // a step half done is no state to leave the document in
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(ShowAfterMs());
    dialog_->setValue(0);  // starts the clock of the half second
}

WorkProgress::~WorkProgress() = default;

void WorkProgress::Step(long long done) {
    const long long clamped = std::clamp(done, 0LL, total_);
    dialog_->setValue(static_cast<int>(clamped * Steps / total_));
    // Paint and timer events of every window; input waits for the step's end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
