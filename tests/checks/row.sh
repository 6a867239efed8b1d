# The shell tables' way to the one judge (expect.py), sourced: one row, a
# command run and judged as a check is, printed as "ok: NAME" or as a
# FAIL line with what the judge said; problems counts the failed rows.
#   row NAME WANTED... -- COMMAND...   (WANTED: expect.py's words)
#   rows_verdict                       (PASS and 0, or FAIL and 1)
# scratch is the table's own folder, removed when it ends.
problems=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
judge=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/expect.py
row() {
    local name=$1 out status=0
    shift
    out=$(python3 "$judge" "$@" 2>&1) || status=$?
    if [ "$status" -eq 0 ]; then
        echo "ok: $name"
    else
        echo "FAIL: $name (the judge's status $status):"
        tail -n 30 <<<"$out" | sed 's/^/    /'
        problems=$((problems + 1))
    fi
}
rows_verdict() {
    [ "$problems" -eq 0 ] && echo "PASS" && return 0
    echo "FAIL: $problems"
    return 1
}
