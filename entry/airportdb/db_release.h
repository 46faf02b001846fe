// A release of the airport database: its date and its two database files, as they arrive from the
// update server or a medium. Nothing of a release is installed before it passes the checks here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The most bytes a release's date file may hold; a date is a few digits.
inline constexpr std::size_t ReleaseDateCap = 1024;

// The date of a date file: its first item (up to a comma or a line end), without blanks and a
// leading byte-order mark, and only when it is 1 to 10 digits. Nothing for anything else, so that
// no page of text is ever taken for a date.
std::optional<std::string> ReleaseDate(std::string_view dateFile);

// The installed date: the leading number of the first item of the date file, 0 when the file holds
// none.
double InstalledDateValue(std::string_view dateFile);

// The three files of a release, the database files in their stored form.
struct Release {
    std::string date;      // the date text, as ReleaseDate gives it
    std::string airports;  // the airport file
    std::string runways;   // the runway file
};

// Checks the two database files of a release line by line: no NUL, no comma or double quote among
// the stored bytes, exactly 23 fields on every airport line and 26 on every runway line, nothing
// after the last comma, a key and an identifier on every airport and a number for its elevation, a
// variation of digits and E or W, a key and a length above 0 on every runway, headings from 0 to
// 360, numbers where the elevations and distances stand, every runway's key among the airports',
// and at least one airport. Empty lines are passed over. Gives the first fault as a plain sentence,
// or nothing when the files can be installed.
std::optional<std::string> ReleaseFault(std::string_view airports, std::string_view runways);
