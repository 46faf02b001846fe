// The item-file reader on any bytes: it never reads past the end, stops for good at the first bad
// item, reports it in printable characters, and what it did read is written and read back the same.
#include "tests/fuzz/fuzz_target.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/app/item_file.h"
#include "core/app/text_encoding.h"

namespace {

enum class Kind { String, Boolean, Integer, Double, Text };

bool IsPrintable(std::string_view text) { return PrintableText(text) == text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the order in which item types are asked for; the rest is the file.
    const unsigned plan = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    InputItems in(bytes);
    std::vector<Kind> kinds;
    std::vector<ItemValue> values;
    for (unsigned i = 0; i < 300 && !in.Failed(); ++i) {
        const Kind kind = static_cast<Kind>((plan + i * (plan | 1u)) % 5);
        const std::size_t before = in.ItemsRead();
        std::optional<ItemValue> value;
        switch (kind) {
            case Kind::String:
                if (auto v = in.String()) value = *v;
                break;
            case Kind::Boolean:
                if (auto v = in.Boolean()) value = *v;
                break;
            case Kind::Integer:
                if (auto v = in.Integer()) {
                    FUZZ_CHECK(std::llabs(*v) <= 9007199254740992LL);
                    value = static_cast<long long>(*v);
                }
                break;
            case Kind::Double:
                if (auto v = in.Double()) {
                    FUZZ_CHECK(std::isfinite(*v));
                    value = *v;
                }
                break;
            case Kind::Text:
                if (auto v = in.Text()) value = *v;
                break;
        }
        FUZZ_CHECK(value.has_value() != in.Failed());
        FUZZ_CHECK(in.ItemsRead() == before + (value ? 1 : 0));
        if (!value) break;
        kinds.push_back(kind);
        values.push_back(*value);
    }
    if (in.Failed()) {
        // Stopped for good, and the report shows only printable characters.
        FUZZ_CHECK(!in.String() && !in.Text() && !in.Double());
        const ItemReadError& e = *in.Error();
        FUZZ_CHECK(e.itemNumber == in.ItemsRead() + 1);
        FUZZ_CHECK(IsPrintable(e.found) && IsPrintable(e.expected));
        FUZZ_CHECK(e.found.size() <= 48);
    }

    // What was read, written again, reads back the same; a text read and dropped comes back as a
    // string item, with a quote turned into an apostrophe as every written string is.
    std::vector<ItemValue> written;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (kinds[i] == Kind::Text) {
            std::string text = std::get<std::string>(values[i]);
            for (char& c : text) {
                if (c == '"') c = '\'';
            }
            values[i] = text;
        }
        written.push_back(values[i]);
    }
    InputItems again(WriteItems(written));
    for (std::size_t i = 0; i < values.size(); ++i) {
        switch (kinds[i]) {
            case Kind::String:
            case Kind::Text:
                FUZZ_CHECK(again.String() == std::get<std::string>(values[i]));
                break;
            case Kind::Boolean:
                FUZZ_CHECK(again.Boolean() == std::get<bool>(values[i]));
                break;
            case Kind::Integer:
                FUZZ_CHECK(again.Integer() == std::get<long long>(values[i]));
                break;
            case Kind::Double:
                FUZZ_CHECK(again.Double() == std::get<double>(values[i]));
                break;
        }
    }
    FUZZ_CHECK(!again.Failed());
    return 0;
}
