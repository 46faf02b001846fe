/*
 * Unit tests for the rich text reader and writer: ReadRtf, WriteRtf, RtfFromPlainText,
 * RtfPlainText, ReadRtfPlainText and LooksLikeRtf. Most tests either write a document and read it
 * back expecting an equal RtfDocument, or read hand-written RTF and compare the flattened text,
 * with table-driven cases naming what each checks. Reading is checked against code pages and font
 * character sets, symbol-font bullets, a word processor's file, and malformed and random input.
 * RtfReadReport collects control words the reader does not know, and several tests require it to
 * stay empty.
 */
#include "output/rich_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Base format for most runs: 10 points, which the writer emits as fs20 because RTF sizes are in
// half points.
RtfCharFormat Courier() {
    RtfCharFormat f;
    f.Font = "Courier New";
    f.PointSize = 10;
    return f;
}

// Each paragraph and character property gets a non-default value somewhere, so a property the
// writer drops or the reader misreads makes the round trip unequal.
TEST(RichText, EveryPropertyRoundTrips) {
    RtfDocument doc;
    RtfParagraph title;
    title.Align = RtfAlign::Center;
    title.SpaceAfterTw = 120;
    RtfCharFormat big = Courier();
    big.Font = "DejaVu Sans";
    big.PointSize = 14;
    big.Bold = true;
    big.Colour = 0x0000FF;
    title.Runs = {{"Quick Start", big}};
    RtfParagraph body;
    body.LeftIndentTw = 200;
    body.RightIndentTw = 200;
    // A negative first-line indent checks that signed twip values survive.
    body.FirstIndentTw = -100;
    body.SpaceBeforeTw = 60;
    RtfCharFormat italic = Courier();
    italic.Italic = true;
    RtfCharFormat underline = Courier();
    underline.Underline = true;
    underline.Colour = 0xC00000;
    // Leading blanks, braces, a backslash, a tab, characters outside the code page and one above
    // the Basic Multilingual Plane each need an escape or special handling.
    body.Runs = {{"  Temperature 15 \u00BAC, 5 \u20AC {braces} \\ back\tslash ", Courier()},
                 {"italic", italic},
                 {"under", underline},
                 {" \u4E2D\U0001F600", Courier()}};
    RtfParagraph empty;
    RtfParagraph right;
    right.Align = RtfAlign::Right;
    right.Runs = {{"end", Courier()}};
    // The empty paragraph appears twice, once as the last paragraph, so a trailing empty paragraph
    // must not be lost.
    doc.Paragraphs = {title, body, empty, right, empty};
    RtfReadReport report;
    EXPECT_EQ(ReadRtf(WriteRtf(doc), &report), doc);
    // begin() is only dereferenced when the set is non-empty, because gtest evaluates the streamed
    // message only when the expectation fails.
    EXPECT_TRUE(report.UnknownWords.empty()) << *report.UnknownWords.begin();
}

TEST(RichText, WriterKeepsBlanksAndEscapesForTheCodePage) {
    const RtfDocument doc = RtfFromPlainText("  two blanks\r\nTemperature 15 \u00BAC\n", Courier(), RtfParagraph{});
    const std::string rtf = WriteRtf(doc);
    // Two leading blanks plus the blank that ends the fs20 control word make three blanks, and the
    // reader must drop only the delimiter.
    EXPECT_NE(rtf.find("\\fs20   two blanks\\par"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("15 \\'baC\\par"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("Courier New;"), std::string::npos);
    // The CRLF and the final newline each end a paragraph, so there are three paragraphs, the last
    // one empty; the default separator is CRLF, so the joined text ends with one.
    EXPECT_EQ(RtfPlainText(ReadRtf(rtf)), "  two blanks\r\nTemperature 15 \u00BAC\r\n");
}

// Plain text costs its characters and a paragraph mark a line: the paragraph and run properties are
// written where they change, and a character outside the code page is one Unicode escape with no
// fallback, a blank after it only where a blank or a digit follows.
TEST(RichText, WriterSpendsLittleOnPlainText) {
    const std::string text = "\u041C\u043E 5 \u041C1\u041Cx\n\u6771\u4EAC  \u00E9\n\nlast";
    const std::string rtf = WriteRtf(RtfFromPlainText(text, Courier(), RtfParagraph{}));
    EXPECT_NE(rtf.find("\\u1052\\u1086  5 \\u1052 1\\u1052x\\par\r\n\\u26481\\u20140   \\'e9\\par\r\n\\par\r\nlast\\par"),
              std::string::npos)
        << rtf;
    // With a newline separator the input comes back exactly, including the empty line and the
    // missing final newline.
    EXPECT_EQ(RtfPlainText(ReadRtf(rtf), "\n"), text);
    RtfDocument changing = RtfFromPlainText("a\nb", Courier(), RtfParagraph{});
    changing.Paragraphs[1].LeftIndentTw = 200;
    changing.Paragraphs[1].Runs[0].Format.Bold = true;
    // Only the second paragraph changes indent and bold, so the writer must emit those properties
    // at the change and the reader must apply them to that paragraph alone.
    EXPECT_EQ(ReadRtf(WriteRtf(changing)), changing) << WriteRtf(changing);
}

TEST(RichText, ReaderDecodesSymbolsAndUnicodeFallbacks) {
    struct Case {
        const char* what;
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {"escaped braces and backslash", R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"},
        {"code page byte", R"({\rtf1\ansi 15 \'baC})", "15 \u00BAC"},
        {"unicode with one fallback", R"({\rtf1 \u8364?5})", "\u20AC5"},
        {"unicode with two fallbacks", R"({\rtf1\uc2 \u8364\'80\'80x})", "\u20ACx"},
        {"negative unicode", R"({\rtf1 \u-24?})", "\uFFE8"},
        {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", "\U0001F600"},
        {"uc is kept per group", R"({\rtf1 {\uc0 \u8364}\u8364?x})", "\u20AC\u20ACx"},
        {"symbols", R"({\rtf1 \emdash\~\lquote q\rquote\tab t\line l})", "\u2014\u00A0\u2018q\u2019\tt\u2028l"},
        {"a blank after a word is the delimiter", R"({\rtf1\par  Help})", "\r\n Help"},
        {"line breaks in the source are ignored", "{\\rtf1 ab\r\ncd}", "abcd"},
        {"raw code page byte", "{\\rtf1 \xBA}", "\u00BA"},
        {"table cells become tabs", R"({\rtf1\trowd a\cell b\cell\row c})", "a\tb\t\r\nc"},
        {"field keeps its result", R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt shown}}})", "shown"},
        {"binary data is skipped", "{\\rtf1 a\\bin3 {}}b}", "ab"},
    };
    // The default CRLF separator is why \par and \row show as \r\n in the expected text.
    for (const Case& c : cases) EXPECT_EQ(RtfPlainText(ReadRtf(c.rtf)), c.text) << c.what;
}

// Bytes written as \'xx (or raw) are characters of the code page in force: the font's character set
// where the font has one, else the document's code page, else Windows-1252. \u keeps priority, and its
// fallback bytes are skipped whatever the code page.
TEST(RichText, ReaderDecodesBytesInTheCodePageInForce) {
    struct Case {
        const char* what;
        std::string rtf;
        std::string text;
    };
    const std::string cyrillic = R"(\'cc\'ee\'f1\'ea\'e2\'e0)";       // "Москва" in cp1251
    const std::string centralEuropean = R"(\'a3\'f3d\'9f)";            // "Łódź" in cp1250
    const std::string greek = R"(\'c1\'e8\'de\'ed\'e1)";                // "Αθήνα" in cp1253
    const Case cases[] = {
        {"document code page 1251", R"({\rtf1\ansi\ansicpg1251 )" + cyrillic + "}", "Москва"},
        {"document code page 1250", R"({\rtf1\ansi\ansicpg1250 )" + centralEuropean + "}", "Łódź"},
        {"document code page 1253", R"({\rtf1\ansi\ansicpg1253 )" + greek + "}", "Αθήνα"},
        {"font charset 204 over a Western document",
         R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fswiss\fcharset204 Arial Cyr;}})"
         R"(\f0 Caf\'e9 {\f1 )" + cyrillic + R"(} \'e9})",
         "Café Москва é"},
        {"font charset 238", R"({\rtf1\ansi{\fonttbl{\f0\fcharset238 Arial CE;}}\f0 )" + centralEuropean + "}", "Łódź"},
        {"font charset 161", R"({\rtf1\ansi{\fonttbl{\f0\fcharset161 Arial Greek;}}\f0 )" + greek + "}", "Αθήνα"},
        // A character word after an entry's ";" belongs to no name: the entry keeps its name and set.
        {"a tab after a font entry's end", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f4\fcharset161 Arial Greek;\tab }}\f4 )" + greek + "}",
         "Αθήνα"},
        {"a line and a dash after font entries' ends",
         R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset0 Arial;\line}{\f1\fcharset161 Arial Greek;\emdash\fcharset204 x}})"
         R"(\f1 )" + greek + "}",
         "Αθήνα"},
        {"the default font's charset when no font is chosen",
         R"({\rtf1\ansi\deff1{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Arial Cyr;}})" + cyrillic + "}", "Москва"},
        {"a font without a charset takes the document's code page",
         R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0 Arial;}}\f0 )" + cyrillic + "}", "Москва"},
        {"charset 1 (the default) takes the document's code page",
         R"({\rtf1\ansi\ansicpg1253{\fonttbl{\f0\fcharset1 Arial;}}\f0 )" + greek + "}", "Αθήνα"},
        {"raw bytes too", "{\\rtf1\\ansi\\ansicpg1251 \xCC\xEE\xF1\xEA\xE2\xE0}", "Москва"},
        {"a double-byte code page joins lead and trail bytes",
         R"({\rtf1\ansi\ansicpg932 \'93\'8c\'8b\'9e})", "東京"},
        {"a trail byte written as a plain character", R"({\rtf1\ansi\ansicpg932 \'83e\'83X\'83g})", "テスト"},
        {"font charset 136 (Big5)", R"({\rtf1\ansi{\fonttbl{\f0\fcharset136 MingLiU;}}\f0 \'a5\'78\'a5\'5f})", "台北"},
        {"unicode first, its fallback skipped in any code page",
         R"({\rtf1\ansi\ansicpg1251\uc1\u1052\'cc\u1086\'ee)" + std::string(R"(\uc2\u26481\'93\'8c!})"), "Мо東!"},
        {"a byte the code page leaves out", R"({\rtf1\ansi\ansicpg1251 a\'98b})", "a\uFFFDb"},
        {"a lead byte with no trail", R"({\rtf1\ansi\ansicpg932 a\'93\par b})", "a\uFFFD\r\nb"},
        {"an unknown code page reads as Windows-1252", R"({\rtf1\ansi\ansicpg42 \'ba})", "\u00BA"},
        {"Mac charset", R"({\rtf1\ansi{\fonttbl{\f0\fcharset77 Geneva;}}\f0 \'8e})", "é"},
    };
    for (const Case& c : cases) EXPECT_EQ(RtfPlainText(ReadRtf(c.rtf)), c.text) << c.what;

    // A font's name is in its own character set too.
    const RtfDocument doc = ReadRtf(R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 \'c0\'f0\'e0\'eb;}}\f0 x})");
    // The font name's bytes are decoded with charset 204, the same as text in that font.
    ASSERT_EQ(doc.Paragraphs.size(), 1u);
    EXPECT_EQ(doc.Paragraphs[0].Runs.at(0).Format.Font, "Арал");
    // A tab after the entry's semicolon neither joins the name nor changes the charset.
    const RtfDocument tabbed = ReadRtf(R"({\rtf1\ansi{\fonttbl{\f4\fcharset161 Arial Greek;\tab }}\f4 x})");
    ASSERT_EQ(tabbed.Paragraphs.size(), 1u);
    EXPECT_EQ(tabbed.Paragraphs[0].Runs.at(0).Format.Font, "Arial Greek");
}

// List bullets in the symbol fonts' private-use range read as the characters the fonts draw there.
TEST(RichText, SymbolFontBulletsReadAsTheirCharacters) {
    struct Case {
        const char* what;
        std::string rtf;
        std::string text;
    };
    // Charset 2 marks f1 and f2 as symbol fonts; f0 is a text font, used to show the same bytes
    // stay ordinary characters there.
    const std::string fonts =
        R"({\fonttbl{\f0\fcharset0 Arial;}{\f1\fnil\fcharset2 Symbol;}{\f2\fnil\fcharset2 Wingdings;}})";
    const Case cases[] = {
        {"unicode Symbol bullet", R"({\rtf1 {\listtext \u-3913?\tab}Item})", "\u2022\tItem"},
        {"unicode Wingdings bullets", R"({\rtf1 \u-3929?\u-3978?\u-3880?\u-3844?\u-3988?\u-3986?\u-3983?})",
         "\u25AA\u2756\u27A2\u2713\u25CF\u25A0\u2751"},
        {"Symbol byte", R"({\rtf1\ansi\deff0)" + fonts + R"({\listtext\f1 \'b7\tab}Item})", "\u2022\tItem"},
        {"Wingdings bytes", R"({\rtf1\ansi\deff0)" + fonts + R"({\f2 \'a7\'76\'d8\'fc l})", "\u25AA\u2756\u27A2\u2713 \u25CF"},
        {"other letters of a symbol font stay", R"({\rtf1\ansi\deff0)" + fonts + R"({\f1 a}{\f2 x})", "ax"},
        {"the same bytes in a text font are text", R"({\rtf1\ansi\deff0)" + fonts + R"(\f0 \'b7\'a7 l)", "\u00B7\u00A7 l"},
        {"a Wingdings shape in the Symbol font is not a bullet", R"({\rtf1\ansi\deff0)" + fonts + R"({\f1 \'a7})", "\u00A7"},
    };
    // The last case shows the mapping depends on the font: byte 0xA7 becomes a shape under
    // Wingdings but not under Symbol.
    for (const Case& c : cases) EXPECT_EQ(RtfPlainText(ReadRtf(c.rtf)), c.text) << c.what;
}

// Font names of every kind come back as they were written: the characters that end a font entry or
// open and close groups are escaped, characters outside the code page too, and a tab or a line
// separator goes as its control word.
TEST(RichText, FontNamesRoundTrip) {
    // A fixed seed makes the 3000 random names the same on every run, so a failure can be
    // reproduced.
    std::mt19937 rng(20260301);
    // The pieces include the entry end ;, braces, backslash, the apostrophe of hex escapes, a
    // digit that could merge into a preceding control word's number, non-ASCII characters, and tab
    // and line separator, which have their own control words.
    const std::vector<std::string> pieces = {"A", "r", " ", ";", "{", "}", "\\", "'", "0", "\u00E9", "\u0416",
                                             "\u4E2D", "\U0001F600", "\t", "\u2028", "\u2014"};
    for (int i = 0; i < 3000; ++i) {
        std::string name;
        const int length = 1 + static_cast<int>(rng() % 10);
        for (int k = 0; k < length; ++k) name += pieces[rng() % pieces.size()];
        // Blanks at the ends are no part of a name.
        while (!name.empty() && name.front() == ' ') name.erase(name.begin());
        while (!name.empty() && name.back() == ' ') name.pop_back();
        // A name made only of blanks trims to nothing and is skipped.
        if (name.empty()) continue;
        RtfCharFormat f = Courier();
        f.Font = name;
        RtfDocument doc;
        RtfParagraph p;
        // The second run in Courier forces a font change and a second font-table entry, so the
        // random name must end exactly where the writer puts its semicolon.
        p.Runs = {{"text", f}, {"more", Courier()}};
        doc.Paragraphs = {p};
        const RtfDocument back = ReadRtf(WriteRtf(doc));
        ASSERT_EQ(back, doc) << name << "\n" << WriteRtf(doc);
    }
    // Brace initialisation gives the name, 12 points, three false flags and a default last member.
    const std::string rtf = WriteRtf(RtfFromPlainText("x", RtfCharFormat{"Ar;ial{x}\\", 12, false, false, false, {}}, {}));
    // The semicolon that would end the entry goes as the hex escape \'3b, while braces and
    // backslash get a backslash prefix.
    EXPECT_NE(rtf.find(R"(Ar\'3bial\{x\}\\;)"), std::string::npos) << rtf;

    // A font the reader names by a tab alone, and the text in it, come back in that font.
    const RtfDocument tabFont = ReadRtf("{\\fonttbl\\f\t}\\f'");
    // Input with no \rtf header still reads, and a font-table entry named only by a tab gives a
    // single run in a font with that name.
    ASSERT_EQ(tabFont.Paragraphs.size(), 1u);
    ASSERT_EQ(tabFont.Paragraphs[0].Runs.size(), 1u);
    EXPECT_EQ(tabFont.Paragraphs[0].Runs[0].Format.Font, "\t");
    EXPECT_EQ(ReadRtf(WriteRtf(tabFont)), tabFont) << WriteRtf(tabFont);
}

// The fonts, colours, styles, generator, info and page-description groups and the picture, object,
// header and footer groups must all add no text; only the body's three paragraphs should come out.
TEST(RichText, WordProcessorFileKeepsItsTextAndFormats) {
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Liberation Sans;}"
        "{\\f1\\fmodern Courier New;}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n"
        "{\\stylesheet{\\s0\\snext0 Normal;}{\\s1 Heading 1;}}\r\n"
        "{\\*\\generator LibreOffice;}{\\info{\\title Secret title}{\\author Someone}}\r\n"
        "{\\*\\pgdsctbl {\\pgdsc0 Default;}}\r\n"
        "\\paperw12240\\paperh15840\\margl1134\\sectd\\pard\\plain \\f0\\fs24\\cf1\\b Bold blue\\b0\\cf0  plain\\par\r\n"
        "\\pard\\qc\\li720 {\\f1\\i centred}\\par\r\n"
        "{\\pict\\pngblip 89504e470d0a}{\\object junk}{\\header head}{\\footer foot}"
        "last}";
    RtfReadReport report;
    const RtfDocument doc = ReadRtf(rtf, &report);
    // The CRLFs between groups in the source are ignored, and a document ending without \par still
    // keeps its last paragraph's text.
    EXPECT_EQ(RtfPlainText(doc), "Bold blue plain\r\ncentred\r\nlast");
    ASSERT_EQ(doc.Paragraphs.size(), 3u);
    const RtfRun& first = doc.Paragraphs[0].Runs[0];
    EXPECT_EQ(first.Text, "Bold blue");
    EXPECT_TRUE(first.Format.Bold);
    // \cf1 takes the colour table's first entry after the empty one, red 0, green 0, blue 255,
    // stored as 0x0000FF.
    EXPECT_EQ(first.Format.Colour, 0x0000FFu);
    EXPECT_EQ(first.Format.Font, "Liberation Sans");
    // \fs24 is 24 half points, so 12 points.
    EXPECT_EQ(first.Format.PointSize, 12);
    EXPECT_FALSE(doc.Paragraphs[0].Runs[1].Format.Bold);
    EXPECT_EQ(doc.Paragraphs[1].Align, RtfAlign::Center);
    EXPECT_EQ(doc.Paragraphs[1].LeftIndentTw, 720);
    EXPECT_TRUE(doc.Paragraphs[1].Runs[0].Format.Italic);
    EXPECT_EQ(doc.Paragraphs[1].Runs[0].Format.Font, "Courier New");
    // The report stays empty, so every control word in this file is one the reader knows.
    EXPECT_TRUE(report.UnknownWords.empty()) << *report.UnknownWords.begin();
}

TEST(RichText, MalformedInputGivesTheTextUpToWhereItStops) {
    struct Case {
        const char* what;
        std::string rtf;
        std::string text;
    };
    const Case cases[] = {
        {"truncated in a word", "{\\rtf1 abc\\par de\\b", "abc\r\nde"},
        {"lone backslash at the end", "{\\rtf1 abc\\", "abc"},
        {"unbalanced close", "{\\rtf1 a}}}b", "ab"},
        {"truncated escape", "{\\rtf1 a\\'", "a"},
        {"huge numbers", "{\\rtf1\\fs99999999999999 a\\u99999999999?b\\bin99999999999", "a\uFFFFb"},
        {"deep nesting", "{\\rtf1 x" + std::string(10000, '{') + "deep" + std::string(10000, '}') + "y}", "xy"},
        {"empty", "", ""},
        {"not rtf at all", "plain text", "plain text"},
    };
    for (const Case& c : cases) EXPECT_EQ(RtfPlainText(ReadRtf(c.rtf)), c.text) << c.what;
}

TEST(RichText, RecognisesRichTextByItsOpening) {
    EXPECT_TRUE(LooksLikeRtf("{\\rtf1 x}"));
    // A byte-order mark and whitespace before the opening brace are accepted.
    EXPECT_TRUE(LooksLikeRtf("\xEF\xBB\xBF  \r\n{\\rtf1 x}"));
    // An opening cut short before \rtf is complete is rejected, and so is text ahead of the brace.
    EXPECT_FALSE(LooksLikeRtf("{\\rt"));
    EXPECT_FALSE(LooksLikeRtf("text {\\rtf1}"));
    // A file that some editors start with a UTF-8 byte-order mark is read after it, the text alone too.
    const std::string marked = "\xEF\xBB\xBF{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Caf\\'e9\\par}";
    // Arial has no charset, so \'e9 reads in Windows-1252 and comes out as the UTF-8 bytes C3 A9;
    // the final \par with nothing after it opens no paragraph, so no newline follows.
    EXPECT_EQ(RtfPlainText(ReadRtf(marked), "\n"), "Caf\xC3\xA9");
    // ReadRtfPlainText goes straight to text and must skip the mark the same way.
    EXPECT_EQ(ReadRtfPlainText(marked, "\n"), "Caf\xC3\xA9");
}

// Random bytes and random mutations of a real document: the reader ends, what it gives writes and
// reads back to the same text, and the text read alone is the same text.
TEST(RichText, RandomInputNeverBreaksTheReader) {
    // The seed document is produced by the writer, so mutations start from RTF it actually emits;
    // the fixed seed repeats the same 3000 trials.
    std::mt19937 rng(20261216);
    const std::string seed = WriteRtf(RtfFromPlainText("A line\nSecond \u00BA \u20AC", Courier(), RtfParagraph{}));
    // Mutations draw mostly from RTF syntax: braces, backslash, apostrophe, star, letters of
    // common control words, digits, minus, blanks, line ends and one byte above 0x7F.
    const std::string alphabet = "{}\\'*abcdefuclnprtsx0123456789- \r\n\xBA";
    for (int i = 0; i < 3000; ++i) {
        std::string input = seed;
        const int edits = 1 + static_cast<int>(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            // On an empty string the position is 0, so an insert still works while erase and
            // replace are skipped.
            const std::size_t at = input.empty() ? 0 : rng() % input.size();
            const char c = alphabet[rng() % alphabet.size()];
            switch (rng() % 3) {
                case 0: input.insert(at, 1, c); break;
                case 1: if (!input.empty()) input.erase(at, 1); break;
                default: if (!input.empty()) input[at] = c; break;
            }
        }
        const RtfDocument doc = ReadRtf(input);
        // Only the text is compared after writing and reading again, not the documents.
        EXPECT_EQ(RtfPlainText(ReadRtf(WriteRtf(doc))), RtfPlainText(doc)) << input;
        // The text-only reader must give exactly what flattening a full read gives.
        EXPECT_EQ(ReadRtfPlainText(input, "\n"), RtfPlainText(doc, "\n")) << input;
    }
}

}  // namespace
