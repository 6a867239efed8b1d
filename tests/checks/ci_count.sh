#!/usr/bin/env bash
# The test command's count (tests/run-all.sh, tests/checks/count-results.py),
# fed in a scratch copy of a small project (ci_project/) given the
# project's copies of both: each row must give the count that CTest and
# GoogleTest give, and fail where they say so.
# Usage: ci_count.sh SOURCE_DIR GTEST_SHAPES_PROGRAM
set -uo pipefail
source_dir=$(cd "$1" && pwd)
gtest_shapes=$2
source "$(dirname "$0")/row.sh"
cp -r "$source_dir/tests/checks/ci_project" "$scratch/project"
mkdir -p "$scratch/project/tests/checks"
cp "$source_dir"/tests/{run-all.sh,presets.py} "$scratch/project/tests/"
cp "$source_dir/tests/checks/count-results.py" "$scratch/project/tests/checks/"
cd "$scratch/project" || exit 1

# count NAME passes|fails LAST_LINE COMMAND...: the command passes or
# fails, its last line LAST_LINE.
count() {
    local name=$1 mode=$2 line=$3
    shift 3
    row "$name: $line" "--$mode-line" "$line" --last -- "$@"
}
ci_test=(bash tests/run-all.sh)

count "every way a case ends" fails "2 passed, 5 failed, 1 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset shapes"
count "all passing" passes "1 passed, 0 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing"
cp build/passing/test-results/ctest.xml "$scratch/earlier.xml"
touch -d '2 hours ago' "$scratch/earlier.xml"
count "no record from this run, one from an earlier run" fails "0 passed, 1 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing --list-presets"
count "a record older than the run" fails "0 passed, 1 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing && cp -p $scratch/earlier.xml build/passing/test-results/ctest.xml"
count "a failure that only the record shows" fails "0 passed, 1 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing && sed -i 's/status=\"run\"/status=\"fail\"/' build/passing/test-results/ctest.xml"
count "a record cut off" fails "0 passed, 1 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing && truncate -s 300 build/passing/test-results/ctest.xml"
count "a record that holds no case" fails "0 passed, 1 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing && echo '<testsuite tests=\"0\"/>' >build/passing/test-results/ctest.xml"
count "a failing command whose records are clean" fails "1 passed, 1 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing && false"
count "a test command with no test step" fails "the test command runs no test step" \
    "${ci_test[@]}" "cmake --workflow --preset none"
count "a workflow that does not exist" fails "presets.py: no workflow preset nowhere" \
    "${ci_test[@]}" "cmake --workflow --preset nowhere"
count "two workflows, the second one's record missing" fails "1 passed, 1 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing && cmake --workflow --preset second && rm build/second/test-results/ctest.xml"
count "two workflows, both records" passes "2 passed, 0 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing && cmake --workflow --preset second"
count "a failing step, then two that pass" fails "2 passed, 1 failed, 0 skipped" \
    "${ci_test[@]}" "exit 3" "cmake --workflow --preset passing" "cmake --workflow --preset second"
row "the failed step named" --fails-line "exit 3 (status 3)" \
    -- "${ci_test[@]}" "cmake --workflow --preset passing" "exit 3" "cmake --workflow --preset second"
row "the step after it run" --passes-line build/second/test-results/ctest.xml \
    -- ls build/second/test-results/ctest.xml
# The step and its missing record: two failed cases.
count "a step that fails before its record, alone" fails "0 passed, 2 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing --no-such-option"
row "a step that fails before its record, named as a failed case" \
    --fails-line "failed: cmake --workflow --preset passing --no-such-option (status 1)" \
    -- "${ci_test[@]}" "cmake --workflow --preset passing --no-such-option"
# A step that ends the runner's own shell leaves no status: a failure.
# shellcheck disable=SC2016 # expanded by the step's shell
row "a step that leaves no status" --fails-line 'kill -KILL $PPID (status missing)' \
    -- "${ci_test[@]}" "cmake --workflow --preset passing" 'kill -KILL $PPID'
count "a record left beside the listed one" fails "1 passed, 1 failed, 0 skipped" \
    "${ci_test[@]}" "cmake --workflow --preset passing && sed 's/status=\"run\"/status=\"fail\"/' build/passing/test-results/ctest.xml >build/passing/test-results/beside.xml"

# The usual steps, two at a time: every workflow of the project's presets,
# then the two checks (here stand-ins, the rebuild check failing).
mkdir -p tests/checks
echo 'exit 0' >tests/checks/distcheck.sh
echo 'exit 5' >tests/checks/rebuild-check.sh
count "the usual steps, side by side" fails "4 passed, 6 failed, 1 skipped" "${ci_test[@]}" -j 2
# shellcheck disable=SC2016 # expanded by the inner shell
row "the usual steps: the two that failed named" --fails-line "== steps that failed" \
    --fails-line "cmake --workflow --preset shapes (status 8)" \
    --fails-line "bash tests/checks/rebuild-check.sh --reuse-builds (status 5)" --fails-line "== test cases run" \
    --only -- bash -c 'out=$(bash tests/run-all.sh -j 2 2>&1); status=$?
        sed -n "/^== steps that failed$/,/^== /p" <<<"$out"; exit "$status"'

cp build/passing/test-results/ctest.xml "$scratch/passing.xml"
count "a case that must run, run" passes "1 passed, 0 failed, 0 skipped" \
    python3 "$source_dir/tests/checks/count-results.py" --require passes "$scratch/passing.xml"
printf '%s\n' '<testsuite tests="2">' '<testcase name="passes" status="run"/>' \
    '<testcase name="readme_path" status="notrun"><skipped message="SKIP_RETURN_CODE=77"/></testcase>' \
    '</testsuite>' >"$scratch/skipped.xml"
count "a case that must run, skipped" fails "1 passed, 0 failed, 1 skipped" \
    python3 "$source_dir/tests/checks/count-results.py" --require readme_path "$scratch/skipped.xml"
count "a case that must run, missing" fails "1 passed, 0 failed, 0 skipped" \
    python3 "$source_dir/tests/checks/count-results.py" --require readme_path "$scratch/passing.xml"

"$gtest_shapes" --gtest_output="xml:$scratch/gtest.xml" >/dev/null 2>&1
count "GoogleTest's record" fails "1 passed, 1 failed, 2 skipped" \
    python3 "$source_dir/tests/checks/count-results.py" "$scratch/gtest.xml"
"$gtest_shapes" --gtest_filter=Shapes.Passes --gtest_output="xml:$scratch/gtest-pass.xml" >/dev/null 2>&1
count "GoogleTest's record, passing" passes "1 passed, 0 failed, 0 skipped" \
    python3 "$source_dir/tests/checks/count-results.py" "$scratch/gtest-pass.xml"

rows_verdict
