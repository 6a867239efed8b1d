#!/usr/bin/env bash
# Whole-run figures of the released program against the plain C floor:
# wall time (alternating runs), instructions (callgrind), write calls, peak
# memory, and heap blocks (memcheck on the dynamic build). Figures only.
# Usage: bench/run.sh   after: cmake --preset bench && cmake --build --preset bench
set -euo pipefail
cd "$(dirname "$0")/.."
b=build/bench
program=$b/pelmo14
floor=$b/bench/floor
dynamic=$b/tests/e2e/pelmo14_dynamic
input=$(mktemp)
trap 'rm -f "$input"' EXIT
printf '5\n-3\n12\n9\n9\n-1\n7\n' >"$input"

cmp <("$program" <"$input") <("$floor" <"$input") && echo "same standard output: yes"

echo "== wall time"
"$b/bench/whole_run" "$program" "$floor" "$input" "${PAIRS:-400}"

echo "== instructions (callgrind)"
count() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" <"$input" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'; }
p=$(count "$program"); f=$(count "$floor")
echo "program: $p  floor: $f  ratio: $(awk -v p="$p" -v f="$f" 'BEGIN {printf "%.3f", p / f}')"

echo "== write calls"
trace=$(mktemp)
writes() {
    strace -e trace=write -o "$trace" "$1" <"$input" >/dev/null
    sed -n 's/^write(1, .*) *= \([0-9]*\)$/\1/p' "$trace" | tr '\n' ' ' | md5sum | cut -c1-8
    grep -c '^write(1,' "$trace"
}
echo "program: $(writes "$program" | tr '\n' ' ')"
echo "floor:   $(writes "$floor" | tr '\n' ' ')(a digest of the write sizes, then the count)"
rm -f "$trace"

if [ -x "$dynamic" ]; then
    echo "== heap (memcheck, dynamic build)"
    valgrind --leak-check=full "$dynamic" <"$input" 2>&1 >/dev/null |
        grep -E 'total heap usage|definitely lost|indirectly lost|still reachable' | sed 's/^==[0-9]*== *//'
fi
