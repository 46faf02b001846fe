/*
 * Turns typed values into the bytes of an item file and reads them back one item at a time.
 * WriteItems converts each string to Windows-1252 and ends every item with CR LF. InputItems
 * converts the whole file to UTF-8 once; each typed reader then asks NextRaw for the next raw item
 * and checks its form. NextRaw and Fail share the read position and the first error: once an error
 * is set, every later call returns nothing.
 */
#include "core/app/item_file.h"

#include <cmath>

#include "core/app/text_encoding.h"
#include "core/state/number_text.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The text of an item for an error report, kept short and printable: the file may hold any bytes,
// and a message box shows this text.
std::string Shown(const std::string& text, bool quoted) {
    // Counted in bytes of the printable text, not in characters: a 60-byte text keeps its first 40
    // bytes, or fewer when byte 40 continues a UTF-8 sequence, and then gains "...".
    constexpr std::size_t kMax = 40;
    std::string shown = PrintableText(text);
    if (shown.size() > kMax) {
        std::size_t cut = kMax;  // not inside a UTF-8 sequence
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "...";
    }
    return quoted ? "\"" + shown + "\"" : shown;
}

}  // namespace

std::string WriteItems(const std::vector<ItemValue>& items) {
    std::string out;
    for (const ItemValue& item : items) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            std::string quotedText = *text;
            for (char& c : quotedText) {
                if (c == '"') c = '\'';  // keeps the quoting of the file whole
            }
            out += '"';
            out += Windows1252FromUtf8(quotedText);
            out += '"';
        } else if (const auto* flag = std::get_if<bool>(&item)) {
            out += *flag ? "#TRUE#" : "#FALSE#";
        } else if (const auto* whole = std::get_if<long long>(&item)) {
            out += std::to_string(*whole);
        } else {
            out += NumberText(std::get<double>(item));
        }
        out += kLineEnd;
    }
    return out;
}

// The conversion is done once for the whole file, so every position below counts UTF-8 bytes.
InputItems::InputItems(std::string_view fileBytes) : bytes_(Utf8FromWindows1252(fileBytes)) {}

void InputItems::Fail(const char* expected, std::string found) {
    // itemsRead_ grows only when an item is accepted, so the error names the item after the last
    // good one: two items read, then a bad one, gives item 3.
    error_ = ItemReadError{itemsRead_ + 1, expected, std::move(found)};
}

std::optional<InputItems::RawItem> InputItems::NextRaw(const char* expected) {
    // After a failure no further bytes are consumed, whatever type is asked for.
    if (error_) return std::nullopt;
    const std::size_t size = bytes_.size();

    // Pass over blanks and blank lines before the item.
    while (pos_ < size && (IsBlank(bytes_[pos_]) || IsLineEnd(bytes_[pos_]))) ++pos_;
    if (pos_ >= size) {
        Fail(expected, "the end of the file");
        return std::nullopt;
    }

    RawItem item;
    if (bytes_[pos_] == '"') {
        const std::size_t close = bytes_.find('"', pos_ + 1);
        if (close == std::string::npos) {
            Fail(expected, "a quoted text with no closing quote");
            pos_ = size;
            return std::nullopt;
        }
        // The text may hold line ends; for `"abc" x` the item is abc, and " x" is passed over with
        // the rest of the line.
        item.text = bytes_.substr(pos_ + 1, close - pos_ - 1);
        item.quoted = true;
        pos_ = close + 1;
        while (pos_ < size && !IsLineEnd(bytes_[pos_])) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < size && !IsLineEnd(bytes_[pos_])) ++pos_;
        std::size_t end = pos_;
        while (end > start && IsBlank(bytes_[end - 1])) --end;
        item.text = bytes_.substr(start, end - start);
    }
    // One line end closes the item: CR LF, LF or CR.
    if (pos_ < size && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < size && bytes_[pos_] == '\n') ++pos_;
    return item;
}

std::optional<std::string> InputItems::String() {
    constexpr const char* kExpected = "a string";
    auto item = NextRaw(kExpected);
    if (!item) return std::nullopt;
    if (!item->quoted) {
        Fail(kExpected, Shown(item->text, false));
        return std::nullopt;
    }
    ++itemsRead_;
    return std::move(item->text);
}

std::optional<bool> InputItems::Boolean() {
    constexpr const char* kExpected = "a Boolean";
    auto item = NextRaw(kExpected);
    if (!item) return std::nullopt;
    std::optional<bool> value;
    // A quoted "#TRUE#" is not accepted: value stays empty and reading fails.
    if (!item->quoted) {
        if (EqualsIgnoringAsciiCase(item->text, "#TRUE#")) {
            value = true;
        } else if (EqualsIgnoringAsciiCase(item->text, "#FALSE#")) {
            value = false;
        } else if (auto number = ParseStoredNumber(item->text)) {
            // "-1" or "0.5" gives True, "0" gives False.
            value = *number != 0;
        }
    }
    if (!value) {
        Fail(kExpected, Shown(item->text, item->quoted));
        return std::nullopt;
    }
    ++itemsRead_;
    return value;
}

std::optional<long long> InputItems::Integer() {
    constexpr const char* kExpected = "a whole number";
    auto item = NextRaw(kExpected);
    if (!item) return std::nullopt;
    std::optional<double> number;
    // A quoted number is rejected, here and in Double alike.
    if (!item->quoted) number = ParseStoredNumber(item->text);
    // Beyond this a double no longer holds every whole number, and the cast would overflow.
    constexpr double kLargest = 9007199254740992.0;
    // The negated test also rejects NaN, since every comparison with NaN is false. Rounding goes
    // half away from zero: "2.5" gives 3 and "-2.5" gives -3.
    if (!number || !(std::fabs(std::round(*number)) <= kLargest)) {
        Fail(kExpected, Shown(item->text, item->quoted));
        return std::nullopt;
    }
    ++itemsRead_;
    return static_cast<long long>(std::round(*number));
}

std::optional<double> InputItems::Double() {
    constexpr const char* kExpected = "a number";
    auto item = NextRaw(kExpected);
    if (!item) return std::nullopt;
    std::optional<double> number;
    if (!item->quoted) number = ParseStoredNumber(item->text);
    if (!number) {
        Fail(kExpected, Shown(item->text, item->quoted));
        return std::nullopt;
    }
    ++itemsRead_;
    return number;
}

std::optional<std::string> InputItems::Text() {
    // Quoted and bare items are both accepted; the expected text appears only at the end of the
    // file or on a missing closing quote.
    auto item = NextRaw("an item");
    if (!item) return std::nullopt;
    ++itemsRead_;
    return std::move(item->text);
}
