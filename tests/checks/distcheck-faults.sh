#!/usr/bin/env bash
# The source archive check's two verdicts, what the archive holds and what
# the record says of readme_path, fed in a scratch checkout that holds the
# check and the count.
# Usage: distcheck-faults.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/row.sh"
checkout=$scratch/pelmo14
mkdir -p "$checkout/tests/checks" "$scratch/archives"
cp "$source_dir/tests/checks/distcheck.sh" "$source_dir/tests/checks/count-results.py" "$checkout/tests/checks/"
git -C "$checkout" init --quiet
git -C "$checkout" add .
git -C "$checkout" -c user.name=test -c user.email=test@invalid commit --quiet -m test
check=(bash "$checkout/tests/checks/distcheck.sh")

# archive NAME FILE...: NAME.tar.gz of the checkout's FILEs (a file that it
# lacks is made empty), under the folder NAME.
archive() {
    local name=$1 file
    shift
    mkdir -p "$scratch/archives/$name"
    for file; do
        mkdir -p "$(dirname "$scratch/archives/$name/$file")"
        cp "$checkout/$file" "$scratch/archives/$name/$file" 2>/dev/null || : >"$scratch/archives/$name/$file"
    done
    tar -czf "$scratch/archives/$name.tar.gz" -C "$scratch/archives" "$name"
}
tracked=(tests/checks/count-results.py tests/checks/distcheck.sh)
archive whole "${tracked[@]}"
archive more "${tracked[@]}" notes.txt
archive other tests/checks/count-results.py tests/checks/distcheck.txt
row "the tracked files" --passes-line "the archive holds exactly the 2 tracked files" \
    -- "${check[@]}" --archive "$scratch/archives/whole.tar.gz"
row "a file more" --fails-line "FAIL: the archive does not hold exactly the tracked files" --fails-line "> notes.txt" \
    -- "${check[@]}" --archive "$scratch/archives/more.tar.gz"
row "another file in a tracked one's place" --fails-line "FAIL: the archive does not hold exactly the tracked files" \
    --fails-line "< tests/checks/distcheck.sh" -- "${check[@]}" --archive "$scratch/archives/other.tar.gz"

# record NAME CASE...: a CTest record of the cases, each NAME:STATUS
# (run, fail or notrun).
record() {
    local name=$1 case
    shift
    {
        echo "<testsuite tests=\"$#\">"
        for case; do
            case "${case#*:}" in
            run) echo "<testcase name=\"${case%%:*}\" status=\"run\"/>" ;;
            fail) echo "<testcase name=\"${case%%:*}\" status=\"fail\"><failure message=\"x\"/></testcase>" ;;
            notrun) echo "<testcase name=\"${case%%:*}\" status=\"notrun\"><skipped message=\"x\"/></testcase>" ;;
            esac
        done
        echo "</testsuite>"
    } >"$scratch/$name.xml"
}
record passed readme_path:run unit:run
record skipped readme_path:notrun unit:run
record missing unit:run
record other-failed readme_path:run unit:fail
row "readme_path passed" --passes-line "2 passed, 0 failed, 0 skipped" -- "${check[@]}" --results "$scratch/passed.xml"
refused="FAIL: the source archive's results"
row "readme_path skipped" --fails-line "$refused" -- "${check[@]}" --results "$scratch/skipped.xml"
row "readme_path missing" --fails-line "$refused" -- "${check[@]}" --results "$scratch/missing.xml"
row "another case failed" --fails-line "$refused" -- "${check[@]}" --results "$scratch/other-failed.xml"
rows_verdict
