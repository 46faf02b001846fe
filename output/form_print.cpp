#include "output/form_print.h"

#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/twips.h"
#include "platform/window_fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

FormPrint::FormPrint(QWidget* caller, PrintTarget& printer, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      caller_(caller), printer_(printer), messages_(messages) {
    setObjectName("FormPrint");
    setWindowTitle("Printing Options");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(3375), TwipsToPixels(2805) - 30);  // the designed size less the title bar

    Label1 = new QLabel("Print Form As Is.........", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(TwipsToPixels(165), TwipsToPixels(105), TwipsToPixels(1995), TwipsToPixels(255));
    Label1->setFont(SansSerifFont(9.75, false));
    CommandPrnGraph = new QPushButton("Print Screen", this);
    CommandPrnGraph->setObjectName("CommandPrnGraph");
    CommandPrnGraph->setGeometry(TwipsToPixels(2000), TwipsToPixels(70), TwipsToPixels(1215), TwipsToPixels(315));
    CommandCancel = new QPushButton("Cancel", this);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setGeometry(TwipsToPixels(1020), TwipsToPixels(1080), TwipsToPixels(1215), TwipsToPixels(315));
    connect(CommandPrnGraph, &QPushButton::clicked, this, &FormPrint::PrintScreen);
    connect(CommandCancel, &QPushButton::clicked, this, &FormPrint::Cancel);

    if (caller_) caller_->setEnabled(false);
}

void FormPrint::Cancel() {
    if (caller_) close();
}

// Escape closes the window as Cancel does, as it closes every dialog of the program; a button with
// the focus leaves the key to the window.
void FormPrint::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        Cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormPrint::EnableCaller() {
    if (caller_) caller_->setEnabled(true);
}

// The caller is enabled before its image is taken, so the page shows the window as the user sees it
// and not greyed as a disabled window is drawn.
void FormPrint::PrintScreen() {
    if (!caller_) return;
    EnableCaller();
    QApplication::processEvents();
    const PrintResult printed = PrintWidgetImage(*caller_, printer_, caller_->windowTitle());
    if (!printed.ok) {
        messages_.Warn(this, "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected");
    }
    close();
}

void FormPrint::closeEvent(QCloseEvent* event) {
    EnableCaller();
    QWidget::closeEvent(event);
}
