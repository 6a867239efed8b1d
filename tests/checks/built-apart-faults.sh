#!/usr/bin/env bash
# The rebuild check's proof that its copies were built apart
# (tests/checks/built-apart.sh) fed the faults it exists for: a second copy
# that is the first one copied with its times, one copied afresh, and one
# whose program was left from before the second copy started. A copy built
# in its own folder after the mark passes.
# Usage: built-apart-faults.sh SOURCE_DIR
set -uo pipefail
check=$(cd "$1" && pwd)/tests/checks/built-apart.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/row.sh"

# build COPY: a build folder of COPY configured there, with its program.
build() {
    mkdir -p "$1/build/x"
    echo "CMAKE_CACHEFILE_DIR:INTERNAL=$(cd "$1" && pwd)/build/x" >"$1/build/x/CMakeCache.txt"
    echo program >"$1/build/x/pelmo14"
}


build "$scratch/first"
touch -d '1 minute ago' "$scratch/first/build/x/pelmo14"
touch -d '30 seconds ago' "$scratch/mark"
cp -a "$scratch/first" "$scratch/copied-with-times"
cp -r "$scratch/first" "$scratch/copied"
build "$scratch/left-from-before"
touch -d '1 minute ago' "$scratch/left-from-before/build/x/pelmo14"
build "$scratch/second"

row "built apart" --passes-line "built apart: 1 build folders of $scratch/second configured there and built after mark" \
    -- bash "$check" "$scratch/mark" "$scratch/second" x
row "the first copy copied with its times" \
    --fails-line "FAIL: $scratch/copied-with-times/build/x was configured in '$scratch/first/build/x', not there" \
    -- bash "$check" "$scratch/mark" "$scratch/copied-with-times" x
row "the first copy copied afresh" \
    --fails-line "FAIL: $scratch/copied/build/x was configured in '$scratch/first/build/x', not there" -- bash "$check" "$scratch/mark" "$scratch/copied" x
row "a program from before the mark" \
    --fails-line "FAIL: $scratch/left-from-before/build/x holds no program built after $scratch/mark" \
    -- bash "$check" "$scratch/mark" "$scratch/left-from-before" x
rows_verdict
