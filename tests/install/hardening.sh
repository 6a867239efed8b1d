#!/usr/bin/env bash
# Checks that a released Linux program is hardened as its build promises.
# Both forms: statically linked (no program interpreter), read-only
# relocations (PT_GNU_RELRO), no text relocations, and the stack protector
# in each object of the project's own code that has a frame to guard. FORM
# "pie", a static position-independent executable: ELF type DYN,
# relocations bound at start (BIND_NOW). FORM "fixed", a static executable
# at fixed addresses: ELF type EXEC, with no dynamic section at all, so
# nothing is left to bind after start.
# Usage: hardening.sh PROGRAM CORE_LIBRARY pie|fixed
#   READELF and NM name the toolchain's own tools (default: readelf, nm).
set -euo pipefail
readelf() { command "${READELF:-readelf}" "$@"; }
nm() { command "${NM:-nm}" "$@"; }
program=$1
core=$2
form=$3
fail() { echo "FAIL: $program: $*"; exit 1; }

type=$(readelf -hW "$program" | sed -n 's/^ *Type: *//p')
segments=$(readelf -lW "$program")
dynamic=$(readelf -dW "$program")
case "$form" in
pie)
    [[ "$type" == DYN* ]] || fail "ELF type $type, not position-independent"
    grep -Eq '\((FLAGS|FLAGS_1)\).* (BIND_NOW|NOW)' <<<"$dynamic" ||
        fail "relocations not bound at start (no BIND_NOW)"
    ;;
fixed)
    [[ "$type" == EXEC* ]] || fail "ELF type $type, not a fixed-address executable"
    grep -q 'There is no dynamic section' <<<"$dynamic" || fail "has a dynamic section"
    ;;
*) fail "no form '$form': pie or fixed" ;;
esac
! grep -q ' INTERP ' <<<"$segments" || fail "has a program interpreter: not statically linked"
grep -q ' GNU_RELRO ' <<<"$segments" || fail "no PT_GNU_RELRO segment"
! grep -q 'TEXTREL' <<<"$dynamic" || fail "text relocations"
# The stack protector in every object of the project's own code that has a
# frame it guards: each calls the check's failure routine (the _local form
# in 32-bit x86 code). The objects below have no such frame (no local
# array, no local whose address is taken) and must call it nowhere, so that
# the list stays true as the code changes.
unguarded='cell_list.cpp.o failures.cpp.o image.cpp.o'
mapfile -t objects < <(ar t "$core" | sort)
guarded=$(nm -A "$core" | sed -nE 's/^[^:]*:([^:]*):.* U __stack_chk_fail(_local)?$/\1/p' | sort -u)
for object in "${objects[@]}"; do
    if [[ " $unguarded " == *" $object "* ]]; then
        ! grep -qxF "$object" <<<"$guarded" || fail "$object is guarded now: take it off the list"
    else
        grep -qxF "$object" <<<"$guarded" || fail "no stack protector in $object"
    fi
done
echo "PASS: $form: $type, no interpreter, PT_GNU_RELRO, $([ "$form" = pie ] && echo BIND_NOW || echo 'no dynamic section'), no TEXTREL, stack protector in every guarded object of $(basename "$core") ($(wc -l <<<"$guarded") of ${#objects[@]})"
