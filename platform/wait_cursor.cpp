#include "platform/wait_cursor.h"

#include "platform/x11_frame.h"

// The step after the guard may hold the program for seconds before it next talks to the window
// system, so the pointer is on the screen before it begins: the X server has carried out the
// change once it has answered a question asked after it. Nothing is read of the user's input meanwhile.
WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WaitForTheXServer();
}
