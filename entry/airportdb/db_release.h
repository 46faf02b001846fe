// A release of the airport database: its date and its two database files, as they arrive from the
// update server or a medium. Nothing of a release is installed before it passes the checks here.
#pragma once

#include <cstddef>
#include <cstdint>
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

// A release's own check of its two database files: after the date, the date file's further items
// give the airport file's length in bytes and SHA-256, then the runway file's, as in
// "20260216,1900485,9b7d...,926333,7904...". A reader that takes only the first item still finds
// the date. Every release carries it: an update refuses a release whose date file gives the date
// alone.
struct ReleaseFileCheck {
    std::uint64_t length = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
};
struct ReleaseCheck {
    ReleaseFileCheck airports;
    ReleaseFileCheck runways;
};

// The check items of a date file. The items end at commas and line ends; blanks around them and
// empty lines at the end are passed over.
struct ReleaseCheckItems {
    bool given = false;                 // the date file holds items after the date
    std::optional<ReleaseCheck> check;  // when given: the check, or nothing when they are not one
};
ReleaseCheckItems ReleaseCheckOf(std::string_view dateFile);

// Whether `bytes` are the file `check` describes.
bool MatchesCheck(const ReleaseFileCheck& check, std::string_view bytes);

// The date file an install writes: the date, then the check when the release gave one.
std::string DateFileText(const std::string& date, const std::optional<ReleaseCheck>& check);

// The three files of a release, the database files in their stored form.
struct Release {
    std::string dateFile;  // the release's date file as it came (a date alone is one)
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
