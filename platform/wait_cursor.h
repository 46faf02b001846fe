// The hourglass pointer while a step blocks the window: shown for the life of the guard, on the
// screen before the step goes on.
#pragma once

#include <QApplication>

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
