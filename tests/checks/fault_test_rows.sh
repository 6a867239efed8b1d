#!/usr/bin/env bash
# pelmo14_fault_test (fault_test.cmake), fed a small project of rows
# (fault_test_project/).
# Usage: fault_test_rows.sh SOURCE_DIR
set -uo pipefail
project=$(cd "$1" && pwd)/tests/checks/fault_test_project
source "$(dirname "$0")/row.sh"

cmake -S "$project" -B "$scratch/rows" >/dev/null || { echo "FAIL: the rows' project did not configure"; exit 1; }
row "a missing tool, skipped" --passes "tool_missing .*Skipped" -- \
    env -u CI ctest --test-dir "$scratch/rows"
row "a missing tool, in CI" --fails "tool_missing .*Failed" -- env CI=true ctest --test-dir "$scratch/rows"
row "cannot run here, in CI" --fails "cannot_run .*Skipped" -- env CI=true ctest --test-dir "$scratch/rows"
row "FAILS and PASSES together" \
    --fails "pelmo14_fault_test[(]both[)]: CHECK and one of FAILS or PASSES" -- \
    cmake -S "$project" -B "$scratch/both" -DBOTH=ON
rows_verdict
