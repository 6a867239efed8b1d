#!/usr/bin/env bash
# Makes the Debian package from a release build, checks it with lintian
# (errors and warnings fail, overrides are shown), lists it, unpacks it into
# a throwaway root and runs the unpacked program through a complete dialogue
# and to a failure report.
# Usage: check-deb.sh BUILD_DIR   (a copy of the report: BUILD_DIR/package/check-deb.txt)
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

check() {
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$root/out" >/dev/null
    deb=$(ls "$root"/out/pelmo14_*.deb)
    echo "== $(basename "$deb")"
    dpkg-deb -f "$deb" Package Version Architecture Section Priority Maintainer Depends

    echo "== lintian"
    # Overridden tags are shown (O:) and do not count; an error or a warning does.
    report=$(lintian --fail-on none --show-overrides "$deb" 2>&1 | { grep -v 'running with root privileges' || true; })
    echo "$report"
    ! grep -q '^[EW]: ' <<<"$report" || { echo "FAIL: lintian"; exit 1; }

    echo "== contents"
    dpkg-deb -c "$deb"

    dpkg -x "$deb" "$root/unpacked"
    program=$root/unpacked/usr/bin/pelmo14
    unset PELMO14_MEMORY_LIMIT
    out=$(printf '5\n3\n9\n9\n-1\n12\n7\n' | "$program")
    [ "$(tail -n 1 <<<"$out")" = "The program has ended successfully." ] ||
        { echo "FAIL: no complete dialogue"; exit 1; }
    status=0
    err=$(printf '5\n' | "$program" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 1 ] && [[ "$err" =~ ^$'\n'"raised PELMO14.IO_EXCEPTIONS.END_ERROR : char_input.cpp:"[0-9]+$ ]] ||
        { echo "FAIL: no failure report (status $status): $err"; exit 1; }
    echo "the unpacked program: a complete dialogue, and a failure report with status 1"
    echo "PASS"
}

mkdir -p "$build/package"
check 2>&1 | tee "$build/package/check-deb.txt"
exit "${PIPESTATUS[0]}"
