#!/usr/bin/env bash
# Runs COMMAND in DIR inside an emulated x86-64 machine, whose processor
# runs 32-bit code whatever this machine's kernel allows: qemu's own
# emulator (qemu-system-x86_64, no KVM) boots this system's own kernel
# (Debian's linux-image-amd64) over this system's own files, / read-only
# and DIR writable at its own path, both over 9p. Meant for the Debian 13
# tree (tests/debian13.sh --run), which has the kernel, qemu and
# initramfs-tools; run there as the tree's root.
# The initramfs comes from Debian's mkinitramfs, with the modules that
# mount a 9p root and the boot script machine-boot (beside this script);
# the machine's first program is machine-init, which runs the job that
# this script writes. COMMAND runs as root, in DIR, with this
# environment's PATH, LANG, CI, TZ and SOURCE_DATE_EPOCH, and a HOME of
# its own; what it prints is shown when the machine stops, and its status
# is this script's. The machine's files are in DIR/build/machine: the job,
# the initramfs, what the command printed (output.log) and the console
# (console.log, shown when the machine fails).
# PELMO14_MACHINE_SECONDS limits how long the machine runs (1800 s).
# Usage: machine.sh DIR COMMAND...
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(cd "$1" && pwd)
shift
limit=${PELMO14_MACHINE_SECONDS:-1800}
# The kernel's command line carries the folder's path: no blanks.
case "$dir" in
*[[:space:]]*) echo "machine.sh: a folder whose path has no blank, not '$dir'" >&2; exit 2 ;;
esac
work=$dir/build/machine
mkdir -p "$work"
rm -f "$work/status" "$work/output.log" "$work/console.log"

# mkinitramfs is in /usr/sbin, which a user's PATH may lack (the job keeps
# the PATH it was given).
job_path=$PATH
PATH=$PATH:/usr/sbin:/sbin
kernels=(/boot/vmlinuz-*)
kernel=${kernels[-1]}
[ -f "$kernel" ] || { echo "machine.sh: no kernel in /boot (Debian's linux-image-amd64)" >&2; exit 1; }
version=${kernel#/boot/vmlinuz-}
source "$here/../checks/need.sh"
need qemu-system-x86_64 qemu-system-x86
need mkinitramfs initramfs-tools

# The initramfs: what mkinitramfs makes with this configuration, the
# modules that mount the root listed and our boot script in place of the
# usual ones (root over 9p, which their local script does not mount).
conf=$work/initramfs
rm -rf "$conf"
mkdir -p "$conf/scripts"
printf '%s\n' MODULES=list BUSYBOX=n COMPRESS=gzip BOOT=machine-boot >"$conf/initramfs.conf"
printf '%s\n' virtio_pci 9pnet_virtio 9p >"$conf/modules"
cp "$here/machine-boot" "$conf/scripts/machine-boot"
mkinitramfs -d "$conf" -o "$work/initrd.img" "$version" >"$work/mkinitramfs.log" 2>&1 ||
    { cat "$work/mkinitramfs.log"; echo "machine.sh: mkinitramfs failed" >&2; exit 1; }

# The job: the command with its environment, in DIR.
{
    echo 'export HOME=/root'
    printf 'export PATH=%q\n' "$job_path"
    for name in LANG CI TZ SOURCE_DATE_EPOCH; do
        [ -z "${!name+set}" ] || printf 'export %s=%q\n' "$name" "${!name}"
    done
    printf 'cd %q || exit 1\n' "$dir"
    printf '%q ' "$@"
    echo
} >"$work/job"

share() { echo "local,path=$1,mount_tag=$2,security_model=none,multidevs=remap$3"; }
started=$(date +%s)
timeout --kill-after=10 "$limit" qemu-system-x86_64 -accel tcg,thread=multi -cpu max -smp "$(nproc)" \
    -m 3072 -nographic -no-reboot -kernel "$kernel" -initrd "$work/initrd.img" \
    -virtfs "$(share / root ,readonly=on)" -virtfs "$(share "$dir" dir "")" \
    -append "console=ttyS0 quiet panic=-1 init=$here/machine-init pelmo14.dir=$dir" \
    </dev/null >"$work/console.log" 2>&1
machine=$?
cat "$work/output.log" 2>/dev/null
status=$(cat "$work/status" 2>/dev/null || echo none)
echo "== the emulated machine: $(($(date +%s) - started)) s, the command's status $status"
if [ "$status" = none ]; then
    [ "$machine" -ne 124 ] || echo "the machine ran past $limit s and was stopped"
    echo "== its console (qemu's status $machine)"
    cat "$work/console.log"
    exit 1
fi
exit "$status"
