/*
 * Gives the program its file dialogs. LiteralNameFileDialog takes a typed name that holds a quote
 * as one literal path, and the on-screen chooser runs it modally. The scripted chooser records
 * each request and answers it from its queue, and DocumentsFolder picks the starting folder.
 */
#include "platform/file_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

LiteralNameFileDialog::LiteralNameFileDialog(QWidget* parent, const FileDialogRequest& r)
    : QFileDialog(parent, r.title, r.folder, r.filter) {
    // The dialog's own widgets, so that the typed name can be read as it stands.
    setOption(QFileDialog::DontUseNativeDialog);
    // The caller asks before a file is overwritten, so the dialog never does.
    setOption(QFileDialog::DontConfirmOverwrite);
    const bool save = r.kind == FileDialogRequest::Kind::Save;
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
}

QString LiteralNameFileDialog::ChosenFile() const { return chosen_; }

void LiteralNameFileDialog::accept() {
    const auto* nameBox = findChild<QLineEdit*>("fileNameEdit");
    const QString typed = nameBox ? nameBox->text().trimmed() : QString();
    // A name without quotes is left to the dialog's own reading. A name with a quote is resolved
    // by hand against the current folder.
    if (!typed.contains(u'"')) {
        // The dialog's own reading: folders are entered, a missing file to open is refused.
        QFileDialog::accept();
        if (result() == QDialog::Accepted && !selectedFiles().isEmpty()) chosen_ = selectedFiles().constFirst();
        return;
    }
    const QString path = QDir(directory()).absoluteFilePath(typed);
    const QFileInfo info(path);
    if (info.isDir()) {
        setDirectory(path);
        return;
    }
    // When opening, a missing file leaves the dialog open with nothing chosen.
    if (fileMode() == QFileDialog::ExistingFile && !info.exists()) return;
    chosen_ = QDir::cleanPath(path);
    QDialog::accept();
}

QString ScreenFileDialogs::Ask(QWidget* parent, const FileDialogRequest& r) {
    LiteralNameFileDialog dialog(parent, r);
    dialog.exec();
    return dialog.ChosenFile();  // empty unless a file was chosen
}

QString ScriptedFileDialogs::Ask(QWidget*, const FileDialogRequest& r) {
    requests_.push_back(r);
    // The request is kept even when no answer is queued, and the empty name stands for a cancel.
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
