// Item files: the program's own text files of one item per line (settings, airport files, W&B
// configurations). A string item stands in double quotes, a Boolean as #TRUE# or #FALSE#, a number as
// plain text with a point. Lines end in CR LF; the bytes on disk are Windows-1252, the strings in the
// program UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One item to write. Integers and doubles are both written as plain number text.
using ItemValue = std::variant<std::string, bool, long long, double>;

// The file bytes for these items: Windows-1252, CR LF after every item. A `"` inside a string item
// is written as `'` so that the quoting stays whole.
std::string WriteItems(const std::vector<ItemValue>& items);

// Why reading stopped: which item (1-based), what was expected, what stood there.
struct ItemReadError {
    std::size_t itemNumber = 0;
    std::string expected;  // "a string", "a Boolean", "a whole number", "a number", "an item"
    std::string found;     // the text found, or "the end of the file"
};

// Reads items in file order into typed values. The first item that is missing or not of the asked
// type ends the reading: that call and every later one return nothing, and Error() says why.
// Never reads past the end of the bytes. Lines may end in CR LF, LF or CR; blank lines between
// items are passed over. A string item must stand in quotes and runs to its closing quote, even
// across a line end; the rest of its line is passed over. A number may lack the leading zero
// (".39", "-.5") and may carry an exponent ("1E+05"). A Boolean is #TRUE# or #FALSE# (any case)
// or a number, non-zero meaning True. The file bytes are taken as Windows-1252 and the strings
// given out are UTF-8.
class InputItems {
public:
    explicit InputItems(std::string_view fileBytes);

    std::optional<std::string> String();
    std::optional<bool> Boolean();
    std::optional<long long> Integer();  // a number item rounded as the stored whole number it is
    std::optional<double> Double();
    std::optional<std::string> Text();   // any item, as its text (for items read and dropped)

    bool Failed() const { return error_.has_value(); }
    const std::optional<ItemReadError>& Error() const { return error_; }
    std::size_t ItemsRead() const { return itemsRead_; }

private:
    struct RawItem {
        std::string text;  // between the quotes, or the bare characters of the line
        bool quoted = false;
    };
    std::optional<RawItem> NextRaw(const char* expected);
    void Fail(const char* expected, std::string found);
    std::string bytes_;
    std::size_t pos_ = 0;
    std::size_t itemsRead_ = 0;
    std::optional<ItemReadError> error_;
};
