// The splash window: version and tail number for a moment, then the main window the user was last
// in. Its timer ticks twice: after 200 ms, then after 100 ms (when the terms window came first) or
// 133 ms; on the second tick the main window opens and the splash closes.
#pragma once

#include "output/form_picture_window.h"

#include <functional>

class QTimer;

class FormSplash : public FormPictureWindow {
    Q_OBJECT

public:
    // `showMainWindow` opens the main window that CurrentMode names.
    FormSplash(CalcState& s, std::function<void()> showMainWindow, QWidget* parent = nullptr);

    QTimer* Timer1 = nullptr;

    // One tick of Timer1. A test that stops the timer right after the splash is shown drives the
    // splash with this instead, so that no tick can come at a moment of the machine's choosing.
    void Tick();

protected:
    void showEvent(QShowEvent* event) override;
    // Closed early (a window manager's close key): the main window opens at once, so the program is
    // never left running with no window.
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> showMainWindow_;
    void OpenMainWindow();

    int ticks_ = 0;
    bool mainWindowOpened_ = false;
};
