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
# compiled optimised (fortify works on optimised code only) with
# -fstack-protector-strong, -fstack-clash-protection and
# -D_FORTIFY_SOURCE=2.
# Usage: hardening.sh PROGRAM CORE_LIBRARY COMPILE_COMMANDS pie|fixed
#   READELF and NM name the toolchain's own tools (default: readelf, nm).
set -euo pipefail
readelf() { command "${READELF:-readelf}" "$@"; }
nm() { command "${NM:-nm}" "$@"; }
program=$1
core=$2
commands=$3
form=$4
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

# The stack protector in every object of the project's own code that has a
# frame it guards: each calls the check's failure routine (the _local form
# in 32-bit x86 code). The objects below have no such frame (no local
# array, no local whose address is taken) and must call it nowhere, so that
# the list stays true as the code changes.
unguarded='cell_list.cpp.o failures.cpp.o image.cpp.o'
guarded=$(sed -nE 's/^[^:]*:([^:]*):.* U __stack_chk_fail(_local)?$/\1/p' <<<"$symbols" | sort -u)
for object in "${objects[@]}"; do
    if [[ " $unguarded " == *" $object "* ]]; then
        ! grep -qxF "$object" <<<"$guarded" || fail "$object is guarded now: take it off the list"
    else
        grep -qxF "$object" <<<"$guarded" || fail "no stack protector in $object"
    fi
done

# The flags each object of the core library was compiled with.
python3 - "$program" "$commands" "${objects[@]}" <<'PYTHON' || exit 1
import json, os, shlex, sys
program, commands, objects = sys.argv[1], sys.argv[2], sys.argv[3:]
wanted = ("-fstack-protector-strong", "-fstack-clash-protection", "-D_FORTIFY_SOURCE=2")
found = {}
with open(commands) as f:
    entries = json.load(f)
for entry in entries:
    words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    output = words[words.index("-o") + 1] if "-o" in words[:-1] else ""
    if "/pelmo14_core.dir/" not in "/" + output:
        continue
    name = os.path.basename(output)
    found[name] = [w for w in wanted if w not in words]
    levels = [w for w in words if w.startswith("-O")]
    if not levels or levels[-1] in ("-O0", "-Og"):
        found[name].append("an optimisation level (-O1 or more)")
problems = [f"{o}: no compile command" for o in objects if o not in found]
problems += [f"{o}: compiled without {', '.join(found[o])}" for o in objects if found.get(o)]
for problem in problems:
    print(f"FAIL: {program}: {problem}")
sys.exit(1 if problems else 0)
PYTHON
echo "PASS: $form: $type, no interpreter, PT_GNU_RELRO, $([ "$form" = pie ] && echo BIND_NOW || echo 'no dynamic section'), no TEXTREL, stack protector in every guarded object of $(basename "$core") ($(wc -l <<<"$guarded") of ${#objects[@]}), no fortified call, each object compiled optimised with -fstack-protector-strong, -fstack-clash-protection and -D_FORTIFY_SOURCE=2"
