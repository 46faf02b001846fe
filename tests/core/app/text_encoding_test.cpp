#include "core/app/text_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Pair {
    std::string windows1252;
    std::string utf8;
    const char* what;
};

// Characters the code page holds, each in both encodings.
const std::vector<Pair> kBothWays = {
    {"Takeoff 29.92", "Takeoff 29.92", "plain ASCII"},
    {"\xBA" "C", "\xC2\xBA" "C", "degree sign of \"ºC\""},
    {"\xA9 2026", "\xC2\xA9 2026", "copyright sign"},
    {"\xE9\xFC\xDF\xFF", "\xC3\xA9\xC3\xBC\xC3\x9F\xC3\xBF", "Latin-1 letters"},
    {"\xA0", "\xC2\xA0", "no-break space"},
    {"\x80", "\xE2\x82\xAC", "euro sign"},
    {"\x93\x94", "\xE2\x80\x9C\xE2\x80\x9D", "curly quotes"},
    {"\x96\x97\x85", "\xE2\x80\x93\xE2\x80\x94\xE2\x80\xA6", "dashes and ellipsis"},
    {"\x8A\x9A\x9F\x83\x99", "\xC5\xA0\xC5\xA1\xC5\xB8\xC6\x92\xE2\x84\xA2", "letters and trade mark"},
    {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "unassigned bytes"},
    {"\r\n\t", "\r\n\t", "line ends and tab"},
};

TEST(TextEncoding, ConvertsBothWays) {
    for (const auto& p : kBothWays) {
        EXPECT_EQ(Utf8FromWindows1252(p.windows1252), p.utf8) << p.what;
        EXPECT_EQ(Windows1252FromUtf8(p.utf8), p.windows1252) << p.what;
    }
}

TEST(TextEncoding, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Windows1252FromUtf8(Utf8FromWindows1252(all)), all);
}

TEST(TextEncoding, CharacterOutsideTheCodePageBecomesQuestionMark) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xE2\x86\x92", "?"},                   // arrow
        {"a\xCE\xB1" "b", "a?b"},                // Greek alpha
        {"\xF0\x9F\x98\x80!", "?!"},             // emoji, four bytes
        {"\xC2\x80", "?"},                       // U+0080: 0x80 is the euro sign, not this
        {"\xE4\xB8\xAD\xE6\x96\x87", "??"},      // two CJK characters
    };
    for (const auto& [utf8, expected] : cases) EXPECT_EQ(Windows1252FromUtf8(utf8), expected);
}

TEST(TextEncoding, InvalidUtf8BytesAreKeptAsWindows1252) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xBA" "C", "\xBA" "C"},                    // a lone 1252 byte
        {"caf\xE9", "caf\xE9"},                      // lead byte at the end
        {"\xE9t\xE9", "\xE9t\xE9"},                  // lead byte without continuation
        {"\xC0\xAF", "\xC0\xAF"},                    // overlong slash
        {"\xED\xA0\x80", "\xED\xA0\x80"},            // surrogate
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},    // above U+10FFFF
        {"\xC2\xA9\xA9", "\xA9\xA9"},                // a valid sign, then a stray byte
    };
    for (const auto& [utf8, expected] : cases) EXPECT_EQ(Windows1252FromUtf8(utf8), expected);
}

// A file that a Windows editor saves as "Unicode": UTF-16 with its byte-order mark, in either byte
// order, read whole; anything that is not UTF-16 throughout is no such file.
TEST(TextEncoding, MarkedUtf16IsReadAsItsText) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::string> utf8;
    };
    const std::vector<Case> cases = {
        {"little-endian", std::string("\xFF\xFE" "C\0" "a\0" "f\0" "\xE9\0" " \0" "\x1C\x04" "\r\0\n\0", 18),
         "Caf\xC3\xA9 \xD0\x9C\r\n"},
        {"big-endian", std::string("\xFE\xFF" "\0C" "\x04\x1C" "\x20\xAC", 8), "C\xD0\x9C\xE2\x82\xAC"},
        {"a character beyond the first plane", std::string("\xFF\xFE" "\x3D\xD8\x00\xDE" "!\0", 8), "\xF0\x9F\x98\x80!"},
        {"the mark alone", "\xFF\xFE", ""},
        {"no mark", std::string("C\0a\0", 4), std::nullopt},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "abc", std::nullopt},
        {"an odd length", std::string("\xFF\xFE" "C\0a", 5), std::nullopt},
        {"a first half alone at the end", std::string("\xFF\xFE" "\x3D\xD8", 4), std::nullopt},
        {"a first half before another character", std::string("\xFF\xFE" "\x3D\xD8" "a\0", 6), std::nullopt},
        {"a second half alone", std::string("\xFF\xFE" "\x00\xDE", 4), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8FromMarkedUtf16(c.bytes), c.utf8) << c.what;
}

TEST(TextEncoding, ByteOfACharacter) {
    const std::vector<std::pair<char32_t, int>> cases = {
        {U'a', 'a'}, {U'?', '?'}, {0xBA, 0xBA}, {0x20AC, 0x80}, {0x81, 0x81}, {0x80, -1}, {0x41C, -1}, {0x1F600, -1}};
    for (const auto& [c, byte] : cases) EXPECT_EQ(Windows1252Byte(c), byte) << static_cast<unsigned>(c);
}

// A name character is one the files can hold and a person can read: of the code page's characters
// every one but the controls (C0, Delete, and the C1 codes its unassigned bytes read as) and the
// soft hyphen; of the rest none, the line and paragraph separators among them.
TEST(TextEncoding, ANameCharacterIsAReadableOneOfTheCodePage) {
    for (int b = 0; b < 256; ++b) {
        const bool unassigned = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        const bool readable = b >= 0x20 && b != 0x7F && !unassigned && b != 0xAD;
        EXPECT_EQ(IsNameCharacter(Windows1252Char(static_cast<unsigned char>(b))), readable) << "byte " << b;
    }
    const char32_t beyond[] = {0x80, 0x9F, 0x2028, 0x2029, 0x200B, 0x200D, 0xFEFF, 0x041C, 0x2708, 0x1F6EB, 0x2192};
    for (char32_t c : beyond) EXPECT_FALSE(IsNameCharacter(c)) << "U+" << std::hex << static_cast<unsigned>(c);

    const std::vector<std::pair<std::string, bool>> names = {
        {"", true},
        {"LFLL - Lyon Saint-Exup\xC3\xA9ry \xE2\x82\xAC", true},
        {"Saint\xC2\xAD" "Exup\xC3\xA9ry", false},    // soft hyphen
        {"UUEE \xD0\x9C", false},                      // Cyrillic
        {"EHAM\xE2\x80\xA8", false},                   // line separator
        {"EHAM \xF0\x9F\x9B\xAB", false},              // emoji
        {"caf\xE9", false},                             // not UTF-8
    };
    for (const auto& [name, readable] : names) EXPECT_EQ(IsReadableName(name), readable) << name;
}

}  // namespace
