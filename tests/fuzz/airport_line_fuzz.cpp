// A line of the airport or runway file as the look-up reads it: whatever the bytes, the reader gives
// a record exactly when the line holds a field separator, and only printable field texts.
#include "tests/fuzz/fuzz_target.h"

#include "tests/entry/airportdb/record_line_fuzz.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FUZZ_CHECK(RecordLineKeepsItsPromises(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
