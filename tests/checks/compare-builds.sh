#!/usr/bin/env bash
# Compares the artefacts of two builds byte for byte and, for each that
# differs, shows where: with diffoscope (DIFFOSCOPE names another command),
# or, where DIFFOSCOPE is set empty, with the listings and cmp -l of the
# files inside a package (the tables' way: quick, and the same on every
# machine). Every artefact is compared and reported, whatever an earlier one
# showed; the status is 1 when any differs or is missing in either build.
# Usage: compare-builds.sh FIRST_DIR SECOND_DIR ARTEFACT...   (paths relative to both)
set -uo pipefail
first_dir=$1
second_dir=$2
shift 2
source "$(dirname "$0")/need.sh"
[ -n "${DIFFOSCOPE+set}" ] || need diffoscope diffoscope-minimal
diffoscope=${DIFFOSCOPE-diffoscope}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Shows where two files differ; never fails.
show_difference() {
    if [ -n "$diffoscope" ]; then
        "$diffoscope" "$1" "$2" | head -n 60
        return 0
    fi
    local a=$work/unpacked-a b=$work/unpacked-b
    rm -rf "$a" "$b" && mkdir -p "$a" "$b"
    case "$1" in
    *.deb)
        diff <(ar tv "$1") <(ar tv "$2")
        diff <(dpkg-deb -c "$1") <(dpkg-deb -c "$2")
        dpkg-deb -R "$1" "$a"
        dpkg-deb -R "$2" "$b"
        ;;
    *.zip)
        diff <(cmake -E tar tvf "$1") <(cmake -E tar tvf "$2")
        (cd "$a" && cmake -E tar xf "$1")
        (cd "$b" && cmake -E tar xf "$2")
        ;;
    *) cmp -l "$1" "$2" | head -n 20; return 0 ;;
    esac
    diff -r "$a" "$b" | head -n 20
    (cd "$a" && find . -type f) | while read -r file; do
        cmp -s "$a/$file" "$b/$file" || { echo "$file:"; cmp -l "$a/$file" "$b/$file" | head -n 10; }
    done
    return 0
}

different=0
for artefact in "$@"; do
    first=$(realpath -m "$first_dir/$artefact")
    second=$(realpath -m "$second_dir/$artefact")
    if [ ! -f "$first" ] || [ ! -f "$second" ]; then
        echo "MISSING: $artefact"
        different=1
    elif cmp -s "$first" "$second"; then
        echo "same: $artefact $(sha256sum <"$first" | cut -c1-64)"
    else
        echo "DIFFERENT: $artefact"
        show_difference "$first" "$second"
        different=1
    fi
done
[ "$different" -eq 0 ] && echo "PASS: all $# artefacts the same in both builds"
exit "$different"
