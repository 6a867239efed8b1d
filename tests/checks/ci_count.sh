#!/usr/bin/env bash
# The test command's count (tests/run-all.sh, tests/count-results.py) fed
# the faults it exists for, in a scratch copy of a small project
# (ci_project/) given the project's copies of both: a record with every
# way a CTest case can end, a failure that only a record shows, a failing
# command whose records are clean, a missing record, a record left by an
# earlier run, a record cut off, a record that holds no case, a workflow
# that does not exist, a second workflow's record missing, a failing step
# followed by others (which still run, the failed one named), the usual
# steps run side by side with two of them failing, a case that must have
# passed but was skipped, and GoogleTest's own record. Each must give the
# count CTest and GoogleTest give, and fail where it says so.
# Usage: ci_count.sh SOURCE_DIR GTEST_SHAPES_PROGRAM
set -uo pipefail
source_dir=$(cd "$1" && pwd)
gtest_shapes=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$source_dir/tests/checks/ci_project" "$scratch/project"
mkdir "$scratch/project/tests"
cp "$source_dir"/tests/{run-all.sh,presets.py,count-results.py} "$scratch/project/tests/"
cd "$scratch/project" || exit 1
problems=0

# expect NAME pass|fail LAST_LINE COMMAND...: runs the command and checks
# how it ends and its last line.
expect() {
    local name=$1 want=$2 line=$3 status=0 out
    shift 3
    out=$("$@" 2>&1) || status=$?
    local got=pass
    [ "$status" -eq 0 ] || got=fail
    if [ "$got" != "$want" ] || [ "$(tail -n 1 <<<"$out")" != "$line" ]; then
        echo "FAIL: $name: wanted $want with '$line', got $got (status $status):"
        sed 's/^/    /' <<<"$out" | tail -n 20
        problems=$((problems + 1))
    else
        echo "ok: $name: $line"
    fi
}

# ci_test STEP...: the test command, with these steps for its own.
ci_test() { bash tests/run-all.sh "$@"; }

expect "every way a case ends" fail "2 passed, 4 failed, 1 skipped" \
    ci_test "cmake --workflow --preset shapes"
expect "all passing" pass "1 passed, 0 failed, 0 skipped" \
    ci_test "cmake --workflow --preset passing"
cp build/passing/test-results/ctest.xml "$scratch/earlier.xml"
touch -d '2 hours ago' "$scratch/earlier.xml"
expect "no record from this run, one from an earlier run" fail "0 passed, 0 failed, 0 skipped" \
    ci_test "cmake --workflow --preset passing --list-presets"
expect "a record older than the run" fail "0 passed, 0 failed, 0 skipped" \
    ci_test "cmake --workflow --preset passing && cp -p $scratch/earlier.xml build/passing/test-results/ctest.xml"
expect "a failure that only the record shows" fail "0 passed, 1 failed, 0 skipped" \
    ci_test "cmake --workflow --preset passing && sed -i 's/status=\"run\"/status=\"fail\"/' build/passing/test-results/ctest.xml"
expect "a record cut off" fail "0 passed, 0 failed, 0 skipped" \
    ci_test "cmake --workflow --preset passing && truncate -s 300 build/passing/test-results/ctest.xml"
expect "a record that holds no case" fail "0 passed, 0 failed, 0 skipped" \
    ci_test "cmake --workflow --preset passing && echo '<testsuite tests=\"0\"/>' >build/passing/test-results/ctest.xml"
expect "a failing command whose records are clean" fail "1 passed, 0 failed, 0 skipped" \
    ci_test "cmake --workflow --preset passing && false"
expect "a test command with no test step" fail "the test command runs no test step" \
    ci_test "cmake --workflow --preset none"
expect "a workflow that does not exist" fail "presets.py: no workflow preset nowhere" \
    ci_test "cmake --workflow --preset nowhere"
expect "two workflows, the second one's record missing" fail "1 passed, 0 failed, 0 skipped" \
    ci_test "cmake --workflow --preset passing && cmake --workflow --preset second && rm build/second/test-results/ctest.xml"
expect "two workflows, both records" pass "2 passed, 0 failed, 0 skipped" \
    ci_test "cmake --workflow --preset passing && cmake --workflow --preset second"
expect "a failing step, then two that pass" fail "2 passed, 0 failed, 0 skipped" \
    ci_test "exit 3" "cmake --workflow --preset passing" "cmake --workflow --preset second"
ran=$(ci_test "cmake --workflow --preset passing" "exit 3" "cmake --workflow --preset second" 2>&1)
if grep -qx 'exit 3 (status 3)' <<<"$ran" && [ -f build/second/test-results/ctest.xml ]; then
    echo "ok: the failed step named, the next one run"
else
    echo "FAIL: the failed step not named, or the next one not run:"
    sed 's/^/    /' <<<"$ran" | tail -n 20
    problems=$((problems + 1))
fi

# The usual steps, two at a time: every workflow of the project's presets,
# then the two checks (here stand-ins, the rebuild check failing).
mkdir packaging
echo 'exit 0' >packaging/distcheck.sh
echo 'exit 5' >packaging/rebuild-check.sh
expect "the usual steps, side by side" fail "4 passed, 4 failed, 1 skipped" bash tests/run-all.sh -j 2
ran=$(bash tests/run-all.sh -j 2 2>&1)
failed=$(sed -n '/^== steps that failed$/,/^== /p' <<<"$ran")
wanted=$'== steps that failed\ncmake --workflow --preset shapes (status 8)\nbash packaging/rebuild-check.sh --reuse-builds (status 5)\n== test cases run'
if [ "$failed" = "$wanted" ]; then
    echo "ok: the usual steps: the two that failed named"
else
    echo "FAIL: the usual steps: wanted the two failed steps named, got:"
    sed 's/^/    /' <<<"$ran" | tail -n 30
    problems=$((problems + 1))
fi

cp build/passing/test-results/ctest.xml "$scratch/passing.xml"
expect "a case that must run, run" pass "1 passed, 0 failed, 0 skipped" \
    python3 "$source_dir/tests/count-results.py" --require passes "$scratch/passing.xml"
printf '%s\n' '<testsuite tests="2">' '<testcase name="passes" status="run"/>' \
    '<testcase name="readme_path" status="notrun"><skipped message="SKIP_RETURN_CODE=77"/></testcase>' \
    '</testsuite>' >"$scratch/skipped.xml"
expect "a case that must run, skipped" fail "1 passed, 0 failed, 1 skipped" \
    python3 "$source_dir/tests/count-results.py" --require readme_path "$scratch/skipped.xml"
expect "a case that must run, missing" fail "1 passed, 0 failed, 0 skipped" \
    python3 "$source_dir/tests/count-results.py" --require readme_path "$scratch/passing.xml"

"$gtest_shapes" --gtest_output="xml:$scratch/gtest.xml" >/dev/null 2>&1
expect "GoogleTest's record" fail "1 passed, 1 failed, 2 skipped" \
    python3 "$source_dir/tests/count-results.py" "$scratch/gtest.xml"
"$gtest_shapes" --gtest_filter=Shapes.Passes --gtest_output="xml:$scratch/gtest-pass.xml" >/dev/null 2>&1
expect "GoogleTest's record, passing" pass "1 passed, 0 failed, 0 skipped" \
    python3 "$source_dir/tests/count-results.py" "$scratch/gtest-pass.xml"

[ "$problems" -eq 0 ] && echo "PASS" || { echo "FAIL: $problems"; exit 1; }
