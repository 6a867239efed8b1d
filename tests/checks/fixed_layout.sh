#!/bin/sh
# Checks that a Windows program started through the wine runner runs with
# address-space randomization off, so that every start has the layout seen
# here, and that its loader's heap does not cover the page that wine maps
# at 0x7ffe0000 (the shared user data page), wherever the loader is.
# With --judge, judges a layout read before: the process's personality (as
# /proc/PID/personality gives it) and a copy of its /proc/PID/maps.
# Usage: fixed_layout.sh WINE_RUN PROGRAM
#        fixed_layout.sh --judge PERSONALITY MAPS
set -u

# judge PERSONALITY MAPS
judge() {
    heap=$(awk '/\[heap\]$/ { print $1 }' "$2")
    echo "personality $1, heap ${heap:-none}"
    # ADDR_NO_RANDOMIZE is 0x0040000.
    [ $((0x$1 & 0x0040000)) -ne 0 ] ||
        { echo "FAIL: address-space randomization is on (personality $1)"; exit 1; }
    [ -n "$heap" ] || return 0
    start=$((0x${heap%-*}))
    end=$((0x${heap#*-}))
    if [ "$start" -lt $((0x7ffe1000)) ] && [ "$end" -gt $((0x7ffe0000)) ]; then
        echo "FAIL: the loader's heap ($heap) covers 0x7ffe0000, where wine maps the shared user data page"
        exit 1
    fi
}

if [ "${1:-}" = --judge ]; then
    judge "$2" "$3"
    exit 0
fi
run=$1
program=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/in" || exit 1
# The program waits at its first prompt until its input ends.
"$run" "$program" <"$dir/in" >"$dir/out" 2>&1 &
pid=$!
exec 3>"$dir/in"
# A minute at most: wine in an emulated machine beside other work can take
# many seconds to start a program, and a program that ended stops the wait.
tries=0
until [ -s "$dir/out" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 1200 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: $program did not start through $run"
        exit 1
    fi
    sleep 0.05
done
personality=$(cat "/proc/$pid/personality")
cp "/proc/$pid/maps" "$dir/maps"
exec 3>&-
wait "$pid"
judge "$personality" "$dir/maps"
