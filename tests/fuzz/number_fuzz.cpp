// The number parses and the number text on any text: a parse never gives an infinity or a NaN, the
// strict and the stored-number parse agree with the lenient one where they accept, and the number
// text of any value reads back as that value through every parse.
#include "tests/fuzz/fuzz_target.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/number_text.h"

namespace {

void ReadsBack(double x) {
    if (!std::isfinite(x)) return;
    const std::string text = NumberText(x);
    FUZZ_CHECK(ParseStoredNumber(text) == x);
    FUZZ_CHECK(ParseLenient(text) == x);
    FUZZ_CHECK(ParseStrict(text) == x);
    FUZZ_CHECK(text.find_first_not_of("-0123456789.") == std::string::npos);
    // The rounded values printed in results are whole, tenths or hundredths.
    for (double rounded : {RoundWhole(x), RoundTenth(x), RoundHundredth(x)}) {
        if (std::isfinite(rounded)) FUZZ_CHECK(ParseStoredNumber(NumberText(rounded)) == rounded);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double lenient = ParseLenient(text);
    FUZZ_CHECK(std::isfinite(lenient));
    ReadsBack(lenient);

    if (const std::optional<double> strict = ParseStrict(text)) {
        FUZZ_CHECK(std::isfinite(*strict));
        FUZZ_CHECK(*strict == lenient);
    }
    if (const std::optional<double> stored = ParseStoredNumber(text)) {
        FUZZ_CHECK(std::isfinite(*stored));
        if (text.find_first_of("eE") == std::string_view::npos) FUZZ_CHECK(*stored == lenient);
        ReadsBack(*stored);
    }

    // The same bytes as the bits of doubles.
    for (std::size_t at = 0; at + sizeof(double) <= size && at < 64; at += sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data + at, sizeof x);
        ReadsBack(x);
    }
    return 0;
}
