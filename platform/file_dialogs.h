// File open and save dialogs. Windows ask through this layer: on screen it is the program's own file
// dialog; in tests a script answers with queued names, so no test waits for a person. An empty name
// means the user cancelled. Overwriting is asked by the caller, not the dialog, so that the question
// goes through the message boxes like every other.
#pragma once

#include <QFileDialog>
#include <QString>

#include <deque>
#include <vector>

class QWidget;

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString folder;  // initial folder
    QString filter;  // "Text Files (*.txt);;Rich Text Files (*.rtf)"
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString Ask(QWidget* parent, const FileDialogRequest& request) = 0;
};

// The program's own file dialog. A typed name is taken as it stands: the plain dialog reads quotes
// as a list of names (`odd, "name".a3c` would become "name"), and a window here asks for one file.
class LiteralNameFileDialog : public QFileDialog {
public:
    LiteralNameFileDialog(QWidget* parent, const FileDialogRequest& request);
    // The file chosen; empty when none was.
    QString ChosenFile() const;
    void accept() override;

private:
    QString chosen_;
};

class ScreenFileDialogs final : public FileDialogs {
public:
    QString Ask(QWidget* parent, const FileDialogRequest& request) override;
};

// Answers each request with the next queued name (empty, as a cancel, when none is left) and keeps
// the requests.
class ScriptedFileDialogs final : public FileDialogs {
public:
    QString Ask(QWidget* parent, const FileDialogRequest& request) override;
    void QueueAnswer(const QString& name) { answers_.push_back(name); }
    const std::vector<FileDialogRequest>& Requests() const { return requests_; }

private:
    std::deque<QString> answers_;
    std::vector<FileDialogRequest> requests_;
};

// The folder file dialogs start in: the user's documents folder, else the home folder.
QString DocumentsFolder();
