#!/usr/bin/env bash
# Counts the test cases that the runners' own records say ran: CTest's JUnit
# file (--output-junit) and GoogleTest's XML report (--gtest_output=xml).
# Prints a line per record with its counts and the name of every skipped
# case, then the sum alone on the last line:
#   N passed, N failed, N skipped
# Fails, saying which, when a record is missing or records no case at all.
# Usage: count-results.sh RECORD...
set -uo pipefail
[ "$#" -gt 0 ] || { echo "count-results.sh: no record named" >&2; exit 2; }
status=0
passed=0 failed=0 skipped=0
for record in "$@"; do
    if [ ! -s "$record" ]; then
        echo "missing test record: $record"
        status=1
        continue
    fi
    # One awk record per test case: the text from its <testcase to the next.
    # A failure or a skip shows in the case's status or in an element of it.
    counts=$(awk 'BEGIN { RS = "<testcase" }
        NR > 1 {
            name = $0
            sub(/^[^"]*name="/, "", name)
            sub(/".*/, "", name)
            gsub(/&lt;/, "<", name); gsub(/&gt;/, ">", name); gsub(/&quot;/, "\"", name)
            gsub(/&apos;/, "\047", name); gsub(/&amp;/, "\\&", name)
            if ($0 ~ /<failure|status="fail"/) failed++
            else if ($0 ~ /<skipped|status="notrun"|status="disabled"|result="skipped"|result="suppressed"/) {
                skipped++
                names = names "\n  skipped: " name
            } else passed++
        }
        END { printf "%d %d %d%s\n", passed, failed, skipped, names }' "$record")
    read -r p f s <<<"$(head -n 1 <<<"$counts")"
    echo "$record: $p passed, $f failed, $s skipped"
    tail -n +2 <<<"$counts"
    if [ $((p + f + s)) -eq 0 ]; then
        echo "no test case in $record"
        status=1
    fi
    passed=$((passed + p)) failed=$((failed + f)) skipped=$((skipped + s))
done
echo "$passed passed, $failed failed, $skipped skipped"
exit "$status"
