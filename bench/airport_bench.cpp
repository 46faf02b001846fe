// Timing of one whole airport look-up on the shipped database: reading both files, decoding every
// airport line up to the identifier and every runway line, and building the report. Cases: an
// identifier near the top, the last airport of the file, and one the database does not hold (which
// reads the airport file to its end and skips the runway file).
//
//   cmake --build <build> --target airport_bench && <build>/bin/airport_bench
#include <benchmark/benchmark.h>

#include <string>

#include "entry/airportdb/airport_lookup.h"

namespace {

const std::filesystem::path DataFolder = Q763_DATA_DIR;

// The identifier of the last airport line of the shipped file.
std::string LastIdentifier() {
    const DatabaseFile f = ReadDatabaseFile(DataFolder / AirportFileName);
    std::string last;
    RecordFields fields;
    ForEachLine(f.bytes, [&](std::string_view line) {
        if (DecodeRecordLine(line, AirportFieldCount, RecordKind::Airport, fields)) last = fields[3];
        return true;
    });
    return last;
}

void Lookup(benchmark::State& st, const std::string& id) {
    CalcState s;
    for (auto _ : st) {
        const std::string problem = FirstSearch(s, id, DataFolder);
        std::string report = AirportReport(s);
        benchmark::DoNotOptimize(report);
        benchmark::DoNotOptimize(problem);
    }
    st.counters["runways"] = s.RWYcount;
    st.counters["found"] = s.ArptNotFound == 0;
}

const std::string kLast = LastIdentifier();

BENCHMARK_CAPTURE(Lookup, first_KASE, std::string("KASE"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, last_in_file, kLast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, not_found, std::string("ZZZZ9"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
