#!/usr/bin/env bash
# The examples check refuses an example whose prompt is indented otherwise,
# which it would not run: shown the README with its first prompt moved two
# spaces right, it must fail and say so.
# Usage: misplaced_prompt.sh README_TXT PROGRAM WINE_RUN
set -uo pipefail
moved=$(mktemp)
trap 'rm -f "$moved"' EXIT
sed '0,/^    C:\\pelmo14>/s//      C:\\pelmo14>/' "$1" >"$moved"
cmp -s "$1" "$moved" && { echo "FAIL: no prompt to move in $1"; exit 1; }
out=$(bash "$(dirname "$0")/readme_examples.sh" "$moved" "$2" "$3" 2>&1) &&
    { echo "FAIL: the check passed a README with a misplaced prompt"; exit 1; }
grep -q '^FAIL: an example whose prompt is not indented by four spaces' <<<"$out" ||
    { echo "FAIL: the check failed otherwise:"; echo "$out"; exit 1; }
echo "PASS: $(tail -n 1 <<<"$out") refused"
