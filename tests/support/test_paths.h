// Scratch folders for tests that write files: each test gets a fresh, empty folder of its own.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path FreshTestFolder(const std::string& name);
std::filesystem::path SourceFolder();

// The project's version as CMakeLists.txt sets it, the one release number of the program.
std::string ProjectVersion();
