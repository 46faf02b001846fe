#!/bin/sh
# The scripts that run a test program inside an X server or a print spooler of its own
# (tests/support) pass only when some test of the program ran: a run whose tests all skipped, or
# whose filter matched none, fails and says so, and they say how many tests ran. A wrapper that
# cannot start what it starts skips (77) as before; when every wrapper does, so does this test.
#   test_wrappers_test.sh SUPPORT_FOLDER OUTCOMES_PROGRAM
set -u
support=$1
program=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/wrappers-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
failures=0
checked=0

# expect WRAPPER WHAT FILTER STATUS TEXT: the wrapper running the program's tests that FILTER names
# ends with STATUS and prints a line holding TEXT.
expect() {
    wrapper=$1 what=$2 filter=$3 status=$4 text=$5
    case "$wrapper" in
        x-server) set -- sh "$support/on_x_server.sh" ;;
        print-queue) set -- sh "$support/with_print_queue.sh" ;;
        users-printer) set -- sh "$support/with_a_users_printer_settings.sh" sh "$support/with_print_queue.sh" ;;
    esac
    "$@" "$program" --gtest_filter="$filter" >"$work/out" 2>&1
    got=$?
    if [ "$got" -eq 77 ]; then
        echo "$wrapper: skipped, $(head -n 1 "$work/out")"
        return
    fi
    checked=$((checked + 1))
    if [ "$got" -ne "$status" ] || ! grep -qF -- "$text" "$work/out"; then
        echo "FAILED, $wrapper, $what: status $got (expected $status, with a line holding \"$text\"); it printed:"
        sed 's/^/    /' "$work/out"
        failures=$((failures + 1))
    fi
}

for wrapper in x-server print-queue; do
    expect "$wrapper" "a filter that matches no test" "Outcome.NoSuchTest" 1 "no test ran"
    expect "$wrapper" "every test skipped" "Outcome.Skips" 1 "no test ran"
    expect "$wrapper" "one test ran, one skipped" "Outcome.Passes:Outcome.Skips" 0 "tests run: 1, skipped: 1"
    expect "$wrapper" "a test failed" "Outcome.Fails" 1 "tests run: 1, skipped: 0"
done
expect users-printer "every test skipped" "Outcome.Skips" 1 "no test ran"
expect users-printer "one test ran" "Outcome.Passes" 0 "tests run: 1, skipped: 0"

[ "$failures" -eq 0 ] || exit 1
[ "$checked" -gt 0 ] || exit 77
echo "every wrapper fails a run in which no test ran ($checked runs checked)"
