#!/usr/bin/env bash
# A C++ compiler that refuses stack clash protection with a warning, as
# hppa's does (its stack grows upwards): the hardening check must take the
# flag's absence from a command of this compiler, and name it.
for word in "$@"; do
    if [ "$word" = -fstack-clash-protection ]; then
        echo "warning: -fstack-clash-protection is not supported on targets where the stack grows from lower to higher addresses" >&2
        exit 1
    fi
done
exec c++ "$@"
