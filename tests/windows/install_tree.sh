#!/usr/bin/env bash
# Installs a Windows build into a throwaway folder, as its zip holds it:
# exactly the program, the licence, the Windows README and the manual as
# HTML and as text must arrive, the two texts with CR LF line ends, the
# text manual rendered from the manual page (its name line).
# Usage: install_tree.sh BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
actual=$(cd "$prefix" && find . ! -type d | sort)
expected='./LICENSE
./README.txt
./pelmo14.exe
./pelmo14.html
./pelmo14.txt'
if [ "$actual" != "$expected" ]; then
    echo "FAIL: installed"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
for text in README.txt pelmo14.txt; do
    if grep -q $'[^\r]$' "$prefix/$text" || ! grep -q $'\r$' "$prefix/$text"; then
        echo "FAIL: $text has a line that does not end with CR LF"
        exit 1
    fi
done
grep -q 'pelmo14 - read seven integers' "$prefix/pelmo14.txt" ||
    { echo "FAIL: pelmo14.txt is not the rendered manual"; exit 1; }
grep -q '<title>PELMO14(1)</title>' "$prefix/pelmo14.html" ||
    { echo "FAIL: pelmo14.html is not the rendered manual"; exit 1; }
echo "PASS: $(wc -l <<<"$actual") files"
