// The W&B configuration files as the window and the editor read them: any bytes give items, each
// item a text of one line, and the number of the configuration in use is always 1 or 2.
#include "tests/fuzz/fuzz_target.h"

#include "wb/wb_config_file.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (WBFileLayout layout : {WBFileLayout::Configuration, WBFileLayout::Template}) {
        const WBConfigItems items = ReadWBConfigItems(bytes, layout);
        for (const auto& item : items.item) {
            if (item) FUZZ_CHECK(item->find_first_of("\r\n") == std::string::npos);
        }
    }
    const Integer number = WBconfigNumFromBytes(bytes);
    FUZZ_CHECK(number == 1 || number == 2);
    return 0;
}
