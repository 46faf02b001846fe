#include "core/app/form_startup.h"
#include "platform/message_box.h"
#include "platform/program_end.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Q763");
    // The program decides when it ends: input windows are hidden, not closed, when the user moves
    // between them.
    QApplication::setQuitOnLastWindowClosed(false);
    ScreenMessageBoxes messages;
    ProgramEnd end;
    Program program(QCoreApplication::applicationDirPath().toStdString(), messages, end);
    program.Main();
    return app.exec();
}
