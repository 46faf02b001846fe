// Progress of a long step of a window (opening or saving a large file, printing): Qt's own progress
// dialog, shown once the step has taken half a second, moves as the step reports how far it has
// come, and the program's windows paint meanwhile. The user's keys and clicks wait until the step
// ends, so no command starts inside another. A step that may be cancelled (a print) has a Cancel
// button that answers at the step's next report: the dialog takes the user's input once shown, and
// keeps it from every other window.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// The progress of a part of a step, from `from` to `to` of the whole (0 to 1): what the part reports
// (0 to 1) moves `whole` over its share. Nothing when `whole` is nothing.
std::function<void(double)> ProgressPart(const std::function<void(double)>& whole, double from, double to);

class WorkProgress {
public:
    enum class Cancel { No, Offered };
    WorkProgress(QWidget* parent, const QString& label, Cancel cancel = Cancel::No);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // `done` (0 to 1) of the step is done: the dialog shows it, and the windows get their waiting
    // events.
    void Step(double done);
    // The progress of a part of the step, from `from` to `to` of the whole: what the part reports
    // (0 to 1) moves the dialog over its share.
    std::function<void(double)> Part(double from, double to);
    // The user cancelled the step (with the Cancel button, Esc or the dialog's close box).
    bool Cancelled() const;

    // How long a step goes on before the dialog appears, in milliseconds; tests set 0.
    static int& ShowAfterMs();

private:
    void PaintOnceShown();

    std::unique_ptr<QProgressDialog> dialog_;
    bool cancellable_ = false;
    bool painted_ = false;
};
