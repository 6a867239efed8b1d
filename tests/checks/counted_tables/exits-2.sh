# A table that ends with another refusal than its verdict's.
source "$(dirname "$0")/row.sh"
row a --passes-line a -- echo a
rows_verdict
exit 2
