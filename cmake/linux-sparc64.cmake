# 64-bit SPARC Linux.
set(PELMO14_TRIPLET sparc64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR sparc64)
set(PELMO14_DEB_ARCH sparc64)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-sparc64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
