#!/usr/bin/env bash
# The rebuild check's refusals: a checkout that is not HEAD's, which
# --reuse-builds would take for its first copy, and what it finds in what
# two copies built (see below). Fed in a scratch checkout that holds the
# check and the presets reader alone, whose CMakePresets.json has no
# package.
# Usage: rebuild-check-faults.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/row.sh"

# checkout NAME: a committed checkout holding the check and a preset file.
checkout() {
    mkdir -p "$scratch/$1/tests/checks"
    cp "$source_dir/tests/checks/rebuild-check.sh" "$scratch/$1/tests/checks/"
    cp "$source_dir/tests/presets.py" "$scratch/$1/tests/"
    echo '{"version": 6, "packagePresets": []}' >"$scratch/$1/CMakePresets.json"
    git -C "$scratch/$1" init --quiet
    git -C "$scratch/$1" add .
    git -C "$scratch/$1" -c user.name=test -c user.email=test@invalid commit --quiet -m test
}

# refuses NAME LINE...: the check on checkout NAME fails, printing each LINE.
refuses() {
    local name=$1 line wanted=()
    shift
    for line; do
        wanted+=(--fails-line "$line")
    done
    row "$name" "${wanted[@]}" -- bash "$scratch/$name/tests/checks/rebuild-check.sh" --reuse-builds
}

checkout clean
mkdir -p "$scratch/clean/build/x" && touch "$scratch/clean/build/x/made"
checkout changed
echo '# changed' >>"$scratch/changed/tests/checks/rebuild-check.sh"
checkout beside
touch "$scratch/beside/notes.txt"
checkout staged
echo '# staged' >>"$scratch/staged/tests/checks/rebuild-check.sh"
git -C "$scratch/staged" add tests/checks/rebuild-check.sh
checkout log-beside
touch "$scratch/log-beside/build.log"
checkout ignored
echo notes.txt >"$scratch/ignored/.git/info/exclude"
touch "$scratch/ignored/notes.txt"

refuses clean "FAIL: no package preset in CMakePresets.json"
refuses changed "FAIL: --reuse-builds needs a checkout whose tracked files are HEAD's; these differ:"
beside="FAIL: --reuse-builds needs a checkout with no file beside the tracked ones but build/; it has:"
refuses beside "$beside" notes.txt
refuses ignored "$beside" notes.txt
refuses staged "FAIL: --reuse-builds needs a checkout whose tracked files are HEAD's; these differ:"
refuses log-beside "$beside" build.log

# A checkout of a project of one package, built by stand-ins for cmake and
# cpack (rebuild_stand_ins/): the check passes it, and refuses a package
# that does not match its sums, a file more in the second copy, and a
# package of other bytes there.
checkout project
cp "$source_dir/tests/checks/"{built-apart.sh,compare-builds.sh,need.sh} "$scratch/project/tests/checks/"
echo '{"version": 6, "packagePresets": [{"name": "deb", "configurePreset": "x"}]}' \
    >"$scratch/project/CMakePresets.json"
git -C "$scratch/project" add .
git -C "$scratch/project" -c user.name=test -c user.email=test@invalid commit --quiet -m project
# built FAULT WANTED...: the check on that checkout, built with FAULT.
built() {
    local fault=$1
    shift
    rm -rf "$scratch/project/build"
    row "built: ${fault:-whole}" "$@" -- env PATH="$source_dir/tests/checks/rebuild_stand_ins:$PATH" \
        REBUILD_FAULT="$fault" PELMO14_APART_SECONDS=1 DIFFOSCOPE= \
        bash "$scratch/project/tests/checks/rebuild-check.sh" --reuse-builds
}
built "" --passes-line "PASS: all 3 artefacts the same in both builds"
built sums --fails "^FAIL: in .*: sha256sum -c SHA256SUMS$"
built more --fails-line "DIFFERENT: the two builds made different files"
built differ --fails-line "DIFFERENT: build/x/package/pelmo14.txt"
rows_verdict
