#!/usr/bin/env bash
# Installs, as root, what the test command needs on Debian 12 or 13: the
# packages of the README's line for the default workflow, then those of
# tests/packages.txt, each line of it one apt-get install, all without
# recommends (none of them is used). i386 is added as a foreign
# architecture first, for 32-bit wine. With CI set, apt asks nothing.
# The user who ran sudo (SUDO_USER) gets subordinate ids if they have none:
# the test command makes the Debian 13 tree in a user namespace, which
# needs them.
# Usage: install.sh
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/tests/readme.sh"
[ "$(id -u)" -eq 0 ] || { echo "install.sh installs packages: run it as root (sudo)" >&2; exit 1; }
mapfile -t everyday < <(readme_default_packages "$source_dir/README.md")
[ "${#everyday[@]}" -gt 0 ] || { echo "no line of packages for the default workflow in README.md" >&2; exit 1; }
options=(--no-install-recommends)
if [ -n "${CI:-}" ]; then
    export DEBIAN_FRONTEND=noninteractive
    options+=(-y -qq)
fi
dpkg --add-architecture i386
apt-get update ${CI:+-qq}
echo "== apt-get install ${everyday[*]}"
apt-get install "${options[@]}" "${everyday[@]}"
while read -r line; do
    [ -n "$line" ] && [ "${line:0:1}" != "#" ] || continue
    echo "== apt-get install $line"
    # shellcheck disable=SC2086 # one package a word
    apt-get install "${options[@]}" $line
done <"$source_dir/tests/packages.txt"

user=${SUDO_USER:-}
if [ -n "$user" ] && [ "$user" != root ]; then
    for file in /etc/subuid /etc/subgid; do
        [ -e "$file" ] || : >"$file"
        grep -q "^$user:" "$file" && continue
        # The first range of 65536 ids past every range given out.
        start=$(awk -F: '{ end = $2 + $3; if (end > top) top = end } END { print (top > 100000 ? top : 100000) }' \
            "$file")
        option=--add-subuids
        [ "$file" = /etc/subuid ] || option=--add-subgids
        echo "== usermod $option $start-$((start + 65535)) $user"
        usermod "$option" "$start-$((start + 65535))" "$user"
    done
fi
