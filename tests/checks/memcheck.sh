#!/usr/bin/env bash
# Runs under valgrind's memcheck: no memory errors in any, and the blocks
# that the allocator took and still holds at exit are the cells and nothing
# else. A complete run keeps its seven cells (and no other block); a run
# whose first cell the memory limit refuses keeps none: a refused request
# takes nothing.
# Usage: memcheck.sh PROGRAM
set -euo pipefail
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0

# memcheck_case NAME INPUT LIMIT STATUS CELLS [TOTAL]: LIMIT "" leaves the
# memory limit unset; TOTAL, where given, counts every block left.
memcheck_case() {
    local name=$1 input=$2 limit=$3 want_status=$4 want_cells=$5 want_total=${6:-}
    local status=0
    printf '%b' "$input" |
        env -u PELMO14_MEMORY_LIMIT ${limit:+PELMO14_MEMORY_LIMIT=$limit} \
            valgrind --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=none \
            --error-exitcode=99 --log-file="$log" "$program" >/dev/null 2>&1 || status=$?
    echo "== $name"
    cat "$log"
    # Blocks in every leak category, and the cells: blocks that malloc gave
    # the allocator itself (the exception that a refusal raises is taken by
    # the C++ runtime on the allocator's behalf).
    local total cells
    total=$(awk '/(definitely lost|indirectly lost|possibly lost|still reachable):/ {n += $(NF-1)} END {print n+0}' "$log")
    cells=$(awk '/blocks are .* in loss record/ {match($0, /in [0-9,]+ blocks/); s = substr($0, RSTART + 3, RLENGTH - 10); gsub(",", "", s); blocks = s; keep = 1; next}
                 keep && / by 0x/ {if (/pelmo14::Allocate/) cells += blocks; keep = 0}
                 /^==[0-9]+== $/ {keep = 0}
                 END {print cells+0}' "$log")
    echo "exit status $status, blocks left at exit: $total, cells from the allocator: $cells"
    if [ "$status" -ne "$want_status" ]; then
        echo "FAIL: $name: exit status $status, not $want_status"
        failed=1
    elif ! grep -q 'ERROR SUMMARY: 0 errors' "$log"; then
        echo "FAIL: $name: memory errors"
        failed=1
    elif [ "$cells" -ne "$want_cells" ] || { [ -n "$want_total" ] && [ "$total" -ne "$want_total" ]; }; then
        echo "FAIL: $name: expected $want_cells cells${want_total:+ and $want_total blocks in all}"
        failed=1
    fi
}

memcheck_case "complete run" '5\nabc\n3\n9\n9\n-1\n12\n7\n' "" 0 7 7
memcheck_case "first cell refused by the limit" '5\n' 0 1 0
[ "$failed" -eq 0 ] || exit 1
echo "PASS"
