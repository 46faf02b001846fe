#include "core/app/program_install.h"

#include "core/app/atomic_file.h"
#include "core/app/program_folder.h"
#include "core/app/run_command.h"
#include "core/app/system_error_text.h"
#include "core/app/text_encoding.h"
#include "entry/airportdb/airport_lookup.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Whether the installed date file gives the date of `shippedDateFile` but is not the same file: the
// shipped release then holds other files under the same date.
bool SameDateOtherFiles(const fs::path& programFolder, const std::string& shippedDateFile) {
    const std::optional<fs::path> file = FindInFolder(programFolder, DateFileName);
    const std::optional<std::string> installed = file ? ReadWholeFile(*file, ReleaseDateCap) : std::nullopt;
    if (!installed || *installed == shippedDateFile) return false;
    const std::optional<std::string> installedDate = ReleaseDate(*installed);
    return installedDate && installedDate == ReleaseDate(shippedDateFile);
}

// The most bytes a shipped file other than the database may hold (the executable with its debugging
// information is the largest).
constexpr std::size_t ShippedFileMaxBytes = 512u * 1024 * 1024;

// The notice of where the airport database comes from and under which licence, for the release it
// stands beside.
constexpr const char* AttributionFileName = "AirportDB-Attribution.txt";

// Whether the database installed in the folder is the release `shipped`: of its date, and both its
// files hold the shipped bytes.
bool HoldsShippedDatabase(const fs::path& programFolder, const Release& shipped) {
    const std::optional<fs::path> dateFile = FindInFolder(programFolder, DateFileName);
    const std::optional<std::string> dateText = dateFile ? ReadWholeFile(*dateFile, ReleaseDateCap) : std::nullopt;
    if (!dateText || ReleaseDate(*dateText) != ReleaseDate(shipped.dateFile)) return false;
    for (auto [name, bytes] : {std::pair{AirportFileName, &shipped.airports}, std::pair{RunwayFileName, &shipped.runways}}) {
        const std::optional<fs::path> file = FindInFolder(programFolder, name);
        if (!file || ReadWholeFile(*file, DatabaseFileCap) != *bytes) return false;
    }
    return true;
}

// The files the program only reads, beside the executable.
constexpr std::array<const char*, 10> ReadOnlyFiles = {
    "dvbh01.hlp", "dvbh02.hlp", "dvbh03.hlp", "dvbh04.hlp", "dvbh05.hlp", "dvbh06.hlp", "dvbh07.hlp",
    "CorvalenSplash.jpg", AttributionFileName, "AirportDB-ODbL-1.0.txt"};

bool OneOf(const std::string& name, auto&& names) {
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return EqualsIgnoringAsciiCase(name, n); });
}

// The permission bits of a file, or nothing when it cannot be asked.
std::optional<mode_t> ModeOf(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return st.st_mode & 07777;
}

}  // namespace

ProgramInstallResult InstallProgram(const fs::path& staged, const fs::path& programFolder, InstallFileOps& ops) {
    ProgramInstallResult out;
    const auto fail = [&](const std::string& line) {
        out.ok = false;
        out.lines.push_back(line);
    };
    std::error_code ec;
    if (!fs::is_directory(staged, ec)) {
        fail("no staged program in " + staged.string());
        return out;
    }
    fs::create_directories(programFolder, ec);
    if (ec || !fs::is_directory(programFolder, ec)) {
        fail("the program folder " + programFolder.string() + " could not be made");
        return out;
    }

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(staged, ec)) {
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    }
    if (ec) {
        fail("the staged program in " + staged.string() + " could not be read: " + SystemErrorText(ec));
        return out;
    }
    std::sort(files.begin(), files.end());

    // Places one shipped file: a file of the program's own replaces the installed one, any other
    // goes in only where the folder has none of its name.
    const auto put = [&](const fs::path& file, bool own, const std::string& keptWhy, const std::string& placedWhy = "") {
        const std::string name = file.filename().string();
        const std::optional<fs::path> installed = FindInFolder(programFolder, name);
        if (installed && !own) {
            out.lines.push_back("kept " + installed->filename().string() + keptWhy);
            return;
        }
        const std::optional<std::string> bytes = ReadWholeFile(file, ShippedFileMaxBytes);
        if (!bytes) {
            fail("the staged file " + file.string() + " could not be read");
            return;
        }
        const fs::path target = installed.value_or(programFolder / name);
        // A file of the program's own is left alone only when it has both the bytes and the mode
        // of the build: an executable that lost its execute bits is written again.
        const bool program = EqualsIgnoringAsciiCase(name, ProgramFileName);
        const mode_t mode = program ? ProgramFileMode : DataFileMode;
        if (installed && ReadWholeFile(target, bytes->size()) == bytes && ModeOf(target) == mode) return;
        if (const int e = program ? ops.WriteExecutable(target, *bytes) : ops.Write(target, *bytes)) {
            fail(target.filename().string() + " could not be written: " + SystemErrorText(e));
            return;
        }
        out.lines.push_back((installed ? "replaced " : "placed ") + name + placedWhy);
    };

    // The attribution describes one release of the database (its source's and magnetic model's
    // versions), so it goes with the database and is placed after it (below).
    const std::array<const char*, 3> databaseNames = {DateFileName, AirportFileName, RunwayFileName};
    std::optional<fs::path> attribution;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        if (OneOf(name, databaseNames)) continue;
        if (EqualsIgnoringAsciiCase(name, AttributionFileName)) {
            attribution = file;
            continue;
        }
        put(file, EqualsIgnoringAsciiCase(name, ProgramFileName) || OneOf(name, ReadOnlyFiles), "");
    }

    // The shipped airport database, through the checked install of an update.
    Release release;
    for (auto [name, bytes] : {std::pair{DateFileName, &release.dateFile}, std::pair{AirportFileName, &release.airports},
                               std::pair{RunwayFileName, &release.runways}}) {
        const std::optional<fs::path> file = FindInFolder(staged, name);
        const std::optional<std::string> read = file ? ReadWholeFile(*file, DatabaseFileCap) : std::nullopt;
        if (!read) {
            fail(std::string("the staged airport database lacks ") + name);
            return out;
        }
        *bytes = *read;
    }
    // An installed database that fails its own check is replaced by the shipped one, whatever their
    // dates; what an interrupted update left is put back first, so that it is not taken for damage.
    RecoverInterruptedUpdate(programFolder, ops);
    // A folder where a file of the database goes: no database can go in until the user removes it,
    // which the program never does. Said once, as the one reason, rather than as a missing file
    // and a failed write.
    if (const std::optional<std::string> name = FolderInPlaceOfDatabaseFile(programFolder)) {
        fail("the airport database cannot be put in place: a folder stands where its file " + *name + " goes (" +
             (programFolder / *name).string() +
             "); move that folder out of the program folder, then run this command again, which puts the database "
             "back: " + RunCommandFor(programFolder));
        return out;
    }
    const std::optional<std::string> fault = InstalledDatabaseFault(programFolder);
    if (fault) out.lines.push_back("the installed airport database fails its check: " + *fault);
    // A shipped database of the installed one's date but with other files is the same source
    // converted again (airports filed under a further code, say): it takes the installed one's place.
    const bool sameDateOtherFiles = !fault && SameDateOtherFiles(programFolder, release.dateFile);
    if (sameDateOtherFiles) out.lines.push_back("the installed airport database differs from the shipped one of its date");
    const bool replace = fault || sameDateOtherFiles;
    const InstallResult r = InstallRelease(programFolder, release, ops,
                                           replace ? ReplaceInstalled::Always : ReplaceInstalled::WhenOlder);
    switch (r.status) {
        case InstallResult::Installed:
            out.lines.push_back((replace ? "replaced it with the shipped airport database of "
                                         : "installed the airport database of ") +
                                ReleaseDate(release.dateFile).value_or(""));
            break;
        case InstallResult::NotNewer:
            out.lines.push_back("kept the installed airport database (the shipped one is not newer)");
            break;
        case InstallResult::Damaged:
            fail("the shipped airport database is damaged and was not installed: " + r.fault);
            break;
        case InstallResult::Failed:
            fail("the shipped airport database was not installed: " + r.file + ": " + SystemErrorText(r.error));
            break;
    }
    // The shipped attribution replaces the installed one only beside the shipped database; beside a
    // database the install kept (a newer release a user took by update) the attribution it found
    // stays. Where a kept database has none, the shipped one is placed all the same: every release
    // comes from the same source under the same licence, whose attribution must stand beside it,
    // but the versions and changes it names are the shipped release's, and the install says so.
    if (attribution) {
        const bool shippedDatabase = r.status == InstallResult::Installed || HoldsShippedDatabase(programFolder, release);
        const bool keptDatabase = !shippedDatabase && FindInFolder(programFolder, DateFileName).has_value();
        put(*attribution, shippedDatabase, " (it goes with the installed airport database)",
            !keptDatabase ? std::string()
                          : " of the shipped airport database of " + ReleaseDate(release.dateFile).value_or("") +
                                " beside the kept one, which had none; the versions and changes it names are the "
                                "shipped release's");
    }
    return out;
}
