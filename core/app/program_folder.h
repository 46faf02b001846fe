// Names of the program's files are matched without regard to case: "Dvbhp1.hlp" finds "dvbhp1.hlp".
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The existing file in `folder` whose name equals `name` ignoring ASCII case; an exact match wins.
std::optional<std::filesystem::path> FindInFolder(const std::filesystem::path& folder, const std::string& name);

// The path to read or write for `name`: an existing file of that name in any case, else folder/name.
std::filesystem::path ResolveInFolder(const std::filesystem::path& folder, const std::string& name);

// The most bytes a small file of the program may hold: the settings file and the other files of a
// few items. The largest settings file the windows can produce (every box full) stays below it.
// A reader of a larger kind of file (the airport database) passes its own cap.
inline constexpr std::size_t SmallFileMaxBytes = 1024 * 1024;

// Reads a whole file as bytes; nothing when it is missing or cannot be read, when it is not a regular
// file (a folder, a pipe, a device: nothing would end or the read could block), or when it holds
// more than `maxBytes` bytes. `read` hears how far a large file has come (0 to 1), a few megabytes at
// a time.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::size_t maxBytes = SmallFileMaxBytes,
                                         const std::function<void(double)>& read = {});
