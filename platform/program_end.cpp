/*
 * Sets the ending flag first, then runs the test handler or exits.
 */
#include "platform/program_end.h"

#include <QCoreApplication>

void ProgramEnd::End() {
    ending_ = true;
    if (intercept_) {
        intercept_();
        return;
    }
    QCoreApplication::exit(0);
}
