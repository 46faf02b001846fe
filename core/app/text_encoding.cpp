/*
 * Converts between Windows-1252 bytes and UTF-8 text, and checks text for well-formedness and
 * readable names. Bytes 0x80 to 0x9F go through the 32-entry row table; every other byte maps to
 * the code point of the same number, and ByteOfChar inverts both. DecodeUtf8 is the one strict
 * decoder: EveryCharacter, Windows1252FromUtf8 and PrintableText walk the text with it, take bytes
 * below 0x80 directly and treat a zero length as a byte that starts no valid sequence.
 */
#include "core/app/text_encoding.h"

#include <array>

namespace {

// Characters of the bytes 0x80 to 0x9F; the unassigned bytes map to the control character of the
// same number.
constexpr std::array<char32_t, 32> kHighControlRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};


// Picks 1 to 4 bytes by the size of c; e.g. U+00E9 is below 0x800, giving 0xC0 | 3 = 0xC3 and 0x80
// | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The byte for a character, or '?' when the code page has none.
char ByteOfChar(char32_t c) {
    // Only 0x80 to 0x9F need the table, searched linearly; the control characters of the five
    // unassigned bytes are in it, so they return to their byte, while a C1 code that is not, such
    // as U+0080, gives '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControlRow.size(); ++i) {
        if (kHighControlRow[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Decodes one well-formed UTF-8 sequence at `pos` (no overlong forms, no surrogates, at most
// U+10FFFF); gives its length, or 0 when the bytes there are not one.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& c) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t min = 0;
    // The lead ranges leave out 0xC0 and 0xC1 (always overlong) and 0xF5 and above; 0xE0 and 0xF0
    // can still start an overlong form, which the min test after the loop rejects, e.g. E0 80 80
    // decodes to 0, below 0x800.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Checked before any continuation byte is read, so a sequence cut off at the end of the text
    // returns 0 without reading past it.
    if (text.size() - pos < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char cont = byte(pos + i);
        if ((cont & 0xC0) != 0x80) return 0;
        c = (c << 6) | (cont & 0x3F);
    }
    // Also rejects encoded surrogates: ED A0 80 decodes to 0xD800.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

// Whether the text is well-formed UTF-8 throughout and `takes` takes each of its characters.
template <typename Takes>
bool EveryCharacter(std::string_view text, Takes&& takes) {
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = static_cast<unsigned char>(text[pos]);
        std::size_t length = 1;
        // Bytes below 0x80 are their own character and skip the decoder.
        if (c >= 0x80) {
            length = DecodeUtf8(text, pos, c);
            if (length == 0) return false;
        }
        if (!takes(c)) return false;
        pos += length;
    }
    return true;
}

}  // namespace

char32_t Windows1252Char(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHighControlRow[b - 0x80];
    return b;  // ASCII and 0xA0-0xFF are Latin-1
}

int Windows1252Byte(char32_t c) {
    const char b = ByteOfChar(c);
    // ByteOfChar gives '?' both for '?' itself and for a character with no byte, so the test on c
    // tells them apart: U'?' gives 0x3F, while a character outside the table and the Latin-1 range
    // gives -1.
    return b == '?' && c != U'?' ? -1 : static_cast<unsigned char>(b);
}

std::string Utf8FromWindows1252(std::string_view bytes) {
    std::string out;
    // A lower bound only: each byte becomes 1 to 3 UTF-8 bytes.
    out.reserve(bytes.size());
    for (char b : bytes) AppendUtf8(out, Windows1252Char(static_cast<unsigned char>(b)));
    return out;
}

std::string Windows1252FromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++pos;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, pos, c);
        if (length == 0) {
            out += static_cast<char>(b);  // a stray byte: already Windows-1252
            ++pos;
        } else {
            out += ByteOfChar(c);
            pos += length;
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    return EveryCharacter(bytes, [](char32_t) { return true; });
}

std::optional<std::string> Utf8FromMarkedUtf16(std::string_view bytes) {
    bool bigEndian = false;
    // FE FF marks big-endian and FF FE little-endian; the mark is removed before the units are
    // read.
    if (bytes.substr(0, 2) == "\xFE\xFF") {
        bigEndian = true;
    } else if (bytes.substr(0, 2) != "\xFF\xFE") {
        return std::nullopt;
    }
    bytes.remove_prefix(2);
    if (bytes.size() % 2 != 0) return std::nullopt;
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t{first} << 8) | second : (char32_t{second} << 8) | first;
    };
    std::string out;
    out.reserve(bytes.size() / 2 * 3);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xDC00 && c <= 0xDFFF) return std::nullopt;  // a second half without its first
        if (c >= 0xD800 && c <= 0xDBFF) {
            // A first half in the last unit has no second half to pair with.
            if (i + 2 >= bytes.size()) return std::nullopt;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // E.g. the pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, c);
    }
    return out;
}

bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsNameCharacter(char32_t c) {
    // Of the format characters the code page holds the soft hyphen only, and it holds no line or
    // paragraph separator; its unassigned bytes read as C1 controls.
    if (IsControlCharacter(c) || c == 0xAD) return false;
    return Windows1252Byte(c) >= 0;
}

bool IsReadableName(std::string_view text) { return EveryCharacter(text, IsNameCharacter); }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Only a to z are changed, so the bytes of multibyte UTF-8 sequences must match exactly.
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            out += b >= 0x20 && b != 0x7F ? static_cast<char>(b) : '?';
            ++pos;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, pos, c);
        if (length == 0) {
            out += '?';
            ++pos;
        } else {
            // The C1 controls and the line and paragraph separators show nothing either.
            const bool control = (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029;
            if (control) {
                out += '?';
            } else {
                // A valid sequence is copied as its own bytes, not re-encoded.
                out.append(text.substr(pos, length));
            }
            pos += length;
        }
    }
    return out;
}
