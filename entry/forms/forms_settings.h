// The window side of the settings file: what the Takeoff and Landing windows show goes into the file,
// and what the file holds goes back into the windows through their own handlers.
#pragma once

#include "core/app/settings_file.h"
#include "core/state/calc_state.h"

#include <optional>
#include <string>

class Form1L;
class Form1T;
class MessageBoxes;
class ProgramEnd;

// The stored values that the two windows hold in their controls.
SettingsWindowValues CollectSettingsWindowValues(const Form1T& t, const Form1L& l);

// Sets the controls of both windows from a loaded record, in the order of the file, as a user would:
// each control's handler updates CalcState. The unit of the SID gradient is assigned after the
// obstacle/SID mode, so the caption of box 9 fits both.
void ApplySettingsToWindows(const SettingsRecord& record, Form1T& t, Form1L& l);

// The bad settings file last reported, so that the program reports one bad file once however often
// it reads it (each window switch reads the file again).
class SettingsFileReports {
public:
    // Whether the load is of a bad file not reported yet; remembers it. A good file read in between
    // ends the memory.
    bool NewReport(const SettingsLoad& load);

private:
    std::optional<std::string> reported_;
};

// Reads the settings file into CalcState and both windows. A short or unreadable file is reported in
// an information box, once for the same file when `reports` is given; a missing one is not.
void LoadSettings(CalcState& s, Form1T& t, Form1L& l, MessageBoxes& messages, SettingsFileReports* reports = nullptr);

// Writes the settings file from CalcState and both windows; a failure is reported in a message box
// and the old file stays. Returns whether the file was written.
bool SaveSettings(CalcState& s, Form1T& t, Form1L& l, MessageBoxes& messages);

// Writes the settings file and ends the program at once; no window's close handler does any work
// after it.
void SaveSettingsAndEnd(CalcState& s, Form1T& t, Form1L& l, MessageBoxes& messages, ProgramEnd& end);
