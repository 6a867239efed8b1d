# 32-bit Motorola 68000 Linux.
set(PELMO14_TRIPLET m68k-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR m68k)
set(PELMO14_DEB_ARCH m68k)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-m68k-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
