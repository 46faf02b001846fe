// Every file the program writes goes through here: the bytes go to a temporary file in the same
// folder, which is then renamed over the old file. On failure the old file stays as it was. The new
// file has the mode given (0644 unless said otherwise), set before the rename, so that the file never
// stands under its name with another mode. A temporary file that an earlier write of the same file left behind (its
// process was ended mid-write) is removed first.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct WriteResult {
    bool ok = false;
    std::string message;  // for a failure: a plain sentence naming the file, for a message box
};

// Owner read and write, everyone else read: every data file of the program.
inline constexpr mode_t DataFileMode = 0644;
// The same and executable by everyone: the program itself.
inline constexpr mode_t ProgramFileMode = 0755;

// `written` hears how far a large write has come (0 to 1), a few megabytes at a time.
WriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                mode_t mode = DataFileMode, const std::function<void(double)>& written = {});

// The temporary file a write of `file` by process `pid` uses (attempt 0 first, further attempts when
// that name is taken): a hidden name of fixed length in the same folder, short enough beside any
// file name the folder can hold.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file, long pid, int attempt = 0);
