#!/usr/bin/env bash
# The rebuild check's proof that its copies were built apart
# (tests/checks/built-apart.sh), fed copies that were not and one that was.
# Usage: built-apart-faults.sh SOURCE_DIR
set -uo pipefail
check=$(cd "$1" && pwd)/tests/checks/built-apart.sh
source "$(dirname "$0")/row.sh"

# build COPY [FOLDER]: a build folder of COPY (x by default) configured
# there, with its program.
build() {
    local folder=${2:-x}
    mkdir -p "$1/build/$folder"
    echo "CMAKE_CACHEFILE_DIR:INTERNAL=$(cd "$1" && pwd)/build/$folder" >"$1/build/$folder/CMakeCache.txt"
    echo program >"$1/build/$folder/pelmo14"
}


build "$scratch/first"
touch -d '1 minute ago' "$scratch/first/build/x/pelmo14"
touch -d '30 seconds ago' "$scratch/mark"
cp -a "$scratch/first" "$scratch/copied-with-times"
cp -r "$scratch/first" "$scratch/copied"
build "$scratch/left-from-before"
touch -d '1 minute ago' "$scratch/left-from-before/build/x/pelmo14"
build "$scratch/second"
build "$scratch/second-left" x
build "$scratch/second-left" y
touch -d '1 minute ago' "$scratch/second-left/build/y/pelmo14"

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
row "a program from before the mark in the second folder" \
    --fails-line "FAIL: $scratch/second-left/build/y holds no program built after $scratch/mark" \
    -- bash "$check" "$scratch/mark" "$scratch/second-left" x y
rows_verdict
