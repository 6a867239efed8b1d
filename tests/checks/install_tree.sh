#!/usr/bin/env bash
# Installs a build into a throwaway prefix and checks that exactly what its
# platform installs arrives (the lists below; on Linux the lintian
# override is the Debian package's alone). On Linux the installed program
# ends empty input with status 1, through RUNNER (an emulator) for another
# machine's program; on Windows, as its zip holds it, the texts have CR LF
# line ends and the notices hold winpthreads'.
# Usage: install_tree.sh BUILD_DIR linux|windows [RUNNER]
set -euo pipefail
platform=$2
runner=${3:-}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
actual=$(cd "$prefix" && find . ! -type d | sort)
case "$platform" in
linux)
    expected='./bin/pelmo14
./share/doc/pelmo14/changelog.gz
./share/doc/pelmo14/copyright
./share/man/man1/pelmo14.1.gz'
    ;;
windows)
    expected='./LICENSE.txt
./NOTICES.txt
./README.txt
./pelmo14.exe'
    ;;
*) echo "FAIL: no platform '$platform': linux or windows"; exit 1 ;;
esac
if [ "$actual" != "$expected" ]; then
    echo "FAIL: installed"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi

if [ "$platform" = linux ]; then
    # Empty input ends the dialogue at the first read: status 1.
    status=0
    $runner "$prefix/bin/pelmo14" </dev/null >/dev/null 2>&1 || status=$?
    if [ "$status" -ne 1 ]; then
        echo "FAIL: the installed program ended with status $status on empty input, not 1"
        exit 1
    fi
    gzip -t "$prefix/share/man/man1/pelmo14.1.gz" "$prefix/share/doc/pelmo14/changelog.gz"
else
    grep -q '^Files: mingw-w64-libraries/winpthreads/' "$prefix/NOTICES.txt" ||
        { echo "FAIL: NOTICES.txt lacks winpthreads' notice"; exit 1; }
    for text in README.txt LICENSE.txt NOTICES.txt; do
        if grep -q $'[^\r]$' "$prefix/$text" || ! grep -q $'\r$' "$prefix/$text"; then
            echo "FAIL: $text has a line that does not end with CR LF"
            exit 1
        fi
    done
    grep -q '^MIT License' "$prefix/LICENSE.txt" || { echo "FAIL: LICENSE.txt is not the licence"; exit 1; }
fi
echo "PASS: $(wc -l <<<"$actual") files"
