#!/usr/bin/env bash
# Copies the files that a clone of SOURCE_DIR has into DEST (made if need
# be): git's own list, or, in an unpacked source archive, everything but
# build folders.
# Usage: source-copy.sh SOURCE_DIR DEST
set -euo pipefail
mkdir -p "$2"
if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$1" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$2"
else
    (cd "$1" && tar --exclude=./build -cf - .) | tar -xf - -C "$2"
fi
