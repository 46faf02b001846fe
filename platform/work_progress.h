// Progress of a long step of a window (opening or saving a large file): Qt's own progress dialog,
// shown once the step has taken half a second, moves as the step reports how far it has come, and
// the program's windows paint meanwhile. The user's keys and clicks wait until the step ends, so no
// command starts inside another.
#pragma once

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

class WorkProgress {
public:
    // `total` is the measure of the whole step (bytes, characters), as Step reports it.
    WorkProgress(QWidget* parent, const QString& label, long long total);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // `done` of `total` is done: the dialog shows it, and the windows get their waiting events.
    void Step(long long done);

    // How long a step goes on before the dialog appears, in milliseconds; tests set 0.
    static int& ShowAfterMs();

private:
    std::unique_ptr<QProgressDialog> dialog_;
    long long total_;
};
