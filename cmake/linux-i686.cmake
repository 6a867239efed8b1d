# 32-bit x86 Linux: 4-byte pointers and a 32-bit size_t, as on the program's
# own 32-bit platform.
set(PELMO14_TRIPLET i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PELMO14_DEB_ARCH i386)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
