# A Linux build with one of Debian's cross compilers (g++-TRIPLET), for a
# machine of another processor or data model. The including toolchain file
# names the GNU triplet (PELMO14_TRIPLET), the processor, the Debian
# architecture whose package it builds (PELMO14_DEB_ARCH, by which
# debian/rules picks the toolchain file for dpkg-buildpackage -a) and the
# user-mode emulator that runs the programs here (qemu-CPU-static of
# Debian's qemu-user-static, or Debian 13's qemu-CPU).
# Its preset links the program and the test programs statically, so that
# the emulator needs none of that machine's libraries.
set(CMAKE_SYSTEM_NAME Linux)
include(${CMAKE_CURRENT_LIST_DIR}/Require.cmake)
find_program(PELMO14_CROSS_CXX ${PELMO14_TRIPLET}-g++)
pelmo14_require(PELMO14_CROSS_CXX ${PELMO14_TRIPLET}-g++ g++-${PELMO14_TRIPLET})
set(CMAKE_C_COMPILER ${PELMO14_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PELMO14_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${PELMO14_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
