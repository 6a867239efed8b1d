#!/usr/bin/env bash
# The platforms live in CMakePresets.json and cmake/: what the README says
# about them must follow. Checks that
#   - the README's test command runs every workflow preset, each once;
#   - every toolchain file in cmake/ is some configure preset's, and that
#     preset has a workflow of its own name that tests and packages it;
#   - the README's install line installs the compiler that each toolchain
#     file names (g++-TRIPLET, g++-mingw-w64-PROCESSOR-posix), and Debian's
#     qemu-user-static where one names a user-mode emulator;
#   - every platform preset that the README or CONTRIBUTING.md names in
#     backquotes (linux-..., windows...) exists.
# Usage: platforms.sh SOURCE_DIR [README]   (README: another copy to check)
set -euo pipefail
source_dir=$(cd "$1" && pwd)
readme=${2:-$source_dir/README.md}
cd "$source_dir"
problems=0
problem() { echo "FAIL: $*"; problems=$((problems + 1)); }

# Each preset of the array KIND, one to a line: its name, then its
# toolchain file (configure presets, - for none) or its steps' types
# (workflow presets).
presets() {
    python3 - "$1" <<'PYTHON'
import json, sys
kind = sys.argv[1]
for preset in json.load(open("CMakePresets.json")).get(kind, []):
    if kind == "configurePresets":
        print(preset["name"], preset.get("toolchainFile", "-").replace("${sourceDir}/", ""))
    elif kind == "workflowPresets":
        print(preset["name"], " ".join(step["type"] for step in preset["steps"]))
    else:
        print(preset["name"])
PYTHON
}

command=$(grep -m1 '^    cmake --workflow ' "$readme" || true)
install=$(grep -m1 '^    sudo dpkg --add-architecture ' "$readme" || true)
[ -n "$command" ] || problem "no test command in $readme"
[ -n "$install" ] || problem "no install line in $readme"
run=$(grep -o -- '--workflow --preset [^ ]*' <<<"$command" | cut -d' ' -f3 | sort)
mapfile -t workflows < <(presets workflowPresets)
for workflow in "${workflows[@]}"; do
    name=${workflow%% *}
    count=$(grep -cxF "$name" <<<"$run" || true)
    [ "$count" -eq 1 ] || problem "the README's test command runs workflow $name $count times, not once"
done
while read -r name; do
    [ -z "$name" ] || printf '%s\n' "${workflows[@]}" | grep -q "^$name " ||
        problem "the README's test command runs workflow $name, which CMakePresets.json lacks"
done <<<"$run"

mapfile -t configures < <(presets configurePresets)
wants_qemu=0
for toolchain in cmake/linux-*.cmake cmake/mingw-w64-*.cmake; do
    triplet=$(sed -n 's/^set(PELMO14_TRIPLET \([^)]*\))/\1/p' "$toolchain")
    processor=$(sed -n 's/^set(PELMO14_MINGW_PROCESSOR \([^)]*\))/\1/p' "$toolchain")
    if [ -n "$triplet" ]; then
        compiler=g++-$triplet
    elif [ -n "$processor" ]; then
        compiler=g++-mingw-w64-${processor//_/-}-posix
    else
        continue # shared by the others (linux-cross.cmake, mingw-w64.cmake)
    fi
    grep -q 'qemu-[a-z0-9_]*-static' "$toolchain" && wants_qemu=1
    [[ " $install " == *" $compiler "* ]] ||
        problem "the README's install line lacks $compiler, which $toolchain names"
    preset=$(printf '%s\n' "${configures[@]}" | awk -v t="$toolchain" '$2 == t {print $1}')
    if [ -z "$preset" ]; then
        problem "no configure preset builds with $toolchain"
        continue
    fi
    for name in $preset; do
        printf '%s\n' "${workflows[@]}" | grep -qx "$name configure build test package" ||
            problem "workflow $name does not configure, build, test and package $name"
    done
done
[ "$wants_qemu" -eq 0 ] || [[ " $install " == *" qemu-user-static "* ]] ||
    problem "the README's install line lacks qemu-user-static, which the toolchain files name"

# Every platform preset that the README or CONTRIBUTING.md names exists.
for name in $(grep -ohE '`(linux|windows)(-[a-z0-9]+)*`' "$readme" CONTRIBUTING.md | tr -d '`' | sort -u); do
    printf '%s\n' "${configures[@]}" | grep -q "^$name " ||
        problem "a document names the preset $name, which CMakePresets.json lacks"
done

if [ "$problems" -ne 0 ]; then
    echo "FAIL: $problems problems"
    exit 1
fi
echo "PASS: the README's test command runs all ${#workflows[@]} workflows; every toolchain file has its workflow, and its compiler in the install line"
