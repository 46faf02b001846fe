// The airport look-up: the search of the two database files by identifier, the airport report, the
// list of runway ends and what the choice of an end hands over to the input window. The database is
// read on every search; nothing is cached.
#pragma once

#include "core/state/calc_state.h"
#include "entry/airportdb/airport_records.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* AirportFileName = "Dvbhp1.hlp";
inline constexpr const char* RunwayFileName = "Dvbhp2.hlp";
inline constexpr const char* NotInDatabaseText = "Database does not contain this item!";

// The database files are far larger than the program's other files; this cap still keeps a
// wrong or runaway file from filling the memory.
inline constexpr std::uintmax_t DatabaseFileCap = 64u * 1024 * 1024;

struct DatabaseFile {
    std::string bytes;
    std::string problem;  // empty when the file was read
    // With a problem: true when the file is there but what it holds is no database (larger than
    // the cap, empty, a NUL byte), false when it could not be read at all.
    bool contentRefused = false;
    // With a problem: true when the program's install puts the file back (it is missing, or
    // something that is no file stands where it goes), so the message can say how.
    bool installPutsBack = false;
};

// What stands at `file` when it is there but is no regular file, nor a link to one: "a folder",
// "a pipe", "a socket", "a device", "a special file", or "a link to" one of them. Nothing when a
// file or nothing at all is there. Only the entry is asked, never opened, so that a pipe cannot hold
// the program up.
std::optional<std::string> NotAFileAt(const std::filesystem::path& file);

// Reads a database file whole: a regular file only, at most `cap` bytes, not empty, and with no NUL
// byte (the stored form never holds one). Otherwise `problem` says why it cannot be used.
DatabaseFile ReadDatabaseFile(const std::filesystem::path& file, std::uintmax_t cap = DatabaseFileCap);

// Calls `line` for every line of `bytes` (split at line feeds; the carriage return is a byte at the
// bound and so carries no text). Stops early when `line` returns false.
template <typename F>
void ForEachLine(std::string_view bytes, F&& line) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        if (!line(bytes.substr(start, end - start))) return;
        start = end + 1;
    }
}

// The search: the airport line whose identifier (field 3) equals `identifier` exactly into ArptRec
// (NOTAM service "Y"/"N" as "Yes"/"No"), then every runway line of its key, in file order, into
// RWYtab; sets ArptNotFound, RWYmissing and RWYcount. A missing or damaged file gives an empty
// result and the message to show (empty when both files could be read as needed). An identifier
// that no line holds collects no runways.
std::string FirstSearch(CalcState& s, const std::string& identifier, const std::filesystem::path& folder);

// The report of the last search, UTF-8 with CR LF line ends; fills FuelText, SurfaceText and each
// end's EndMagHdgArr (9999 without a heading) and EndSlopeArr.
std::string AirportReport(CalcState& s);

// The runway ends as the list shows them: end 1 and end 2 of each row in order.
std::vector<std::string> RunwayEndNames(const CalcState& s);

// What the choice of the end at list place `I` (from 1) hands over to the input window: its boxes
// 1 to 4 and the airport box. Nothing for a place that holds no end.
struct RunwayHandOver {
    std::string elevation;
    std::string heading;
    std::string length;
    std::string slope;
    std::string airportInfo;
};
std::optional<RunwayHandOver> DoThisRunway(const CalcState& s, int I);
