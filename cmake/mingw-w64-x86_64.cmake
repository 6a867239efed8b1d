# 64-bit Windows. The windows-x64 preset runs its tests under wine (Debian
# wine64), through the script that the build makes for its own wine prefix
# (tests/windows/Wine.cmake).
set(PELMO14_MINGW_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
