// Timing of the rich-text reader on documents of 16 MB, the size of a large file the output editor
// opens, read for their text alone (as the editor opens a file) and read whole (runs and paragraphs): Western text with escaped bytes, text in a code page of the C library's converters
// (Cyrillic in Windows-1251), a double-byte code page (Shift-JIS), UTF-8 with characters cut by
// format changes, and list bullets in the Symbol font.
//
//   cmake --build <build> --target rich_text_bench && <build>/tests-bin/rich_text_bench
#include <benchmark/benchmark.h>

#include <string>

#include "output/rich_text.h"

namespace {

constexpr std::size_t DocumentBytes = 16u << 20;

// A document of `paragraph` repeated up to the size, after the header.
std::string Document(const std::string& header, const std::string& paragraph) {
    std::string rtf = header;
    rtf.reserve(DocumentBytes + paragraph.size() + 2);
    while (rtf.size() + paragraph.size() + 1 < DocumentBytes) rtf += paragraph;
    rtf += "}";
    return rtf;
}

const std::string Fonts =
    R"({\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fnil\fcharset2 Symbol;}{\f2\fswiss\fcharset204 Arial Cyr;})"
    R"({\f3\fnil\fcharset128 MS Mincho;}})";

void Report(benchmark::State& st, const std::string& rtf, std::size_t textBytes) {
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * rtf.size()));
    st.counters["text_bytes"] = static_cast<double>(textBytes);
}

void ReadText(benchmark::State& st, const std::string& rtf) {
    std::size_t textBytes = 0;
    for (auto _ : st) {
        const std::string text = ReadRtfPlainText(rtf, "\n");
        textBytes = text.size();
        benchmark::DoNotOptimize(textBytes);
    }
    Report(st, rtf, textBytes);
}

void ReadDocument(benchmark::State& st, const std::string& rtf) {
    std::size_t paragraphs = 0;
    for (auto _ : st) {
        const RtfDocument doc = ReadRtf(rtf);
        paragraphs = doc.Paragraphs.size();
        benchmark::DoNotOptimize(paragraphs);
    }
    Report(st, rtf, RtfPlainText(ReadRtf(rtf), "\n").size());
}

const std::string Western = Document(R"({\rtf1\ansi\ansicpg1252\deff0)" + Fonts,
                                     R"(\pard\li200\ri200\plain\f0\fs20 Field Elevation...... 5280 ft, 15 \'baC, 5 \'80, caf\'e9\par)" "\r\n");
const std::string Cyrillic = Document(R"({\rtf1\ansi\ansicpg1251\deff2)" + Fonts,
                                      R"(\pard\plain\f2\fs20 \'cc\'ee\'f1\'ea\'e2\'e0 \'c2\'ed\'f3\'ea\'ee\'e2\'ee 5280 ft\par)" "\r\n");
const std::string ShiftJis = Document(R"({\rtf1\ansi\ansicpg932\deff3)" + Fonts,
                                      R"(\pard\plain\f3\fs20 \'93\'fa\'96\'7b\'8c\'ea\'82\'cc\'95\'b6 runway 34L\par)" "\r\n");
const std::string CutUtf8 = Document(R"({\rtf1\ansi\ansicpg65001\deff0)" + Fonts,
                                     "\\pard\\plain\\f0 Stra\xC3{\\b \xA7}e M\xC3\xBCnchen \xE2\x82{\\i \xAC} 5 \xE2\x82\xAC\\par\r\n");
const std::string Bullets = Document(R"({\rtf1\ansi\ansicpg1252\deff0)" + Fonts,
                                     R"({\listtext\pard\plain\f1\fs20 \'b7\tab}\pard\plain\f0\fs20 Anti-Ice Cowl and Wing\par)" "\r\n");

BENCHMARK_CAPTURE(ReadText, western, Western)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadText, code_page_1251, Cyrillic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadText, shift_jis, ShiftJis)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadText, cut_utf8, CutUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadText, bullets, Bullets)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(ReadDocument, western, Western)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadDocument, code_page_1251, Cyrillic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadDocument, shift_jis, ShiftJis)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadDocument, cut_utf8, CutUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadDocument, bullets, Bullets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
