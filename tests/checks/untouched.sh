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
# or not, unquoted, build/ left out; where git cannot read DIR (not a
# repository, or one it refuses), a refusal.
status() {
    local listing
    listing=$(git -C "$1" status --porcelain -z --ignored | tr '\0' '\n') ||
        { echo "FAIL: git cannot tell what $1 holds" >&2; exit 1; }
    grep -E '^(\?\?|!!) ' <<<"$listing" | grep -v '^!! build/$' || true
}
if [ "$1" = --record ]; then
    status "$2" >"$3"
    exit 0
fi
now=$(status "$1")
new=$(comm -13 <(sort "$2") <(sort <<<"$now") | grep . || true)
if [ -n "$new" ]; then
    echo "FAIL: written into the source tree since the build was configured:"
    echo "$new"
    exit 1
fi
echo "PASS: nothing written into the source tree but build/"
