#!/usr/bin/env bash
# Boots the emulated x86_64 machine once (software emulation: this machine
# has no KVM and cannot run 32-bit code itself) and has it run the build's
# vm/inside.sh over this machine's own files. Prints the summary of the
# test cases run inside, from the records that their runners left (every
# skipped case by name); on a failure, a boot that fails, a run past the
# time limit or a missing record, prints what the tests printed and the
# machine's console log as well. Never retried.
# Usage: run-vm.sh BUILD_DIR SOURCE_DIR KERNEL_ROOT SECONDS RECORD...
#   RECORD: each record that the runners inside leave (vm/inside.sh writes them)
set -uo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
kernel_root=$3
limit=$4
shift 4
records=("$@")
here=$(cd "$(dirname "$0")" && pwd)
vm=$build/vm
rm -f "$vm/status" "$vm/console.log" "$vm/output.log" "${records[@]}"
for record in "${records[@]}"; do
    mkdir -p "$(dirname "$record")"
done
kernels=("$kernel_root"/boot/vmlinuz-*)
kernel=${kernels[0]}
[ -f "$kernel" ] || kernel=""
[ -n "$kernel" ] || { echo "no kernel in $kernel_root: run $here/get-kernel.sh" >&2; exit 1; }
bash "$here/make-initramfs.sh" "$kernel_root" "$vm/initramfs.gz" || exit 1

share() { echo "local,path=$1,mount_tag=$2,security_model=none,multidevs=remap$3"; }
shares=(-virtfs "$(share / host ,readonly=on)" -virtfs "$(share "$build" build "")")
append="console=ttyS0 panic=-1 pelmo14.build=$build"
# A tmpfs hides /tmp in the machine: a source folder there comes in apart.
case "$source/" in
/tmp/*)
    shares+=(-virtfs "$(share "$source" source ,readonly=on)")
    append+=" pelmo14.source=$source"
    ;;
esac

started=$(date +%s)
# SMAP off: with it, QEMU 7.2's emulated processor faults on the return to
# user mode that 32-bit wine makes, and the guest kills every wine process.
timeout --kill-after=10 "$limit" qemu-system-x86_64 -accel tcg,thread=multi -cpu max,smap=off \
    -smp 2 -m 3072 -nographic -no-reboot -kernel "$kernel" -initrd "$vm/initramfs.gz" \
    -append "$append" "${shares[@]}" >"$vm/console.log" 2>&1
machine=$?
status=$(cat "$vm/status" 2>/dev/null || echo none)
echo "emulated machine: $(($(date +%s) - started)) s, exit $machine, tests status $status"
echo "== test cases run inside"
counted=0
python3 "$here/../count-results.py" "${records[@]}" || counted=$?
if [ "$status" != 0 ] || [ "$counted" -ne 0 ]; then
    [ "$machine" -ne 124 ] || echo "the machine ran past $limit s and was stopped"
    echo "== what the tests printed"
    cat "$vm/output.log" 2>/dev/null
    echo "== console log"
    cat "$vm/console.log"
    exit 1
fi
