#!/usr/bin/env bash
# Builds every artefact twice and compares them byte for byte: the Debian
# package, both Windows zips, and every program (Linux 64- and 32-bit,
# Windows 64- and 32-bit). Each copy is a clone of the committed HEAD in a
# folder of its own; the second is made at least a minute after the first,
# under umask 077 and another time zone. Programs and packages only, no
# tests. Where two artefacts differ it shows where: diffoscope when it is
# installed, else cmp -l on the extracted files.
# Stops at the first configure, build or package step that fails, with
# that step's log.
# Usage: rebuild-check.sh
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The version as the project states it, for the packages' names.
version=$(sed -n 's/^project(pelmo14 VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || { echo "FAIL: no project version in CMakeLists.txt"; exit 1; }

artefacts=(build/release/pelmo14 "build/release/package/pelmo14_${version}_amd64.deb"
           build/release/package/SHA256SUMS build/linux-32/pelmo14
           build/windows-x64/pelmo14.exe
           "build/windows-x64/package/pelmo14-${version}-windows-x86_64.zip"
           build/windows-x64/package/SHA256SUMS
           build/windows/pelmo14.exe "build/windows/package/pelmo14-${version}-windows-i686.zip"
           build/windows/package/SHA256SUMS)

# Runs one step of a build in the current folder with its output in a log;
# a step that fails ends the check (from a subshell, the subshell) with that
# log. Each step is checked here, since set -e is off where a caller tests
# the result.
step() {
    if ! "$@" >"$work/step.log" 2>&1; then
        echo "FAIL: in $PWD: $*"
        cat "$work/step.log"
        exit 1
    fi
}

# Clones HEAD into $1 and builds everything there.
build_copy() {
    step git clone -q "$source_dir" "$1"
    cd "$1" || exit 1
    step cmake --preset release
    step cmake --build --preset release
    step cpack --preset deb
    step cmake --preset linux-32 -DBUILD_TESTING=OFF
    step cmake --build --preset linux-32
    for preset in windows-x64 windows; do
        step cmake --preset "$preset" -DBUILD_TESTING=OFF
        step cmake --build --preset "$preset"
        step cpack --preset "$preset"
    done
}

# Shows where two files differ.
show_difference() {
    if command -v diffoscope >/dev/null; then
        diffoscope "$1" "$2" | head -n 60 || true
        return
    fi
    local a=$work/unpacked-a b=$work/unpacked-b
    rm -rf "$a" "$b" && mkdir -p "$a" "$b"
    case "$1" in
    *.deb)
        diff <(ar tv "$1") <(ar tv "$2") || true
        diff <(dpkg-deb -c "$1") <(dpkg-deb -c "$2") || true
        dpkg-deb -R "$1" "$a"
        dpkg-deb -R "$2" "$b"
        ;;
    *.zip)
        diff <(cmake -E tar tvf "$1") <(cmake -E tar tvf "$2") || true
        (cd "$a" && cmake -E tar xf "$1")
        (cd "$b" && cmake -E tar xf "$2")
        ;;
    *) cmp -l "$1" "$2" | head -n 20 || true; return ;;
    esac
    diff -r "$a" "$b" | head -n 20 || true
    (cd "$a" && find . -type f) | while read -r file; do
        cmp -s "$a/$file" "$b/$file" || { echo "$file:"; cmp -l "$a/$file" "$b/$file" | head -n 10; }
    done
}

started=$(date +%s)
echo "== first copy: $work/first/pelmo14"
(build_copy "$work/first/pelmo14") || exit 1
wait_for=$((started + 61 - $(date +%s)))
[ "$wait_for" -le 0 ] || sleep "$wait_for"
echo "== second copy, $(($(date +%s) - started)) s later, umask 077, TZ=Pacific/Kiritimati: $work/second copy/src"
(
    umask 077
    export TZ=Pacific/Kiritimati
    build_copy "$work/second copy/src"
) || exit 1

different=0
for artefact in "${artefacts[@]}"; do
    first=$work/first/pelmo14/$artefact
    second="$work/second copy/src/$artefact"
    if cmp -s "$first" "$second"; then
        echo "same: $artefact $(sha256sum <"$first" | cut -c1-64)"
    else
        echo "DIFFERENT: $artefact"
        show_difference "$first" "$second"
        different=1
    fi
done
[ "$different" -eq 0 ] && echo "PASS: every artefact the same in both builds"
exit "$different"
