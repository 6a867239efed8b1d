#!/usr/bin/env bash
# The Debian 13 check takes its mirror from the machine's apt sources, in
# either form that apt reads: fed folders with deb822 files, with the
# one-line list only (with and without options), with both, with two URIs
# on one deb822 line (the first is taken), and with neither, which must
# fail with the reason.
# Usage: debian13_mirror.sh SOURCE_DIR
set -uo pipefail
check=$(cd "$1" && pwd)/tests/debian13.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
problems=0

# apt NAME [LIST [SOURCES]]: a folder of apt sources with that one-line
# list and that deb822 file, each where given.
apt() {
    mkdir -p "$scratch/$1/sources.list.d"
    [ -z "${2:-}" ] || printf '%s\n' "$2" >"$scratch/$1/sources.list"
    [ -z "${3:-}" ] || printf '%s\n' "$3" >"$scratch/$1/sources.list.d/debian.sources"
}

# expect NAME STATUS LINE: the check on folder NAME exits with STATUS
# (0 or not) and prints LINE.
expect() {
    local status=0 out got=0
    out=$(bash "$check" --mirror "$scratch/$1" 2>&1) || status=$?
    [ "$status" -eq 0 ] || got=1
    if [ "$got" != "$2" ] || [ "$out" != "$3" ]; then
        echo "FAIL: $1: wanted status $2 and '$3', got $status and:"
        sed 's/^/    /' <<<"$out"
        problems=$((problems + 1))
    else
        echo "ok: $1"
    fi
}

deb822=$'Types: deb\nURIs: http://deb.example/debian\nSuites: bookworm\nComponents: main'
apt deb822 "" "$deb822"
apt list $'# a comment\ndeb http://list.example/debian bookworm main\ndeb http://other.example/debian bookworm-updates main'
apt list-with-options "deb [arch=amd64 signed-by=/usr/share/keyrings/k.gpg] http://opts.example/debian bookworm main"
apt both "deb http://list.example/debian bookworm main" "$deb822"
apt two-uris "" $'Types: deb\nURIs: http://first.example/debian http://second.example/debian\nSuites: trixie'
apt neither "# deb http://list.example/debian bookworm main"

expect deb822 0 "http://deb.example/debian"
expect list 0 "http://list.example/debian"
expect list-with-options 0 "http://opts.example/debian"
expect both 0 "http://deb.example/debian"
expect two-uris 0 "http://first.example/debian"
expect neither 1 "FAIL: no mirror in the apt sources of $scratch/neither"
[ "$problems" -eq 0 ] && echo "PASS" || { echo "FAIL: $problems"; exit 1; }
