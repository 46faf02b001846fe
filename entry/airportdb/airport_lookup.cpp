/*
 * Looks up an airport and its runways in two database files and turns the result into a report and
 * a per-end hand-over. ReadDatabaseFile checks and loads each file whole. FirstSearch resets the
 * search state in CalcState, fills ArptRec and RWYtab, and sets the flags and RWYcount.
 * AirportReport reads that state and fills EndMagHdgArr and EndSlopeArr, which DoThisRunway then
 * reads. So the calls must come in this order: search, report, hand-over. After a search alone the
 * arrays have only slot 0, and every place gives nothing.
 */
#include "entry/airportdb/airport_lookup.h"

#include "core/app/program_folder.h"
#include "core/app/run_command.h"
#include "core/state/number_text.h"


namespace fs = std::filesystem;

namespace {

constexpr const char* CRLF = "\r\n";

// Slot 0 of RWYtab and of both end arrays is a placeholder, because rows and places count from 1.
// Leaving only that slot means a previous airport's runways and end values cannot carry into this
// search.
void ClearSearch(CalcState& s) {
    for (std::string& f : s.ArptRec) f.clear();
    s.RWYtab.assign(1, {});
    s.RWYcount = 0;
    s.EndMagHdgArr.assign(1, 0);
    s.EndSlopeArr.assign(1, 0);
}

// The message of a database file that cannot be used. When the install puts the file back (it is
// missing, or something that is no file stands in its place), the message ends with the command
// that does so for this program folder: the install that scripts/run.sh does before it starts the
// program (starting the installed program itself puts nothing back).
std::string FileProblemMessage(const fs::path& file, const DatabaseFile& read, const fs::path& programFolder) {
    std::string message = "The airport database could not be read:\n" + file.string() + "\n" + read.problem;
    if (read.installPutsBack) {
        // The command on a line of its own, so that no line break splits it.
        std::error_code ec;
        // The entry itself is asked, not a link's target, so only a real folder gets "Then": the
        // problem text has already told the user to move that folder first. A link to a folder is
        // replaced by the install, so its message starts with "In".
        const bool folderFirst = fs::is_directory(fs::symlink_status(file, ec));
        message += std::string(folderFirst ? " Then, in" : " In") +
                   " your copy of the project, start the program with this command, which puts the airport "
                   "database back:\n" +
                   RunCommandFor(programFolder);
    }
    return message;
}

// What stands where a database file goes when it is no file. A folder may hold something of the
// user's, so the install leaves it for the user to move; anything else there the install replaces.
std::string NotAFileProblem(const fs::path& file) {
    // When NotAFileAt gives nothing, for example because the entry changed since the status call,
    // the text falls back to "a special file". Every text here starts with a lower-case "a", so
    // replacing the first letter capitalises it.
    std::string what = NotAFileAt(file).value_or("a special file");
    if (what == "a folder") return "A folder stands where this file goes. Move that folder out of the program folder.";
    what[0] = 'A';
    return what + " stands where this file goes.";
}

}  // namespace

std::optional<std::string> NotAFileAt(const fs::path& file) {
    std::error_code ec;
    // symlink_status describes the entry itself, so a link is seen as a link. With the error code
    // set, a failed query counts as nothing being there rather than throwing.
    const fs::file_status own = fs::symlink_status(file, ec);
    if (!fs::exists(own) || fs::is_regular_file(own)) return std::nullopt;
    if (fs::is_directory(own)) return "a folder";
    // status follows the link to its target. For an entry that is no link, it describes the same
    // entry.
    const fs::file_status target = fs::status(file, ec);
    // A link to nothing is a missing file; a link to a file is that file.
    if (!fs::exists(target) || fs::is_regular_file(target)) return std::nullopt;
    const char* kind = fs::is_directory(target)                                      ? "folder"
                       : fs::is_fifo(target)                                         ? "pipe"
                       : fs::is_character_file(target) || fs::is_block_file(target) ? "device"
                       : fs::is_socket(target)                                       ? "socket"
                                                                                     : "special file";
    return std::string(fs::is_symlink(own) ? "a link to a " : "a ") + kind;
}

// The checks run in order and the first failure decides. A missing file or a non-file sets
// installPutsBack, an oversized, empty or NUL-holding file sets contentRefused, and a failed read
// sets neither flag. Because status follows links, a link to a regular file is read as that file.
DatabaseFile ReadDatabaseFile(const fs::path& file, std::uintmax_t cap) {
    DatabaseFile out;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        out.problem = "The file is missing.";
        out.installPutsBack = true;
    } else if (!fs::is_regular_file(status)) {
        out.problem = NotAFileProblem(file);
        out.installPutsBack = true;
    } else if (fs::file_size(file, ec) > cap) {
        out.problem = "The file is larger than an airport database can be.";
        out.contentRefused = true;
    } else if (std::optional<std::string> bytes = ReadWholeFile(file, static_cast<std::size_t>(cap))) {
        out.bytes = std::move(*bytes);
        if (out.bytes.empty()) {
            out.problem = "The file is empty.";
            out.contentRefused = true;
        } else if (out.bytes.find('\0') != std::string::npos) {
            // The bytes are dropped so that a refused file hands no content on to a caller that
            // ignores the problem.
            out.bytes.clear();
            out.problem = "The file is not an airport database.";
            out.contentRefused = true;
        }
    } else {
        out.problem = "The file cannot be read.";
    }
    return out;
}

std::string FirstSearch(CalcState& s, const std::string& identifier, const fs::path& folder) {
    s.ArptNotFound = 0;
    s.RWYmissing = 0;
    ClearSearch(s);

    const fs::path airportPath = ResolveInFolder(folder, AirportFileName);
    const DatabaseFile airports = ReadDatabaseFile(airportPath);
    if (!airports.problem.empty()) {
        // Both flags are set to -1 so that AirportReport shows the not-in-database text rather
        // than an empty record.
        s.ArptNotFound = -1;
        s.RWYmissing = -1;
        return FileProblemMessage(airportPath, airports, folder);
    }

    RecordFields fields;
    bool found = false;
    ForEachLine(airports.bytes, [&](std::string_view line) {
        // Lines that do not decode as airport records are skipped. The scan stops at the first
        // exact match, so fields still holds that line after the loop.
        if (!DecodeRecordLine(line, AirportFieldCount, RecordKind::Airport, fields)) return true;
        found = fields[3] == identifier;
        return !found;
    });
    if (!found) {
        // With no airport there is no key; runway lines are not collected, so none of another
        // airport (or a line without a key) can be handed over.
        s.ArptNotFound = -1;
        s.RWYmissing = -1;
        return {};
    }
    // Only fields 1 to AirportFieldCount are copied, so ArptRec[0] stays empty.
    for (int f = 1; f <= AirportFieldCount; ++f) s.ArptRec[f] = fields[f];
    if (s.ArptRec[18] == "Y") s.ArptRec[18] = "Yes";
    else if (s.ArptRec[18] == "N") s.ArptRec[18] = "No";

    const fs::path runwayPath = ResolveInFolder(folder, RunwayFileName);
    const DatabaseFile runways = ReadDatabaseFile(runwayPath);
    std::string message;
    // A runway-file problem keeps the found airport and returns the message. RWYtab then holds
    // only slot 0, so the count check below sets RWYmissing.
    if (!runways.problem.empty()) {
        message = FileProblemMessage(runwayPath, runways, folder);
    } else {
        // Runway lines are tied to the airport by its field 2 (the key), matched against runway
        // field 1, not by the typed identifier.
        const std::string& key = s.ArptRec[2];
        ForEachLine(runways.bytes, [&](std::string_view line) {
            if (DecodeRecordLine(line, RunwayFieldCount, RecordKind::Runway, fields) && fields[1] == key) {
                s.RWYtab.push_back(fields);
            }
            return true;
        });
    }
    // One is subtracted for slot 0, and the count is capped at 32767. With 40000 matching rows,
    // RWYtab keeps them all but only 32767 are reported and listed.
    s.RWYcount = static_cast<Integer>(std::min<std::size_t>(s.RWYtab.size() - 1, 32767));
    if (s.RWYcount == 0) s.RWYmissing = -1;
    return message;
}

std::string AirportReport(CalcState& s) {
    // When the airport was not found, the end arrays are left as the search reset them.
    if (s.ArptNotFound == -1) return NotInDatabaseText;
    const auto& A = s.ArptRec;
    std::string r;
    r.reserve(2048);
    r += std::string(" Airport Location: ") + " (" + A[3] + ") " + "    " + A[8] + CRLF;
    r += " Effective Date:    " + A[4] + CRLF;
    r += " City, State:       " + A[7] + ", " + A[5] + CRLF + CRLF;
    r += " Airp. Elevation:   " + A[13] + " ft" + CRLF;
    r += " Mag. Variation:    " + A[14] + " (" + A[15] + ")" + CRLF;
    r += " Airp. Latitude, (Lat. sec.):    " + A[9] + ",  (" + A[10] + ")" + CRLF;
    r += " Airp. Longitude, (Long. sec.):  " + A[11] + ", (" + A[12] + ")" + CRLF;
    if (!A[16].empty()) r += " Traffic Pattern Altitude:       " + A[16] + " ft" + CRLF;
    const int count = s.RWYcount;
    if (count == 1) {
        r += std::string(CRLF) + " --" + std::to_string(count) + " Runway" + "-- " + CRLF;
    } else if (s.RWYmissing == -1 || count == 0) {
        r += std::string(" No Runway Information") + CRLF;
    } else {
        r += std::string(CRLF) + "   --" + std::to_string(count) + " Runways" + "-- " + CRLF;
    }
    r += CRLF;
    std::string fuel = A[19];
    ReadFuel(s, fuel);
    r += " Fuel Available:    " + s.FuelText + CRLF;
    r += " Bottled Oxygen Type: " + A[20] + CRLF;
    r += " Bulk Oxygen Type:    " + A[21] + CRLF + CRLF;
    if (!A[18].empty()) r += " NOTAM Service:     " + A[18] + CRLF;
    if (!A[17].empty()) r += " NOTAM Facility ID: " + A[17] + CRLF;
    if (!A[22].empty()) r += " UNICOM Frequency:  " + FrequencyText(A[22]) + CRLF;
    if (!A[23].empty()) r += " CTAF Frequency:    " + FrequencyText(A[23]) + CRLF;
    r += std::string(70, '-') + CRLF;

    // Each row has two places: end 1 at 2*row-1 and end 2 at 2*row. Row 3 therefore uses places 5
    // and 6. This is the order RunwayEndNames lists the ends in, and DoThisRunway maps a place
    // back to its row.
    s.EndMagHdgArr.assign(2 * static_cast<std::size_t>(count) + 1, 0);
    s.EndSlopeArr.assign(2 * static_cast<std::size_t>(count) + 1, 0);
    std::string raquo12, laquo12;
    for (int i = 0; i < 12; ++i) {
        raquo12 += "\u00BB";
        laquo12 += "\u00AB";
    }
    for (int row = 1; row <= count; ++row) {
        const RecordFields& R = s.RWYtab[static_cast<std::size_t>(row)];
        r += "Runway " + raquo12 + " " + R[5] + "/" + R[12] + " " + laquo12 + CRLF;
        r += "       Length: " + R[2] + CRLF;
        r += "       Width:  " + R[3] + CRLF;
        std::string surface = R[4];
        FindRWYsurface(s, surface);
        r += "    Surface  Type(Condition): " + s.SurfaceText + CRLF + CRLF;

        // The fields of an end: b is 1 for end 1 and 0 for end 2, as FindMagHeading takes it. The
        // others are the record indexes of that end's identifier, TORA, TODA and ASDA, and its
        // place in the end arrays.
        struct End {
            int b, ident, tora, toda, asda, place;
        };
        const End ends[2] = {{1, 5, 20, 21, 22, 2 * row - 1}, {0, 12, 24, 25, 26, 2 * row}};
        for (const End& e : ends) {
            r += "     Runway " + R[e.ident] + CRLF;
            FindMagHeading(s, row, e.b);
            if (s.MagHdgDeg != NoHeading) {
                r += "        Magn./True Heading:  " + std::to_string(s.MagHdgDeg) + " / " +
                     std::to_string(s.TrueHdgDeg) + CRLF;
            }
            const double slope = RunwayEndSlope(R, e.b == 1 ? 1 : 2);
            s.RWYendSlopePct = slope;
            r += "        Runway Slope: ";
            if (slope > 0) r += NumberText(slope) + " % (Up)" + CRLF;
            else if (slope < 0) r += NumberText(slope) + " % (Down)" + CRLF;
            else r += CRLF;
            if (!R[e.tora].empty()) r += "            TORA:  " + R[e.tora] + CRLF;
            if (!R[e.toda].empty()) r += "            TODA:  " + R[e.toda] + CRLF;
            // The blank line that closes an end's block is written only when ASDA is present.
            if (!R[e.asda].empty()) r += "            ASDA:  " + R[e.asda] + CRLF + CRLF;
            // An end without a heading is stored as 9999, and DoThisRunway hands that value over
            // as the heading text.
            s.EndMagHdgArr[static_cast<std::size_t>(e.place)] = s.MagHdgDeg == NoHeading ? 9999 : s.MagHdgDeg;
            s.EndSlopeArr[static_cast<std::size_t>(e.place)] = slope;
        }
    }
    return r;
}

std::vector<std::string> RunwayEndNames(const CalcState& s) {
    std::vector<std::string> names;
    // Both bounds are checked, so a RWYcount larger than RWYtab cannot index past it.
    for (int row = 1; row <= s.RWYcount && row < static_cast<int>(s.RWYtab.size()); ++row) {
        names.push_back(s.RWYtab[static_cast<std::size_t>(row)][5]);
        names.push_back(s.RWYtab[static_cast<std::size_t>(row)][12]);
    }
    return names;
}

std::optional<RunwayHandOver> DoThisRunway(const CalcState& s, int I) {
    const int row = (I + 1) / 2;
    if (I < 1 || row > s.RWYcount || row >= static_cast<int>(s.RWYtab.size()) ||
        I >= static_cast<int>(s.EndMagHdgArr.size()) || I >= static_cast<int>(s.EndSlopeArr.size())) {
        return std::nullopt;
    }
    RunwayHandOver h;
    h.elevation = s.ArptRec[13];
    h.heading = NumberText(s.EndMagHdgArr[static_cast<std::size_t>(I)]);
    h.length = s.RWYtab[static_cast<std::size_t>(row)][2];
    h.slope = NumberText(s.EndSlopeArr[static_cast<std::size_t>(I)]);
    h.airportInfo = s.ArptRec[3] + " - " + s.ArptRec[8];
    return h;
}
