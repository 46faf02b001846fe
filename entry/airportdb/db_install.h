// Installing a release of the airport database in the program folder. The three files are put in
// place together or not at all: each new file is first written to a staging folder and checked
// there; the installed files are kept as a backup; a journal then records that the swap has begun;
// the new files are renamed over the installed ones, the date file last; and only when all three
// are in place is the journal removed. A program ended at any moment leaves either the old
// database with the journal (put back at the next start) or the new one, never a mix.
#pragma once

#include "entry/airportdb/db_release.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The installed files of the database, matched in the program folder without regard to case.
inline constexpr const char* DateFileName = "DBdatumc.txt";

// The folder inside the program folder where an update stages its files.
inline constexpr const char* StagingFolderName = ".q763-dbupdate";

// The file operations of an install, each giving 0 or the errno of its failure. Tests override
// them to make one fail or to slow the install down.
class InstallFileOps {
public:
    virtual ~InstallFileOps() = default;
    virtual int MakeFolder(const std::filesystem::path& folder);
    // Through the program's atomic writer; a file is whole or not there.
    virtual int Write(const std::filesystem::path& file, std::string_view bytes);
    // The same for the program itself: the file is executable from the moment it has its name.
    virtual int WriteExecutable(const std::filesystem::path& file, std::string_view bytes);
    // A second name for an installed file, so that the backup costs no copy; a copy when the
    // file system has no hard links.
    virtual int Link(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int Remove(const std::filesystem::path& file);
};

struct InstallResult {
    enum Status { Installed, NotNewer, Damaged, Failed };
    Status status = Failed;
    std::string fault;  // Damaged: what is wrong with the release
    int error = 0;      // Failed: the errno of the step that failed
    std::string file;   // Failed: the name of the file or folder it failed on
};

// Which installed database a release may replace: only an older one (an update, a newer shipped
// release), or whatever is installed (an installed database that failed its own check).
enum class ReplaceInstalled { WhenOlder, Always };

// Installs `release` when its date is newer than the installed one (or whatever its date, with
// ReplaceInstalled::Always), its date file gives the length and SHA-256 of both files and its files
// pass the checks; otherwise, and on any failure, the installed database stays as it was. Finishes
// first what an interrupted earlier install left.
InstallResult InstallRelease(const std::filesystem::path& programFolder, const Release& release,
                             InstallFileOps& ops, ReplaceInstalled replace = ReplaceInstalled::WhenOlder);

// What is wrong with the installed database, as a plain sentence: something that is no file (a
// pipe, a device, a folder) stands where one of its three files goes, a database file is missing, a
// file cannot be read, or a database file is not the one its date file's check describes (cut
// short, changed). Nothing when it is whole, when no date file is installed (any release is newer
// then), or when the date file carries no check to hold the files to.
std::optional<std::string> InstalledDatabaseFault(const std::filesystem::path& programFolder);

// The date of the installed database: 0 when no date file is installed or something that is no file
// stands in its place (it holds no date, so any release is newer); nothing when a date file is there
// but cannot be read.
std::optional<double> InstalledDatabaseDate(const std::filesystem::path& programFolder);

// Something other than a file or a folder where a file of the database goes: a pipe, a socket, a
// device, or a link to one of them or to a folder. It holds no database, and an install replaces it
// as it replaces an installed file.
struct NotAFileInPlace {
    std::string name;             // the database file's own name
    std::filesystem::path entry;  // what stands there, under the name it has in the folder
    std::string what;             // "a pipe", "a link to a folder", ...
};
// The first such thing, the files checked in the order they are swapped; nothing when there is none.
std::optional<NotAFileInPlace> NotAFileInPlaceOfDatabaseFile(const std::filesystem::path& programFolder);

// The name of a database file in whose place a folder stands (and no file of that name in any case),
// the files checked in the order they are swapped; nothing when there is none. No file can be put
// there, and the program never removes a folder it did not make.
std::optional<std::string> FolderInPlaceOfDatabaseFile(const std::filesystem::path& programFolder);

// Puts back the database an interrupted install left half replaced, and removes what it staged.
// Runs at the start of the program and before every install; true when it had to put files back.
bool RecoverInterruptedUpdate(const std::filesystem::path& programFolder, InstallFileOps& ops);
bool RecoverInterruptedUpdate(const std::filesystem::path& programFolder);
