// Message boxes. Windows show them through this layer: on screen it is a modal QMessageBox; in tests
// a recorder keeps every message and answers from a list, so no test waits for a person.
#pragma once

#include <QString>

#include <deque>
#include <vector>

class QWidget;

enum class MessageIcon { Information, Warning, Critical, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    QString text;
    QString title;  // empty: the program's own title
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    // The button Return presses in a Yes/No question: Yes, unless a Yes would cost the user
    // something he may not mean. Escape and the close box answer Cancel where there is one.
    MessageAnswer defaultAnswer = MessageAnswer::Yes;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the message and returns the button pressed.
    virtual MessageAnswer Ask(QWidget* parent, const MessageRequest& request) = 0;

    void Inform(QWidget* parent, const QString& text) {
        Ask(parent, {text, {}, MessageIcon::Information, MessageButtons::Ok});
    }
    void Warn(QWidget* parent, const QString& text) {
        Ask(parent, {text, {}, MessageIcon::Warning, MessageButtons::Ok});
    }
};

// Modal message boxes on the screen.
class ScreenMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer Ask(QWidget* parent, const MessageRequest& request) override;
};

// Keeps every message shown. A question takes the next queued answer (No when none is left); an OK
// box is answered with Ok.
class RecordedMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer Ask(QWidget* parent, const MessageRequest& request) override;

    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    const std::vector<MessageRequest>& Shown() const { return shown_; }
    void Clear() { shown_.clear(); }

private:
    std::vector<MessageRequest> shown_;
    std::deque<MessageAnswer> answers_;
};
