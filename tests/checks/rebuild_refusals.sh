#!/usr/bin/env bash
# The rebuild check's --reuse-builds takes the checkout it runs in for its
# first copy, so it refuses one that is not HEAD's: a tracked file changed
# (in the work tree, or staged), and a file beside the tracked ones (the
# source archive would hold it; build.log as well as a plain note).
# Fed each in a scratch checkout that holds the check alone, whose
# CMakePresets.json has no package: a checkout that passes both rules ends
# with that finding, a later one.
# Usage: rebuild_refusals.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
problems=0

# checkout NAME: a committed checkout holding the check and a preset file.
checkout() {
    mkdir -p "$scratch/$1/packaging" "$scratch/$1/tests"
    cp "$source_dir/packaging/rebuild-check.sh" "$scratch/$1/packaging/"
    cp "$source_dir/tests/presets.py" "$scratch/$1/tests/"
    echo '{"version": 6, "packagePresets": []}' >"$scratch/$1/CMakePresets.json"
    git -C "$scratch/$1" init --quiet
    git -C "$scratch/$1" add .
    git -C "$scratch/$1" -c user.name=test -c user.email=test@invalid commit --quiet -m test
}

# expect NAME LINE...: the check on checkout NAME fails, printing each LINE.
expect() {
    local status=0 out name=$1 line missing=
    out=$(bash "$scratch/$name/packaging/rebuild-check.sh" --reuse-builds 2>&1) || status=$?
    shift
    for line; do
        grep -qxF -- "$line" <<<"$out" || missing+=" '$line'"
    done
    if [ "$status" -eq 0 ] || [ -n "$missing" ]; then
        echo "FAIL: $name: wanted a failure with$missing, got status $status:"
        sed 's/^/    /' <<<"$out"
        problems=$((problems + 1))
    else
        echo "ok: $name"
    fi
}

checkout clean
mkdir -p "$scratch/clean/build/x" && touch "$scratch/clean/build/x/made"
checkout changed
echo '# changed' >>"$scratch/changed/packaging/rebuild-check.sh"
checkout beside
touch "$scratch/beside/notes.txt"
checkout staged
echo '# staged' >>"$scratch/staged/packaging/rebuild-check.sh"
git -C "$scratch/staged" add packaging/rebuild-check.sh
checkout log-beside
touch "$scratch/log-beside/build.log"
checkout ignored
echo notes.txt >"$scratch/ignored/.git/info/exclude"
touch "$scratch/ignored/notes.txt"

expect clean "FAIL: no package preset in CMakePresets.json"
expect changed "FAIL: --reuse-builds needs a checkout whose tracked files are HEAD's; these differ:"
beside="FAIL: --reuse-builds needs a checkout with no file beside the tracked ones but build/; it has:"
expect beside "$beside" notes.txt
expect ignored "$beside" notes.txt
expect staged "FAIL: --reuse-builds needs a checkout whose tracked files are HEAD's; these differ:"
expect log-beside "$beside" build.log
[ "$problems" -eq 0 ] && echo "PASS" || { echo "FAIL: $problems"; exit 1; }
