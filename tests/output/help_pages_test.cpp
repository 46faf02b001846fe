#include "output/rich_text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_paths.h"

namespace {

// The help pages the program ships read in full with the program's own reader: no control word it
// passes over, and the page's title as its first paragraph.
TEST(HelpPages, EachShippedPageReadsWithItsTitleFirst) {
    const char* titles[] = {"Quick Start", "TAKEOFF", "LANDING", "W & B", "PRINTING", "File Saving", "Airport Database"};
    for (int page = 1; page <= 7; ++page) {
        const auto file = SourceFolder() / "data" / ("dvbh0" + std::to_string(page) + ".hlp");
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(LooksLikeRtf(bytes)) << file;
        RtfReadReport report;
        const RtfDocument doc = ReadRtf(bytes, &report);
        EXPECT_TRUE(report.UnknownWords.empty()) << file << ": " << *report.UnknownWords.begin();
        ASSERT_GT(doc.Paragraphs.size(), 3u) << file;
        EXPECT_EQ(RtfPlainText({{doc.Paragraphs[0]}}), titles[page - 1]) << file;
        EXPECT_TRUE(doc.Paragraphs[0].Runs[0].Format.Bold) << file;
    }
}

}  // namespace
