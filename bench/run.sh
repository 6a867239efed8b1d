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
dynamic=$b/bench/dynamic_run
# Everything the figures come from, or no figures at all.
source tests/checks/need.sh
need valgrind valgrind
need strace strace
need python3 python3
missing=()
for file in "$program" "$floor" "$b/bench/floor_skip" "$b/bench/whole_run" "$b/bench/read_all" "$dynamic"; do
    [ -x "$file" ] || missing+=("$file")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "bench/run.sh: missing, so no figures:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    echo "build them with: cmake --preset bench && cmake --build --preset bench" >&2
    exit 1
fi
input=$(mktemp)
trap 'rm -f "$input"' EXIT
printf '5\n-3\n12\n9\n9\n-1\n7\n' >"$input"

if ! cmp -s <("$program" <"$input") <("$floor" <"$input"); then
    echo "bench/run.sh: the program and the floor write different bytes; no figures" >&2
    exit 1
fi
echo "same standard output: yes"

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

echo "== heap (memcheck, dynamic build)"
valgrind --leak-check=full "$dynamic" <"$input" 2>&1 >/dev/null |
    grep -E 'total heap usage|definitely lost|indirectly lost|still reachable' | sed 's/^==[0-9]*== *//'

echo "== reading: instructions per byte (callgrind, start-up subtracted)"
work=$(mktemp -d)
python3 - "$work" <<'PY'
import sys
d = sys.argv[1]
cases = {
    "short": "12345\n",
    "long": "0" * 254 + "7\n",
    "based": "16#7F_FF#E2\n",
    "skip": " \n\t\n",
}
for name, piece in cases.items():
    text = piece * (262144 // len(piece))
    if name == "skip":
        text += "42\n"
    open(f"{d}/{name}", "w").write(text)
open(f"{d}/empty", "w").close()
PY
ir() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'; }
per_byte() { # program args... < file; prints instructions per byte above the empty run
    local file=$1; shift
    local base full
    base=$(ir "$@" <"$work/empty"); full=$(ir "$@" <"$work/$file")
    awk -v f="$full" -v b="$base" -v n="$(stat -c %s "$work/$file")" 'BEGIN {printf "%.2f", (f - b) / n}'
}
printf '%-6s %8s %8s %8s %14s\n' case floor load get "floor/load"
for c in short long based skip; do
    fl=$(per_byte $c "$b/bench/floor_skip"); ld=$(per_byte $c "$b/bench/read_all" load)
    gt=$(per_byte $c "$b/bench/read_all")
    printf '%-6s %8s %8s %8s %14s\n' $c "$fl" "$ld" "$gt" "$(awk -v a="$fl" -v b="$ld" 'BEGIN {printf "%.0f%%", 100 * a / b}')"
done
echo "== reading: wall time against the floor over 16 MiB (median of ${READ_PAIRS:-15} alternating pairs)"
for c in short long based skip; do
    for k in $(seq 64); do cat "$work/$c"; done >"$work/${c}16"
done
ratio() { # file: the floor's time over the program's, as a percentage
    "$b/bench/whole_run" "$b/bench/read_all" "$b/bench/floor_skip" "$1" "${READ_PAIRS:-15}" |
        sed -n 's/.*floor): //p' | awk '{printf "%.0f%%", 100 / $1}'
}
printf '%-6s %12s %12s\n' case floor/load floor/get
for c in short long based skip; do
    printf '%-6s %12s %12s\n' $c "$(READ_ALL=load ratio "$work/${c}16")" "$(ratio "$work/${c}16")"
done
rm -rf "$work"
echo "(bytes per second in one process: build/bench/bench/get_bench)"
