#!/usr/bin/env bash
# Runs COMMAND with a stand-in for TOOL first on the PATH: a program of that
# name that runs the shell SCRIPT, to feed a check what the tool says when
# it finds a fault (without.sh hides a tool instead).
# Usage: with-stand-in.sh TOOL SCRIPT -- COMMAND...
set -euo pipefail
[ "$#" -gt 3 ] && [ "$3" = -- ] || { echo "usage: with-stand-in.sh TOOL SCRIPT -- COMMAND..." >&2; exit 2; }
tool=$1
script=$2
shift 3
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
printf '#!/bin/sh\n%s\n' "$script" >"$bin/$tool"
chmod +x "$bin/$tool"
PATH=$bin:$PATH "$@"
