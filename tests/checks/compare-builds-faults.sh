#!/usr/bin/env bash
# The rebuild check's comparison (tests/checks/compare-builds.sh) shown
# builds whose artefacts differ, match or are missing. DIFFOSCOPE as the
# comparison takes it: the command that shows the differences, or empty
# for its own way.
# Usage: compare-builds-faults.sh SOURCE_DIR
set -uo pipefail
compare=$(cd "$1" && pwd)/tests/checks/compare-builds.sh
source "$(dirname "$0")/row.sh"
for build in first second; do
    mkdir -p "$scratch/$build/package" "$scratch/$build/content"
    echo same >"$scratch/$build/same.txt"
    for archive in one two; do
        echo "$archive of the $build build" >"$scratch/$build/content/$archive.txt"
        (cd "$scratch/$build/content" && cmake -E tar cf "../package/$archive.zip" --format=zip "$archive.txt")
    done
done
echo only >"$scratch/first/only-first.txt"
artefacts=(package/one.zip same.txt package/two.zip only-first.txt)
row "every artefact reported" --fails-line "DIFFERENT: package/one.zip" --fails "^same: same[.]txt " \
    --fails-line "DIFFERENT: package/two.zip" --fails-line "MISSING: only-first.txt" \
    -- bash "$compare" "$scratch/first" "$scratch/second" "${artefacts[@]}"
row "a missing artefact alone" --fails-line "MISSING: only-first.txt" \
    -- bash "$compare" "$scratch/first" "$scratch/second" same.txt only-first.txt
row "a differing artefact alone" --fails-line "DIFFERENT: package/one.zip" \
    -- bash "$compare" "$scratch/first" "$scratch/second" same.txt package/one.zip
# What follows an archive's line, up to the next artefact's, names the file
# inside it that differs.
for archive in one two; do
    row "the difference inside $archive.zip shown" --fails "$archive\.txt" -- bash -c '
        out=$(bash "$1" "$2/first" "$2/second" "${@:4}")
        status=$?
        awk -v head="DIFFERENT: package/$3.zip" '"'"'$0 == head {on = 1; next}
            /^(same|DIFFERENT|MISSING): / {on = 0} on'"'"' <<<"$out"
        exit "$status"' shown "$compare" "$scratch" "$archive" "${artefacts[@]}"
done
rows_verdict
