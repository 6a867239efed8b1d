#!/usr/bin/env bash
# Takes the kernel that Debian's linux-image-amd64 names, without installing
# it: downloads that package and unpacks it into DIR (by default
# ~/.cache/pelmo14/kernel), where the emulated machine's build finds it:
# with --where, it prints that default folder and does nothing else.
# Usage: get-kernel.sh [DIR] | get-kernel.sh --where
set -euo pipefail
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
default_dir=$home/.cache/pelmo14/kernel
if [ "${1:-}" = --where ]; then
    echo "$default_dir"
    exit 0
fi
dir=${1:-$default_dir}
# The first kernel package named (no reader that stops early in a pipe: the
# writer would die of SIGPIPE and fail the pipeline under pipefail).
package=$(apt-cache depends linux-image-amd64 |
          sed -n 's/^ *Depends: \(linux-image-[0-9][^ ]*\)$/\1/p' | awk 'NR == 1')
[ -n "$package" ] || { echo "get-kernel.sh: no kernel package named by linux-image-amd64" >&2; exit 1; }
if [ -f "$dir/.$package" ]; then
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download "$package" >/dev/null 2>&1) ||
    { echo "get-kernel.sh: cannot download $package" >&2; exit 1; }
rm -rf "$dir"
mkdir -p "$dir"
dpkg-deb -x "$work"/*.deb "$dir"
touch "$dir/.$package"
echo "get-kernel.sh: $package in $dir"
