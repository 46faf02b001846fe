/*
 * Adds the maker's notice and an OK button to the picture window, and runs the closed callback
 * once after the window closes.
 */
#include "output/form_splash2.h"

#include "installation_values.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

FormSplash2::FormSplash2(CalcState& s, std::function<void()> closed, QWidget* parent)
    : FormPictureWindow(s, Qt::Tool, parent), closed_(std::move(closed)) {
    setObjectName("FormSplash2");
    setWindowTitle("Kel93");
    setAttribute(Qt::WA_DeleteOnClose);
    Label1 = PlaceLabel(Installation::MakerNotice, 1520, 280, 4575, 450, 12);
    Label1->setObjectName("Label1");
    CommandOK = new QPushButton("OK", this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setGeometry(TwipsToPixels(5550), TwipsToPixels(6000), TwipsToPixels(1035), TwipsToPixels(435));
    connect(CommandOK, &QPushButton::clicked, this, &QWidget::close);
}

void FormSplash2::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Runs the callback only when the close was accepted.
    if (event->isAccepted() && closed_) {
        // Moved out and cleared before the call, so a second close, even one the callback itself
        // causes, runs nothing.
        auto closed = std::move(closed_);
        closed_ = nullptr;
        closed();
    }
}
