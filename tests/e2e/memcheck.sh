#!/usr/bin/env bash
# A complete run under valgrind's memcheck: no memory errors, and the blocks
# still allocated at exit are the seven cells and nothing else.
# Usage: memcheck.sh PROGRAM
set -euo pipefail
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '5\nabc\n3\n9\n9\n-1\n12\n7\n' |
    valgrind --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=none \
        --error-exitcode=99 --log-file="$log" "$program" >/dev/null || status=$?
cat "$log"
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
grep -q 'ERROR SUMMARY: 0 errors' "$log" || { echo "FAIL: memory errors"; exit 1; }
# Blocks in every leak category, and blocks taken through the allocator.
total=$(awk '/(definitely lost|indirectly lost|possibly lost|still reachable):/ {n += $(NF-1)} END {print n+0}' "$log")
cells=$(awk '/blocks are .* in loss record/ {match($0, /in [0-9,]+ blocks/); s = substr($0, RSTART + 3, RLENGTH - 10); gsub(",", "", s); blocks = s; keep = 1; next}
             keep && /pelmo14::Allocate/ {cells += blocks; keep = 0}
             /^==[0-9]+== $/ {keep = 0}
             END {print cells+0}' "$log")
echo "blocks left at exit: $total, cells from the allocator: $cells"
[ "$total" -eq 7 ] && [ "$cells" -eq 7 ] || { echo "FAIL: expected the seven cells only"; exit 1; }
echo "PASS"
