/*
 * Checks that rich text written by WriteRtf survives a trip through an external office suite run
 * from the shell. The test builds a document with RtfFromPlainText and writes it. It has the suite
 * convert the file to UTF-8 text and checks that each line appears there. It then converts the
 * file to an office document and back to RTF, reads that with ReadRtf, and checks the same lines
 * and the bold run again. Convert and OfficeInstalled wrap std::system, and the test skips when
 * the suite is absent or in an address-sanitizer build.
 */
#include "output/rich_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/app/text_encoding.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Converts `input` with the office suite into `format` in `outDir`; false when it is not installed.
bool Convert(const fs::path& input, const std::string& format, const fs::path& outDir, const fs::path& profile) {
    // Paths and the format are single-quoted for the shell and all output is discarded, so only
    // the exit status tells success; UserInstallation points the suite at the given profile folder
    // rather than the user's own.
    const std::string cmd = "soffice -env:UserInstallation=file://" + profile.string() +
                            " --headless --norestore --convert-to '" + format + "' --outdir '" + outDir.string() + "' '" +
                            input.string() + "' >/dev/null 2>&1";
    // Any nonzero status from the shell, including one for a program that could not run, counts as
    // failure.
    return std::system(cmd.c_str()) == 0;
}

// command -v exits with zero only when soffice is found on the PATH.
bool OfficeInstalled() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

// Our rich text opens in a word processor with its text, and what the word processor writes back
// opens in ours with the same text.
TEST(RichTextOffice, DocumentsTravelToTheWordProcessorAndBack) {
    if (!OfficeInstalled()) GTEST_SKIP() << "no office suite installed";
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the office suite is run by the plain build only";
#endif
    // Each conversion keeps the input's base name, so the text, office and re-exported RTF outputs
    // need separate folders to avoid overwriting one another.
    const fs::path dir = FreshTestFolder("rich-text-office");
    const fs::path profile = dir / "profile";
    fs::create_directories(dir / "txt");
    fs::create_directories(dir / "odt");
    fs::create_directories(dir / "back");

    RtfCharFormat courier;
    courier.Font = "Courier New";
    courier.PointSize = 9.75;
    RtfParagraph indent;
    indent.LeftIndentTw = 200;
    indent.RightIndentTw = 200;
    // Letters outside the code page, with a digit and a blank right after some of them.
    const char* OtherScripts = "\u041C\u043E\u0441\u043A\u0432\u0430 2026 \u0391\u03B8\u03AE\u03BD\u03B1\u0141\u00F3d\u017A \u6771\u4EAC7 x";
    // Doubled and tripled blanks, braces, a backslash and characters beyond the code page check
    // that the writer escapes what it must and keeps runs of blanks.
    RtfDocument ours = RtfFromPlainText(
        std::string("TAKEOFF, For  XQ-BTD   Ed. 3\nTemperature..........  15 \u00BAC\nCost 5 \u20AC {x} \\ y\n") + OtherScripts,
        courier, indent);
    RtfCharFormat bold = courier;
    bold.Bold = true;
    // The bold run is appended after the first paragraph's plain run, so the first converted line
    // ends with " bold part".
    ours.Paragraphs[0].Runs.push_back({" bold part", bold});
    std::ofstream(dir / "ours.rtf", std::ios::binary) << WriteRtf(ours);

    ASSERT_TRUE(Convert(dir / "ours.rtf", "txt:Text (encoded):UTF8", dir / "txt", profile));
    std::string text = ReadFile(dir / "txt" / "ours.txt");
    // The text export may start with a UTF-8 byte-order mark, which would otherwise sit in front
    // of the first expected line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.erase(0, 3);
    for (const char* line : {"TAKEOFF, For  XQ-BTD   Ed. 3 bold part", "Temperature..........  15 \u00BAC",
                             "Cost 5 \u20AC {x} \\ y", OtherScripts}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }

    // Going to odt and back to rtf makes the suite write its own RTF, which ReadRtf then has to
    // parse.
    ASSERT_TRUE(Convert(dir / "ours.rtf", "odt", dir / "odt", profile));
    ASSERT_TRUE(Convert(dir / "odt" / "ours.odt", "rtf", dir / "back", profile));
    const std::string theirs = ReadFile(dir / "back" / "ours.rtf");
    ASSERT_TRUE(LooksLikeRtf(theirs));
    const RtfDocument read = ReadRtf(theirs);
    // Paragraphs are joined with a newline so each expected line can be found as a substring.
    const std::string back = RtfPlainText(read, "\n");
    for (const char* line : {"TAKEOFF, For  XQ-BTD   Ed. 3 bold part", "Temperature..........  15 \u00BAC",
                             "Cost 5 \u20AC {x} \\ y", OtherScripts}) {
        EXPECT_NE(back.find(line), std::string::npos) << line << "\n" << back;
    }
    // Any run that holds the appended text and is bold passes, whatever run boundaries the suite's
    // output has.
    bool sawBold = false;
    for (const RtfParagraph& p : read.Paragraphs) {
        for (const RtfRun& r : p.Runs) sawBold = sawBold || (r.Format.Bold && r.Text.find("bold part") != std::string::npos);
    }
    EXPECT_TRUE(sawBold);
}

}  // namespace
