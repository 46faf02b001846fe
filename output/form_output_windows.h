// The windows of output and help that every main window opens from its menus: the output editor, the
// print options, the help viewer, the terms of use and the About window. One of each is kept; the
// print options and the editor act on the main window that CurrentMode names.
#pragma once

#include "core/state/calc_state.h"
#include "output/form_file_save.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class FileDialogs;
class Form1WB;
class FormHelp1;
class FormInputWindow;
class FormLicence2;
class FormSplash2;
class MessageBoxes;
class PrintTarget;
class QWidget;

// The W&B report's view of the W&B window: whether a computation stands behind the weights, and the
// station names and weights, the fuel and the warning of that computation (as typed when there is
// none).
std::optional<WBReportInput> WBReportFromWindow(const Form1WB& wb, const CalcState& s);

class OutputWindows {
public:
    // The main windows that CurrentMode names: "Takeoff", "Landing" and "WB".
    using MainWindowOf = std::function<QWidget*(const std::string& mode)>;

    // `dialogs` and `printer` may be null: the screen's file dialogs and the default printer serve.
    OutputWindows(CalcState& s, MessageBoxes& messages, MainWindowOf mainWindowOf, FileDialogs* dialogs = nullptr,
                  PrintTarget* printer = nullptr);
    ~OutputWindows();
    OutputWindows(const OutputWindows&) = delete;
    OutputWindows& operator=(const OutputWindows&) = delete;

    // The window whose report the editor builds for "WB"; null while it is not open.
    void SetWBWindow(Form1WB* wb) { wb_ = wb; }
    // Runs when the About window has closed (the program ends when no main window is left).
    void SetAboutClosed(std::function<void()> aboutClosed) { aboutClosed_ = std::move(aboutClosed); }

    // Enables and connects the output and help items of an input window's menus.
    void ConnectInputWindow(FormInputWindow& window, const std::string& mode);
    // The same for the W&B window, with its configuration editor; it becomes the window whose report
    // the editor builds for "WB".
    void ConnectWBWindow(Form1WB& window);

    // What the menu items do. The editor and the print options set CurrentMode to the caller's mode.
    FormFileSave* OpenEditor(const std::string& mode, QWidget* caller);
    QWidget* OpenPrintOptions(const std::string& mode);
    FormHelp1* OpenHelp();
    FormLicence2* OpenLicence();
    FormSplash2* OpenAbout();

    bool AboutVisible() const;
    FormFileSave* Editor() const { return editor_.Window(); }

    // Asked before the program ends: a document edited in the output editor since it was built,
    // opened or saved is offered for saving first. True when the program may end: nothing is edited,
    // the user lets the document go, or Save As wrote it; false when the user cancels or the save
    // does not happen, and then every window stays as it is.
    bool MayEnd();

private:
    CalcState& s_;
    MessageBoxes& messages_;
    MainWindowOf mainWindowOf_;
    std::unique_ptr<FileDialogs> ownDialogs_;
    std::unique_ptr<PrintTarget> ownPrinter_;
    FileDialogs* dialogs_;
    PrintTarget* printer_;
    Form1WB* wb_ = nullptr;
    OutputEditor editor_;
    QPointer<FormHelp1> help_;
    QPointer<FormLicence2> licence_;
    QPointer<FormSplash2> about_;
    std::function<void()> aboutClosed_;
};
