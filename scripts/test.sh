#!/bin/sh
# Installs what the tests need and is missing, then builds and runs every test twice: a plain build
# and a build with AddressSanitizer and UndefinedBehaviorSanitizer, which also runs the fuzz targets
# over a fixed number of inputs each (with libFuzzer when clang is installed). Both must pass.
set -eu
cd "$(dirname -- "$0")/.."
sh scripts/as-user.sh "sh scripts/test.sh"
sh scripts/install-deps.sh test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ763_WERROR=ON -DQ763_TESTS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQ763_SANITIZE=ON -DQ763_WERROR=ON -DQ763_TESTS=ON
cmake --build build-asan -j "$jobs"
LSAN_OPTIONS=suppressions="$PWD/tests/support/lsan_suppressions.txt" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
