# 64-bit little-endian MIPS Linux (n64 ABI).
set(PELMO14_TRIPLET mips64el-linux-gnuabi64)
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(PELMO14_DEB_ARCH mips64el)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mips64el-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
