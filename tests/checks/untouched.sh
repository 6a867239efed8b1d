#!/usr/bin/env bash
# Checks that no build step or test wrote a file into the source tree: the
# files that git does not track, ignored ones and all, are those it found
# when the build was configured (BEFORE, which --record writes then), but
# for build/. Tracked files are left to the developer, who may be editing
# them while the tests run (the rebuild check refuses a change to one).
# Usage: untouched.sh SOURCE_DIR BEFORE
#        untouched.sh --record SOURCE_DIR BEFORE
set -euo pipefail
# status DIR: one line a file or folder that git does not track, ignored
# or not, unquoted, build/ left out.
status() {
    git -C "$1" status --porcelain -z --ignored | tr '\0' '\n' | grep -E '^(\?\?|!!) ' |
        grep -v '^!! build/$' || true
}
if [ "$1" = --record ]; then
    status "$2" >"$3"
    exit 0
fi
new=$(comm -13 <(sort "$2") <(status "$1" | sort) | grep . || true)
if [ -n "$new" ]; then
    echo "FAIL: written into the source tree since the build was configured:"
    echo "$new"
    exit 1
fi
echo "PASS: nothing written into the source tree but build/"
