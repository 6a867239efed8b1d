#!/usr/bin/env bash
# The one rule for a tool that a test lacks: the test says which tool and
# which Debian package brings it, and ends with status 77 (skipped) where
# a developer runs it, 1 where CI is set. Fed to need.sh (a tool that is
# there, whose package is no program's name; one that is not), to
# missing_tool.sh, and to checks run without their tool (without.sh), each
# with CI unset and set; and the stand-in for a test that cannot run here.
# Usage: missing_tools.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
checks=$source_dir/tests/checks
source "$(dirname "$0")/row.sh"

# rule NAME MISSING_LINE COMMAND...: with CI unset, COMMAND prints the
# line and ends with 77; with CI set (to anything: CI's own true, or 1),
# with 1. Its status is printed as a line, so that the judge does not take
# 77 for its own skip.
status='"$@"; echo "status $?"'
rule() {
    local name=$1 line=$2 ci
    shift 2
    row "$name" --passes-line "$line" --passes-line "status 77" --only -- \
        env -u CI bash -c "$status" status "$@"
    for ci in true 1; do
        row "$name, with CI=$ci" --passes-line "$line" --passes-line "status 1" --only -- \
            env CI=$ci bash -c "$status" status "$@"
    done
}

row "need: a tool that is there" --passes-line found --only -- \
    bash -c 'source "$1"; need sh no-program-is-called-this; echo found' need "$checks/need.sh"
rule "need: a tool that is not" "MISSING: no-such-tool-here is not installed (Debian package its-package)" \
    bash -c 'source "$1"; need no-such-tool-here its-package; echo found' need "$checks/need.sh"
rule "missing_tool.sh" "MISSING: valgrind is not installed (Debian package valgrind)" \
    sh "$checks/missing_tool.sh" valgrind valgrind
rule "a check without its tool" "MISSING: dpkg-parsechangelog is not installed (Debian package dpkg-dev)" \
    bash "$checks/without.sh" dpkg-parsechangelog -- bash "$checks/version.sh" "$source_dir" 1.0.0
rule "platforms without dpkg-architecture" \
    "MISSING: dpkg-architecture is not installed (Debian package dpkg-dev)" \
    bash "$checks/without.sh" dpkg-architecture -- bash "$checks/platforms.sh" "$source_dir"
# A test that cannot run here is skipped with its reason, in CI too.
for ci in "" true; do
    row "cannot_run.sh${ci:+, with CI=$ci}" --passes-line "cannot run here: no such thing here" \
        --passes-line "status 77" --only -- env CI=$ci bash -c "$status" status \
        sh "$source_dir/tests/cannot_run.sh" "no such thing here"
done
rows_verdict
