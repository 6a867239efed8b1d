#!/usr/bin/env bash
# Prints the form of a statically linked Linux program, read from its file:
# "pie" for a static position-independent executable (ELF type DYN),
# "fixed" for a static program at fixed addresses (type EXEC). Fails, with
# the reason, for a program that asks for a program interpreter (linked
# dynamically, whatever its type) and for any other type.
# Usage: program-form.sh PROGRAM   (READELF: the toolchain's readelf)
set -euo pipefail
program=$1
type=$("${READELF:-readelf}" -hW "$program" | sed -n 's/^ *Type: *//p')
segments=$("${READELF:-readelf}" -lW "$program")
if grep -q ' INTERP ' <<<"$segments"; then
    echo "FAIL: $program: has a program interpreter: not statically linked"
    exit 1
fi
case "$type" in
DYN*) echo pie ;;
EXEC*) echo fixed ;;
*) echo "FAIL: $program: ELF type '$type', neither a program nor a position-independent one"; exit 1 ;;
esac
