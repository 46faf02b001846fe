// "&Open" and "&Save Airport Data" of the input windows: the file chosen in a file dialog, read into
// or written from the window's airport name and boxes. Each window keeps its own last file name, from
// which its next dialog starts.
#pragma once

#include <QString>

class FileDialogs;
class Form1T;
class FormInputWindow;
class MessageBoxes;

struct AirportFileDialog {
    QString lastFile;  // empty until the first file was chosen
};

// Reads the chosen file into the window: the Takeoff window takes the name and boxes 1 to 13, the
// Landing window the name and boxes 1 to 6. A file that cannot be used is said in a message and
// changes nothing; Cancel changes nothing.
void OpenAirportFile(FormInputWindow& window, AirportFileDialog& dialog, FileDialogs& files,
                     MessageBoxes& messages);

// Writes the Takeoff window's name and boxes 1 to 13 to the chosen file; an existing file is replaced
// only when the user agrees, and a failed write is said in a message.
void SaveAirportFile(Form1T& window, AirportFileDialog& dialog, FileDialogs& files, MessageBoxes& messages);
