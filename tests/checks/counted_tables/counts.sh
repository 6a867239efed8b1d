# A table that counts both its rows.
source "$(dirname "$0")/row.sh"
row a --passes-line a -- echo a
row b --passes-line b -- echo b
rows_verdict
