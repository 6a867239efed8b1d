#!/usr/bin/env bash
# Installs a build into a throwaway prefix: exactly the program, its manual
# page and the package's own documentation files must arrive.
# A program for another machine runs through RUNNER (an emulator).
# Usage: install_tree.sh BUILD_DIR [RUNNER]
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
actual=$(cd "$prefix" && find . ! -type d | sort)
expected='./bin/pelmo14
./share/doc/pelmo14/changelog.gz
./share/doc/pelmo14/copyright
./share/lintian/overrides/pelmo14
./share/man/man1/pelmo14.1.gz'
if [ "$actual" != "$expected" ]; then
    echo "FAIL: installed"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
# Empty input ends the dialogue at the first read: status 1.
status=0
${2:-} "$prefix/bin/pelmo14" </dev/null >/dev/null 2>&1 || status=$?
if [ "$status" -ne 1 ]; then
    echo "FAIL: the installed program ended with status $status on empty input, not 1"
    exit 1
fi
gzip -t "$prefix/share/man/man1/pelmo14.1.gz" "$prefix/share/doc/pelmo14/changelog.gz"
echo "PASS: $(wc -l <<<"$actual") files"
