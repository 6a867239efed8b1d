#!/usr/bin/env bash
# The test command: every workflow preset of CMakePresets.json in the
# order the file gives them, then the rebuild check and the source
# archive's check on Debian 13. A failing step does not stop the run: every
# step runs, each timed, and the run ends with the names of the steps that
# failed and, on its last line, the count of every test case that ran,
# from the runners' own records (tests/count-results.py): one CTest record
# per test step of the workflows, and the records that runs inside those
# steps leave beside them (the emulated machine's, the source archive's
# own). Records of an earlier run are deleted first and never count; a
# missing, stale or broken record, or a failure in any record, fails the
# run even when every step succeeded. Exits 0 only when all is well.
# Needs no root.
# With STEP arguments, runs those commands in place of the usual steps (the
# workflows they name give the records to count).
# Usage: run-all.sh [STEP...]
set -uo pipefail
tests_dir=$(cd "$(dirname "$0")" && pwd)
cd "$tests_dir/.."

# The usual steps, one command to a line.
usual_steps() {
    local name
    python3 tests/presets.py workflows | while read -r name _; do
        echo "cmake --workflow --preset $name"
    done
    echo "bash packaging/rebuild-check.sh --reuse-builds"
    echo "bash packaging/distcheck.sh"
}

show_packages() {
    local folder zip report
    for report in build/*/check-deb.txt; do
        [ -f "$report" ] || continue
        echo "== $report"
        cat "$report"
    done
    for folder in build/*/package; do
        [ -d "$folder" ] || continue
        echo "== $folder"
        for zip in "$folder"/*.zip; do
            [ -e "$zip" ] || continue
            echo "$zip:"
            cmake -E tar tvf "$zip"
        done
        [ ! -f "$folder/SHA256SUMS" ] || cat "$folder/SHA256SUMS"
    done
}

steps=("$@")
if [ "${#steps[@]}" -eq 0 ]; then
    mapfile -t steps < <(usual_steps)
    [ "${#steps[@]}" -gt 2 ] || { echo "no workflow preset in CMakePresets.json"; exit 1; }
fi
mapfile -t workflows < <(printf '%s\n' "${steps[@]}" | grep -o -- '--workflow --preset [^ ]*' | cut -d' ' -f3)
listed=$(python3 tests/presets.py records "${workflows[@]}") || exit 1
[ -n "$listed" ] || { echo "the test command runs no test step"; exit 1; }
mapfile -t records <<<"$listed"
folder=$(basename "$(dirname "${records[0]}")")
rm -rf build/*/"$folder"
mkdir -p build
touch build/run-started

times=()
failed=()
for step in "${steps[@]}"; do
    echo "== $step"
    start=$(date +%s)
    status=0
    bash -c "$step" </dev/null || status=$?
    times+=("$(($(date +%s) - start)) s  $step")
    [ "$status" -eq 0 ] || failed+=("$step (status $status)")
done
show_packages
echo "== time per step"
printf '%s\n' "${times[@]}"
if [ -f build/debian13-tree.log ]; then
    echo "== the Debian 13 tree, made in the background while the steps ran"
    cat build/debian13-tree.log
fi
echo "== steps that failed"
[ "${#failed[@]}" -eq 0 ] && echo "none" || printf '%s\n' "${failed[@]}"
echo "== test cases run"
for record in build/*/"$folder"/*.xml; do
    [ -e "$record" ] || continue
    case " ${records[*]} " in
    *" $record "*) ;;
    *) records+=("$record") ;;
    esac
done
counted=0
python3 tests/count-results.py --since build/run-started "${records[@]}" || counted=$?
[ "${#failed[@]}" -eq 0 ] && [ "$counted" -eq 0 ]
