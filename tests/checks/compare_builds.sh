#!/usr/bin/env bash
# The rebuild check's comparison (packaging/compare-builds.sh) shown two
# builds where two archives differ, one file is the same and one is missing
# from the second: it must report each of them, show for each archive the
# file inside it that differs, and fail. DIFFOSCOPE as the comparison takes
# it: the command that shows the differences, or empty for its own way.
# Usage: compare_builds.sh SOURCE_DIR
set -uo pipefail
compare=$(cd "$1" && pwd)/packaging/compare-builds.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for build in first second; do
    mkdir -p "$scratch/$build/package" "$scratch/$build/content"
    echo same >"$scratch/$build/same.txt"
    for archive in one two; do
        echo "$archive of the $build build" >"$scratch/$build/content/$archive.txt"
        (cd "$scratch/$build/content" && cmake -E tar cf "../package/$archive.zip" --format=zip "$archive.txt")
    done
done
echo only >"$scratch/first/only-first.txt"
status=0
out=$(bash "$compare" "$scratch/first" "$scratch/second" package/one.zip same.txt package/two.zip only-first.txt 2>&1) ||
    status=$?
problems=0
for line in "DIFFERENT: package/one.zip" "same: same.txt" "DIFFERENT: package/two.zip" "MISSING: only-first.txt"; do
    grep -q "^$line" <<<"$out" || { echo "FAIL: no line '$line'"; problems=1; }
done
# What follows an archive's line, up to the next artefact's, names the file
# inside it that differs.
for archive in one two; do
    shown=$(awk -v head="DIFFERENT: package/$archive.zip" '$0 == head {on = 1; next}
        /^(same|DIFFERENT|MISSING): / {on = 0} on' <<<"$out")
    grep -q "$archive\.txt" <<<"$shown" ||
        { echo "FAIL: the difference inside $archive.zip is not shown"; problems=1; }
done
[ "$status" -eq 1 ] || { echo "FAIL: status $status, not 1"; problems=1; }
if [ "$problems" -ne 0 ]; then
    echo "$out"
    exit 1
fi
echo "PASS: both archives reported different, the same file same, the missing one missing"
