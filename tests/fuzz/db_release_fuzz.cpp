// The checks of a downloaded or imported database release: any bytes at all give a verdict, and a
// release they pass can be read by the look-up's own line reader with every field in place; a
// date file's check of its files reads back as it is written.
#include "entry/airportdb/airport_lookup.h"
#include "entry/airportdb/airport_records.h"
#include "entry/airportdb/db_release.h"
#include "fuzz_target.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte says where the airport file ends and the runway file begins.
    const std::size_t split = size == 0 ? 0 : static_cast<std::size_t>(data[0]) * size / 256;
    const std::string_view airports = bytes.substr(size == 0 ? 0 : 1, split > 0 ? split - 1 : 0);
    const std::string_view runways = bytes.substr(std::min(size, split + (size == 0 ? 0 : 1)));

    if (ReleaseFault(airports, runways)) return 0;
    // A passed release: every line that is a record decodes to its kind with a key.
    FUZZ_CHECK(!airports.empty() && !runways.empty());
    RecordFields fields;
    ForEachLine(airports, [&](std::string_view line) {
        if (DecodeRecordLine(line, AirportFieldCount, RecordKind::Airport, fields)) {
            FUZZ_CHECK(!fields[2].empty() && !fields[3].empty());
        }
        return true;
    });
    ForEachLine(runways, [&](std::string_view line) {
        if (DecodeRecordLine(line, RunwayFieldCount, RecordKind::Runway, fields)) FUZZ_CHECK(!fields[1].empty());
        return true;
    });
    const std::optional<std::string> date = ReleaseDate(bytes);
    if (date) FUZZ_CHECK(!date->empty() && date->size() <= 10);
    // A check read from a date file is written back as the same date and check.
    const ReleaseCheckItems items = ReleaseCheckOf(bytes);
    if (items.check) {
        FUZZ_CHECK(items.given);
        FUZZ_CHECK(items.check->airports.sha256.size() == 64 && items.check->runways.sha256.size() == 64);
        if (date) {
            const std::string written = DateFileText(*date, items.check);
            const ReleaseCheckItems again = ReleaseCheckOf(written);
            FUZZ_CHECK(ReleaseDate(written) == date && again.check);
            FUZZ_CHECK(again.check->airports.length == items.check->airports.length &&
                       again.check->airports.sha256 == items.check->airports.sha256 &&
                       again.check->runways.length == items.check->runways.length &&
                       again.check->runways.sha256 == items.check->runways.sha256);
        }
    }
    return 0;
}
