# 64-bit big-endian POWER Linux (ELFv1 ABI).
set(PELMO14_TRIPLET powerpc64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(PELMO14_DEB_ARCH ppc64)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
