# The 32-bit Linux build (Debian g++-multilib): 4-byte pointers and a 32-bit
# size_t, as on the program's own 32-bit platform. Its preset links the
# program and the test programs statically, so that user-mode emulation
# (Debian qemu-user-static) runs them on a machine that cannot execute
# 32-bit code itself.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386-static)
