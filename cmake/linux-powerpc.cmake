# 32-bit big-endian POWER Linux: 4-byte pointers with bytes in big-endian
# order, plain char unsigned.
set(PELMO14_TRIPLET powerpc-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(PELMO14_DEB_ARCH powerpc)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
