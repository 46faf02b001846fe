// Fuzz targets of the program's readers. A target is one source file that defines
//
//     extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
//
// and nothing else that a driver needs. The same source is built twice:
//   - with the seeded random driver (random_driver.cpp), in every sanitizer build, by the compiler
//     of the build;
//   - with libFuzzer, when clang and its fuzzer runtime are installed, in a clang build of its own
//     that the sanitizer build makes as a sub-build (libfuzzer/CMakeLists.txt).
// ctest runs each for a fixed number of inputs (Q763_FUZZ_RUNS), starting from the seed files in
// tests/fuzz/seeds/<name>_fuzz/.
//
// Adding a target for a new reader (airport database lines, W&B configuration files, rich text):
//   1. write tests/fuzz/<name>_fuzz.cpp: feed `data` to the reader and check what must always hold
//      (FUZZ_CHECK below), never only that it did not crash; keep one input fast (well under 1 ms);
//   2. put a few small seed files into tests/fuzz/seeds/<name>_fuzz/ (a good file, one cut short);
//   3. add one line to tests/fuzz/CMakeLists.txt:
//          q763_add_fuzz_target(<name>_fuzz FOLDERS <folders of the reader's sources>)
// A failing input is written as crash-<target>-<n> into the test's working folder; run the target
// with that file as its only argument to see the failure again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A property every input must keep; a broken one ends the run at once, so that both drivers keep
// the input.
#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
