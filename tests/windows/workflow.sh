#!/usr/bin/env bash
# The workflow of a 32-bit Windows preset, for the Debian 13 tree: the
# steps of its workflow preset, the test step run two ways. Wine's WoW64
# mode runs a 32-bit program by switching a 64-bit process to 32-bit code,
# which some kernels do not allow at all. So the tests run in an emulated
# x86-64 machine (machine.sh) on every machine, leaving the preset's
# record, and before that directly, leaving direct.xml beside it, where
# the probe (far_return.c) finds that this kernel makes the switch:
# every run exercises the emulated way, and a kernel that can exercises
# both. PELMO14_WOW64=off skips the direct way whatever the kernel allows.
# Either way, the tests run as --tests runs them: wine started (its prefix
# made the first time) and kept up by an idle program while CTest lists
# the unit tests and runs every test; each program then starts in the
# session that is up, not in a new one.
# Usage: workflow.sh PRESET
#        workflow.sh --way PROBE   (prints the way that PROBE's status gives)
#        workflow.sh --tests PRESET [CTEST_OPTION...]
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
here=$source_dir/tests/windows

# way PROBE: "direct and emulated: WHY" (status 0) or "emulated only: WHY"
# (status 1), from PROBE's status: 0 when it ran its 32-bit code.
way() {
    local status
    if [ "${PELMO14_WOW64:-}" = off ]; then
        echo "emulated only: PELMO14_WOW64 is off"
        return 1
    fi
    # The shell's own word on a signal goes where the probe's output goes.
    status=$({ "$1" >/dev/null; echo $?; } 2>/dev/null)
    if [ "$status" -eq 0 ]; then
        echo "direct and emulated: this kernel runs 32-bit code"
        return 0
    elif [ "$status" -gt 128 ]; then
        echo "emulated only: this kernel runs no 32-bit code:" \
            "a switch to the 32-bit code selector ended with signal $((status - 128))"
    else
        echo "emulated only: the probe of 32-bit code ended with status $status"
    fi
    return 1
}
if [ "${1:-}" = --way ]; then
    way "$2"
    exit
fi
if [ "${1:-}" = --tests ]; then
    preset=$2
    build=$source_dir/build/$preset
    shift 2
    cd "$source_dir" || exit 1
    "$build/wine-control" start || exit
    keep=$(mktemp -u)
    mkfifo "$keep"
    "$build/wine-run" cmd /c pause <"$keep" >/dev/null 2>&1 &
    exec 9>"$keep"
    rm -f "$keep"
    tested=0
    ctest --preset "$preset" "$@" || tested=$?
    exec 9>&-
    "$build/wine-control" stop
    exit "$tested"
fi

preset=$1
cd "$source_dir" || exit 1
steps=$(python3 tests/presets.py workflows | sed -n "s/^$preset //p")
[ -n "$steps" ] || { echo "workflow.sh: no workflow preset $preset" >&2; exit 1; }
build=$source_dir/build/$preset
for step in $steps; do
    case "$step" in
    configure) cmake --preset "$preset" || exit ;;
    build) cmake --build --preset "$preset" || exit ;;
    package) cpack --preset "$preset" || exit ;;
    test)
        cc -O2 -o "$build/far-return" "$here/far_return.c" || exit
        decision=$(way "$build/far-return")
        direct=$?
        echo "== the 32-bit program's tests: $decision"
        tested=0
        if [ "$direct" -eq 0 ]; then
            echo "== under wine's WoW64, directly (record: direct.xml)"
            bash "$here/workflow.sh" --tests "$preset" --output-junit "$build/test-results/direct.xml" ||
                tested=$?
        fi
        echo "== in the emulated x86-64 machine"
        bash "$here/machine.sh" "$source_dir" bash "$here/workflow.sh" --tests "$preset" || tested=$?
        [ "$tested" -eq 0 ] || exit "$tested"
        ;;
    *) echo "workflow.sh: a step of type $step" >&2; exit 1 ;;
    esac
done
