#!/usr/bin/env bash
# The Debian package of one architecture (ARCH; this machine's without
# it), made as a Debian user makes it, from a copy of the source outside
# any checkout: dpkg-buildpackage -b -us -uc, with -a ARCH for another
# machine, whose build runs the program's tests under the platform's
# emulator (debian/rules) and then the release checks that a cross build
# has (CTest's label full: the hardening). The native build is the
# default workflow's, whose tests it would repeat: it is made with
# nocheck. Then the package is judged: lintian on the .changes (errors and
# warnings fail), its Built-Using fields against the source packages that
# dpkg has installed here, and its program, unpacked, through a dialogue
# and the manual's examples (run-unpacked.sh, through the emulator).
# Leaves build/deb-ARCH/: the source copy, the package with its .changes
# and .buildinfo, the log of each step, and in test-results/ the records
# (CTest's of the tests, and this check's of its own steps, record.sh).
# With --control, the package is made with FILE as its debian/control, in
# OUT in place of build/deb-ARCH/ (a fault planted in the package).
# Usage: package-deb.sh [--control FILE OUT] [ARCH]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
source "$here/need.sh"
need dpkg-buildpackage dpkg-dev
need dh debhelper
need lintian lintian
need man man-db # lintian reads the manual page with it
source "$here/record.sh"
control=
if [ "${1:-}" = --control ]; then
    control=$(realpath "$2")
    out=$3
    shift 3
fi
native=$(dpkg --print-architecture)
arch=${1:-$native}
[ -n "$control" ] || out=$source_dir/build/deb-$arch
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version) || exit 1
copy=$out/pelmo14-$version
rm -rf "$out"
bash "$here/source-copy.sh" "$source_dir" "$copy" || exit 1
[ -z "$control" ] || cp "$control" "$copy/debian/control"
# A cross build compiles its end-to-end suite for this machine through the
# compiler cache of the checkout's builds (tests/e2e/), with the copy's
# paths taken as relative ones, so that the suite is compiled whole once,
# not once for each package.
mkdir -p "$source_dir/build/host-ccache" "$copy/build"
ln -s "$source_dir/build/host-ccache" "$copy/build/host-ccache"
export CCACHE_BASEDIR=$copy
build=$copy/build/debian
failed=0

# step NAME COMMAND...: COMMAND as one case of the record, its output in
# build/deb-ARCH/NAME.log and here.
step() {
    local name=$1 status=0 start=$SECONDS
    shift
    echo "== $name: $*"
    "$@" >"$out/$name.log" 2>&1 || status=$?
    cat "$out/$name.log"
    echo "== $name: status $status, $((SECONDS - start)) s"
    record_case "deb $arch: $name" "$status"
    [ "$status" -eq 0 ] || failed=1
    return "$status"
}

options=(-b -us -uc)
if [ "$arch" = "$native" ]; then
    export DEB_BUILD_OPTIONS="nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}"
else
    options+=(-a "$arch")
fi
processors=$(nproc)
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$processors"
built=0
step dpkg-buildpackage bash -c 'cd "$1" && shift && dpkg-buildpackage "$@"' build "$copy" "${options[@]}" || built=$?
# CTest's record of the package's tests, whether they passed or not.
mkdir -p "$out/test-results"
[ ! -f "$build/test-results/ctest.xml" ] || cp "$build/test-results/ctest.xml" "$out/test-results/ctest.xml"
if [ "$built" -ne 0 ]; then
    record_write "$out/test-results/package.xml"
    exit 1
fi
deb=$out/pelmo14_${version}_$arch.deb
if [ -f "$out/test-results/ctest.xml" ]; then
    step release-checks ctest --test-dir "$build" --output-on-failure -L '^full$' \
        --output-junit "$out/test-results/full.xml"
fi
step lintian lintian --fail-on error,warning "$out/pelmo14_${version}_$arch.changes"

# What the program holds statically, named as Debian's policy asks: each
# source package at a version that dpkg has installed here.
built_using() {
    local field value source version installed
    installed=$(dpkg-query -W -f '${source:Package} ${source:Version}\n')
    for field in Built-Using Static-Built-Using; do
        value=$(dpkg-deb -f "$deb" "$field")
        echo "$field: $value"
        [ -n "$value" ] || { echo "FAIL: no $field"; return 1; }
        while read -r source version; do
            grep -qxF "$source $version" <<<"$installed" ||
                { echo "FAIL: $field names $source $version, which nothing installed here is built from"; return 1; }
        done < <(tr ',' '\n' <<<"$value" | sed 's/^ *\([^ ]*\) (= \([^)]*\))$/\1 \2/')
    done
}
step built-using built_using
# The emulator that the build's toolchain file names.
source "$source_dir/tests/toolchain.sh"
toolchain=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")
runner=
[ -z "$toolchain" ] || runner=$(toolchain_setting CMAKE_CROSSCOMPILING_EMULATOR "$toolchain")
step run-unpacked bash "$here/run-unpacked.sh" "$deb" $runner
echo "== $(basename "$deb")"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"
record_write "$out/test-results/package.xml"
exit "$failed"
