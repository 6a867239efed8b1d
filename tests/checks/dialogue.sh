#!/usr/bin/env bash
# Runs COMMAND (the program, or a command that builds and runs it) through
# a complete dialogue: seven values on standard input, one of them given
# twice, must end with the closing message and status 0. Prints the last
# lines of what it wrote when it does not.
# Usage: dialogue.sh COMMAND...
set -uo pipefail
status=0
out=$(printf '5\n3\n9\n9\n-1\n12\n7\n' | "$@" 2>&1) || status=$?
if [ "$status" -ne 0 ] || [ "$(tail -n 1 <<<"$out")" != "The program has ended successfully." ]; then
    tail -n 20 <<<"$out"
    echo "FAIL: $*: no complete dialogue (status $status)"
    exit 1
fi
echo "a complete dialogue: $*"
