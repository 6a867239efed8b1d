#!/usr/bin/env bash
# The stand-in compilers that the hardening rows lean on
# (refusing-compiler.sh, unguarding-compiler.sh), fed the words a build
# gives them, with echo as the compiler they run.
# Usage: stand_in_compilers.sh SOURCE_DIR
set -uo pipefail
checks=$(cd "$1" && pwd)/tests/checks
source "$(dirname "$0")/row.sh"
refusing=(env PELMO14_REAL_CXX=echo bash "$checks/refusing-compiler.sh")
warning="warning: '-fstack-clash-protection' is not supported for this target"

row "refusing: a refused flag warned about and dropped" --status 0 --passes-line "$warning" \
    --passes-line "-O2 -c x.cpp" --only -- "${refusing[@]}" -O2 -fstack-clash-protection -c x.cpp
row "refusing: a refused flag under -Werror" --status 1 --passes-line "$warning" --only -- \
    "${refusing[@]}" -Werror -fstack-clash-protection -c x.cpp
row "refusing: -Werror alone" --status 0 --passes-line "-Werror -c x.cpp" --only -- \
    "${refusing[@]}" -Werror -c x.cpp
row "refusing: the flags named refused, and no other" --status 0 \
    --passes-line "warning: '-fstack-protector-strong' is not supported for this target" \
    --passes-line "-fstack-clash-protection -c x.cpp" --only -- \
    env PELMO14_REFUSED_FLAGS=-fstack-protector-strong "${refusing[@]}" \
    -fstack-protector-strong -fstack-clash-protection -c x.cpp
row "unguarding: the protector dropped without a word" --status 0 --passes-line "-O2 -c x.cpp" --only -- \
    env PELMO14_REAL_CXX=echo bash "$checks/unguarding-compiler.sh" -O2 -fstack-protector-strong -c x.cpp
rows_verdict
