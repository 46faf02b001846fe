// The program's files are single-byte Windows-1252; its strings are UTF-8. These two convert at the
// file boundary, with a table of our own. File names and the Boolean items of the files are compared
// without regard to ASCII case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so they survive a round trip.
std::string Utf8FromWindows1252(std::string_view bytes);

// The character of one Windows-1252 byte, the unassigned bytes as above.
char32_t Windows1252Char(unsigned char b);

// The Windows-1252 byte of a character, or -1 when the code page has none for it.
int Windows1252Byte(char32_t c);

// UTF-8 to Windows-1252 bytes. A character the code page cannot hold becomes '?'; a byte that is not
// part of a valid UTF-8 sequence is taken as a Windows-1252 byte already and kept as it is.
std::string Windows1252FromUtf8(std::string_view text);

// True when the bytes are well-formed UTF-8 throughout (no overlong forms, no surrogates, nothing
// beyond U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The text of bytes that start with a UTF-16 byte-order mark (either byte order), in UTF-8 without
// the mark; nothing when they have no mark or are not UTF-16 throughout (an odd length, half of a
// surrogate pair).
std::optional<std::string> Utf8FromMarkedUtf16(std::string_view bytes);

// True when the two texts are equal but for the case of the letters A to Z.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The control characters: the C0 codes, Delete and the C1 codes.
bool IsControlCharacter(char32_t c);

// A character that may stand in a name a person reads (an airport's name and place): one the
// settings and airport files can hold (Windows-1252), and no control character (C0, Delete, C1,
// which the code page's unassigned bytes read as), no format character (the soft hyphen, which
// shows nothing) and no line or paragraph separator. The airport-name boxes take these characters
// only, and an airport file's name holds nothing else.
bool IsNameCharacter(char32_t c);

// Whether the UTF-8 text is well formed and every character of it is a name character.
bool IsReadableName(std::string_view text);

// The text as a message may show it: every control character (C0, DEL, C1, line and paragraph
// separators) and every byte that is not part of a valid UTF-8 sequence becomes '?'.
std::string PrintableText(std::string_view text);
