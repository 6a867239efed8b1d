# 64-bit LoongArch Linux, a machine whose cross compiler and emulator only
# Debian 13 has (its preset says so, and the build runs in the Debian 13
# tree).
set(PELMO14_TRIPLET loongarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR loongarch64)
set(PELMO14_DEB_ARCH loong64)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-loongarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
