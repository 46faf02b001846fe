#!/bin/sh
# Runs the tests of a build once on each desktop the program must work the same on: C, German (with
# the print system's German messages, which Debian's cups ships), Norwegian, Turkish, French and
# Arabic. LANG and LC_ALL name the locale and LANGUAGE is cleared, as on a desktop set to that
# language alone. A locale the system has not generated is made with localedef from Debian's locale
# sources (the locales package) into the build folder and found there through LOCPATH; the system's
# own locales are left as they are. Prints, for each locale, ctest's count and what the print system
# says as its default destination in that language, and fails when any run failed.
#   sh scripts/test-locales.sh [BUILD_FOLDER [CTEST_ARGUMENT...]]     (default: build -j4)
set -u
cd "$(dirname -- "$0")/.."
build=${1:-build}
[ "$#" -eq 0 ] || shift
[ "$#" -gt 0 ] || set -- -j4
if [ ! -f "$build/CTestTestfile.cmake" ]; then
    echo "test-locales: $build holds no configured build; build it first (sh scripts/test.sh does)" >&2
    exit 2
fi
case "$build" in
    /*) made="$build/locales" ;;
    *) made="$PWD/$build/locales" ;;
esac
# As scripts/test.sh runs the tests (the sanitizers' settings serve a sanitizer build).
QT_QPA_PLATFORM=offscreen
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/support/lsan_suppressions.txt}
export QT_QPA_PLATFORM UBSAN_OPTIONS LSAN_OPTIONS
summary=""
failed=0
for locale in C de_DE.UTF-8 nb_NO.UTF-8 tr_TR.UTF-8 fr_FR.UTF-8 ar_EG.UTF-8; do
    locpath=${LOCPATH:-}
    # A generated UTF-8 locale says so; one the C library cannot find falls back to ASCII.
    if [ "$locale" != C ] && [ "$(LC_ALL=$locale locale charmap 2>/dev/null)" != UTF-8 ]; then
        source=${locale%%.*}
        if [ ! -d "$made/$locale" ]; then
            mkdir -p "$made"
            # localedef warns, and exits 1, for harmless things; the folder tells whether it made one.
            localedef -i "$source" -f UTF-8 "$made/$locale" >/dev/null 2>&1
        fi
        if [ ! -d "$made/$locale" ]; then
            echo "test-locales: $locale is not generated and localedef could not make it (is Debian's locales installed?)" >&2
            exit 1
        fi
        locpath="$made:/usr/lib/locale"
    fi
    echo "=== $locale"
    log="$build/test-locales-$locale.log"
    (
        LANG=$locale LC_ALL=$locale LANGUAGE=
        export LANG LC_ALL LANGUAGE
        if [ -n "$locpath" ]; then LOCPATH=$locpath; export LOCPATH; fi
        echo "the print system says: $(sh tests/support/with_print_queue.sh lpstat -d 2>&1 | head -n 1)"
        ctest --test-dir "$build" --output-on-failure "$@" >"$log" 2>&1
    )
    status=$?
    count=$(grep -E "tests passed, [0-9]+ tests failed" "$log" | tail -n 1)
    [ "$status" -eq 0 ] || { failed=1; grep -E "^\s+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess|Exception|Not Run)" "$log"; }
    echo "$count (log: $log)"
    summary="$summary$locale: ${count:-no count, ctest exited $status}
"
done
echo "=== summary"
printf '%s' "$summary"
exit "$failed"
