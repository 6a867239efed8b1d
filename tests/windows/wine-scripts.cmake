# The scripts through which a Windows build runs its programs under wine:
# wine-run and wine-control in the build folder, for a prefix of the build's
# own (wine stays out of the home folder); PELMO14_WINE_RUN and
# PELMO14_WINE_CONTROL name them for everything else. Set before including:
#   PELMO14_WINE_LOADER_NAME  wine64 for 64-bit programs, wine for 32-bit
#   PELMO14_WINE_ARCH         win64 or win32
# The loader is called directly: the wine wrapper would pick a 32-bit loader
# where one is installed.
find_program(PELMO14_WINE_LOADER ${PELMO14_WINE_LOADER_NAME} PATHS /usr/lib/wine /usr/lib64/wine
             NO_DEFAULT_PATH)
pelmo14_require(PELMO14_WINE_LOADER ${PELMO14_WINE_LOADER_NAME} "wine64, or wine32:i386 for 32-bit programs")
# wineserver beside the loader too: /usr/bin's comes with the wine package,
# which wine64 only recommends.
find_program(WINESERVER wineserver PATHS /usr/lib/wine /usr/lib64/wine)
pelmo14_require(WINESERVER wineserver wine64)
find_program(SETARCH setarch)
pelmo14_require(SETARCH setarch util-linux)
set(PELMO14_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(PELMO14_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
set(PELMO14_WINE_CONTROL ${CMAKE_BINARY_DIR}/wine-control)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PELMO14_WINE_RUN} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-control.in ${PELMO14_WINE_CONTROL} @ONLY)
