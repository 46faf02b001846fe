/*
 * Checks a release of the airport database and reads the date file that goes with it. ReleaseDate,
 * ReleaseCheckOf and InstalledDateValue read the date file's comma items: the date first, then
 * optionally the length and SHA-256 of the airport file and of the runway file. DateFileText
 * writes those items back in that order. ReleaseFault descrambles and splits the airport file line
 * by line, collecting airport keys. It then requires every runway line to carry one of those keys,
 * so the airport file must be checked first.
 */
#include "entry/airportdb/db_release.h"

#include "core/app/sha256.h"
#include "core/state/number_text.h"
#include "entry/airportdb/airport_lookup.h"
#include "entry/airportdb/airport_records.h"
#include "entry/airportdb/scramble.h"

#include <unordered_set>
#include <vector>

namespace {

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

// Decimal digits only, at least one and at most `most`.
bool DigitsOnly(std::string_view item, std::size_t most) {
    if (item.empty() || item.size() > most) return false;
    for (char c : item) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The text before the first comma or line end, with spaces and tabs trimmed, or empty when only
// blanks are there; for example " 123 ,x" gives "123".
std::string_view FirstItem(std::string_view text) {
    text = WithoutByteOrderMark(text);
    const std::size_t end = text.find_first_of(",\r\n");
    if (end != std::string_view::npos) text = text.substr(0, end);
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The text fields of one stored line, split at the descrambled commas; `rest` is what follows the
// last comma. Bytes that carry no text are passed over, as the look-up's reader does, and on a
// runway line so are apostrophes.
struct SplitLine {
    std::vector<std::string> fields;
    std::string rest;
};

// Unlike DecodeRecordLine, every comma here starts a new field, so a line with too many fields
// shows as more fields rather than merging into the last one.
SplitLine Split(std::string_view stored, RecordKind kind) {
    SplitLine out;
    for (char byte : stored) {
        const int ch = DescrambleChar(static_cast<unsigned char>(byte));
        if (ch < 0) continue;
        if (ch == ',') {
            out.fields.push_back(std::move(out.rest));
            // A moved-from string is valid but its contents are unspecified, so it is cleared
            // before the next field is gathered into it.
            out.rest.clear();
        } else if (kind == RecordKind::Airport || ch != '\'') {
            out.rest.push_back(static_cast<char>(ch));
        }
    }
    return out;
}

bool IsNumber(const std::string& field) { return ParseStrict(field).has_value(); }
bool IsEmptyOrNumber(const std::string& field) { return field.empty() || IsNumber(field); }

// Empty counts as a heading; otherwise both 0 and 360 are accepted.
bool IsHeading(const std::string& field) {
    if (field.empty()) return true;
    const std::optional<double> h = ParseStrict(field);
    return h && *h >= 0 && *h <= 360;
}

// Whole degrees (up to three digits) with E or W, or empty.
bool IsVariation(const std::string& field) {
    std::size_t digits = 0;
    while (digits < field.size() && field[digits] >= '0' && field[digits] <= '9') ++digits;
    if (digits > 3) return false;
    const std::string_view rest = std::string_view(field).substr(digits);
    return rest.empty() || rest == "E" || rest == "W";
}

std::string LineFault(const char* file, std::size_t line, const std::string& what) {
    return std::string("The ") + file + " holds a damaged line (line " + std::to_string(line) + ": " + what + ").";
}

// Checks the stored bytes of a whole file and calls `record` with the fields of every line that is
// not empty; gives the first fault.
template <typename F>
std::optional<std::string> EachRecord(std::string_view bytes, const char* file, std::size_t fieldCount, RecordKind kind,
                                      F&& record) {
    if (bytes.empty()) return std::string("The ") + file + " is empty.";
    std::optional<std::string> fault;
    std::size_t number = 0;
    ForEachLine(bytes, [&](std::string_view line) {
        // Empty lines are counted too, so the line number in a fault is the line's place in the
        // file.
        ++number;
        for (char byte : line) {
            // These bytes are rejected in the stored form, before descrambling.
            if (byte == '\0' || byte == ',' || byte == '"') {
                fault = LineFault(file, number, "a byte that a stored line never holds");
                return false;
            }
        }
        SplitLine split = Split(line, kind);
        if (split.fields.empty() && split.rest.empty()) return true;  // an empty line
        if (!split.rest.empty()) {
            fault = LineFault(file, number, "text after the last field");
        } else if (split.fields.size() != fieldCount) {
            fault = LineFault(file, number, std::to_string(split.fields.size()) + " fields");
        } else {
            const std::optional<std::string> bad = record(split.fields);
            if (bad) fault = LineFault(file, number, *bad);
        }
        return !fault;
    });
    return fault;
}

}  // namespace

// One to ten decimal digits and nothing else; for example "123,..." gives "123", while "12a" gives
// nothing.
std::optional<std::string> ReleaseDate(std::string_view dateFile) {
    const std::string_view item = FirstItem(dateFile);
    if (!DigitsOnly(item, 10)) return std::nullopt;
    return std::string(item);
}

double InstalledDateValue(std::string_view dateFile) { return ParseLenient(FirstItem(dateFile)); }

namespace {

// The items of a date file, blanks around each taken off; empty items at the end (the line end of
// the last line, empty lines after it) are dropped.
std::vector<std::string_view> DateFileItems(std::string_view text) {
    text = WithoutByteOrderMark(text);
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(",\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view item = text.substr(start, end - start);
        const std::size_t first = item.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) {
            item = {};
        } else {
            item = item.substr(first, item.find_last_not_of(" \t\r") - first + 1);
        }
        items.push_back(item);
        start = end + 1;
    }
    while (!items.empty() && items.back().empty()) items.pop_back();
    return items;
}

// A file length: decimal digits, no more than any database file can have.
std::optional<std::uint64_t> LengthItem(std::string_view item) {
    // With at most twelve digits, the value stays below 10^12 and cannot overflow 64 bits.
    if (!DigitsOnly(item, 12)) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : item) n = n * 10 + static_cast<std::uint64_t>(c - '0');
    return n;
}

// A SHA-256 digest: 64 hexadecimal digits in either case, given in lower case.
std::optional<std::string> DigestItem(std::string_view item) {
    // One character outside 0-9, a-f or A-F rejects the whole digest.
    if (item.size() != 64) return std::nullopt;
    std::string hex;
    for (char c : item) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
        hex.push_back(c);
    }
    return hex;
}

}  // namespace

ReleaseCheckItems ReleaseCheckOf(std::string_view dateFile) {
    const std::vector<std::string_view> items = DateFileItems(dateFile);
    ReleaseCheckItems out;
    // Anything after the date counts as given, even when malformed. The check is filled only with
    // exactly five valid items, so a caller can tell "no check" from "a bad check". For example
    // "123,10" is given but has no check.
    out.given = items.size() > 1;
    if (items.size() != 5) return out;
    const std::optional<std::uint64_t> airportLength = LengthItem(items[1]);
    std::optional<std::string> airportDigest = DigestItem(items[2]);
    const std::optional<std::uint64_t> runwayLength = LengthItem(items[3]);
    std::optional<std::string> runwayDigest = DigestItem(items[4]);
    if (airportLength && airportDigest && runwayLength && runwayDigest) {
        out.check = ReleaseCheck{{*airportLength, std::move(*airportDigest)}, {*runwayLength, std::move(*runwayDigest)}};
    }
    return out;
}

bool MatchesCheck(const ReleaseFileCheck& check, std::string_view bytes) {
    // The length is compared first, so a file of the wrong length is never hashed.
    return bytes.size() == check.length && Sha256Hex(bytes) == check.sha256;
}

std::string DateFileText(const std::string& date, const std::optional<ReleaseCheck>& check) {
    std::string text = date;
    if (check) {
        for (const ReleaseFileCheck* file : {&check->airports, &check->runways}) {
            text += "," + std::to_string(file->length) + "," + file->sha256;
        }
    }
    // The CRLF end is trimmed by DateFileItems, so ReleaseCheckOf reads this text back as the same
    // five items.
    return text + "\r\n";
}

std::optional<std::string> ReleaseFault(std::string_view airports, std::string_view runways) {
    // Field numbers below count from 1, as the record tables do; the split list counts from 0.
    std::unordered_set<std::string> keys;
    std::optional<std::string> fault =
        EachRecord(airports, "airport file", AirportFieldCount, RecordKind::Airport,
                   [&](const std::vector<std::string>& f) -> std::optional<std::string> {
                       // The airport key is field 2 and the identifier field 3; the elevation is
                       // field 13 and the variation field 14, which FindMagHeading reads as
                       // ArptRec[14].
                       if (f[1].empty()) return "no airport key";
                       if (f[2].empty()) return "no identifier";
                       if (!IsNumber(f[12])) return "an elevation that is not a number";
                       if (!IsVariation(f[13])) return "a magnetic variation that is not degrees E or W";
                       // Only lines that passed every check give a key; a repeated key collapses
                       // in the set.
                       keys.insert(f[1]);
                       return std::nullopt;
                   });
    if (fault) return fault;
    // An airport file of only empty lines passes EachRecord but is refused here.
    if (keys.empty()) return std::string("The airport file holds no airport.");

    return EachRecord(runways, "runway file", RunwayFieldCount, RecordKind::Runway,
                      [&](const std::vector<std::string>& f) -> std::optional<std::string> {
                          if (f[0].empty()) return "no airport key";
                          // The runway's field 1 must equal an airport's field 2 exactly, case
                          // included.
                          if (keys.count(f[0]) == 0) return "an airport key that no airport line holds";
                          const std::optional<double> length = ParseStrict(f[1]);
                          if (!length || *length <= 0) return "a length that is not a number above 0";
                          // Fields 6 and 13 are the true headings of the two ends, which
                          // FindMagHeading reads.
                          if (!IsHeading(f[5]) || !IsHeading(f[12])) return "a heading that is not 0 to 360 degrees";
                          // These numbers count from 1, hence the n - 1. Fields 7 and 14 are the
                          // end elevations RunwayEndSlope reads; each listed field may be empty.
                          for (int n : {7, 14, 20, 21, 22, 24, 25, 26}) {
                              if (!IsEmptyOrNumber(f[static_cast<std::size_t>(n - 1)])) {
                                  return "a field " + std::to_string(n) + " that is not a number";
                              }
                          }
                          return std::nullopt;
                      });
}
