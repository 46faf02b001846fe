// The settings reader on any bytes: every stored code comes out in its range, a report is printable,
// and the record read, saved again, reads back whole and the same.
#include "tests/fuzz/fuzz_target.h"

#include <cmath>
#include <string_view>

#include "core/app/settings_file.h"
#include "core/app/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SettingsLoad load = ReadSettingsRecord(bytes);

    SettingsRecord inRange = load.record;
    KeepCodesInRange(inRange);
    FUZZ_CHECK(inRange == load.record);
    FUZZ_CHECK(std::isfinite(load.record.TOContamDepthIn) && std::isfinite(load.record.LDContamDepthIn));
    FUZZ_CHECK((load.state == SettingsFileState::Complete) == load.message.empty());
    FUZZ_CHECK(PrintableText(load.message) == load.message);

    const SettingsLoad again = ReadSettingsRecord(SettingsFileBytes(load.record));
    FUZZ_CHECK(again.state == SettingsFileState::Complete);
    FUZZ_CHECK(again.record == load.record);

    CalcState s;
    ApplyRecordToState(load.record, s);
    FUZZ_CHECK(s.NonStdFlightPath == (load.record.UseStdFlightPath == 1 ? 0 : 1));
    return 0;
}
