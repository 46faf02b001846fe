#include "entry/airportdb/db_update.h"

#include "core/app/program_folder.h"
#include "core/app/text_encoding.h"
#include "entry/airportdb/airport_lookup.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>

namespace fs = std::filesystem;

namespace {

// The server's answer to one request, as the update sees it.
enum class Fetched { Body, NoConnection, NotFound, TooLarge };

struct Download {
    Fetched kind = Fetched::NoConnection;
    std::string body;
};

std::string ServerAddress(const UpdateSources& sources, const char* file) {
    std::string base = sources.serverUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + file;
}

// Only a whole answer with status 200 is a file; "not found" (404, 410, or a page that says so)
// is told apart, since it has a message of its own; an empty body is no connection.
Download Fetch(const UpdateSources& sources, const char* file, const HttpLimits& limits) {
    Download d;
    if (sources.serverUrl.empty() || sources.http == nullptr) return d;
    HttpResponse r = sources.http->Get(ServerAddress(sources, file), limits);
    if (r.outcome == HttpOutcome::TooLarge) {
        d.kind = Fetched::TooLarge;
    } else if (r.outcome != HttpOutcome::Answered) {
        d.kind = Fetched::NoConnection;
    } else if (r.status == 404 || r.status == 410 || (r.status == 200 && r.body.find("Page Not Found") != std::string::npos)) {
        d.kind = Fetched::NotFound;
    } else if (r.status == 200 && !r.body.empty()) {
        d.kind = Fetched::Body;
        d.body = std::move(r.body);
    }
    return d;
}

struct ReadFile {
    std::optional<std::string> bytes;
    int error = 0;         // why it could not be read
    bool refused = false;  // it is there, but no file of a release can be it: not a regular file, or too large
};

// A file of the program folder or of a medium, with the reason when it cannot be read.
ReadFile ReadWithReason(const fs::path& file, std::size_t cap) {
    ReadFile out;
    out.bytes = ReadWholeFile(file, cap);
    if (out.bytes) return out;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && (!fs::is_regular_file(status) || fs::file_size(file, ec) > cap)) {
        out.refused = true;
        return out;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.error = errno;
    } else {
        ::close(fd);
        out.error = EIO;  // it opens, but its bytes cannot be read
    }
    return out;
}

// A release goes in only when its date file gives the length and SHA-256 of both its files: a
// file cut at a line end, or with a line left out, still passes every check of its lines, and only
// the release's own check shows it.
bool CarriesItsCheck(std::string_view dateFile) { return ReleaseCheckOf(dateFile).check.has_value(); }

std::string CouldNotWrite(const std::string& file) {
    return "The file " + PrintableText(file) + " could not be written. The database was not changed.";
}

// A folder where a file of the database goes: no release can go in until the user moves it, and
// the program never removes a folder it did not make. Said before anything is fetched, in place of
// a check that would offer an update that cannot go in and a write that fails.
std::optional<std::string> FolderInTheWay(const CalcState& s) {
    const std::optional<std::string> name = FolderInPlaceOfDatabaseFile(s.AppPath);
    if (!name) return std::nullopt;
    return "A folder stands where the airport database's file " + PrintableText(*name) + " goes:\n" +
           PrintableText((fs::path(s.AppPath) / *name).string()) +
           "\nNo update can be installed until that folder is moved out of the program folder. The database was "
           "not changed.";
}

// Something that is no file where a file of the database goes (a pipe, a device): an install
// replaces it as it replaces the installed file. The check, the update and the import name it
// before they go on, since the database cannot be read until then.
std::vector<std::string> NotAFileInTheWay(const CalcState& s) {
    std::optional<NotAFileInPlace> found = NotAFileInPlaceOfDatabaseFile(s.AppPath);
    if (!found) return {};
    found->what.front() = 'A';
    return {found->what + " stands where the airport database's file " + PrintableText(found->name) + " goes:\n" +
            PrintableText(found->entry.string()) + "\nInstalling a new database replaces it with the database's own file."};
}

// The message of a file step on a medium that failed with `error`.
std::string MediumFailure(int error, const std::string& file, bool writing) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return UpdateText::FileNotFound;
        case EIO:
        case ENXIO:
        case ENOMEDIUM:
            return UpdateText::DeviceError;
        case EACCES:
        case EPERM:
        case EROFS:
            return UpdateText::AccessError;
        default:
            return writing ? CouldNotWrite(file)
                           : "The file " + PrintableText(file) + " could not be read. The database was not changed.";
    }
}

std::string InstallMessage(const CalcState& s, const InstallResult& r, const char* damaged, bool medium) {
    switch (r.status) {
        case InstallResult::Installed:
            return UpdateText::Updated;
        case InstallResult::NotNewer:
            return medium ? UpdateText::NoNewUpdatesOnCd : UpdateText::NoNewUpdates;
        case InstallResult::Damaged:
            return damaged;
        case InstallResult::Failed:
            break;
    }
    if (std::optional<std::string> folder = r.error == EISDIR ? FolderInTheWay(s) : std::nullopt) return *folder;
    return medium ? MediumFailure(r.error, r.file, true) : CouldNotWrite(r.file);
}

// Undoes the octal escapes of a mount list field ("\040" for a blank).
std::string DecodeMountField(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view oct = field.substr(i + 1, 3);
            if (std::all_of(oct.begin(), oct.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out.push_back(static_cast<char>(((oct[0] - '0') << 6) | ((oct[1] - '0') << 3) | (oct[2] - '0')));
                i += 3;
                continue;
            }
        }
        out.push_back(field[i]);
    }
    return out;
}

bool IsMediumMount(const std::string& point, const std::vector<std::string>& mediaFolders) {
    if (point == "/cdrom") return true;
    for (std::string top : mediaFolders) {
        if (top.empty() || top.back() != '/') top += '/';
        if (point.size() > top.size() && point.compare(0, top.size(), top) == 0) return true;
    }
    return false;
}

}  // namespace

std::vector<fs::path> MediumRoots(std::string_view mountList, const std::vector<std::string>& mediaFolders) {
    std::set<std::string> points;
    ForEachLine(mountList, [&](std::string_view line) {
        // device, mount point, type, options, ...: the mount point is the second field.
        const std::size_t a = line.find(' ');
        if (a == std::string_view::npos) return true;
        const std::size_t b = line.find(' ', a + 1);
        const std::string point = DecodeMountField(line.substr(a + 1, b == std::string_view::npos ? line.npos : b - a - 1));
        if (IsMediumMount(point, mediaFolders)) points.insert(point);
        return true;
    });
    return {points.begin(), points.end()};
}

std::optional<fs::path> FindUpdateMedium(const std::vector<fs::path>& roots) {
    for (const fs::path& root : roots) {
        const std::optional<fs::path> date = FindInFolder(root, MediumDateFile);
        std::error_code ec;
        if (date && fs::is_regular_file(*date, ec)) return root;
    }
    return std::nullopt;
}

UpdateOutcome CheckOnline(CalcState& s, const UpdateSources& sources) {
    UpdateOutcome out;
    out.closeWindow = true;
    s.DBdateNew = "0";
    if (std::optional<std::string> folder = FolderInTheWay(s)) {
        out.messages = {*folder};
        return out;
    }
    const Download date = Fetch(sources, ServerDateFile, sources.dateLimits);
    if (date.kind == Fetched::NoConnection) {
        out.messages = {UpdateText::CheckNoConnection};
        return out;
    }
    const std::optional<std::string> newDate = date.kind == Fetched::Body ? ReleaseDate(date.body) : std::nullopt;
    if (!newDate) {
        // Not found, or an answer that is no date (a page of text, a body too long for a date).
        out.messages = {UpdateText::FileNotFound};
        return out;
    }
    s.DBdateNew = *newDate;
    const std::optional<double> installed = InstalledDatabaseDate(s.AppPath);
    if (!installed) {
        out.messages = {UpdateText::CheckNoConnection};
    } else if (*installed >= InstalledDateValue(*newDate)) {
        out.messages = {UpdateText::NoNewUpdates};
    } else {
        out.messages = NotAFileInTheWay(s);
        out.messages.push_back(UpdateText::NewDatabase);
        out.closeWindow = false;
        out.enableUpdate = true;
    }
    return out;
}

UpdateOutcome UpdateOnline(CalcState& s, const UpdateSources& sources, InstallFileOps& ops) {
    UpdateOutcome out;
    if (std::optional<std::string> folder = FolderInTheWay(s)) {
        out.messages = {*folder};
        return out;
    }
    // The date is asked for again, so that what is installed carries the date of its own files,
    // whatever a check or an import found before.
    const char* files[] = {ServerDateFile, ServerAirportFile, ServerRunwayFile};
    Download got[3];
    for (int i = 0; i < 3; ++i) {
        got[i] = Fetch(sources, files[i], i == 0 ? sources.dateLimits : sources.fileLimits);
        switch (got[i].kind) {
            case Fetched::Body:
                continue;
            case Fetched::NoConnection:
                out.messages = {UpdateText::UpdateNoConnection};
                return out;
            case Fetched::NotFound:
                out.messages = {UpdateText::FileNotFound};
                return out;
            case Fetched::TooLarge:
                out.messages = {i == 0 ? UpdateText::FileNotFound : UpdateText::DownloadDamaged};
                return out;
        }
    }
    const std::optional<std::string> date = ReleaseDate(got[0].body);
    if (!date) {
        out.messages = {UpdateText::FileNotFound};
        return out;
    }
    const std::optional<double> installed = InstalledDatabaseDate(s.AppPath);
    if (installed && *installed >= InstalledDateValue(*date)) {
        out.messages = {UpdateText::NoNewUpdates};
        return out;
    }
    if (!CarriesItsCheck(got[0].body)) {
        out.messages = {UpdateText::DownloadDamaged};
        return out;
    }
    const Release release{std::move(got[0].body), std::move(got[1].body), std::move(got[2].body)};
    out.messages = NotAFileInTheWay(s);
    const InstallResult r = InstallRelease(s.AppPath, release, ops);
    if (r.status == InstallResult::Installed) s.DBdateNew = *date;
    out.messages.push_back(InstallMessage(s, r, UpdateText::DownloadDamaged, false));
    return out;
}

UpdateOutcome ImportFromMedium(CalcState& s, const UpdateSources& sources, InstallFileOps& ops) {
    UpdateOutcome out;
    const ReadFile mounts = ReadWithReason(sources.mountList, SmallFileMaxBytes);
    const std::optional<fs::path> root = FindUpdateMedium(MediumRoots(mounts.bytes.value_or(""), sources.mediaFolders));
    if (!root) {
        out.messages = {UpdateText::CdNotFound};
        return out;
    }
    if (std::optional<std::string> folder = FolderInTheWay(s)) {
        out.messages = {*folder};
        return out;
    }

    const fs::path dateFile = ResolveInFolder(*root, MediumDateFile);
    const ReadFile dateText = ReadWithReason(dateFile, ReleaseDateCap);
    if (!dateText.bytes) {
        out.messages = {dateText.refused ? UpdateText::CdDamaged : MediumFailure(dateText.error, MediumDateFile, false)};
        return out;
    }
    const std::optional<std::string> date = ReleaseDate(*dateText.bytes);
    if (!date) {
        out.messages = {UpdateText::FileNotFound};
        return out;
    }
    s.DBdateNew = *date;
    const std::optional<double> installed = InstalledDatabaseDate(s.AppPath);
    if (!installed) {
        out.messages = {MediumFailure(EIO, DateFileName, false)};
        return out;
    }
    if (*installed >= InstalledDateValue(*date)) {
        out.messages = {UpdateText::NoNewUpdatesOnCd};
        out.closeWindow = true;
        return out;
    }

    out.messages = NotAFileInTheWay(s);
    out.messages.push_back(UpdateText::NewDatabase);
    if (!CarriesItsCheck(*dateText.bytes)) {
        out.messages.push_back(UpdateText::CdDamaged);
        return out;
    }
    Release release{*dateText.bytes, {}, {}};
    for (auto [name, bytes] : {std::pair{MediumAirportFile, &release.airports}, std::pair{MediumRunwayFile, &release.runways}}) {
        const ReadFile file = ReadWithReason(ResolveInFolder(*root, name), DatabaseFileCap);
        if (!file.bytes) {
            out.messages.push_back(file.refused ? UpdateText::CdDamaged : MediumFailure(file.error, name, false));
            return out;
        }
        *bytes = *file.bytes;
    }
    out.messages.push_back(InstallMessage(s, InstallRelease(s.AppPath, release, ops), UpdateText::CdDamaged, true));
    return out;
}
