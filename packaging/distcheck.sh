#!/usr/bin/env bash
# The source archive builds alone: makes pelmo14-VERSION.tar.gz from the
# release build, checks that it holds exactly the files that git tracks,
# unpacks it in an empty folder outside any git checkout and there builds
# the default preset and runs its tests (readme_path, which runs the
# README's run command and install commands there, must be among those
# that passed), but for the long ones (label "long": the full exhaustive
# pass, memcheck over the lexical inputs of up to 4 characters,
# clang-tidy), which read only the sources and the compiled reader: the
# archive holds the checkout's own bytes, which the default workflow has
# tested with them. Prints CTest's summary line and leaves its record of
# that run in build/distcheck/test-results.
# Usage: distcheck.sh
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
cmake --preset release >/dev/null
cpack --preset source >/dev/null
mapfile -t archives < <(find build/release/package -maxdepth 1 -name 'pelmo14-*.tar.gz')
[ "${#archives[@]}" -eq 1 ] || { echo "FAIL: ${#archives[@]} source archives"; exit 1; }
archive=$source_dir/${archives[0]}
top=$(basename "$archive" .tar.gz)
echo "== $archive"

listed=$(tar -tzf "$archive" | grep -v '/$' | sed "s|^$top/||" | sort)
tracked=$(git ls-files | sort)
if [ "$listed" != "$tracked" ]; then
    echo "FAIL: the archive does not hold exactly the tracked files"
    diff <(echo "$tracked") <(echo "$listed") | awk 'NR <= 20' || true
    exit 1
fi
echo "the archive holds exactly the $(wc -l <<<"$tracked") tracked files"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$archive" -C "$work"
cd "$work/$top"
! git rev-parse --git-dir >/dev/null 2>&1 || { echo "FAIL: $work is inside a git checkout"; exit 1; }
steps="cmake --preset default && cmake --build --preset default && ctest --preset default --label-exclude long"
echo "== $steps"
tested=0
bash -c "$steps" >"$work/workflow.log" 2>&1 || tested=$?
made=$(python3 tests/presets.py records default)
record=$source_dir/build/distcheck/${made#build/default/}
rm -f "$record"
mkdir -p "$(dirname "$record")"
cp "$made" "$record" 2>/dev/null ||
    echo "no test record from the default preset's tests"
if [ "$tested" -ne 0 ] || [ ! -f "$record" ]; then
    tail -n 60 "$work/workflow.log"
    echo "FAIL: the default preset's build or tests"
    exit 1
fi
grep -E '^[0-9]+% tests passed' "$work/workflow.log"
python3 tests/count-results.py --require readme_path "$record" >"$work/count.log" ||
    { cat "$work/count.log"; echo "FAIL: the source archive's results"; exit 1; }
echo "PASS: the source archive builds, runs and passes its tests alone"
