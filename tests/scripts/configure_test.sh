#!/bin/sh
# The configure step that every start of the program runs (scripts/run.sh, with the tests off) says
# nothing is missing: a "Could NOT find" line among what a start prints reads as an error to whoever
# starts the program, though the build needs nothing more.
#   configure_test.sh PROJECT
set -u
build=$(mktemp -d "${TMPDIR:-/tmp}/configure-test.XXXXXX")
trap 'rm -rf "$build"' EXIT
trap 'exit 1' INT TERM
if ! cmake -S "$1" -B "$build/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ763_TESTS=OFF >"$build/log" 2>&1; then
    echo "the configure step failed:"
    cat "$build/log"
    exit 1
fi
if grep -i "could not find" "$build/log"; then
    echo "the configure step of a start printed the lines above"
    exit 1
fi
echo "the configure step of a start names nothing missing"
