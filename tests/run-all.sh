#!/usr/bin/env bash
# The test command: every workflow preset of CMakePresets.json but those
# of the Linux platforms, whose Debian packages dpkg-buildpackage builds
# and tests in their place (tests/checks/package-deb.sh); this machine's
# package, then its autopkgtest run; the source archive's check on Debian
# 13; then the rebuild check, which compares with what they built. Those
# of the platforms whose tools come from Debian 13 run in the Debian 13
# tree (tests/debian13.sh). A failing step does
# not stop the run: every step runs, each timed, its output shown whole
# when it ends (its log is kept in build/run-all/), and the run ends with
# the names of the steps that failed and, on its last line, the count of
# every test case that ran, from the runners' own records
# (tests/checks/count-results.py): one CTest record per test step of the
# workflows, and any other record that a step leaves beside them. Records
# of an earlier run are deleted first and never count; each step that
# failed is one failed case more (count-results.py says how the records
# count); a failure anywhere fails the run. Exits 0 only when all is
# well. Needs no root.
# Steps that work in different build folders run side by side, one for
# each four processors (at least one at a time; -j N sets it); the
# workflows of one build folder run in turn.
# With STEP arguments, runs those commands in turn in place of the usual
# steps (the workflows they name give the records to count).
# Usage: run-all.sh [-j N] [STEP...]
set -uo pipefail
tests_dir=$(cd "$(dirname "$0")" && pwd)
cd "$tests_dir/.."
at_once=$(($(nproc) / 4))
if [ "${1:-}" = -j ]; then
    at_once=$2
    shift 2
fi
[ "$at_once" -ge 1 ] || at_once=1

logs=build/run-all
# The steps, by number, and the groups that run side by side: the numbers
# of the steps of one group, which run in turn.
steps=()
groups=()
after=()
if [ "$#" -gt 0 ]; then
    steps=("$@")
    groups=("$(seq -s ' ' 0 $(($# - 1)))")
else
    declare -A group_of toolchain_of
    source tests/toolchain.sh
    builds=$(python3 tests/presets.py builds) || exit 1
    while read -r name file; do
        toolchain_of[$name]=$file
    done < <(python3 tests/presets.py toolchains)
    [ -n "$builds" ] || { echo "no workflow preset in CMakePresets.json"; exit 1; }
    newer=" $(python3 tests/presets.py debian13 | cut -d' ' -f1 | tr '\n' ' ') "
    while read -r name folder script; do
        configure=$folder
        workflow="cmake --workflow --preset $name"
        [ -z "$script" ] || workflow="bash $script $name"
        # Each Linux platform (a toolchain file that names a Debian
        # architecture): its package in place of its workflow.
        file=${toolchain_of[$folder]:--}
        if [ "$file" != - ] && arch=$(toolchain_setting PELMO14_DEB_ARCH "$file") && [ -n "$arch" ]; then
            workflow="bash tests/checks/package-deb.sh $arch"
            folder=deb-$arch
        fi
        if [[ "$newer" == *" $configure "* ]]; then
            steps+=("bash tests/debian13.sh --run . $workflow")
        else
            steps+=("$workflow")
        fi
        if [ -z "${group_of[$folder]:-}" ]; then
            group_of[$folder]=${#groups[@]}
            groups+=("")
        fi
        groups[${group_of[$folder]}]+=" $((${#steps[@]} - 1))"
    done <<<"$builds"
    steps+=("bash tests/checks/package-deb.sh" "bash tests/checks/autopkgtest.sh")
    groups+=("$((${#steps[@]} - 2)) $((${#steps[@]} - 1))")
    steps+=("bash tests/checks/distcheck.sh")
    groups+=("$((${#steps[@]} - 1))")
    steps+=("bash tests/checks/rebuild-check.sh --reuse-builds")
    after=("$((${#steps[@]} - 1))")
fi
mapfile -t workflows < <(printf '%s\n' "${steps[@]}" |
    grep -o -- '\(--workflow --preset\|workflow\.sh\) [^ ]*' | awk '{ print $NF }')
listed=$(python3 tests/presets.py records "${workflows[@]}") || exit 1
[ -n "$listed" ] || { echo "the test command runs no test step"; exit 1; }
mapfile -t records <<<"$listed"
folder=$(basename "$(dirname "${records[0]}")")
rm -rf build/*/"$folder" "$logs"
mkdir -p "$logs"
touch "$logs/started"

# run STEP_NUMBER: runs the step with its output in its log, then shows
# the log whole (one at a time) and leaves the step's status and time.
run() {
    local step=${steps[$1]} start status=0
    start=$(date +%s)
    bash -c "$step" </dev/null >"$logs/$1.log" 2>&1 || status=$?
    echo "$status $(($(date +%s) - start))" >"$logs/$1.status"
    {
        flock 8
        echo "== $step"
        cat "$logs/$1.log"
        echo "== $step: status $status, $(($(date +%s) - start)) s"
    } 8>"$logs/show.lock"
}

running=0
for group in "${groups[@]}"; do
    if [ "$running" -ge "$at_once" ]; then
        wait -n
        running=$((running - 1))
    fi
    (for number in $group; do run "$number"; done) &
    running=$((running + 1))
done
wait
for number in "${after[@]}"; do
    run "$number"
done

show_packages() {
    local folder zip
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
show_packages
if [ -f build/debian13-tree.log ]; then
    echo "== the Debian 13 tree, made in the background while the steps ran"
    cat build/debian13-tree.log
fi
echo "== time per step ($at_once at a time)"
failed=()
for number in "${!steps[@]}"; do
    read -r status seconds <"$logs/$number.status" || { status=missing; seconds=0; }
    echo "$seconds s  ${steps[$number]}"
    [ "$status" = 0 ] || failed+=("${steps[$number]} (status $status)")
done
echo "== $(($(date +%s) - $(stat -c %Y "$logs/started"))) s in all"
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
# Each step that failed is a failed case too, under its name, whatever
# its records hold: a step can fail before it leaves any.
step_failures=()
for step in "${failed[@]}"; do
    step_failures+=(--failed "$step")
done
counted=0
python3 tests/checks/count-results.py --since "$logs/started" "${step_failures[@]}" "${records[@]}" || counted=$?
[ "${#failed[@]}" -eq 0 ] && [ "$counted" -eq 0 ]
