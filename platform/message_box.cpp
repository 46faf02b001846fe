/*
 * Shows a MessageRequest in one of two ways. ScreenMessageBoxes builds a modal QMessageBox from
 * the request's icon, title, text, buttons and default answer, then maps the standard button
 * pressed back to a MessageAnswer. RecordedMessageBoxes keeps each request and answers from a
 * queue without showing anything. A local event filter repaints the screen box once it becomes
 * active.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

namespace {

// Draws the whole box again when it becomes the active window. Until then the window manager is
// still placing and stacking it, and what the box drew meanwhile (a button's focus look, its icon)
// would keep that earlier look until something else made it draw.
class PaintedWhenActive final : public QObject {
public:
    // The filter is installed as soon as it is built. In Ask it is declared after the box, so it
    // is destroyed before the box.
    explicit PaintedWhenActive(QMessageBox& box) : box_(box) { box_.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) box_.update();
        // Returning false passes the activation on to the box unchanged; the filter only adds a
        // repaint.
        return false;
    }

private:
    QMessageBox& box_;
};

}  // namespace

MessageAnswer ScreenMessageBoxes::Ask(QWidget* parent, const MessageRequest& request) {
    QMessageBox box(parent);
    const PaintedWhenActive painted(box);
    switch (request.icon) {
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    // An empty title falls back to the application's name.
    box.setWindowTitle(request.title.isEmpty() ? QApplication::applicationName() : request.title);
    box.setText(request.text);
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.defaultAnswer == MessageAnswer::No ? QMessageBox::No : QMessageBox::Yes);
        // Any result of exec other than Yes counts as No.
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    if (request.buttons == MessageButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(request.defaultAnswer == MessageAnswer::No       ? QMessageBox::No
                             : request.defaultAnswer == MessageAnswer::Cancel ? QMessageBox::Cancel
                                                                              : QMessageBox::Yes);
        // Escape answers Cancel, and the default case below maps any result that is neither Yes
        // nor No to Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
            case QMessageBox::Yes: return MessageAnswer::Yes;
            case QMessageBox::No: return MessageAnswer::No;
            default: return MessageAnswer::Cancel;
        }
    }
    // Reached for MessageButtons::Ok. Whatever closes the box, the answer is Ok.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

MessageAnswer RecordedMessageBoxes::Ask(QWidget*, const MessageRequest& request) {
    shown_.push_back(request);
    // OK boxes never take a queued answer, so the queue lines up with questions only. With Yes
    // queued, an Inform and then a question, the question gets Yes.
    if (request.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    // When the queue is empty, every question is answered No.
    if (answers_.empty()) return MessageAnswer::No;
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}
