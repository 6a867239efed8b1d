#!/usr/bin/env bash
# Runs every example of the Windows README (README.txt; its CR LF line ends
# are checked with the zip's files) in wine's cmd with the Windows program,
# and compares what each command shows, standard output and standard error
# together, as at a console. An example command is an indented line that
# begins with the prompt "C:\pelmo14>"; the indented and empty lines below
# it, up to the next command or the next line of text, are what it shows
# (empty lines at the end belong to the text around it). The commands run
# in order, in one batch file in one scratch folder that holds the program,
# so that what one sets (a file, a variable) the next one has. Every byte
# is compared, the source positions that failure reports name included: a
# raising point that moves must move in the README too. A line that begins
# with the prompt indented otherwise would not be run: it fails the check.
# Usage: readme_examples.sh README_TXT PROGRAM WINE_RUN
set -euo pipefail
readme=$(realpath "$1")
program=$(realpath "$2")
run=$(realpath "$3")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$program" "$scratch/pelmo14.exe"

misplaced=$(tr -d '\r' <"$readme" | grep -nE '^[[:space:]]*C:\\pelmo14>' | grep -vE '^[0-9]+:    C:\\pelmo14>' || true)
if [ -n "$misplaced" ]; then
    echo "FAIL: an example whose prompt is not indented by four spaces would not be run:"
    echo "$misplaced"
    exit 1
fi

# The batch file (each command after a marker line that it echoes) and the
# expected text (each command's marker, then what it shows).
tr -d '\r' <"$readme" | awk -v batch="$scratch/examples.cmd" -v expected="$scratch/expected" '
    function flush() {
        while (kept > 0 && shown[kept] == "") kept--
        for (k = 1; k <= kept; k++) print shown[k] > expected
        kept = 0
    }
    BEGIN { print "@echo off" > batch }
    /^    C:\\pelmo14>/ {
        flush()
        n++
        print "echo @@ example " n > batch
        print substr($0, 16) > batch
        print "@@ example " n > expected
        inside = 1
        next
    }
    inside && (/^    / || /^$/) { shown[++kept] = substr($0, 5); next }
    { if (inside) flush(); inside = 0 }
    END { if (inside) flush(); print n > (expected ".count") }'
commands=$(cat "$scratch/expected.count")
[ "$commands" -gt 0 ] || { echo "FAIL: no example in $readme"; exit 1; }
sed -i 's/$/\r/' "$scratch/examples.cmd"

(cd "$scratch" && "$run" cmd /c examples.cmd </dev/null >"$scratch/actual" 2>&1) || true
tr -d '\r' <"$scratch/actual" >"$scratch/actual.text"
if ! diff "$scratch/expected" "$scratch/actual.text"; then
    echo "FAIL: the README's examples show otherwise (< README, > the program)"
    exit 1
fi
echo "$commands commands of the README's examples, each as shown"
