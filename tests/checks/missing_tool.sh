#!/usr/bin/env sh
# Stands for a test whose tool was not found at configure time, so that the
# test stays in every count: skipped with the reason (exit 77, the test's
# SKIP_RETURN_CODE) where a developer runs it, a failure in CI (CI set),
# where every tool the tests need is installed.
# Usage: missing_tool.sh TOOL PACKAGE
. "$(dirname "$0")/need.sh"
missing "$1" "$2"
