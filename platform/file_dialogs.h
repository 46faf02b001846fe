// File dialogs. Windows ask for a file name through this layer: on screen it is a QFileDialog; in
// tests a scripted answerer records each request and gives the queued names, so no test waits for a
// person. An empty name means the user cancelled. The save dialog never asks about overwriting: the
// caller asks first, through the message boxes, when the chosen file exists.
#pragma once

#include <QString>

#include <deque>
#include <vector>

class QWidget;

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString folder;  // where the dialog opens, or the file name it proposes
    QString filter;  // Qt form: "Airport (*.a3c *.A3C)"
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file name, or empty after Cancel.
    virtual QString Ask(QWidget* parent, const FileDialogRequest& request) = 0;
};

// Modal file dialogs on the screen.
class ScreenFileDialogs final : public FileDialogs {
public:
    QString Ask(QWidget* parent, const FileDialogRequest& request) override;
};

// Keeps every request; each answer is the next queued name (empty, as Cancel, when none is left).
class ScriptedFileDialogs final : public FileDialogs {
public:
    QString Ask(QWidget* parent, const FileDialogRequest& request) override;

    void QueueAnswer(const QString& name);
    const std::vector<FileDialogRequest>& Requests() const;

private:
    std::vector<FileDialogRequest> requests_;
    std::deque<QString> answers_;
};

// The user's documents folder, where a file dialog first opens.
QString DocumentsFolder();
