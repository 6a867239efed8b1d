# 64-bit Alpha Linux: a compiler without the stack protector, whose
# -static-pie links a dynamic program (the link test takes the fixed
# form). Its build runs in the Debian 13 tree, whose qemu runs its
# programs.
set(PELMO14_TRIPLET alpha-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(PELMO14_DEB_ARCH alpha)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-alpha)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
