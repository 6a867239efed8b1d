#!/usr/bin/env bash
# The Debian 13 tree (tests/debian13.sh --tree) is made anew when its
# package list changes and kept while it is the same, and one run makes it
# at a time. Fed, in a scratch copy of what the script reads, with a
# stand-in for mmdebstrap that makes an empty tree: no tree yet, a tree of
# the same list, a tree of another list, and a tree whose lock another run
# holds.
# Usage: debian13-tree-faults.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/row.sh"
# What the script needs but mmdebstrap, which stands in here.
source "$(dirname "$0")/need.sh"
need newuidmap uidmap
need unshare util-linux
copy=$scratch/pelmo14
mkdir -p "$copy/tests/checks" "$scratch/bin"
cp -r "$source_dir/README.md" "$source_dir/CMakePresets.json" "$source_dir/cmake" "$copy/"
cp "$source_dir/tests/"{debian13.sh,readme.sh,toolchain.sh,presets.py} "$copy/tests/"
cp "$source_dir/tests/checks/need.sh" "$copy/tests/checks/"
# mmdebstrap ... SUITE TARBALL MIRROR: an empty tarball.
printf '#!/bin/sh\nshift $(($# - 2))\ntar -cf "$1" -T /dev/null\n' >"$scratch/bin/mmdebstrap"
chmod +x "$scratch/bin/mmdebstrap"
# tree NAME WANTED...: the tree made or kept, then the status as a line.
tree() {
    local name=$1
    shift
    row "$name" "$@" -- env PATH="$scratch/bin:$PATH" bash -c 'bash "$1" --tree; echo "status $?"' tree \
        "$copy/tests/debian13.sh"
}

tree "no tree yet" --passes "^made in [0-9]+ s$" --passes-line "status 0"
tree "a tree of the same list" --passes-line "status 0" --only
echo "trixie amd64 another-package" >"$copy/build/debian13/packages"
tree "a tree of another list" --passes "^made in [0-9]+ s$" --passes-line "status 0"
flock "$copy/build/debian13.lock" sleep 5 &
sleep 0.5
row "a tree whose lock another run holds" --passes-line "status 124" --only \
    -- env PATH="$scratch/bin:$PATH" bash -c 'timeout 2 bash "$1" --tree; echo "status $?"' tree \
    "$copy/tests/debian13.sh"
wait
rows_verdict
