# 32-bit big-endian POWER Linux.
set(PELMO14_TRIPLET powerpc-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(PELMO14_DEB_ARCH powerpc)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
