// Rich text (RTF) in the subset the program writes and reads: a font table and a colour table,
// paragraphs with alignment, indents and spacing, and runs of text that are bold, italic, underlined,
// coloured, in a font and a size. The reader takes what word processors write: destinations it has no
// use for (style sheets, pictures, document information, ignorable groups) are skipped, unknown
// control words are passed over, and malformed or hostile input never fails: it gives the text up to
// where the input stops making sense. Text inside is UTF-8.
//
// The reader takes a byte of text (\'xx or raw) in the code page in force: the character set of the
// font where the font names one, else the document's code page (\ansicpg), else Windows-1252. A
// Unicode escape (\u) goes first, and the fallback bytes after it are skipped. The list bullets that
// word processors write in the private-use range of the Symbol and Wingdings fonts read as the
// characters they draw.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct RtfCharFormat {
    std::string Font;                    // family name as the font table gives it
    double PointSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::optional<std::uint32_t> Colour;  // 0xRRGGBB; nothing for the automatic colour
    friend bool operator==(const RtfCharFormat&, const RtfCharFormat&) = default;
};

struct RtfRun {
    std::string Text;
    RtfCharFormat Format;
    friend bool operator==(const RtfRun&, const RtfRun&) = default;
};

enum class RtfAlign { Left, Center, Right, Justify };

struct RtfParagraph {
    std::vector<RtfRun> Runs;
    RtfAlign Align = RtfAlign::Left;
    int LeftIndentTw = 0;  // twips
    int RightIndentTw = 0;
    int FirstIndentTw = 0;
    int SpaceBeforeTw = 0;
    int SpaceAfterTw = 0;
    friend bool operator==(const RtfParagraph&, const RtfParagraph&) = default;
};

struct RtfDocument {
    std::vector<RtfParagraph> Paragraphs;
    friend bool operator==(const RtfDocument&, const RtfDocument&) = default;
};

struct RtfReadReport {
    std::set<std::string> UnknownWords;  // control words the reader passed over
    bool Truncated = false;              // input beyond the size cap was not read
};

// Largest input the reader takes, and the deepest group nesting it follows (deeper groups are read
// as text-less). The size holds 16 MiB characters of any script as the writer puts them (a Unicode
// escape takes at most 8 bytes), with room for paragraphs and formatting.
inline constexpr std::size_t RtfMaxInputBytes = 160u << 20;
inline constexpr int RtfMaxGroupDepth = 256;

// True when the bytes begin, after blanks or a UTF-8 byte-order mark, with "{\rtf".
bool LooksLikeRtf(std::string_view bytes);

RtfDocument ReadRtf(std::string_view bytes, RtfReadReport* report = nullptr);

// The text alone of what ReadRtf reads, as RtfPlainText gives it, without the document's runs and
// paragraphs: for a large file, a good deal faster and smaller.
// `done` hears how far the reading has come (0 to 1), a megabyte or so at a time.
std::string ReadRtfPlainText(std::string_view bytes, std::string_view eol = "\r\n", RtfReadReport* report = nullptr,
                             const std::function<void(double)>& done = {});

// Windows-1252 RTF: characters outside the code page as \u escapes; every paragraph ends with \par.
// Paragraph properties and run formats are written where they change. `done` hears how far the
// writing has come (0 to 1), a megabyte or so at a time.
std::string WriteRtf(const RtfDocument& doc, const std::function<void(double)>& done = {});

// The text of the document, paragraphs separated by `eol`.
std::string RtfPlainText(const RtfDocument& doc, std::string_view eol = "\r\n");

// A document of plain text lines ("\n" or "\r\n" breaks), in one format and one paragraph style.
RtfDocument RtfFromPlainText(std::string_view text, const RtfCharFormat& format, const RtfParagraph& style);
