# 32-bit SuperH Linux. Its build runs in the Debian 13 tree, whose qemu
# runs its programs.
set(PELMO14_TRIPLET sh4-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR sh4)
set(PELMO14_DEB_ARCH sh4)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-sh4)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
