#include "platform/file_dialogs.h"

#include <QFileDialog>
#include <QStandardPaths>

QString ScreenFileDialogs::Ask(QWidget* parent, const FileDialogRequest& request) {
    if (request.kind == FileDialogRequest::Kind::Save) {
        return QFileDialog::getSaveFileName(parent, request.title, request.folder, request.filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    return QFileDialog::getOpenFileName(parent, request.title, request.folder, request.filter);
}

QString ScriptedFileDialogs::Ask(QWidget*, const FileDialogRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) return {};
    QString name = answers_.front();
    answers_.pop_front();
    return name;
}

void ScriptedFileDialogs::QueueAnswer(const QString& name) { answers_.push_back(name); }

const std::vector<FileDialogRequest>& ScriptedFileDialogs::Requests() const { return requests_; }

QString DocumentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
