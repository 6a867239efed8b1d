# A table that fails before its first row.
echo "FAIL: 0"
exit 1
