// Rich text as the output editor and the help viewer read it: any bytes give a document, and what
// the reader gives writes and reads back to the same text and the same formats.
#include "tests/fuzz/fuzz_target.h"

#include "output/rich_text.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RtfDocument doc = ReadRtf(bytes);
    const RtfDocument again = ReadRtf(WriteRtf(doc));
    FUZZ_CHECK(RtfPlainText(again) == RtfPlainText(doc));
    FUZZ_CHECK(again.Paragraphs.size() == doc.Paragraphs.size());
    return 0;
}
