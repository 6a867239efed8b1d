# Sourced by the scripts that call a tool a machine may lack. need TOOL
# PACKAGE returns when TOOL is on the PATH; else, as missing TOOL PACKAGE
# does, it names TOOL and the Debian package that brings it and ends the
# script with status 77 (a test is skipped with that reason), or with
# status 1 where CI is set, since CI installs every tool.
missing() {
    echo "MISSING: $1 is not installed (Debian package $2)"
    [ -z "${CI:-}" ] || exit 1
    exit 77
}
need() {
    command -v "$1" >/dev/null 2>&1 && return 0
    missing "$1" "$2"
}
