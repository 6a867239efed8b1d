#!/usr/bin/env bash
# What CI does, in the project folder it is started in (.ci/run calls it):
#   install  runs the README's line that installs what its test command
#            needs (as root, without asking), then starts making the
#            Debian 13 tree in the background;
#   test     runs the README's test command step by step, each step timed,
#            shows what was made, and last counts every test case that
#            ran, from the runners' own records:
#            one CTest record per test step of the command's workflows, and
#            the records that runs inside those steps leave beside them (the
#            emulated machine's, the source archive's own). Records of an
#            earlier run are deleted first and never count; a missing,
#            stale or broken record, or a failure in any record, fails the
#            run even when the command itself succeeded.
# Usage: ci.sh install|test
set -euo pipefail
tests_dir=$(cd "$(dirname "$0")" && pwd)

source "$tests_dir/readme.sh"

install() {
    local line
    line=$(readme_install_line README.md)
    [ -n "$line" ] || { echo "no install line for the test command in README.md" >&2; exit 1; }
    line=${line//sudo /}
    line=${line//apt-get update/apt-get update -qq}
    line=${line//apt-get install/apt-get install -y -qq}
    echo "== $line"
    DEBIAN_FRONTEND=noninteractive bash -c "$line"
    # The Debian 13 tree that the source archive's check runs in, made in
    # the background while the test command's first steps run: it is
    # mostly waiting on the network, and the check waits for it (a lock).
    mkdir -p build
    echo "== bash tests/debian13.sh --tree, in the background (build/debian13-tree.log)"
    setsid bash "$tests_dir/debian13.sh" --tree >build/debian13-tree.log 2>&1 </dev/null &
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

run_tests() {
    local command listed folder record tested=0 counted=0
    local -a workflows
    command=$(readme_test_command README.md)
    [ -n "$command" ] || { echo "no test command in README.md"; exit 1; }
    mapfile -t workflows < <(readme_workflows README.md)
    listed=$(python3 "$tests_dir/presets.py" records "${workflows[@]}") || exit 1
    [ -n "$listed" ] || { echo "the test command runs no test step"; exit 1; }
    local -a records
    mapfile -t records <<<"$listed"
    folder=$(basename "$(dirname "${records[0]}")")
    rm -rf build/*/"$folder"
    mkdir -p build
    touch build/ci-started
    # The command's steps one by one, as && would run them, each timed.
    local -a steps times=()
    local step start
    mapfile -t steps < <(sed 's/ && /\n/g' <<<"$command")
    for step in "${steps[@]}"; do
        echo "== $step"
        start=$(date +%s)
        bash -c "$step" || tested=$?
        times+=("$(($(date +%s) - start)) s  $step")
        [ "$tested" -eq 0 ] || break
    done
    [ "$tested" -ne 0 ] || show_packages
    echo "== time per step"
    printf '%s\n' "${times[@]}"
    if [ -f build/debian13-tree.log ]; then
        echo "== the Debian 13 tree, made in the background while the steps ran"
        cat build/debian13-tree.log
    fi
    echo "== test cases run"
    for record in build/*/"$folder"/*.xml; do
        [ -e "$record" ] || continue
        case " ${records[*]} " in
        *" $record "*) ;;
        *) records+=("$record") ;;
        esac
    done
    python3 "$tests_dir/count-results.py" --since build/ci-started "${records[@]}" || counted=$?
    [ "$tested" -eq 0 ] && [ "$counted" -eq 0 ]
}

case "${1:-}" in
install) install ;;
test) run_tests ;;
*) echo "usage: ci.sh install|test" >&2; exit 2 ;;
esac
