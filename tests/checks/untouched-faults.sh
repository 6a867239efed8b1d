#!/usr/bin/env bash
# The checkout guard: the check that nothing was written into the source
# tree, fed scratch checkouts recorded clean and then given one thing
# each, and whether a build guards its checkout at all (checkout.cmake).
# Usage: untouched-faults.sh SOURCE_DIR
set -uo pipefail
checks=$(cd "$1" && pwd)/tests/checks
check=$checks/untouched.sh
source "$(dirname "$0")/row.sh"

# checkout NAME: a committed checkout whose state is recorded, with a
# build folder and a file that git ignores elsewhere.
checkout() {
    local dir=$scratch/$1
    mkdir -p "$dir/build"
    printf 'build/\n*.pyc\n' >"$dir/.gitignore"
    echo tracked >"$dir/tracked"
    git -C "$dir" init --quiet
    git -C "$dir" add .
    git -C "$dir" -c user.name=test -c user.email=test@invalid commit --quiet -m test
    touch "$dir/build/made"
    bash "$check" --record "$dir" "$scratch/$1.before"
}

# untouched NAME passes|fails LINE: the check on checkout NAME.
untouched() { row "$1" "--$2-line" "$3" -- bash "$check" "$scratch/$1" "$scratch/$1.before"; }

checkout new-file
touch "$scratch/new-file/note"
untouched new-file fails "?? note"
checkout new-folder
mkdir -p "$scratch/new-folder/tests/__pycache__" && touch "$scratch/new-folder/tests/__pycache__/rows.txt"
untouched new-folder fails "?? tests/"
checkout ignored
touch "$scratch/ignored/rows.pyc"
untouched ignored fails "!! rows.pyc"
checkout changed
echo changed >>"$scratch/changed/tracked"
untouched changed passes "PASS: nothing written into the source tree but build/"
checkout in-build
mkdir -p "$scratch/in-build/build/more" && touch "$scratch/in-build/build/more/made"
untouched in-build passes "PASS: nothing written into the source tree but build/"
checkout build-below
mkdir -p "$scratch/build-below/tests/build" && touch "$scratch/build-below/tests/build/made"
touch "$scratch/build-below/tests/kept"
git -C "$scratch/build-below" add tests/kept
untouched build-below fails "!! tests/build/"
mkdir -p "$scratch/no-repository"
untouched no-repository fails "FAIL: git cannot tell what $scratch/no-repository holds"
checkout there-before
touch "$scratch/there-before/note"
bash "$check" --record "$scratch/there-before" "$scratch/there-before.before"
untouched there-before passes "PASS: nothing written into the source tree but build/"

# guarded NAME LINE: a project that takes checkout.cmake, in folder NAME,
# says LINE of its guard when it is configured.
guarded() {
    printf '%s\n' "cmake_minimum_required(VERSION 3.25)" "project(guarded NONE)" \
        "include($checks/checkout.cmake)" 'message(STATUS "guard ${PELMO14_GUARD_CHECKOUT}")' \
        >"$scratch/$1/CMakeLists.txt"
    row "$1: $2" --passes-line "-- $2" -- cmake -S "$scratch/$1" -B "$scratch/$1-build"
}
git -C "$scratch/changed" worktree add --quiet "$scratch/worktree"
guarded worktree "guard ON"
mkdir -p "$scratch/no-checkout"
guarded no-checkout "guard OFF"
rows_verdict
