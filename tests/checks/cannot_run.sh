#!/usr/bin/env sh
# Stands for tests that cannot run on this platform, named by the test and
# with the reason: skipped (exit 77, the test's SKIP_RETURN_CODE) in every
# count, CI's too, where its name shows it. Not for a missing tool, which
# missing_tool.sh stands for and CI refuses.
# Usage: cannot_run.sh REASON
echo "cannot run here: $1"
exit 77
