#!/usr/bin/env bash
# Installs, as root, what the test command needs on Debian 12 or 13: the
# packages of the README's line for the default workflow and those of
# tests/packages.txt, in one apt-get install, without recommends (none of
# them is used). With CI set, apt asks nothing.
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
mapfile -t others < <(grep -v '^#' "$source_dir/tests/packages.txt" | tr -s ' ' '\n' | grep .)
if [ -n "${CI:-}" ]; then
    # CI's machine is used once and nobody reads its manual pages: man-db's
    # index is not rebuilt after each package that brings one.
    echo 'man-db man-db/auto-update boolean false' | debconf-set-selections
    rm -f /var/lib/man-db/auto-update
fi
apt-get update ${CI:+-qq}
# One apt-get for all: one resolution and one run of each trigger.
echo "== apt-get install ${everyday[*]} ${others[*]}"
apt-get install "${options[@]}" "${everyday[@]}" "${others[@]}"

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
