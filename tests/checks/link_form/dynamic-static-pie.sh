#!/usr/bin/env bash
# A C++ compiler that takes -static-pie without a word and makes a
# dynamically linked program of it (ELF type DYN, with a program
# interpreter), as alpha's does: the link test must not take that for a
# static-pie program. PELMO14_REAL_CXX names the compiler it wraps.
words=()
for word in "$@"; do
    [ "$word" != -static-pie ] || word=-pie
    words+=("$word")
done
exec "$PELMO14_REAL_CXX" "${words[@]}"
