// The program's start and end. `Main` sets the start-up values, creates the Takeoff and Landing windows
// hidden, reads the settings file into them and opens the terms or the splash window; from then on
// the windows run from the event loop. The program ends only through ProgramEnd: after the settings
// are written (SaveSettingsAndEnd) or from the terms window. Exit and closing the last main window
// first offer an edited document of the output editor for saving.
#pragma once

#include "core/state/calc_state.h"

#include "entry/forms/form_airport_file.h"
#include "entry/forms/forms_settings.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class Form1L;
class Form1T;
class FileDialogs;
class Form1WB;
class FormInputWindow;
class OutputWindows;
class FormLicence;
class FormSplash;
class MessageBoxes;
class ProgramEnd;

class Program {
public:
    // `programFolder` is the folder of the executable; message boxes and the end go through the
    // given layers so that tests can answer and intercept them.
    Program(std::string programFolder, MessageBoxes& messages, ProgramEnd& end);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs once at program start, before the event loop.
    void Main();

    // Writes the settings file and ends the program.
    void SaveSettingsAndEnd();

    // The file dialogs the windows ask (on the screen unless a test gives its own); given before
    // Main, the output editor asks them too.
    void SetFileDialogs(FileDialogs& files) { files_ = &files; }
    // Whether the About window is visible; closing a main window does not end the program while it
    // is. The program's own About window unless another test of visibility is given.
    void SetAboutVisible(std::function<bool()> aboutVisible) { aboutVisible_ = std::move(aboutVisible); }
    // The About window closed: with no main window visible the program ends as "E&xit" does.
    void OnAboutClosed();

    // The moves between the three main windows, as their menus make them.
    void SwitchTakeoffToLanding();
    void SwitchLandingToTakeoff();
    void SwitchToWeightAndBalance(FormInputWindow& from);
    // Leaves the Weight & Balance window for an input window, handing its weights over.
    enum class HandOverTo { Takeoff, Landing };
    void WeightHandOver(HandOverTo to);

    CalcState& State() { return s_; }
    Form1T* Takeoff() { return form1T_.get(); }
    Form1L* Landing() { return form1L_.get(); }
    Form1WB* WeightAndBalance() { return form1WB_.get(); }  // null until it is first shown
    FormLicence* Licence() const;  // null once it has closed
    FormSplash* Splash() const;    // null once it has closed
    OutputWindows* Output() { return output_.get(); }  // the output, print and help windows

private:
    void ShowSplash();
    void ShowMainWindow();
    void OnTakeoffClosed();
    void OnLandingClosed();
    void ShowWeightAndBalance();
    void CreateWeightAndBalance();
    void OnWeightAndBalanceClosed();
    bool WeightAndBalanceVisible() const;
    bool AboutVisible() const;
    void DestroyWeightAndBalance();
    bool MayEnd();
    void ExitFromInputWindow();
    void ExitFromWeightAndBalance();
    void EndFromWeightAndBalance();
    bool SaveSettingsForSwitch();
    void SwitchInputWindow(FormInputWindow& from, FormInputWindow& to, const char* mode);
    void WireInputWindow(FormInputWindow& window, AirportFileDialog& dialog);
    FileDialogs& Files();

    std::string programFolder_;
    MessageBoxes& messages_;
    ProgramEnd& end_;
    CalcState s_;
    std::unique_ptr<Form1T> form1T_;
    std::unique_ptr<Form1L> form1L_;
    std::unique_ptr<Form1WB> form1WB_;
    std::unique_ptr<FileDialogs> screenFiles_;
    FileDialogs* files_ = nullptr;
    std::function<bool()> aboutVisible_;
    AirportFileDialog takeoffAirportFile_;
    AirportFileDialog landingAirportFile_;
    // The settings file lags behind the windows since a write failed: reading it back would replace
    // what the windows show with older values.
    bool settingsStale_ = false;
    SettingsFileReports settingsReports_;  // the bad settings file already reported
    QPointer<FormLicence> licence_;
    QPointer<FormSplash> splash_;
    std::unique_ptr<OutputWindows> output_;
};
