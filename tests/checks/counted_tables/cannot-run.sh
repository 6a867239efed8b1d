# A table that cannot run here.
echo "SKIPPED: no way to run here"
exit 77
