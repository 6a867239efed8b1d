#!/usr/bin/env bash
# Makes the Debian package from a release build, checks its architecture
# against the build's compiler (check-architecture.sh), its folder's
# SHA256SUMS with sha256sum -c, the package with lintian (errors and
# warnings fail, overrides are shown) and the source packages that it says
# its program holds, lists it, and runs the program
# unpacked from it (run-unpacked.sh), through RUNNER (an emulator) for a
# package of another machine, and says what hardening the program has
# (tests/checks/hardening.sh; READELF and NM name the toolchain's tools).
# Usage: check-deb.sh BUILD_DIR COMPILER [RUNNER]   (COMPILER: the build's C++
#   compiler; a copy of the report: BUILD_DIR/check-deb.txt, or the file
#   that PELMO14_REPORT names)
set -euo pipefail
source "$(dirname "$0")/need.sh"
need dpkg-deb dpkg
need lintian lintian
need man man-db # lintian reads the manual page with it
need dpkg-architecture dpkg-dev
build=$(cd "$1" && pwd)
compiler=$2
runner=${3:-}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

check() {
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$root/out" >/dev/null
    deb=$(ls "$root"/out/pelmo14_*.deb)
    echo "== $(basename "$deb")"
    dpkg-deb -f "$deb" Package Version Architecture Section Priority Maintainer Depends
    bash "$(dirname "$0")/check-architecture.sh" "$(dpkg-deb -f "$deb" Architecture)" "$compiler"

    # What the README tells a user to run on a downloaded package folder.
    echo "== sha256sum -c SHA256SUMS"
    (cd "$root/out" && sha256sum -c SHA256SUMS) || { echo "FAIL: SHA256SUMS"; exit 1; }

    echo "== lintian"
    # Overridden tags are shown (O:) and do not count; an error or a warning
    # does. Lintian's own verdict cannot serve: with the overrides shown, it
    # fails on an overridden error too.
    report=$(lintian --fail-on none --show-overrides "$deb" 2>&1 | { grep -v 'running with root privileges' || true; })
    echo "$report"
    ! grep -q '^[EW]: ' <<<"$report" || { echo "FAIL: lintian"; exit 1; }

    # What the program holds statically, named as Debian's policy asks:
    # each source package at a version that dpkg has installed here.
    echo "== built using"
    local field value source version installed
    installed=$(dpkg-query -W -f '${source:Package} ${source:Version}\n')
    for field in Built-Using Static-Built-Using; do
        value=$(dpkg-deb -f "$deb" "$field")
        echo "$field: $value"
        [ -n "$value" ] || { echo "FAIL: no $field"; exit 1; }
        while read -r source version; do
            grep -qxF "$source $version" <<<"$installed" ||
                { echo "FAIL: $field names $source $version, which nothing installed here is built from"; exit 1; }
        done < <(tr ',' '\n' <<<"$value" | sed 's/^ *\([^ ]*\) (= \([^)]*\))$/\1 \2/')
    done

    echo "== contents"
    dpkg-deb -c "$deb"

    bash "$(dirname "$0")/run-unpacked.sh" "$deb" $runner

    # What hardening the program has, as the hardening check reads it from
    # the build that the package holds the program of.
    echo "== hardening"
    local form
    form=$(bash "$(dirname "$0")/program-form.sh" "$build/pelmo14")
    bash "$(dirname "$0")/hardening.sh" "$build/pelmo14" "$build/libpelmo14_core.a" \
        "$build/compile_commands.json" "$form"
    echo "PASS"
}

check 2>&1 | tee "${PELMO14_REPORT:-$build/check-deb.txt}"
exit "${PIPESTATUS[0]}"
