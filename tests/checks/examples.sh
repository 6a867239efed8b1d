#!/usr/bin/env bash
# Runs every example of the manual page against the built program and
# compares what it shows. An example is the text between .EX and .EE, roff
# escapes undone: lines that begin with "$ " are commands, run in order in
# one scratch folder with the program on PATH; the lines after a command
# are what it writes, standard output and standard error together, as on a
# terminal. Every byte is compared, the source positions that failure
# reports name included: a raising point that moves must move in the page
# too. A command line anywhere else in the page fails the check.
# A program for another machine runs through RUNNER (an emulator), which
# a pelmo14 of the scratch folder's own on PATH calls.
# Usage: examples.sh PAGE PROGRAM [RUNNER]
set -euo pipefail
page=$1
program=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
runner=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset PELMO14_MEMORY_LIMIT
program_dir=$(dirname "$program")
if [ -n "$runner" ] || [ "$(basename "$program")" != pelmo14 ]; then
    program_dir=$scratch/bin
    mkdir "$program_dir"
    printf '#!/usr/bin/env bash\nexec %s %q "$@"\n' "$runner" "$program" >"$program_dir/pelmo14"
    chmod +x "$program_dir/pelmo14"
fi

# The page with roff's escapes undone (\e, \-, \(aq, \(dq) and its font
# changes and zero-width marks (\fB, \f(CW, \f[CB], \&) taken out, as a
# reader sees it.
sed -e 's/\\e/\x01/g' -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' \
    -e 's/\\f[BIRP]//g' -e 's/\\f(..//g' -e 's/\\f\[[^]]*\]//g' -e 's/\\&//g' \
    -e 's/\x01/\\/g' "$page" >"$scratch/page"

# A command written outside .EX/.EE (in a .nf block, say, or in bold
# through a font macro) would be passed over: the page may hold none.
outside=$(awk '/^\.EX/ {on = 1} !on && /^(\.[A-Z]+ +"?)?\$ / {print FNR ": " $0} /^\.EE/ {on = 0}' "$scratch/page")
if [ -n "$outside" ]; then
    echo "FAIL: a command outside the examples (.EX/.EE), which this check would pass over:"
    echo "$outside"
    exit 1
fi

# The examples, one line each, with a line "@@" after each one.
awk '/^\.EE/ {on = 0; print "@@"} on {print} /^\.EX/ {on = 1}' "$scratch/page" >"$scratch/examples"

mkdir "$scratch/run"
checked=0
failed=0
command=""
output=()
run() {
    [ -n "$command" ] || return 0
    local actual expected
    expected=$(printf '%s\n' "${output[@]}")
    actual=$(cd "$scratch/run" && PATH="$program_dir:$PATH" bash -c "$command" 2>&1) || true
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: \$ $command"
        diff <(echo "$expected") <(echo "$actual") || true
        failed=$((failed + 1))
    fi
    checked=$((checked + 1))
}
while IFS= read -r line; do
    if [ "$line" = "@@" ]; then
        run
        command=""
    elif [ "${line:0:2}" = '$ ' ]; then
        run
        command=${line:2}
        output=()
    else
        output+=("$line")
    fi
done <"$scratch/examples"
echo "$checked commands of the manual page's examples: $((checked - failed)) passed, $failed failed"
[ "$checked" -gt 0 ] && [ "$failed" -eq 0 ]
