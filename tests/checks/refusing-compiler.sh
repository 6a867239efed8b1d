#!/usr/bin/env bash
# A C++ compiler that, as hppa's does (its stack grows upwards), only warns
# about some of the hardening flags and compiles without them: an error
# only under -Werror. PELMO14_REFUSED_FLAGS names them, stack clash
# protection by default; PELMO14_REAL_CXX names the compiler it runs (c++
# by default). The build's probe and the hardening check must each take a
# flag that it warns about for refused, and name it.
refused=" ${PELMO14_REFUSED_FLAGS:--fstack-clash-protection} "
words=()
werror=0
warned=0
for word in "$@"; do
    if [[ "$refused" == *" $word "* ]]; then
        echo "warning: '$word' is not supported for this target" >&2
        warned=1
        continue
    fi
    [ "$word" != -Werror ] || werror=1
    words+=("$word")
done
[ "$warned" -eq 0 ] || [ "$werror" -eq 0 ] || exit 1
exec "${PELMO14_REAL_CXX:-c++}" "${words[@]}"
