#!/usr/bin/env bash
# Makes the emulated machine's initramfs: a static busybox, the kernel's
# modules that vm-modules names (virtio and 9p, with the netfs and fscache
# that 9p needs), that list as modules/order for init to load them by, and
# the init program, vm-init, beside this script.
# Usage: make-initramfs.sh KERNEL_ROOT OUT   (KERNEL_ROOT: the unpacked kernel package)
set -euo pipefail
kernel_root=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{bin,proc,sys,dev,root,modules,tmp}
cp /bin/busybox "$work/bin/busybox"
file_type=$(od -An -c -N4 "$work/bin/busybox" | tr -d ' ')
[ "$file_type" = '177ELF' ] || { echo "no busybox program" >&2; exit 1; }
install -m 755 "$here/vm-init" "$work/init"
cp "$here/vm-modules" "$work/modules/order"
while read -r module; do
    found=$(find "$kernel_root/lib/modules" -name "$module.ko" -print -quit)
    [ -n "$found" ] || { echo "no module $module in $kernel_root" >&2; exit 1; }
    cp "$found" "$work/modules/"
done <"$here/vm-modules"
(cd "$work" && find . | LC_ALL=C sort | cpio -o -H newc --quiet | gzip -1) >"$out"
