#!/usr/bin/env bash
# The default workflow on Debian 13 (trixie), Debian's newer release, in a
# tree of its own that mmdebstrap makes from Debian's packages: the
# packages of the README's install line that the default workflow needs
# (NEEDS below, each of which the install line must name), then a copy of
# the tracked files built and tested there with that release's compiler,
# analysers and tools. The tree's CTest record is copied to
# build/debian13/test-results/ctest.xml, where CI counts it.
# The packages come from the mirror of this machine's apt sources. The tree
# (build/debian13/root) is kept for the next run while its package list is
# the same. It runs as root (through sudo when started by another user): it
# mounts /proc, /dev and a /tmp into the tree and unmounts them after.
# Usage: debian13.sh
set -euo pipefail
[ "$(id -u)" -eq 0 ] || exec sudo bash "$0" "$@"
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
source tests/readme.sh
suite=trixie
NEEDS="cmake ninja-build g++ libgtest-dev googletest valgrind mandoc man-db lintian dpkg-dev gcovr
       clang-tidy cppcheck ccache diffoscope-minimal"
work=build/debian13
root=$work/root

command -v mmdebstrap >/dev/null || { echo "mmdebstrap is not installed (the README's install line installs it)"; exit 77; }
install=" $(readme_install_line README.md) "
for package in $NEEDS; do
    [[ "$install" == *" $package "* ]] ||
        { echo "FAIL: the README's install line lacks $package, which the default workflow needs"; exit 1; }
done

# The mirror: the first that the machine's apt sources name.
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk 'NR == 1')
[ -n "$mirror" ] ||
    mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\).*/\2/p' /etc/apt/sources.list 2>/dev/null | awk 'NR == 1')
[ -n "$mirror" ] || { echo "FAIL: no mirror in this machine's apt sources"; exit 1; }

packages=$(tr -s ' \n' ',' <<<"python3 $NEEDS" | sed 's/^,//; s/,$//')
if [ "$(cat "$work/packages" 2>/dev/null)" != "$suite $packages" ]; then
    rm -rf "$work"
    mkdir -p "$work"
    echo "== mmdebstrap $suite ($packages)"
    start=$(date +%s)
    mmdebstrap --quiet --variant=apt --include="$packages" "$suite" "$root" "$mirror" ||
        { echo "FAIL: mmdebstrap could not make the Debian 13 tree"; exit 1; }
    echo "$suite $packages" >"$work/packages"
    echo "made in $(($(date +%s) - start)) s"
fi

# The tracked files, fresh, as a clone has them.
rm -rf "$root/src"
mkdir "$root/src"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$root/src"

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

chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
    ${CI:+CI=$CI} bash -c 'cd /src && g++ --version | head -n 1 && cmake --workflow --preset default' ||
    tested=$?
record=$work/test-results/ctest.xml
mkdir -p "$(dirname "$record")"
cp "$root/src/build/default/test-results/ctest.xml" "$record" 2>/dev/null || rm -f "$record"
[ "${tested:-0}" -eq 0 ] || { echo "FAIL: the default workflow on Debian 13"; exit 1; }
echo "PASS: the default workflow on Debian 13"
