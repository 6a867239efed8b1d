#!/usr/bin/env bash
# A C++ compiler that, as hppa's does, only warns about stack clash
# protection and compiles without it: an error only under -Werror.
# PELMO14_REAL_CXX names the compiler it runs.
words=()
refused=0
werror=0
for word in "$@"; do
    case "$word" in
    -fstack-clash-protection) refused=1 ;;
    -Werror) werror=1; words+=("$word") ;;
    *) words+=("$word") ;;
    esac
done
if [ "$refused" -eq 1 ]; then
    echo "warning: '-fstack-clash-protection' is not supported on targets where the stack grows from lower to higher addresses" >&2
    [ "$werror" -eq 0 ] || exit 1
fi
exec "$PELMO14_REAL_CXX" "${words[@]}"
