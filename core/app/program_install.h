// Installing the program into the program folder a user runs it from, out of a staged copy of what
// the build ships (the executable and the files of data/). The install never overwrites what the
// program or the user writes there:
// - the executable and the files the program only reads (help pages, start picture, the database's
//   licence texts) are the program's own and are replaced by each install whose bytes or mode they
//   lack; the executable is executable from the moment it has its name;
// - the airport database goes in only through the checked install of a database update, so a newer
//   shipped release replaces an older installed one and an older or damaged one changes nothing; an
//   installed database that fails its own check (a file missing, cut or changed against its date
//   file, or a pipe, a socket, a device or a link to one of them or to a folder where one of its
//   three files goes) is replaced by the shipped one, whatever the dates; a folder standing where
//   one of its files goes is left as it is, and the install says that moving it away and running the
//   command that installs into this folder again (run_command.h) puts the database back;
// - every other shipped file (the W&B configuration, number and template files) is placed only when
//   the folder has none of that name, in any case. Files the build does not ship (settings, airport
//   files, TempoText, documents) are never touched.
#pragma once

#include "entry/airportdb/db_install.h"

#include <filesystem>
#include <string>
#include <vector>

// The executable's name, in the build's program folder and in the installed one.
inline constexpr const char* ProgramFileName = "q763";

struct ProgramInstallResult {
    bool ok = true;
    std::vector<std::string> lines;  // what was done with each shipped file, one plain line each
};

ProgramInstallResult InstallProgram(const std::filesystem::path& staged, const std::filesystem::path& programFolder,
                                    InstallFileOps& ops);
