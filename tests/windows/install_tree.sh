#!/usr/bin/env bash
# Installs a Windows build into a throwaway folder, as its zip holds it:
# exactly the program, the Windows README and the licence as LICENSE.txt
# must arrive, the two texts with CR LF line ends.
# Usage: install_tree.sh BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
actual=$(cd "$prefix" && find . ! -type d | sort)
expected='./LICENSE.txt
./README.txt
./pelmo14.exe'
if [ "$actual" != "$expected" ]; then
    echo "FAIL: installed"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
for text in README.txt LICENSE.txt; do
    if grep -q $'[^\r]$' "$prefix/$text" || ! grep -q $'\r$' "$prefix/$text"; then
        echo "FAIL: $text has a line that does not end with CR LF"
        exit 1
    fi
done
grep -q '^MIT License' "$prefix/LICENSE.txt" || { echo "FAIL: LICENSE.txt is not the licence"; exit 1; }
echo "PASS: $(wc -l <<<"$actual") files"
