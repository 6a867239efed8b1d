#!/usr/bin/env bash
# The project's version (CMakeLists.txt, given here) is the one that a user
# reads: in the manual page's title line, the changelog's top entry, and
# every package name in the README.
# Usage: version.sh SOURCE_DIR VERSION
set -uo pipefail
source "$(dirname "$0")/need.sh"
need dpkg-parsechangelog dpkg-dev
source_dir=$1
version=$2
failed=0
check() {
    local what=$1 found=$2
    if [ -z "$found" ]; then
        echo "FAIL: no version in $what"
        failed=1
    elif [ "$(sort -u <<<"$found")" != "$version" ]; then
        echo "FAIL: $what says $(sort -u <<<"$found" | tr '\n' ' ')where the project says $version"
        failed=1
    else
        echo "$what: $version"
    fi
}
check "the manual page's title" \
    "$(sed -n 's/^\.TH .* "pelmo14 \([^"]*\)".*/\1/p' "$source_dir/man/pelmo14.1")"
check "the changelog's top entry" \
    "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)"
# The manual page's date is its release's: the changelog's top entry's.
page_date=$(sed -n 's/^\.TH [^ ]* [^ ]* \([^ ]*\) .*/\1/p' "$source_dir/man/pelmo14.1")
release_date=$(date -u -d "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Date)" +%F)
if [ "$page_date" != "$release_date" ]; then
    echo "FAIL: the manual page's date is ${page_date:-missing}, the changelog's top entry's $release_date"
    failed=1
else
    echo "the manual page's date: $page_date"
fi
check "the README's package names" \
    "$(grep -o 'pelmo14[-_][0-9][0-9.]*[0-9]' "$source_dir/README.md" | sed 's/^pelmo14[-_]//')"
exit "$failed"
