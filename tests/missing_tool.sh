#!/usr/bin/env sh
# Stands for a test whose tool is not installed, so that the test stays in
# every count: skipped with the reason (exit 77, the test's SKIP_RETURN_CODE)
# where a developer runs it, a failure in CI (CI set), where every tool the
# tests need is installed.
# Usage: missing_tool.sh TOOL
echo "$1 is not installed (the README's install line installs it)"
[ -n "${CI:-}" ] && exit 1
exit 77
