// Names of the program's files are matched without regard to case: "Dvbhp1.hlp" finds "dvbhp1.hlp".
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The existing file in `folder` whose name equals `name` ignoring ASCII case; an exact match wins.
std::optional<std::filesystem::path> FindInFolder(const std::filesystem::path& folder, const std::string& name);

// The path to read or write for `name`: an existing file of that name in any case, else folder/name.
std::filesystem::path ResolveInFolder(const std::filesystem::path& folder, const std::string& name);

// Reads a whole file as bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
