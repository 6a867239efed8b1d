#!/usr/bin/env bash
# A C++ compiler that, as Debian 13's hppa compiler does, takes the stack
# protector without a word and guards nothing: the flag is dropped.
# PELMO14_REAL_CXX names the compiler it runs (c++ by default).
words=()
for word in "$@"; do
    [ "$word" = -fstack-protector-strong ] || words+=("$word")
done
exec "${PELMO14_REAL_CXX:-c++}" "${words[@]}"
