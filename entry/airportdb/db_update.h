// The database update's three actions as plain runs: the online check, the online update and the
// import from a medium. Each returns the messages to show, in order, and what becomes of the
// window; the window only shows them. Both sources install through one pipeline (db_install.h).
//
// No downloaded or medium-supplied text ever becomes part of a path: every file name is a constant
// of the program, and the medium is one of the mount points the system lists.
#pragma once

#include "core/state/calc_state.h"
#include "entry/airportdb/db_install.h"
#include "platform/http_get.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UpdateText {
inline constexpr const char* FileNotFound = "File Not Found!";
inline constexpr const char* NoNewUpdates = "There are no new updates available";
inline constexpr const char* NewDatabase = "A new database is available for update";
inline constexpr const char* CheckNoConnection = "Error! Could not establish Internet connection";
inline constexpr const char* UpdateNoConnection = "Error! Could not establish internet connection";
inline constexpr const char* Updated = "Your Database has been updated!";
inline constexpr const char* CdNotFound = "CD Not Found!";
inline constexpr const char* NoNewUpdatesOnCd = "There are no new updates available on this CD";
inline constexpr const char* DeviceError = "Device I/O Error!";
inline constexpr const char* AccessError = "Path or File Access Error!\nYour drive may be set to Read Only!";
inline constexpr const char* Updating = "Updating, please wait...";
inline constexpr const char* DownloadDamaged = "The downloaded database is damaged and was not installed.";
inline constexpr const char* CdDamaged = "The database on this CD is damaged and was not installed.";
}  // namespace UpdateText

// The files of a release on the update server, below its address.
inline constexpr const char* ServerDateFile = "/podatci/DBdatumi.txt";
inline constexpr const char* ServerAirportFile = "/podatci/Osam87.ini";
inline constexpr const char* ServerRunwayFile = "/podatci/Sesta87.ini";

// The files of a release on a medium, in its top folder, matched without regard to case.
inline constexpr const char* MediumDateFile = "DBdatumCD.txt";
inline constexpr const char* MediumAirportFile = "Osam87.ini";
inline constexpr const char* MediumRunwayFile = "Sesta87.ini";

// The list of mounted file systems the medium is looked for in.
inline constexpr const char* SystemMountList = "/proc/self/mounts";

// Where a release comes from and the limits of its downloads.
struct UpdateSources {
    HttpGet* http = nullptr;
    std::string serverUrl;  // scheme and host; empty: no update server
    HttpLimits dateLimits{10000, 30000, ReleaseDateCap};
    HttpLimits fileLimits{10000, 300000, 64u * 1024 * 1024};
    std::filesystem::path mountList = SystemMountList;
    // The folders whose mount points below them can hold a medium ("/cdrom" itself is one too).
    std::vector<std::string> mediaFolders = {"/media", "/run/media", "/mnt"};
};

struct UpdateOutcome {
    std::vector<std::string> messages;  // shown one after the other, each with an OK button
    bool closeWindow = false;
    bool enableUpdate = false;
};

// "Check for available updates online".
UpdateOutcome CheckOnline(CalcState& s, const UpdateSources& sources);
// "Update": downloads the date and both files again and installs them together. Both ways take a
// release only when its date file gives the length and SHA-256 of both files, and its files are
// those; any other release is refused as damaged.
UpdateOutcome UpdateOnline(CalcState& s, const UpdateSources& sources, InstallFileOps& ops);
// "Import files from a CD".
UpdateOutcome ImportFromMedium(CalcState& s, const UpdateSources& sources, InstallFileOps& ops);

// The mount points of a mount list (as /proc/self/mounts has it) that can hold a removable medium:
// /cdrom, and those below one of `mediaFolders`; sorted, each once.
std::vector<std::filesystem::path> MediumRoots(std::string_view mountList, const std::vector<std::string>& mediaFolders);
// The first of `roots` whose top folder holds the release's date file.
std::optional<std::filesystem::path> FindUpdateMedium(const std::vector<std::filesystem::path>& roots);
