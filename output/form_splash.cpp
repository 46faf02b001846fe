/*
 * Counts timer ticks to decide when the splash gives way to the main window. OpenMainWindow sets a
 * flag, so the tick path and the close path between them open the main window only once.
 */
#include "output/form_splash.h"

#include <QCloseEvent>
#include <QTimer>

namespace {
constexpr int FirstTickMs = 200;
constexpr int SecondTickAfterTermsMs = 100;
constexpr int SecondTickMs = 133;
}  // namespace

FormSplash::FormSplash(CalcState& s, std::function<void()> showMainWindow, QWidget* parent)
    : FormPictureWindow(s, Qt::SplashScreen, parent), showMainWindow_(std::move(showMainWindow)) {
    setObjectName("FormSplash");

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(FirstTickMs);
    connect(Timer1, &QTimer::timeout, this, &FormSplash::Tick);
}

void FormSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing starts the timer; a later show does not restart it.
    if (ticks_ == 0 && !Timer1->isActive()) Timer1->start();
}

void FormSplash::Tick() {
    ++ticks_;
    if (ticks_ == 1) {
        // The first tick only changes the interval: after the terms window the whole wait is 200 +
        // 100 = 300 ms, otherwise 333 ms.
        Timer1->setInterval(s_.ShowTermsForm ? SecondTickAfterTermsMs : SecondTickMs);
        return;
    }
    OpenMainWindow();
    // close reaches closeEvent, whose OpenMainWindow returns at once because the flag is already
    // set.
    close();
}

void FormSplash::OpenMainWindow() {
    Timer1->stop();
    if (mainWindowOpened_) return;
    mainWindowOpened_ = true;
    if (showMainWindow_) showMainWindow_();
}

void FormSplash::closeEvent(QCloseEvent* event) {
    OpenMainWindow();
    QWidget::closeEvent(event);
}
