#include "entry/airportdb/db_install.h"

#include "core/app/atomic_file.h"
#include "core/app/program_folder.h"
#include "core/app/text_encoding.h"
#include "entry/airportdb/airport_lookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The installed files in the order they are swapped: the date file last, so that a database whose
// date says it is new is always whole.
constexpr std::array<const char*, 3> InstalledNames = {AirportFileName, RunwayFileName, DateFileName};

constexpr const char* JournalName = "swap.journal";

// Where an installed file of the database stands: the file of its name in any case; else a link of
// that name in any case (to a folder, or to nothing), which a file can take the place of, as it can
// of a file; else the name itself.
fs::path InstalledEntry(const fs::path& folder, const char* name) {
    if (std::optional<fs::path> file = FindInFolder(folder, name)) return *file;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder / name, ec))) return folder / name;
    std::optional<fs::path> link;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entryName = it->path().filename().string();
        if (!EqualsIgnoringAsciiCase(entryName, name) || !it->is_symlink(ec)) continue;
        if (!link || entryName < link->filename().string()) link = it->path();
    }
    return link.value_or(folder / name);
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// One installed file as the journal records it: its name in the program folder and whether it was
// there before the swap.
struct JournalEntry {
    std::string name;
    bool present = false;
};

std::string JournalText(const std::vector<JournalEntry>& entries) {
    std::string text;
    for (const JournalEntry& e : entries) text += std::string(e.present ? "present " : "absent ") + e.name + "\n";
    return text;
}

// The journal's entries; only names that are one of the database's own files (in any case) are
// taken, so that a damaged journal can never make recovery touch another file.
std::vector<JournalEntry> ParseJournal(std::string_view text) {
    std::vector<JournalEntry> entries;
    ForEachLine(text, [&](std::string_view line) {
        JournalEntry e;
        if (line.substr(0, 8) == "present ") {
            e.present = true;
            line.remove_prefix(8);
        } else if (line.substr(0, 7) == "absent ") {
            line.remove_prefix(7);
        } else {
            return true;
        }
        for (const char* own : InstalledNames) {
            if (EqualsIgnoringAsciiCase(line, own)) {
                e.name = std::string(line);
                entries.push_back(e);
            }
        }
        return true;
    });
    return entries;
}

InstallResult Damaged(std::string fault) {
    InstallResult r;
    r.status = InstallResult::Damaged;
    r.fault = std::move(fault);
    return r;
}

InstallResult Failure(int error, const std::string& file) {
    InstallResult r;
    r.status = InstallResult::Failed;
    r.error = error == 0 ? EIO : error;
    r.file = file;
    return r;
}

// Puts the backed-up files back over what the swap had renamed into place, and removes the new
// files that had no old one. The journal stays until every file is back.
bool RollBack(const fs::path& folder, const fs::path& staging, InstallFileOps& ops) {
    const fs::path journal = staging / JournalName;
    const std::optional<std::string> text = ReadWholeFile(journal);
    if (!text) return false;
    bool whole = true;
    for (const JournalEntry& e : ParseJournal(*text)) {
        const fs::path installed = folder / e.name;
        std::error_code ec;
        if (e.present) {
            const fs::path backup = staging / "old" / e.name;
            if (fs::exists(fs::symlink_status(backup, ec)) && ops.Rename(backup, installed) != 0) whole = false;
        } else {
            // Only a file can be what the swap renamed there; anything else (a folder of that name)
            // was never the database's and stays.
            const fs::file_status st = fs::symlink_status(installed, ec);
            if (fs::exists(st) && !fs::is_directory(st) && ops.Remove(installed) != 0) whole = false;
        }
    }
    SyncFolder(folder);
    return whole && ops.Remove(journal) == 0;
}

void RemoveStaging(const fs::path& staging) {
    std::error_code ec;
    fs::remove_all(staging, ec);
}

}  // namespace

int InstallFileOps::MakeFolder(const fs::path& folder) { return ::mkdir(folder.c_str(), 0755) == 0 ? 0 : errno; }

namespace {

int WriteWithMode(const fs::path& file, std::string_view bytes, mode_t mode) {
    errno = 0;
    return WriteFileAtomically(file, bytes, mode).ok ? 0 : (errno != 0 ? errno : EIO);
}

}  // namespace

int InstallFileOps::Write(const fs::path& file, std::string_view bytes) { return WriteWithMode(file, bytes, DataFileMode); }

int InstallFileOps::WriteExecutable(const fs::path& file, std::string_view bytes) {
    return WriteWithMode(file, bytes, ProgramFileMode);
}

int InstallFileOps::Link(const fs::path& from, const fs::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return 0;
    const int linkError = errno;
    if (linkError != EPERM && linkError != EXDEV && linkError != EMLINK && linkError != ENOTSUP) return linkError;
    const std::optional<std::string> bytes = ReadWholeFile(from, DatabaseFileCap);
    return bytes ? Write(to, *bytes) : EIO;
}

int InstallFileOps::Rename(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int InstallFileOps::Remove(const fs::path& file) { return ::unlink(file.c_str()) == 0 ? 0 : errno; }

bool RecoverInterruptedUpdate(const fs::path& folder, InstallFileOps& ops) {
    const fs::path staging = folder / StagingFolderName;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(staging, ec))) return false;
    const bool journal = fs::exists(fs::symlink_status(staging / JournalName, ec));
    // Without a journal the swap never began (or it had ended): the installed files are whole and
    // only the staged ones go. With one, the old files go back first; when that fails the journal
    // stays for the next attempt.
    if (journal && !RollBack(folder, staging, ops)) return true;
    RemoveStaging(staging);
    return journal;
}

bool RecoverInterruptedUpdate(const fs::path& folder) {
    InstallFileOps ops;
    return RecoverInterruptedUpdate(folder, ops);
}

InstallResult InstallRelease(const fs::path& folder, const Release& release, InstallFileOps& ops,
                             ReplaceInstalled replace) {
    RecoverInterruptedUpdate(folder, ops);
    const fs::path staging = folder / StagingFolderName;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(staging, ec))) return Failure(EEXIST, StagingFolderName);

    // The date: newer than the installed one, which counts as 0 when there is no date file or
    // something that is no file stands in its place.
    const std::optional<std::string> date = ReleaseDate(release.dateFile);
    if (!date) return Damaged("The date of the release is not a date.");
    const std::optional<double> installed = InstalledDatabaseDate(folder);
    if (!installed) return Failure(EIO, DateFileName);
    if (replace == ReplaceInstalled::WhenOlder && *installed >= InstalledDateValue(*date)) {
        InstallResult r;
        r.status = InstallResult::NotNewer;
        return r;
    }
    // A release goes in only when its date file gives the length and SHA-256 of both its files: a
    // file cut at a line end, or with a line left out, still passes every check of its lines, and
    // only the release's own check shows it.
    const ReleaseCheckItems check = ReleaseCheckOf(release.dateFile);
    if (!check.check) {
        return Damaged(check.given ? "The date file of the release holds items that are no check of its files."
                                   : "The date file of the release gives no check of its files.");
    }

    if (const int e = ops.MakeFolder(staging)) return Failure(e, StagingFolderName);
    const auto fail = [&](int e, const std::string& file) {
        RemoveStaging(staging);
        return Failure(e, file);
    };
    if (const int e = ops.MakeFolder(staging / "new")) return fail(e, StagingFolderName);
    if (const int e = ops.MakeFolder(staging / "old")) return fail(e, StagingFolderName);

    // Stage the three files, then check what was staged, so that what is checked is what goes in.
    const std::string dateLine = DateFileText(*date, check.check);
    const std::array<std::string_view, 3> bytes = {release.airports, release.runways, dateLine};
    for (std::size_t i = 0; i < InstalledNames.size(); ++i) {
        if (const int e = ops.Write(staging / "new" / InstalledNames[i], bytes[i])) return fail(e, InstalledNames[i]);
    }
    // A staged file the reader refuses for what it holds is a damaged release; one it cannot read
    // at all is a failure of the program folder's disk.
    const DatabaseFile staged[2] = {ReadDatabaseFile(staging / "new" / AirportFileName),
                                    ReadDatabaseFile(staging / "new" / RunwayFileName)};
    const char* const stagedNames[2] = {"airport file", "runway file"};
    for (int i = 0; i < 2; ++i) {
        if (staged[i].problem.empty()) continue;
        if (!staged[i].contentRefused) return fail(EIO, InstalledNames[static_cast<std::size_t>(i)]);
        RemoveStaging(staging);
        return Damaged(std::string("The ") + stagedNames[i] + ": " + staged[i].problem);
    }
    if (check.check) {
        const ReleaseFileCheck* const described[2] = {&check.check->airports, &check.check->runways};
        for (int i = 0; i < 2; ++i) {
            if (MatchesCheck(*described[i], staged[i].bytes)) continue;
            RemoveStaging(staging);
            return Damaged(std::string("The ") + stagedNames[i] + " is not the one the date file describes.");
        }
    }
    if (std::optional<std::string> fault = ReleaseFault(staged[0].bytes, staged[1].bytes)) {
        RemoveStaging(staging);
        return Damaged(*fault);
    }

    // Back up the installed files under their own names, then record the swap.
    std::vector<JournalEntry> entries;
    std::vector<fs::path> targets;
    for (const char* name : InstalledNames) {
        // Whatever stands there is backed up, a pipe or a link to a folder as a file is, so that a
        // failed swap leaves the folder as it found it.
        const fs::path existing = InstalledEntry(folder, name);
        const bool present = fs::exists(fs::symlink_status(existing, ec));
        JournalEntry e{existing.filename().string(), present};
        // A folder where a file of the database goes: no file can be renamed over it.
        if (fs::is_directory(fs::symlink_status(existing, ec))) return fail(EISDIR, e.name);
        if (present) {
            if (const int err = ops.Link(existing, staging / "old" / e.name)) return fail(err, e.name);
        }
        targets.push_back(folder / e.name);
        entries.push_back(e);
    }
    SyncFolder(staging / "old");
    if (const int e = ops.Write(staging / JournalName, JournalText(entries))) return fail(e, StagingFolderName);

    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (const int e = ops.Rename(staging / "new" / InstalledNames[i], targets[i])) {
            if (RollBack(folder, staging, ops)) RemoveStaging(staging);
            return Failure(e, targets[i].filename().string());
        }
    }
    SyncFolder(folder);
    // Removing the journal is what makes the new database the installed one; when it cannot be
    // removed, the old files go back now rather than at the next start.
    if (const int e = ops.Remove(staging / JournalName)) {
        if (RollBack(folder, staging, ops)) RemoveStaging(staging);
        return Failure(e, StagingFolderName);
    }
    SyncFolder(staging);
    RemoveStaging(staging);
    InstallResult r;
    r.status = InstallResult::Installed;
    return r;
}

std::optional<std::string> FolderInPlaceOfDatabaseFile(const fs::path& folder) {
    for (const char* name : InstalledNames) {
        std::error_code ec;
        if (!FindInFolder(folder, name) && fs::is_directory(fs::symlink_status(folder / name, ec))) return name;
    }
    return std::nullopt;
}

std::optional<NotAFileInPlace> NotAFileInPlaceOfDatabaseFile(const fs::path& folder) {
    for (const char* name : InstalledNames) {
        const fs::path entry = InstalledEntry(folder, name);
        const std::optional<std::string> what = NotAFileAt(entry);
        // A folder is the user's to move (FolderInPlaceOfDatabaseFile); the install never replaces it.
        if (what && *what != "a folder") return NotAFileInPlace{name, entry, *what};
    }
    return std::nullopt;
}

std::optional<double> InstalledDatabaseDate(const fs::path& folder) {
    const fs::path file = InstalledEntry(folder, DateFileName);
    std::error_code ec;
    if (!fs::exists(fs::status(file, ec)) || NotAFileAt(file)) return 0.0;
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return std::nullopt;
    return InstalledDateValue(*text);
}

std::optional<std::string> InstalledDatabaseFault(const fs::path& folder) {
    for (const char* name : {DateFileName, AirportFileName, RunwayFileName}) {
        if (std::optional<std::string> what = NotAFileAt(InstalledEntry(folder, name))) {
            what->front() = 'A';
            return *what + " stands where the " + (name == DateFileName ? "date file " : "file ") + name + " goes.";
        }
    }
    const std::optional<fs::path> dateFile = FindInFolder(folder, DateFileName);
    if (!dateFile) return std::nullopt;
    const std::optional<std::string> dateText = ReadWholeFile(*dateFile, ReleaseDateCap);
    if (!dateText) return std::string("The date file ") + DateFileName + " cannot be read.";
    const ReleaseCheckItems check = ReleaseCheckOf(*dateText);
    if (check.given && !check.check) {
        return std::string("The date file ") + DateFileName + " holds items that are no check of its files.";
    }
    const std::array<const char*, 2> names = {AirportFileName, RunwayFileName};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::optional<fs::path> file = FindInFolder(folder, names[i]);
        if (!file) return std::string("The file ") + names[i] + " is missing.";
        if (!check.check) continue;
        const std::optional<std::string> bytes = ReadWholeFile(*file, DatabaseFileCap);
        if (!bytes) return std::string("The file ") + names[i] + " cannot be read.";
        const ReleaseFileCheck& described = i == 0 ? check.check->airports : check.check->runways;
        if (!MatchesCheck(described, *bytes)) {
            return std::string("The file ") + names[i] + " is not the one the date file describes.";
        }
    }
    return std::nullopt;
}
