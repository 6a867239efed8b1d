# The tests of a Windows build, under Debian 13's 64-bit wine, which runs
# 32-bit programs too (its WoW64 mode), in a 64-bit prefix of the build's
# own (wine stays out of the home folder). Programs run through wine-run
# (PELMO14_WINE_RUN), the emulator through which CTest runs them; wine's
# server starts and stops through wine-control (PELMO14_WINE_CONTROL).
# The loader is called directly, not through the wine wrapper script.
find_program(PELMO14_WINE_LOADER wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_DEFAULT_PATH)
pelmo14_require(PELMO14_WINE_LOADER wine64 wine64)
# wineserver beside the loader too: /usr/bin's comes with the wine package,
# which wine64 only recommends.
find_program(WINESERVER wineserver PATHS /usr/lib/wine /usr/lib64/wine)
pelmo14_require(WINESERVER wineserver wine64)
find_program(SETARCH setarch)
pelmo14_require(SETARCH setarch util-linux)
# A 32-bit program's Windows DLLs: Debian keeps them in the 32-bit half of
# wine's library, where wine64 looks only when told (WINEDLLPATH).
set(PELMO14_WINE_DLL_PATH)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(PELMO14_WINE_DLL_PATH /usr/lib/i386-linux-gnu/wine)
  find_file(PELMO14_WINE_WOW64_NTDLL ntdll.dll PATHS ${PELMO14_WINE_DLL_PATH}/i386-windows
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  pelmo14_require(PELMO14_WINE_WOW64_NTDLL "wine's 32-bit ntdll.dll" libwine:i386)
endif()
set(PELMO14_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(PELMO14_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
set(PELMO14_WINE_CONTROL ${CMAKE_BINARY_DIR}/wine-control)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PELMO14_WINE_RUN} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-control.in ${PELMO14_WINE_CONTROL} @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PELMO14_WINE_RUN})

# Before the tests run: the prefix made (the first time) and the server
# up. The last test stops it. A 64-bit build lists its unit tests when it
# is built, so it starts wine then too. A 32-bit build runs no Windows
# program at all: its tests may have to run in an emulated machine, the
# kernel here running no 32-bit code (tests/windows/workflow.sh, which
# starts wine before they are listed), and a prefix made on such a kernel
# lacks its 32-bit half.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(PELMO14_TEST_DISCOVERY PRE_TEST)
else()
  set(PELMO14_TEST_DISCOVERY POST_BUILD)
  add_custom_target(wine_start ALL COMMAND ${PELMO14_WINE_CONTROL} start
                    COMMENT "Starting wine in ${PELMO14_WINE_PREFIX}")
endif()
add_test(NAME wine_start COMMAND ${PELMO14_WINE_CONTROL} start)
add_test(NAME wine_stop COMMAND ${PELMO14_WINE_CONTROL} stop)
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
set(PELMO14_TEST_FIXTURE wine)
