#!/usr/bin/env bash
# Builds and tests a source folder with the default workflow on Debian 13
# (trixie), Debian's newer release, in a tree of its own that mmdebstrap
# makes from Debian's packages: the packages of the README's install line
# that the default workflow needs (NEEDS below; the install line must name
# each of them). The folder is copied into the tree, outside any git
# checkout, and built and tested there with that release's compiler,
# analysers and tools; the default preset's CTest record is copied to
# RECORD. The packages come from the mirror of this machine's apt sources.
# The tree (build/debian13/root) is kept for the next run while its package
# list is the same; one run makes it at a time (a lock), so that --tree
# can make it ahead, in the background, while other work goes on (CI
# does). It runs as root (through sudo when started by another user): it
# mounts /proc, /dev and a /tmp into the tree and unmounts them after.
# Usage: debian13.sh SOURCE RECORD
#        debian13.sh --tree          (makes the tree only)
#        debian13.sh --needs README  (checks README's install line only)
#        debian13.sh --mirror ETC_APT  (prints the mirror that it takes)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/tests/readme.sh"
suite=trixie
NEEDS="cmake ninja-build g++ libgtest-dev googletest valgrind mandoc man-db lintian dpkg-dev gcovr
       clang-tidy cppcheck ccache diffoscope-minimal git"

# needs README: fails unless README's install line names every package
# that the tree gets.
needs() {
    local install package
    install=" $(readme_install_line "$1") "
    for package in $NEEDS; do
        [[ "$install" == *" $package "* ]] ||
            { echo "FAIL: the README's install line lacks $package, which the default workflow needs"; exit 1; }
    done
}
# mirror ETC_APT: the first mirror that the apt sources in ETC_APT name,
# in deb822 files or else in the one-line list, whichever the machine
# has; a folder with neither ends the script.
mirror() {
    local found
    found=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' "$1"/sources.list.d/*.sources 2>/dev/null || true)
    [ -n "$found" ] ||
        found=$(sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\).*/\2/p' "$1/sources.list" 2>/dev/null || true)
    [ -n "$found" ] || { echo "FAIL: no mirror in the apt sources of $1" >&2; exit 1; }
    echo "${found%%$'\n'*}"
}
if [ "${1:-}" = --mirror ]; then
    mirror "$2"
    exit 0
fi
if [ "${1:-}" = --needs ]; then
    needs "$2"
    echo "the README's install line names every package the tree gets"
    exit 0
fi
[ "$(id -u)" -eq 0 ] || exec sudo bash "$0" "$@"
work=$source_dir/build/debian13
root=$work/root

command -v mmdebstrap >/dev/null || { echo "mmdebstrap is not installed (the README's install line installs it)"; exit 77; }
needs "$source_dir/README.md"

mirror=$(mirror /etc/apt) || exit 1

packages=$(tr -s ' \n' ',' <<<"python3 $NEEDS" | sed 's/^,//; s/,$//')
mkdir -p "$(dirname "$work")"
exec 9>"$work.lock"
flock 9
# What an earlier run that was killed left mounted in the tree is unmounted
# first, and nothing is removed across a mount: /dev is the machine's own.
left=$(grep -o " $root/[^ ]*" /proc/mounts | sort -r || true)
for mount in $left; do
    umount -lR "$mount" || true
done
if [ "$(cat "$work/packages" 2>/dev/null)" != "$suite $packages" ]; then
    rm -rf --one-file-system "$work"
    mkdir -p "$work"
    echo "== mmdebstrap $suite ($packages)"
    start=$(date +%s)
    mmdebstrap --quiet --variant=apt --include="$packages" "$suite" "$root" "$mirror" ||
        { echo "FAIL: mmdebstrap could not make the Debian 13 tree"; exit 1; }
    echo "$suite $packages" >"$work/packages"
    echo "made in $(($(date +%s) - start)) s"
fi
flock -u 9
[ "${1:-}" != --tree ] || exit 0
source=$(cd "$1" && pwd)
record=$2

rm -rf --one-file-system "$root/src"
cp -a "$source" "$root/src"

mounted=()
unmount() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" || umount -lR "${mounted[i]}" || true
    done
}
trap unmount EXIT
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --rbind /dev "$root/dev" && mounted+=("$root/dev")
mount -t tmpfs tmpfs "$root/tmp" && mounted+=("$root/tmp")

tested=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
    ${CI:+CI=$CI} bash -c 'cd /src && g++ --version | head -n 1 && cmake --workflow --preset default' ||
    tested=$?
made=$(cd "$source" && python3 "$source_dir/tests/presets.py" records default)
mkdir -p "$(dirname "$record")"
cp "$root/src/$made" "$record" 2>/dev/null || rm -f "$record"
exit "$tested"
