#include "platform/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

QString ScreenFileDialogs::Ask(QWidget* parent, const FileDialogRequest& r) {
    if (r.kind == FileDialogRequest::Kind::Save) {
        return QFileDialog::getSaveFileName(parent, r.title, r.folder, r.filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    return QFileDialog::getOpenFileName(parent, r.title, r.folder, r.filter);
}

QString ScriptedFileDialogs::Ask(QWidget*, const FileDialogRequest& r) {
    requests_.push_back(r);
    if (answers_.empty()) return {};
    QString name = answers_.front();
    answers_.pop_front();
    return name;
}

QString DocumentsFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QDir(docs).exists()) return docs;
    return QDir::homePath();
}
