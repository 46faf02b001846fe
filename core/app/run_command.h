// The command a user types, in their copy of the project, to install the program into its program
// folder and start it there (scripts/run.sh). Messages that tell the user to run it name the folder
// the program runs from, so that the install goes back into that folder and not into another.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// `text` as one word of a POSIX shell: unchanged when it holds only characters no shell treats
// specially, otherwise in single quotes (a quote inside written as '\'').
std::string ShellQuoted(std::string_view text);

// "sh scripts/run.sh" for the default program folder (the folder Q763 in `home`), and
// "Q763_HOME=FOLDER sh scripts/run.sh" for any other, FOLDER absolute and quoted for the shell. With
// no home, every folder is named.
std::string RunCommandFor(const std::filesystem::path& programFolder, const std::filesystem::path& home);

// The same with the home this process has (HOME).
std::string RunCommandFor(const std::filesystem::path& programFolder);
