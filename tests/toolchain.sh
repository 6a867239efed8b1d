# The one reader of what a toolchain file in cmake/ asks of Debian, sourced
# by the scripts that install or check it.

# toolchain_setting NAME FILE: what the toolchain file FILE sets NAME to.
toolchain_setting() { sed -n "s/^set($1 \\([^)]*\\))/\\1/p" "$2"; }

# toolchain_packages FILE: the Debian packages that the platform of the
# toolchain file FILE needs, one a line: its cross compiler, and what runs
# its programs (qemu-user-static for an emulator named qemu-*-static,
# qemu-user for another qemu, wine64 for Windows, and for 32-bit Windows
# the 32-bit half of wine's library, whose Windows DLLs wine64's WoW64
# mode loads, with the emulated x86-64 machine that runs them where the
# kernel runs no 32-bit code: qemu, Debian's kernel and the tool that
# makes its initramfs, tests/windows/machine.sh). Nothing for a file that the
# others include.
toolchain_packages() {
    local triplet processor emulator
    triplet=$(toolchain_setting PELMO14_TRIPLET "$1")
    processor=$(toolchain_setting PELMO14_MINGW_PROCESSOR "$1")
    emulator=$(toolchain_setting CMAKE_CROSSCOMPILING_EMULATOR "$1")
    if [ -n "$triplet" ]; then
        echo "g++-$triplet"
        case "$emulator" in
        qemu-*-static) echo qemu-user-static ;;
        qemu-*) echo qemu-user ;;
        esac
    elif [ -n "$processor" ]; then
        echo "g++-mingw-w64-${processor//_/-}-posix"
        echo wine64
        [ "$processor" != i686 ] || printf '%s\n' libwine:i386 qemu-system-x86 linux-image-amd64 initramfs-tools
    fi
}
