#!/usr/bin/env bash
# A C++ compiler that refuses some of the hardening flags with a warning,
# as hppa's does (its stack grows upwards) and alpha's for the protector:
# PELMO14_REFUSED_FLAGS names them, stack clash protection by default. The
# hardening check must take a refused flag's absence from a command of
# this compiler, and name it.
refused=" ${PELMO14_REFUSED_FLAGS:--fstack-clash-protection} "
for word in "$@"; do
    if [[ "$refused" == *" $word "* ]]; then
        echo "warning: $word is not supported for this target" >&2
        exit 1
    fi
done
exec c++ "$@"
