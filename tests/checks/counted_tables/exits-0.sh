# A table that exits 0 after its verdict.
source "$(dirname "$0")/row.sh"
row a --passes-line a -- echo a
rows_verdict
exit 0
