# Cross build for Windows with mingw-w64 (Debian's g++-mingw-w64-*-posix),
# for the processor that the including toolchain file names in
# PELMO14_MINGW_PROCESSOR. Every program is linked statically, so that it
# needs no DLL beyond the system's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${PELMO14_MINGW_PROCESSOR})
set(triplet ${PELMO14_MINGW_PROCESSOR}-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/Require.cmake)
find_program(PELMO14_CROSS_CXX ${triplet}-g++-posix)
string(REPLACE _ - package g++-mingw-w64-${PELMO14_MINGW_PROCESSOR}-posix)
pelmo14_require(PELMO14_CROSS_CXX ${triplet}-g++-posix ${package})
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# No link time in the programs' headers, so that a rebuild is the same.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
