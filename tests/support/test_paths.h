// Scratch folders for tests that write files: each test gets a fresh, empty folder of its own.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path FreshTestFolder(const std::string& name);

// Gives the test process, and every program it starts, a home and XDG folders of its own (config,
// cache, data, state and runtime), empty, in the process's test folders and removed with them: no
// test reads what a user keeps in the home (a file dialog's history, a default printer) or leaves
// anything there. Its desktop session's message bus is out of reach too, since the services on it
// write into the user's home whatever this process calls its home. The test mains call it first.
void UseAHomeOfItsOwn();
std::filesystem::path SourceFolder();

// The project's version as CMakeLists.txt sets it, the one release number of the program.
std::string ProjectVersion();
