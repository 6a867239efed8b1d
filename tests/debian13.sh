#!/usr/bin/env bash
# Debian 13 (trixie), Debian's newer release, in a tree of its own that
# mmdebstrap makes from Debian's packages: the packages of the README's
# line for the default workflow, and for each platform whose
# tools come from Debian 13 (tests/presets.py debian13) its cross compiler
# and what runs its programs (tests/toolchain.sh), and the Debian
# package's build dependencies (apt-get build-dep). Two uses:
#   - SOURCE RECORD: the default workflow on a copy of SOURCE, outside any
#     git checkout, with that release's compiler, analysers and tools; the
#     default preset's CTest record is copied to RECORD;
#   - --run DIR COMMAND...: COMMAND in DIR, which the tree sees at its own
#     path, so that what it builds there is this machine's build folder
#     (the Debian 13 platforms' workflows and rebuilds). The environment
#     is the tree's own but CI, TZ, SOURCE_DATE_EPOCH and PELMO14_WOW64
#     (tests/windows/workflow.sh's switch).
# The packages come from the mirror of this machine's apt sources.
# No root: mmdebstrap makes the tree in a user namespace (its unshare mode,
# which needs newuidmap and subordinate ids for the user: Debian's uidmap
# package), as a tarball that is unpacked as the user; each run is in a
# user namespace of its own, as its root, with /proc, /dev, a /tmp (and
# DIR) mounted in the tree only inside that namespace, so nothing is
# mounted on the machine and nothing is left mounted when it ends.
# The tree (build/debian13/root) is kept for the next run while its package
# list is the same; one run makes it at a time (a lock), so that --tree
# can make it ahead, in the background, while other work goes on (CI
# does).
# Usage: debian13.sh SOURCE RECORD
#        debian13.sh --run DIR COMMAND...
#        debian13.sh --tree          (makes the tree only)
set -euo pipefail
# chroot is in /usr/sbin, which a user's login PATH lacks on Debian.
PATH=$PATH:/usr/sbin:/sbin
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/tests/readme.sh"
source "$source_dir/tests/toolchain.sh"
source "$source_dir/tests/mirror.sh"
suite=trixie

case "${1:-}" in
--tree | --run) ;;
"" | -*) echo "usage: debian13.sh SOURCE RECORD | --run DIR COMMAND... | --tree" >&2; exit 2 ;;
esac
work=$source_dir/build/debian13
root=$work/root

source "$source_dir/tests/checks/need.sh"
need mmdebstrap mmdebstrap
need newuidmap uidmap
need unshare util-linux
needs=$(readme_default_packages "$source_dir/README.md")
[ -n "$needs" ] || { echo "FAIL: no line of packages for the default workflow in the README"; exit 1; }
platforms=$(python3 "$source_dir/tests/presets.py" --file "$source_dir/CMakePresets.json" debian13) || exit 1
while read -r _ toolchain; do
    [ -n "$toolchain" ] || continue
    wanted=$(toolchain_packages "$source_dir/$toolchain")
    [ -n "$wanted" ] || { echo "FAIL: $toolchain names no compiler"; exit 1; }
    for package in $wanted; do
        [[ " $needs " == *" $package "* ]] || needs+=" $package"
    done
done <<<"$platforms"
mirror=$(mirror /etc/apt) || exit 1
packages=$(tr -s ' \n' ',' <<<"$needs" | sed 's/^,//; s/,$//')
# The architectures: this machine's, and those that a package names
# (libwine:i386).
architectures=$(tr -s ' \n' '\n' <<<"$needs" | sed -n 's/.*:\([a-z0-9]*\)$/\1/p' | sort -u |
    grep -vx "$(dpkg --print-architecture)" | tr '\n' ',' || true)
architectures=$(dpkg --print-architecture)${architectures:+,${architectures%,}}

# remove FOLDER: the user may lack write permission on folders of the tree.
remove() {
    [ -e "$1" ] || return 0
    chmod -R u+rwX "$1" 2>/dev/null || true
    rm -rf --one-file-system "$1"
}

mkdir -p "$(dirname "$work")"
exec 9>"$work.lock"
flock 9
# The tree is made again when debian/control changes too.
control=$(sha256sum <"$source_dir/debian/control" | cut -d' ' -f1)
if [ "$(cat "$work/packages" 2>/dev/null)" != "$suite $architectures $packages $control" ]; then
    remove "$work"
    mkdir -p "$root"
    echo "== mmdebstrap $suite, $architectures ($packages)"
    start=$(date +%s)
    # The kernel's package makes an initramfs as it is installed, which
    # nothing boots (tests/windows/machine.sh makes its own): one of no
    # modules, the least work.
    export PELMO14_CONTROL=$source_dir/debian/control
    mmdebstrap --quiet --mode=unshare --variant=apt --format=tar --architectures="$architectures" \
        --setup-hook='mkdir -p "$1/etc/initramfs-tools/conf.d" &&
            echo MODULES=list >"$1/etc/initramfs-tools/conf.d/modules.conf"' \
        --include="$packages" \
        --customize-hook='mkdir -p "$1/tmp/pelmo14/debian" && cp "$PELMO14_CONTROL" "$1/tmp/pelmo14/debian/"' \
        --customize-hook='chroot "$1" apt-get build-dep --yes --no-install-recommends /tmp/pelmo14' \
        --customize-hook='rm -rf "$1/tmp/pelmo14"' \
        "$suite" "$work/root.tar" "$mirror" ||
        { echo "FAIL: mmdebstrap could not make the Debian 13 tree"; exit 1; }
    # Device nodes cannot be made by the user: /dev is the machine's,
    # mounted at each run.
    tar -xf "$work/root.tar" -C "$root" --no-same-owner --exclude='./dev/*' ||
        { echo "FAIL: the Debian 13 tree would not unpack"; exit 1; }
    rm -f "$work/root.tar"
    echo "$suite $architectures $packages $control" >"$work/packages"
    echo "made in $(($(date +%s) - start)) s"
fi
flock -u 9
[ "${1:-}" != --tree ] || exit 0

# in_tree DIR COMMAND...: COMMAND as the tree's root, in DIR, which is
# mounted at its own path in the tree when it is not the tree's own.
in_tree() {
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare --map-root-user --mount --pid --fork --kill-child bash -c '
        set -e
        root=$1 dir=$2
        shift 2
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/tmp"
        if [ "${dir#"$root"/}" = "$dir" ]; then
            mkdir -p "$root$dir"
            mount --bind "$dir" "$root$dir"
        else
            dir=${dir#"$root"}
        fi
        exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
            ${CI:+CI=$CI} ${TZ:+TZ=$TZ} ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH} \
            ${PELMO14_WOW64:+PELMO14_WOW64=$PELMO14_WOW64} \
            bash -c "cd \"\$0\" && exec \"\$@\"" "$dir" "$@"' \
        debian13 "$root" "$@"
}

if [ "$1" = --run ]; then
    dir=$(cd "$2" && pwd)
    shift 2
    in_tree "$dir" "$@"
    exit
fi
source=$(cd "$1" && pwd)
record=$2

remove "$root/src"
cp -a "$source" "$root/src"

tested=0
in_tree "$root/src" bash -c 'g++ --version | head -n 1 && cmake --workflow --preset default' || tested=$?
made=$(cd "$source" && python3 "$source_dir/tests/presets.py" records default)
mkdir -p "$(dirname "$record")"
cp "$root/src/$made" "$record" 2>/dev/null || rm -f "$record"
exit "$tested"
