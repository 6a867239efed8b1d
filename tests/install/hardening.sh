#!/usr/bin/env bash
# Checks that a released Linux program is hardened: a static position-
# independent executable (ELF type DYN with no interpreter), read-only
# relocations bound at start (PT_GNU_RELRO and BIND_NOW), no text
# relocations, and the stack protector in the project's own code.
# Usage: hardening.sh PROGRAM CORE_LIBRARY
set -euo pipefail
program=$1
core=$2
fail() { echo "FAIL: $program: $*"; exit 1; }

type=$(readelf -hW "$program" | sed -n 's/^ *Type: *//p')
[[ "$type" == DYN* ]] || fail "ELF type $type, not position-independent"
segments=$(readelf -lW "$program")
! grep -q ' INTERP ' <<<"$segments" || fail "has a program interpreter: not statically linked"
grep -q ' GNU_RELRO ' <<<"$segments" || fail "no PT_GNU_RELRO segment"
dynamic=$(readelf -dW "$program")
grep -Eq '\((FLAGS|FLAGS_1)\).* (BIND_NOW|NOW)' <<<"$dynamic" || fail "relocations not bound at start (no BIND_NOW)"
! grep -q 'TEXTREL' <<<"$dynamic" || fail "text relocations"
# Every object of the project's own code that has a protected frame calls
# the check's failure routine (the _local form in 32-bit code).
protected=$(nm -A "$core" | grep -cE ' U __stack_chk_fail(_local)?$' || true)
[ "$protected" -gt 0 ] || fail "no stack protector in $(basename "$core")"
echo "PASS: $type, no interpreter, PT_GNU_RELRO, BIND_NOW, no TEXTREL, stack protector in $protected objects of $(basename "$core")"
