#!/usr/bin/env bash
# A table of rows counts every row and fails with any: run from a scratch
# copy of its folder where the judge's way (row.sh, rows.py) refuses every
# row, it must exit 1 with "FAIL: N" last, N the rows it ran. So a table
# that drops a row's result, or exits 0 after a failed row, is refused.
# A table that cannot run here (status 77) is skipped with its reason.
# Usage: counts-rows.sh TABLE [ARGUMENT...]
set -uo pipefail
table=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
checks=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$(dirname "$table")/." "$scratch/"
cp "$checks"/{row.sh,rows.py,expect.py} "$scratch/"
refusal="refused by the stand-in judge"
cat >>"$scratch/row.sh" <<STAND_IN
row() { echo "FAIL: \$1: $refusal"; problems=\$((problems + 1)); }
STAND_IN
cat >>"$scratch/rows.py" <<STAND_IN

def row(name, *_, **__):
    print(f"FAIL: {name}: $refusal")
    return 1
STAND_IN
case $table in
    *.py) out=$(python3 -B "$scratch/$(basename "$table")" "$@" 2>&1) ;;
    *) out=$(bash "$scratch/$(basename "$table")" "$@" 2>&1) ;;
esac
status=$?
rows=$(grep -c ": $refusal\$" <<<"$out")
last=$(tail -n 1 <<<"$out")
name=$(basename "$table")
if [ "$status" -eq 77 ]; then
    echo "SKIPPED: $name: $last"
    exit 77
elif [ "$status" -ne 1 ]; then
    echo "FAIL: $name ended with status $status, every row refused"
elif [ "$rows" -eq 0 ]; then
    echo "FAIL: $name ran no row"
elif [ "$last" != "FAIL: $rows" ]; then
    echo "FAIL: $name ended with '$last', not 'FAIL: $rows'"
else
    echo "PASS: $name counted its $rows rows"
    exit 0
fi
tail -n 20 <<<"$out" | sed 's/^/    /'
exit 1
