#!/usr/bin/env bash
# Makes the emulated machine's initramfs: a static busybox, the kernel's
# modules for virtio and 9p (with the netfs and fscache that 9p needs), and
# the init program beside this script.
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
install -m 755 "$here/init" "$work/init"
for module in virtio_ring virtio virtio_pci_modern_dev virtio_pci_legacy_dev virtio_pci \
              netfs fscache 9pnet 9pnet_virtio 9p; do
    found=$(find "$kernel_root/lib/modules" -name "$module.ko" | head -n 1)
    [ -n "$found" ] || { echo "no module $module in $kernel_root" >&2; exit 1; }
    cp "$found" "$work/modules/"
done
(cd "$work" && find . | LC_ALL=C sort | cpio -o -H newc --quiet | gzip -1) >"$out"
