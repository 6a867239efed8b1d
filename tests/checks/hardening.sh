#!/usr/bin/env bash
# Checks that a released Linux program is hardened as its build promises.
# From the program, both forms: statically linked (no program
# interpreter), read-only relocations (PT_GNU_RELRO), no text relocations.
# FORM "pie", a static position-independent executable: ELF type DYN,
# relocations bound at start (BIND_NOW). FORM "fixed", a static executable
# at fixed addresses: ELF type EXEC, with no dynamic section at all, so
# nothing is left to bind after start.
# From the core library: the stack protector in each object of the
# project's own code that has a frame to guard, and no call that
# _FORTIFY_SOURCE turns into a checked one (the README and the manual page
# say that it checks none today: a change that adds one changes them and
# this check together).
# From the build's compile commands: every object of the core library
# compiled optimised with the hardening flags, and no optimize pragma or
# attribute in the sources (hardening_flags.py, whose header says which).
# Usage: hardening.sh PROGRAM CORE_LIBRARY COMPILE_COMMANDS pie|fixed
#   READELF and NM name the toolchain's own tools (default: readelf, nm;
#   a build names those it found).
set -euo pipefail
source "$(dirname "$0")/need.sh"
need "${READELF:-readelf}" binutils
need "${NM:-nm}" binutils
need ar binutils
readelf() { command "${READELF:-readelf}" "$@"; }
nm() { command "${NM:-nm}" "$@"; }
program=$1
core=$2
commands=$3
form=$4
fail() { echo "FAIL: $program: $*"; exit 1; }

# The form, read by the same script that names it in a package's report.
found=$(bash "$(dirname "$0")/program-form.sh" "$program") || { echo "$found"; exit 1; }
segments=$(readelf -lW "$program")
dynamic=$(readelf -dW "$program")
case "$form" in
pie)
    [ "$found" = pie ] || fail "a fixed-address program (ELF type EXEC), not position-independent"
    grep -Eq '\((FLAGS|FLAGS_1)\).* (BIND_NOW|NOW)' <<<"$dynamic" ||
        fail "relocations not bound at start (no BIND_NOW)"
    ;;
fixed)
    [ "$found" = fixed ] || fail "position-independent (ELF type DYN), not a fixed-address program"
    grep -q 'There is no dynamic section' <<<"$dynamic" || fail "has a dynamic section"
    ;;
*) fail "no form '$form': pie or fixed" ;;
esac
grep -q ' GNU_RELRO ' <<<"$segments" || fail "no PT_GNU_RELRO segment"
! grep -q 'TEXTREL' <<<"$dynamic" || fail "text relocations"

# The objects of the core library, by the names the archive gives them.
mapfile -t objects < <(ar t "$core" 2>/dev/null | grep '\.o$' | sort)
[ "${#objects[@]}" -gt 0 ] || fail "no object in $core: not the core library"

symbols=$(nm -A "$core")
# No call that fortify turns into a checked one: the documents say it
# checks none today.
fortified=$(sed -nE 's/^[^:]*:([^:]*):.* U (__[a-z0-9_]+_chk)$/\1 calls \2/p' <<<"$symbols" |
    grep -v ' __stack_chk_fail' || true)
[ -z "$fortified" ] ||
    fail "a call that fortify checks ($(paste -sd, <<<"$fortified")): say in the README and the manual page what it checks now"

# The flags each object of the core library was compiled with, and no
# source that takes one back; a flag that the compiler refuses is named.
flags=$(python3 "$(dirname "$0")/hardening_flags.py" "$program" "$commands" "${objects[@]}") ||
    { echo "$flags"; exit 1; }
refused=$(sed -n 's/^refused: //p' <<<"$flags")
[ -z "$refused" ] || grep "^refused: " <<<"$flags"

# The stack protector in every object of the project's own code that has a
# frame it guards: each calls the check's failure routine (the _local form
# in 32-bit x86 code). The objects below have no such frame (no local
# array, no local whose address is taken) and must call it nowhere, so that
# the list stays true as the code changes.
# Where the compiler refuses the protector, no object has it.
unguarded='cell_list.cpp.o failures.cpp.o image.cpp.o'
guarded=$(sed -nE 's/^[^:]*:([^:]*):.* U __stack_chk_fail(_local)?$/\1/p' <<<"$symbols" | sort -u)
protector="stack protector in every guarded object of $(basename "$core") ($(wc -l <<<"$guarded") of ${#objects[@]})"
if grep -q '^-fstack-protector-strong ' <<<"$refused"; then
    unguarded="${objects[*]}"
    protector="no stack protector (refused by the compiler)"
fi
for object in "${objects[@]}"; do
    if [[ " $unguarded " == *" $object "* ]]; then
        ! grep -qxF "$object" <<<"$guarded" || fail "$object is guarded now: take it off the list"
    else
        grep -qxF "$object" <<<"$guarded" || fail "no stack protector in $object"
    fi
done

# What the program has, in one line (a package's report shows it).
applied=$(sed -n 's/^in force: //p' <<<"$flags")
echo "PASS: $form, no interpreter, PT_GNU_RELRO, $([ "$form" = pie ] && echo BIND_NOW || echo 'no dynamic section'), no TEXTREL, $protector, no fortified call, each object compiled optimised with $applied in force$([ -z "$refused" ] || echo "; refused by the compiler: $(cut -d' ' -f1 <<<"$refused" | paste -sd' ')")"
