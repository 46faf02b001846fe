#include "platform/message_box.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWindow>

namespace {

// Paints the whole box again each time the window system shows it or makes it the active window.
// The box first draws itself while the window manager is still placing and stacking it (the more so
// when another window was raised just before it): a picture that reaches its window before the
// window manager shows it is lost, and one drawn before the box became active is out of date, and
// the box would show either until something else made it draw. An active window is on the screen,
// so the picture drawn then is the one the user sees.
class PaintedWhenShown final : public QObject {
public:
    explicit PaintedWhenShown(QMessageBox& box) : box_(box) {
        box_.installEventFilter(this);
        box_.winId();  // its window exists from now on, so that its showing can be watched
        if (QWindow* window = box_.windowHandle()) window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool shown = (event->type() == QEvent::Expose && box_.windowHandle() && box_.windowHandle()->isExposed()) ||
                           (watched == &box_ && event->type() == QEvent::WindowActivate);
        if (shown) box_.update();
        return false;
    }

private:
    QMessageBox& box_;
};

}  // namespace

MessageAnswer ScreenMessageBoxes::Ask(QWidget* parent, const MessageRequest& request) {
    QMessageBox box(parent);
    const PaintedWhenShown painted(box);
    switch (request.icon) {
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    box.setWindowTitle(request.title.isEmpty() ? QApplication::applicationName() : request.title);
    box.setText(request.text);
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.defaultAnswer == MessageAnswer::No ? QMessageBox::No : QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    if (request.buttons == MessageButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(request.defaultAnswer == MessageAnswer::No       ? QMessageBox::No
                             : request.defaultAnswer == MessageAnswer::Cancel ? QMessageBox::Cancel
                                                                              : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
            case QMessageBox::Yes: return MessageAnswer::Yes;
            case QMessageBox::No: return MessageAnswer::No;
            default: return MessageAnswer::Cancel;
        }
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

MessageAnswer RecordedMessageBoxes::Ask(QWidget*, const MessageRequest& request) {
    shown_.push_back(request);
    if (request.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (answers_.empty()) return MessageAnswer::No;
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}
