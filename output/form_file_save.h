// The output editor: the document of the main window that asked for it (the takeoff or landing
// document, or the W&B report), to edit, save as plain text or rich text, open, print and delete.
// Every command that touches a file changes the document, the current file name and the status bar
// only when it succeeds; a failure says which file and why.
#pragma once

#include "core/state/calc_state.h"
#include "output/wb_report.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class FileDialogs;
class MessageBoxes;
class PrintTarget;
class QLabel;
class QPushButton;
class QStatusBar;
class EditorTextBox;
class QTextDocument;
class QToolBar;
class QAction;
class QCloseEvent;

struct EditorServices {
    MessageBoxes* messages = nullptr;
    FileDialogs* dialogs = nullptr;
    PrintTarget* printer = nullptr;
    // The stations, fuel and warning of the W&B window as it stands; nothing when the W&B window is
    // not open.
    std::function<std::optional<WBReportInput>()> wbWindow;
    // Today's date in the short date format.
    std::function<std::string()> today;
};

class FormFileSave : public QMainWindow {
    Q_OBJECT

public:
    FormFileSave(CalcState& s, EditorServices services, QWidget* parent = nullptr);

    QToolBar* Toolbar1 = nullptr;
    QAction* ToolNew = nullptr;
    QAction* ToolOpen = nullptr;
    QAction* ToolPrint = nullptr;
    QAction* ToolDelete = nullptr;
    QPushButton* Command9 = nullptr;     // Open
    QPushButton* Command10 = nullptr;    // Save As
    QPushButton* Command5 = nullptr;     // Print
    QPushButton* Command7 = nullptr;     // Select All
    QPushButton* CommandCopy = nullptr;
    QPushButton* CommandPaste = nullptr;
    QPushButton* Command6 = nullptr;     // Exit
    EditorTextBox* RichTextBox1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Panel1 = nullptr;
    QLabel* Panel2 = nullptr;

    // The document for CurrentMode replaces the text.
    void PutTextInIt();
    // The document for CurrentMode replaces the text as a new document, as New makes one: no file is
    // in use.
    void Rebuild();
    // FileTypeText from the file's name, when the file exists; otherwise it keeps its value.
    void ShowFileAccessInfo(const QString& path);

    // True when the document was written under the name chosen.
    bool SaveAs();
    void Open();
    void New();
    void Delete();
    void Print();
    void SelectAll();
    void Copy();
    void Paste();

    QString CurrentFileName() const { return currentFile_; }
    // The text as the editor holds it, line breaks as "\n".
    QString Text() const;
    // True when the user changed the text since it was built, saved or opened.
    bool Edited() const;

protected:
    // Exit and the close box: an edited document is offered for saving first.
    void closeEvent(QCloseEvent* event) override;

private:
    // True when the document may go: it is not edited, the user lets it go, or Save As wrote it.
    // `before` ends the question "Save it before ...?".
    bool MayDiscard(const QString& before);
    void WBspecialPrint();
    // The box holds `text` from its first line on.
    void SetDocumentText(const QString& text);
    std::string SavedBytes(const std::string& path, const QString& text, bool& charactersLost,
                           const std::function<void(double)>& done) const;
    void SetPanels(const QString& one, const QString& two);

    CalcState& s_;
    EditorServices services_;
    QString currentFile_;
};

// Keeps the one output editor of the program: opening it from a main window sets CurrentMode and
// builds that window's document; opened again, an unedited document is rebuilt for the new window and
// an edited one only after the user agrees.
class OutputEditor {
public:
    OutputEditor(CalcState& s, EditorServices services) : s_(s), services_(std::move(services)) {}
    ~OutputEditor();
    OutputEditor(const OutputEditor&) = delete;
    OutputEditor& operator=(const OutputEditor&) = delete;

    FormFileSave* Open(const std::string& mode, QWidget* caller);
    FormFileSave* Window() const { return editor_.data(); }

private:
    CalcState& s_;
    EditorServices services_;
    QPointer<FormFileSave> editor_;
};

// The file-type description the status bar shows for a file name: "Text Document", "Rich Text
// Format", "Help File", "<EXT> File", or "File" without an extension.
std::string FileTypeDescription(const std::string& path);

// True when a file of this name is saved as rich text: its last three characters are "rtf".
bool IsRichTextName(const std::string& name);
