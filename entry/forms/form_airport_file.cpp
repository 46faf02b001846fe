/*
 * Opens and saves airport files for the input windows. AskName runs the file dialog, starting from
 * the window's last file, and records any name chosen. OpenAirportFile reads the file as Takeoff
 * or Landing data, by whether the window is a Form1T, and fills the airport name and boxes.
 * SaveAirportFile turns the typed name into the save name, asks before replacing a file, then
 * writes the name and boxes 1 to 13.
 */
#include "entry/forms/form_airport_file.h"

#include "entry/forms/airport_file.h"
#include "entry/forms/form1t.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"

#include <QFileInfo>
#include <QLineEdit>

#include <filesystem>

namespace {

const char* const AirportFilter = "Airport (*.a3c *.A3C)";

QString AskName(FormInputWindow& window, AirportFileDialog& dialog, FileDialogs& files,
                FileDialogRequest::Kind kind, const char* title) {
    // Until a file has been chosen, the dialog starts in the documents folder.
    const FileDialogRequest request{kind, title, dialog.lastFile.isEmpty() ? DocumentsFolder() : dialog.lastFile,
                                    AirportFilter};
    const QString name = files.Ask(&window, request);
    // An empty name (Cancel) keeps the earlier last file.
    if (!name.isEmpty()) dialog.lastFile = name;
    return name;
}

std::filesystem::path PathOf(const QString& name) { return std::filesystem::path(name.toStdString()); }

}  // namespace

void OpenAirportFile(FormInputWindow& window, AirportFileDialog& dialog, FileDialogs& files,
                     MessageBoxes& messages) {
    const QString name = AskName(window, dialog, files, FileDialogRequest::Kind::Open, "Open");
    if (name.isEmpty()) return;
    const bool takeoff = qobject_cast<Form1T*>(&window) != nullptr;
    const std::optional<std::vector<std::string>> items =
        ReadAirportFileFor(PathOf(name), takeoff ? InputWindowKind::Takeoff : InputWindowKind::Landing);
    if (!items) {
        messages.Warn(&window, QString::fromStdString(AirportFileNotValidMessage(PathOf(name))));
        return;
    }
    // Element 0 is the airport name; element i goes into box i.
    window.TextInfo[1]->setText(QString::fromStdString((*items)[0]));
    for (std::size_t i = 1; i < items->size(); ++i) {
        window.Box(static_cast<int>(i))->setText(QString::fromStdString((*items)[i]));
    }
    // The results shown belong to the airport before.
    window.ClearResults();
}

void SaveAirportFile(Form1T& window, AirportFileDialog& dialog, FileDialogs& files, MessageBoxes& messages) {
    const QString typed = AskName(window, dialog, files, FileDialogRequest::Kind::Save, "Save As");
    if (typed.isEmpty()) return;
    // The name written can differ from the one typed, and it becomes the last file even if the
    // user then declines to replace it.
    const QString name = QString::fromStdString(AirportFileSaveName(typed.toStdString()));
    dialog.lastFile = name;
    if (QFileInfo::exists(name)) {
        const MessageAnswer answer =
            messages.Ask(&window, {"The file already exists:\n" + name + "\nDo you want to replace it?", {},
                                   MessageIcon::Question, MessageButtons::YesNo});
        if (answer != MessageAnswer::Yes) return;
    }
    AirportFileTexts texts;
    texts[0] = window.TextInfo[1]->text().toStdString();
    // Slot 0 holds the name and slots 1 to 13 hold the boxes, the same order the open path reads
    // back.
    for (int box = 1; box <= 13; ++box) texts[static_cast<std::size_t>(box)] = window.Text1[box]->text().toStdString();
    const WriteResult written = WriteAirportFile(PathOf(name), texts);
    if (!written.ok) messages.Warn(&window, QString::fromStdString(written.message));
}
