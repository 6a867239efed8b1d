#!/usr/bin/env bash
# The rebuild check's proof that its copies were built apart
# (packaging/built-apart.sh) fed the faults it exists for: a second copy
# that is the first one copied with its times, one copied afresh, and one
# whose program was left from before the second copy started. A copy built
# in its own folder after the mark passes.
# Usage: built_apart.sh SOURCE_DIR
set -uo pipefail
check=$(cd "$1" && pwd)/packaging/built-apart.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
problems=0

# build COPY: a build folder of COPY configured there, with its program.
build() {
    mkdir -p "$1/build/x"
    echo "CMAKE_CACHEFILE_DIR:INTERNAL=$(cd "$1" && pwd)/build/x" >"$1/build/x/CMakeCache.txt"
    echo program >"$1/build/x/pelmo14"
}

# expect NAME pass|fail LINE COPY: runs the check on COPY and checks how it
# ends and that it prints LINE.
expect() {
    local status=0 out got=pass
    out=$(bash "$check" "$scratch/mark" "$scratch/$4" x 2>&1) || status=$?
    [ "$status" -eq 0 ] || got=fail
    if [ "$got" != "$2" ] || ! grep -qF -- "$3" <<<"$out"; then
        echo "FAIL: $1: wanted $2 with '$3', got $got (status $status):"
        sed 's/^/    /' <<<"$out"
        problems=$((problems + 1))
    else
        echo "ok: $1"
    fi
}

build "$scratch/first"
touch -d '1 minute ago' "$scratch/first/build/x/pelmo14"
touch -d '30 seconds ago' "$scratch/mark"
cp -a "$scratch/first" "$scratch/copied-with-times"
cp -r "$scratch/first" "$scratch/copied"
build "$scratch/left-from-before"
touch -d '1 minute ago' "$scratch/left-from-before/build/x/pelmo14"
build "$scratch/second"

expect "built apart" pass "built apart: 1 build folders" second
expect "the first copy copied with its times" fail "FAIL: $scratch/copied-with-times/build/x was configured in '$scratch/first/build/x'" copied-with-times
expect "the first copy copied afresh" fail "FAIL: $scratch/copied/build/x was configured in '$scratch/first/build/x'" copied
expect "a program from before the mark" fail "FAIL: $scratch/left-from-before/build/x holds no program built after" left-from-before
[ "$problems" -eq 0 ] && echo "PASS" || { echo "FAIL: $problems"; exit 1; }
