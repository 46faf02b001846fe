/*
 * Builds the command a message gives the user for reinstalling into, and starting from, a given
 * program folder. `RunCommandFor` makes the folder absolute and normalized and strips a trailing
 * separator. It leaves out the Q763_HOME prefix only when that folder equals the resolved
 * HOME/Q763; otherwise it names the folder, quoted by `ShellQuoted`.
 */
#include "core/app/run_command.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool PlainShellWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
           c == '_' || c == '-' || c == '+' || c == ',' || c == ':' || c == '@' || c == '%';
}

// The folder as the file system names it, links and ".." resolved as far as it exists, so that
// two spellings of the same folder compare equal.
fs::path Resolved(const fs::path& folder) {
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    if (ec) absolute = folder;
    fs::path resolved = fs::weakly_canonical(absolute, ec);
    return (ec ? absolute.lexically_normal() : resolved.lexically_normal());
}

}  // namespace

std::string ShellQuoted(std::string_view text) {
    // An empty text is never plain, so it comes out as '' and still counts as one shell word.
    bool plain = !text.empty();
    for (char c : text) plain = plain && PlainShellWordChar(c);
    if (plain) return std::string(text);
    std::string quoted = "'";
    for (char c : text) {
        // For example, it's becomes 'it'\''s': close the quote, an escaped quote, then reopen.
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

std::string RunCommandFor(const fs::path& programFolder, const fs::path& home) {
    const std::string command = "sh scripts/run.sh";
    fs::path folder = Resolved(programFolder);
    while (!folder.empty() && !folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();
    if (!home.empty() && Resolved(home / "Q763") == folder) return command;
    return "Q763_HOME=" + ShellQuoted(folder.string()) + " " + command;
}

std::string RunCommandFor(const fs::path& programFolder) {
    const char* home = std::getenv("HOME");
    return RunCommandFor(programFolder, home != nullptr ? fs::path(home) : fs::path());
}
