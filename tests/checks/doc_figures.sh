#!/usr/bin/env bash
# The figures that the user's documents give are the program's: each of
# them (the README, the manual page, the Windows README.txt) names the
# field's width, the longest number read and the memory limit that means
# none, the same in each; and where a run shows it, the program agrees: a
# value's field is that wide, and a number of that many characters is read
# where one more gets the retry message. No run shows the limit (a budget
# that large is never reached): the heap's unit tests hold the code to it.
# Usage: doc_figures.sh PROGRAM DOCUMENT...
set -uo pipefail
program=$1
shift
documents=("$@")
problems=0
problem() { echo "FAIL: $*"; problems=$((problems + 1)); }

# figure VAR WHAT PATTERN: sets VAR to the number at the one place that
# PATTERN (an extended regex, the number as [0-9]+) matches in each
# document, with blanks and line ends folded; each must give the same.
figure() {
    local var=$1 what=$2 pattern=$3 document found value=
    for document in "${documents[@]}"; do
        found=$(tr -s ' \r\n' '   ' <"$document" | grep -oE "$pattern" | grep -oE '[0-9]+' | sort -u)
        if [ "$(wc -w <<<"$found")" -ne 1 ]; then
            problem "$(basename "$document") gives ${found:-no} figure for $what"
        elif [ -z "$value" ]; then
            value=$found
        elif [ "$found" != "$value" ]; then
            problem "$(basename "$document") gives $found for $what, where another gives $value"
        fi
    done
    printf -v "$var" '%s' "$value"
}
figure width "the field's width" 'right-aligned in (a field of )?[0-9]+ characters'
figure longest "the longest number" 'more than [0-9]+ characters'
figure limit "no memory limit" 'A value of [0-9]+ (kilobytes )?or more means no limit'

# run FIRST: the program's output for the entry FIRST, then 5 and six 1s.
run() { printf '%s\n5\n1\n1\n1\n1\n1\n1\n' "$1" | "$program" 2>/dev/null; }
prefix="The values in the list in ascending order: "
retry="The input was not correct. Please enter an integer.   "
if [ -n "$width" ]; then
    field=$(run 5 | sed -n "s/^$prefix//p" | head -n 1)
    [ "${#field}" -eq "$width" ] || problem "the documents give $width for the field's width, the program ${#field}"
fi
if [ -n "$longest" ]; then
    # Zeros then 7: the number of that many characters, and one more.
    read_as=$(run "$(printf "%0${longest}d" 7)" | sed -n "s/^$prefix *//p" | head -n 1)
    [ "$read_as" = 7 ] || problem "a number of $longest characters is not read (the first list: '$read_as')"
    # Read whole before it is searched: a reader that left at its first
    # match would break the program's next write.
    longer=$(run "$(printf "%0$((longest + 1))d" 7)")
    grep -qxF "$retry" <<<"$longer" ||
        problem "a number of $((longest + 1)) characters gets no retry message"
fi
if [ "$problems" -ne 0 ]; then
    echo "FAIL: $problems problems"
    exit 1
fi
echo "PASS: the documents give $width for the field, $longest characters for a number and $limit kilobytes" \
    "for no memory limit, and the program's runs agree"
