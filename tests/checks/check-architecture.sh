#!/usr/bin/env bash
# Checks that a Debian architecture name is the one for what a compiler
# builds: dpkg-architecture's GNU type for the name must be the compiler's
# own target (-dumpmachine). A name that is valid for the same processor
# but another ABI (armel for armhf, x32 for amd64) fails too.
# The name is asked with -f: dpkg-buildpackage exports DEB_HOST_GNU_TYPE,
# which dpkg-architecture would otherwise give back for any name asked.
# Without dpkg-architecture nothing can be compared: a missing tool
# (tests/checks/need.sh), never taken for a verdict.
# Usage: check-architecture.sh ARCH COMPILER
set -euo pipefail
source "$(dirname "$0")/need.sh"
arch=$1
need dpkg-architecture dpkg-dev
target=$("$2" -dumpmachine)
gnu_type=$(dpkg-architecture -f -a "$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null) || gnu_type="no GNU type"
if [ "$gnu_type" != "$target" ]; then
    echo "FAIL: architecture $arch is $gnu_type, but $(basename "$2") builds for $target"
    exit 1
fi
echo "architecture $arch: $gnu_type, what $(basename "$2") builds for"
