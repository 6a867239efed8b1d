#!/usr/bin/env bash
# The Debian 13 check takes its mirror from the machine's apt sources, in
# either form that apt reads, and fails with the reason where there is
# none.
# Usage: debian13_mirror.sh SOURCE_DIR
set -uo pipefail
check=$(cd "$1" && pwd)/tests/debian13.sh
source "$(dirname "$0")/row.sh"

# apt NAME [LIST [SOURCES]]: a folder of apt sources with that one-line
# list and that deb822 file, each where given.
apt() {
    mkdir -p "$scratch/$1/sources.list.d"
    [ -z "${2:-}" ] || printf '%s\n' "$2" >"$scratch/$1/sources.list"
    [ -z "${3:-}" ] || printf '%s\n' "$3" >"$scratch/$1/sources.list.d/debian.sources"
}

# mirror NAME passes|fails LINE: the check on folder NAME passes or fails,
# printing LINE and nothing else.
mirror() {
    row "$1" "--$2-line" "$3" --only -- bash "$check" --mirror "$scratch/$1"
}

deb822=$'Types: deb\nURIs: http://deb.example/debian\nSuites: bookworm\nComponents: main'
apt deb822 "" "$deb822"
apt list $'# a comment\ndeb http://list.example/debian bookworm main\ndeb http://other.example/debian bookworm-updates main'
apt list-with-options "deb [arch=amd64 signed-by=/usr/share/keyrings/k.gpg] http://opts.example/debian bookworm main"
apt both "deb http://list.example/debian bookworm main" "$deb822"
apt two-uris "" $'Types: deb\nURIs: http://first.example/debian http://second.example/debian\nSuites: trixie'
apt neither "# deb http://list.example/debian bookworm main"

mirror deb822 passes "http://deb.example/debian"
mirror list passes "http://list.example/debian"
mirror list-with-options passes "http://opts.example/debian"
mirror both passes "http://deb.example/debian"
mirror two-uris passes "http://first.example/debian"
mirror neither fails "FAIL: no mirror in the apt sources of $scratch/neither"
rows_verdict
