#!/usr/bin/env bash
# The package check (check-deb.sh) fed a real fault in the package: a
# folder that stands for BUILD_DIR, holding its program, core library and
# compile commands, and a copy of its packaging settings that names a
# section Debian does not have. The check makes that package with cpack and
# must take lintian's refusal of it.
# Usage: package-faults.sh BUILD_DIR COMPILER
set -uo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/need.sh"
need lintian lintian
source "$(dirname "$0")/row.sh"
for file in pelmo14 libpelmo14_core.a compile_commands.json CPackProjectConfig.cmake; do
    ln -s "$build/$file" "$scratch/$file"
done
sed 's/^set(CPACK_DEBIAN_PACKAGE_SECTION "utils")$/set(CPACK_DEBIAN_PACKAGE_SECTION "no-such-section")/' \
    "$build/CPackConfig.cmake" >"$scratch/CPackConfig.cmake"
grep -q 'no-such-section' "$scratch/CPackConfig.cmake" || { echo "FAIL: the fault was not made"; exit 1; }
row "a section Debian does not have" --fails-line "FAIL: lintian" --fails "^W: pelmo14: unknown-section no-such-section" \
    -- bash "$(dirname "$0")/check-deb.sh" "$scratch" "$2"
rows_verdict
