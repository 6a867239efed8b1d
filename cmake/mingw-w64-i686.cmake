# 32-bit Windows, the program's own platform.
set(PELMO14_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
