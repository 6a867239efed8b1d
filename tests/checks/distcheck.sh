#!/usr/bin/env bash
# The source archive builds alone, on Debian's newer release: makes
# pelmo14-VERSION.tar.gz from the release build, checks that it holds
# exactly the files that git tracks, unpacks it outside any git checkout
# and there runs the default workflow on Debian 13 (tests/debian13.sh),
# every test of it: the workflow that the test command ran on this machine,
# on the same bytes, with the newer release's compiler, analysers and
# tools. readme_path, which runs the README's run command and install
# commands there, must be among the tests that passed. Leaves the record of
# that run in build/distcheck/test-results. Its two verdicts can be asked
# alone: --archive of an archive of this checkout, --results of a record.
# Usage: distcheck.sh | distcheck.sh --archive ARCHIVE | distcheck.sh --results RECORD
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
cd "$source_dir"

# archive_holds_tracked ARCHIVE: the archive holds exactly the files that
# git tracks, by name, under its top folder.
archive_holds_tracked() {
    local top listed tracked
    top=$(basename "$1" .tar.gz)
    listed=$(tar -tzf "$1" | grep -v '/$' | sed "s|^$top/||" | sort)
    tracked=$(git ls-files | sort)
    if [ "$listed" != "$tracked" ]; then
        echo "FAIL: the archive does not hold exactly the tracked files"
        diff <(echo "$tracked") <(echo "$listed") | awk 'NR <= 20' || true
        exit 1
    fi
    echo "the archive holds exactly the $(wc -l <<<"$tracked") tracked files"
}

# results_hold_readme_path RECORD: every case of the record passed or was
# skipped, and readme_path passed.
results_hold_readme_path() {
    python3 tests/checks/count-results.py --require readme_path "$1" ||
        { echo "FAIL: the source archive's results"; exit 1; }
}

case "${1:-}" in
--archive) archive_holds_tracked "$2"; exit 0 ;;
--results) results_hold_readme_path "$2"; exit 0 ;;
"") ;;
*) echo "usage: distcheck.sh | distcheck.sh --archive ARCHIVE | distcheck.sh --results RECORD" >&2; exit 2 ;;
esac
cmake --preset release >/dev/null
cpack --preset source >/dev/null
mapfile -t archives < <(find build/release/package -maxdepth 1 -name 'pelmo14-*.tar.gz')
[ "${#archives[@]}" -eq 1 ] || { echo "FAIL: ${#archives[@]} source archives"; exit 1; }
archive=$source_dir/${archives[0]}
top=$(basename "$archive" .tar.gz)
echo "== $archive"

archive_holds_tracked "$archive"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$archive" -C "$work"
! git -C "$work/$top" rev-parse --git-dir >/dev/null 2>&1 || { echo "FAIL: $work is inside a git checkout"; exit 1; }
made=$(python3 tests/presets.py records default)
record=$source_dir/build/distcheck/${made#build/default/}
rm -f "$record"
echo "== the default workflow on Debian 13"
tested=0
bash tests/debian13.sh "$work/$top" "$record" >"$work/workflow.log" 2>&1 || tested=$?
if [ "$tested" -ne 0 ] || [ ! -f "$record" ]; then
    tail -n 80 "$work/workflow.log"
    echo "FAIL: the default workflow on Debian 13, from the source archive"
    exit 1
fi
grep -E '^(g\+\+ |[0-9]+% tests passed|made in )' "$work/workflow.log"
(results_hold_readme_path "$record") >"$work/count.log" || { cat "$work/count.log"; exit 1; }
echo "PASS: the source archive builds, runs and passes its tests alone on Debian 13"
