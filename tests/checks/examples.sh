#!/usr/bin/env bash
# Runs every example of the manual page, or of a Markdown document (the
# README), against the built program and compares what it shows. In the
# page an example is the text between .EX and .EE, roff escapes undone; in
# Markdown, a block indented by four spaces whose first line is a command.
# Lines that begin with "$ " are commands, run in order in one scratch
# folder with the program on PATH; the lines after a command are what it
# writes, standard output and standard error together, as on a terminal.
# Every byte is compared, the source positions that failure reports name
# included: a raising point that moves must move in the page too. A
# command line anywhere else in the document fails the check.
# A program for another machine runs through RUNNER (an emulator), which
# a pelmo14 of the scratch folder's own on PATH calls.
# Usage: examples.sh PAGE|README.md PROGRAM [RUNNER]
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

# outside_examples LINES WHERE: fails where LINES (the document's commands
# that no example holds) are not empty; WHERE says what an example is. It
# says so on standard error, since the examples go to standard output.
outside_examples() {
    [ -n "$1" ] || return 0
    echo "FAIL: a command outside the examples ($2), which this check would pass over:" >&2
    echo "$1" >&2
    exit 1
}

# markdown_examples: the examples of a Markdown document, one line each,
# with a line "@@" after each one; the blank lines that end a block are the
# text's, not the output's.
markdown_examples() {
    outside_examples "$(grep -nE '^ *\$ ' "$page" | grep -vE '^[0-9]+:    \$ ' || true)" \
        "a block indented by four spaces"
    awk 'function flush() { while (n > 0 && line[n] == "") n--
                            for (i = 1; i <= n; i++) print line[i]
                            print "@@"; on = 0; n = 0 }
         on && !/^(    |$)/ { flush() }
         !on && /^    \$ / { on = 1 }
         on { line[++n] = substr($0, 5) }
         END { if (on) flush() }' "$page"
}

# page_examples: the same for the manual page, with roff's escapes undone
# (\e, \-, \(aq, \(dq) and its font changes and zero-width marks (\fB,
# \f(CW, \f[CB], \&) taken out, as a reader sees it. A command written
# outside .EX/.EE (in a .nf block, say, or in bold through a font macro)
# would be passed over: the page may hold none.
page_examples() {
    sed -e 's/\\e/\x01/g' -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' \
        -e 's/\\f[BIRP]//g' -e 's/\\f(..//g' -e 's/\\f\[[^]]*\]//g' -e 's/\\&//g' \
        -e 's/\x01/\\/g' "$page" >"$scratch/page"
    outside_examples "$(awk '/^\.EX/ {on = 1} !on && /^(\.[A-Z]+ +"?)?\$ / {print FNR ": " $0} /^\.EE/ {on = 0}' \
        "$scratch/page")" ".EX/.EE"
    awk '/^\.EE/ {on = 0; print "@@"} on {print} /^\.EX/ {on = 1}' "$scratch/page"
}

if [ "${page%.md}" != "$page" ]; then
    markdown_examples >"$scratch/examples"
else
    page_examples >"$scratch/examples"
fi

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
echo "$checked commands of the examples of $(basename "$page"): $((checked - failed)) passed, $failed failed"
[ "$checked" -gt 0 ] && [ "$failed" -eq 0 ]
