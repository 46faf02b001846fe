# Sourced by the scripts that run a test program inside something they start (an X server, a print
# spooler): runs the command, a GoogleTest program, with its report written into the folder $1, says
# how many of its tests ran and how many skipped, and fails when none ran. A run whose tests all
# skipped, or whose filter matched none, tested nothing, and the test runner must not count it as
# passed. A command that writes no report (a wrapper in between that counts for itself) keeps its
# exit status as it is.
#   . count_tests_run.sh; run_counting_tests FOLDER COMMAND [ARGUMENT...]
run_counting_tests() {
    report=$1/test-report.xml
    shift
    rm -f "$report"
    GTEST_OUTPUT=xml:$report "$@"
    status=$?
    [ -f "$report" ] || return "$status"
    # One line per test in the report; a test that ran (passed or failed) is "completed".
    ran=$(grep -c '<testcase .* result="completed"' "$report")
    skipped=$(grep -c '<testcase .* result="skipped"' "$report")
    echo "tests run: $ran, skipped: $skipped"
    if [ "$status" -eq 0 ] && [ "$ran" -eq 0 ]; then
        echo "no test ran: nothing was tested"
        return 1
    fi
    return "$status"
}
