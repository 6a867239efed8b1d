#!/usr/bin/env bash
# Runs COMMAND with a PATH that holds every program of the current PATH
# but the TOOLs named, to see what a machine without them meets: each test
# that needs one must be skipped with its name (and fail with CI set).
# Usage: without.sh TOOL... -- COMMAND...
set -euo pipefail
hidden=()
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
    hidden+=("$1")
    shift
done
[ "$#" -gt 1 ] || { echo "usage: without.sh TOOL... -- COMMAND..." >&2; exit 2; }
shift
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
IFS=: read -ra folders <<<"$PATH"
for folder in "${folders[@]}"; do
    for program in "$folder"/*; do
        name=${program##*/}
        [ -x "$program" ] && [ ! -d "$program" ] && [ ! -e "$bin/$name" ] || continue
        [[ " ${hidden[*]} " != *" $name "* ]] || continue
        ln -s "$program" "$bin/$name"
    done
done
PATH=$bin "$@"
