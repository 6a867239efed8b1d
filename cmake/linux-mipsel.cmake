# 32-bit little-endian MIPS Linux (o32).
set(PELMO14_TRIPLET mipsel-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(PELMO14_DEB_ARCH mipsel)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mipsel-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
