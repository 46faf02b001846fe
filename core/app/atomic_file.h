// Every file the program writes goes through here: the bytes go to a temporary file in the same
// folder, which is then renamed over the old file. On failure the old file stays as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct WriteResult {
    bool ok = false;
    std::string message;  // for a failure: a plain sentence naming the file, for a message box
};

WriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
