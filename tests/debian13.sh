#!/usr/bin/env bash
# Builds and tests a source folder with the default workflow on Debian 13
# (trixie), Debian's newer release, in a tree of its own that mmdebstrap
# makes from Debian's packages: python3 and the packages of the README's
# line for the default workflow, and no others, so the run shows too that
# those are all it needs. The folder is copied into the tree, outside any
# git checkout, and built and tested there with that release's compiler,
# analysers and tools; the default preset's CTest record is copied to
# RECORD. The packages come from the mirror of this machine's apt sources.
# No root: mmdebstrap makes the tree in a user namespace (its unshare mode,
# which needs newuidmap and subordinate ids for the user: Debian's uidmap
# package), as a tarball that is unpacked as the user; the build runs in a
# user namespace of its own, as its root, with /proc, /dev and a /tmp
# mounted in the tree only inside that namespace, so nothing is mounted on
# the machine and nothing is left mounted when it ends.
# The tree (build/debian13/root) is kept for the next run while its package
# list is the same; one run makes it at a time (a lock), so that --tree
# can make it ahead, in the background, while other work goes on (CI
# does).
# Usage: debian13.sh SOURCE RECORD
#        debian13.sh --tree          (makes the tree only)
#        debian13.sh --mirror ETC_APT  (prints the mirror that it takes)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/tests/readme.sh"
suite=trixie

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
case "${1:-}" in
--tree) ;;
"" | -*) echo "usage: debian13.sh SOURCE RECORD | --tree | --mirror ETC_APT" >&2; exit 2 ;;
esac
work=$source_dir/build/debian13
root=$work/root

for tool in mmdebstrap:mmdebstrap newuidmap:uidmap unshare:util-linux; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "MISSING: ${tool%%:*} (Debian package ${tool#*:})"; exit 77; }
done
needs=$(readme_default_packages "$source_dir/README.md")
[ -n "$needs" ] || { echo "FAIL: no line of packages for the default workflow in the README"; exit 1; }
mirror=$(mirror /etc/apt) || exit 1
packages=$(tr -s ' \n' ',' <<<"python3 $needs" | sed 's/^,//; s/,$//')

# remove FOLDER: the user may lack write permission on folders of the tree.
remove() {
    [ -e "$1" ] || return 0
    chmod -R u+rwX "$1" 2>/dev/null || true
    rm -rf --one-file-system "$1"
}

mkdir -p "$(dirname "$work")"
exec 9>"$work.lock"
flock 9
if [ "$(cat "$work/packages" 2>/dev/null)" != "$suite $packages" ]; then
    remove "$work"
    mkdir -p "$root"
    echo "== mmdebstrap $suite ($packages)"
    start=$(date +%s)
    mmdebstrap --quiet --mode=unshare --variant=apt --format=tar --include="$packages" \
        "$suite" "$work/root.tar" "$mirror" ||
        { echo "FAIL: mmdebstrap could not make the Debian 13 tree"; exit 1; }
    # Device nodes cannot be made by the user: /dev is the machine's,
    # mounted at each run.
    tar -xf "$work/root.tar" -C "$root" --no-same-owner --exclude='./dev/*' ||
        { echo "FAIL: the Debian 13 tree would not unpack"; exit 1; }
    rm -f "$work/root.tar"
    echo "$suite $packages" >"$work/packages"
    echo "made in $(($(date +%s) - start)) s"
fi
flock -u 9
[ "${1:-}" != --tree ] || exit 0
source=$(cd "$1" && pwd)
record=$2

remove "$root/src"
cp -a "$source" "$root/src"

tested=0
# shellcheck disable=SC2016 # expanded by the inner shells
unshare --map-root-user --mount --pid --fork --kill-child bash -c '
    set -e
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    exec chroot "$root" "$@"' \
    debian13 "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
    ${CI:+CI=$CI} bash -c 'cd /src && g++ --version | head -n 1 && cmake --workflow --preset default' ||
    tested=$?
made=$(cd "$source" && python3 "$source_dir/tests/presets.py" records default)
mkdir -p "$(dirname "$record")"
cp "$root/src/$made" "$record" 2>/dev/null || rm -f "$record"
exit "$tested"
