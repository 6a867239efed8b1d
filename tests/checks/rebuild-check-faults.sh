#!/usr/bin/env bash
# The rebuild check's --reuse-builds takes the checkout it runs in for its
# first copy, so it refuses one that is not HEAD's: a tracked file changed
# (in the work tree, or staged), and a file beside the tracked ones (the
# source archive would hold it; build.log as well as a plain note).
# Fed each in a scratch checkout that holds the check and the presets
# reader alone, whose CMakePresets.json has no package: a checkout that
# passes both rules ends with that finding, a later one.
# Usage: rebuild-check-faults.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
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
rows_verdict
