#!/usr/bin/env bash
# The one rule for a test that cannot run: a tool missing, named with its
# Debian package, skipped (77) where a developer runs it and failed (1)
# where CI is set; a test that cannot run here, skipped in CI too. Fed to
# need.sh, missing_tool.sh, checks run without their tool (without.sh),
# cannot_run.sh and the namespace question.
# Usage: missing_tools.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
checks=$source_dir/tests/checks
source "$(dirname "$0")/row.sh"

# rule NAME MISSING_LINE COMMAND...: with CI unset, COMMAND prints the
# line and ends with 77; with CI set (to anything: CI's own true, or 1),
# with 1.
rule() {
    local name=$1 line=$2 ci
    shift 2
    row "$name" --status 77 --passes-line "$line" --only -- env -u CI "$@"
    for ci in true 1; do
        row "$name, with CI=$ci" --status 1 --passes-line "$line" --only -- env CI=$ci "$@"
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
# A test that cannot run here is skipped with its reason, in CI too; so is
# one that needs a user namespace where none can be made.
namespace='source "$1"; need_namespace; echo made'
for ci in "" true; do
    row "cannot_run.sh${ci:+, with CI=$ci}" --status 77 --passes-line "cannot run here: no such thing here" \
        --only -- env CI=$ci sh "$checks/cannot_run.sh" "no such thing here"
    row "need_namespace where none can be made${ci:+, with CI=$ci}" --status 77 \
        --passes-line "cannot run here: no user namespace can be made here" --only -- \
        env CI=$ci bash "$checks/with-stand-in.sh" unshare "exit 1" -- bash -c "$namespace" namespace "$checks/namespace.sh"
done
row "need_namespace where one can be made" --passes-line made --only -- \
    bash "$checks/with-stand-in.sh" unshare "exit 0" -- bash -c "$namespace" namespace "$checks/namespace.sh"
rows_verdict
