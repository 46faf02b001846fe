// Rich text as the output editor and the help viewer read it: any bytes give a document, and what
// the reader gives writes and reads back to the same text, in runs of the same fonts; the text read
// alone is the document's text.
#include "tests/fuzz/fuzz_target.h"

#include "output/rich_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// The font of every byte of the text, in order.
std::vector<std::string> FontsOf(const RtfDocument& doc) {
    std::vector<std::string> fonts;
    for (const RtfParagraph& p : doc.Paragraphs) {
        for (const RtfRun& r : p.Runs) fonts.insert(fonts.end(), r.Text.size(), r.Format.Font);
    }
    return fonts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RtfDocument doc = ReadRtf(bytes);
    FUZZ_CHECK(ReadRtfPlainText(bytes) == RtfPlainText(doc));
    const RtfDocument again = ReadRtf(WriteRtf(doc));
    FUZZ_CHECK(RtfPlainText(again) == RtfPlainText(doc));
    FUZZ_CHECK(again.Paragraphs.size() == doc.Paragraphs.size());
    FUZZ_CHECK(FontsOf(again) == FontsOf(doc));
    return 0;
}
