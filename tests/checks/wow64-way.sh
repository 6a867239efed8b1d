#!/usr/bin/env bash
# The rule that picks how the 32-bit Windows program's tests run
# (tests/windows/workflow.sh --way), fed stand-ins for the probe of 32-bit
# code.
# Usage: wow64-way.sh SOURCE_DIR
set -uo pipefail
# The rows run without the switch that a developer may have set, but the
# one that sets it.
script=$(cd "$1" && pwd)/tests/windows/workflow.sh
workflow=(env -u PELMO14_WOW64 bash "$script")
source "$(dirname "$0")/row.sh"

printf '#!/bin/sh\nexit 0\n' >"$scratch/switches"
printf '#!/bin/sh\nkill -SEGV $$\n' >"$scratch/faults"
printf '#!/bin/sh\nexit 2\n' >"$scratch/unset"
chmod +x "$scratch"/*

row "a kernel that makes the switch" \
    --passes-line "direct and emulated: this kernel runs 32-bit code" --only \
    -- "${workflow[@]}" --way "$scratch/switches"
row "a kernel that runs no 32-bit code" \
    --fails-line "emulated only: this kernel runs no 32-bit code: a switch to the 32-bit code selector ended with signal 11" \
    --only -- "${workflow[@]}" --way "$scratch/faults"
row "a probe that could not set itself up" \
    --fails-line "emulated only: the probe of 32-bit code ended with status 2" --only \
    -- "${workflow[@]}" --way "$scratch/unset"
row "the direct way forced off" --fails-line "emulated only: PELMO14_WOW64 is off" --only \
    -- env PELMO14_WOW64=off bash "$script" --way "$scratch/switches"
rows_verdict
