#!/bin/sh
# Checks that a Windows program started through the wine runner runs with
# address-space randomization off and its loader's heap right after the
# loader, where it cannot cover the page that wine maps at 0x7ffe0000.
# Usage: fixed_layout.sh WINE_RUN PROGRAM
set -u
run=$1
program=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/in" || exit 1
# The program waits at its first prompt until its input ends.
"$run" "$program" <"$dir/in" >"$dir/out" 2>&1 &
pid=$!
exec 3>"$dir/in"
tries=0
until [ -s "$dir/out" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: $program did not start through $run"
        exit 1
    fi
    sleep 0.05
done
personality=$(cat "/proc/$pid/personality")
heap=$(awk '/\[heap\]/ { print $1 }' "/proc/$pid/maps")
exec 3>&-
wait "$pid"
echo "personality $personality, heap $heap"
# ADDR_NO_RANDOMIZE is 0x0040000.
[ $((0x$personality & 0x0040000)) -ne 0 ] ||
    { echo "FAIL: address-space randomization is on (personality $personality)"; exit 1; }
case "$heap" in
7d0*) ;;
*) echo "FAIL: the loader's heap is at ${heap:-no address}, not right after the loader (7d0...)"; exit 1 ;;
esac
