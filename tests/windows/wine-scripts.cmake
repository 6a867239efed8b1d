# The scripts through which a Windows build runs its programs under wine:
# wine-run and wine-control in the build folder, for a prefix of the build's
# own (wine stays out of the home folder). Set before including:
#   PELMO14_WINE_LOADER_NAME  wine64 for 64-bit programs, wine for 32-bit
#   PELMO14_WINE_ARCH         win64 or win32
# The loader is called directly: the wine wrapper would pick a 32-bit loader
# where one is installed.
find_program(PELMO14_WINE_LOADER ${PELMO14_WINE_LOADER_NAME} PATHS /usr/lib/wine /usr/lib64/wine
             NO_DEFAULT_PATH REQUIRED)
find_program(WINESERVER wineserver REQUIRED)
find_program(SETARCH setarch REQUIRED)
set(PELMO14_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
foreach(script wine-run wine-control)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${script}.in ${CMAKE_BINARY_DIR}/${script} @ONLY)
endforeach()
