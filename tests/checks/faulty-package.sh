#!/usr/bin/env bash
# Runs the package check (check-deb.sh) on a real fault in the package: a
# folder that stands for BUILD_DIR, holding its program, core library and
# compile commands, and a copy of its packaging settings that names a
# section Debian does not have. The check makes that package with cpack;
# its verdict is this script's.
# Usage: faulty-package.sh BUILD_DIR COMPILER
set -uo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for file in pelmo14 libpelmo14_core.a compile_commands.json CPackProjectConfig.cmake; do
    ln -s "$build/$file" "$scratch/$file"
done
sed 's/^set(CPACK_DEBIAN_PACKAGE_SECTION "utils")$/set(CPACK_DEBIAN_PACKAGE_SECTION "no-such-section")/' \
    "$build/CPackConfig.cmake" >"$scratch/CPackConfig.cmake"
grep -q 'no-such-section' "$scratch/CPackConfig.cmake" || { echo "the fault was not made" >&2; exit 2; }
bash "$(dirname "$0")/check-deb.sh" "$scratch" "$2"
