# The tests of the 64-bit Windows build, under wine (Debian wine64) here.
set(PELMO14_WINE_LOADER_NAME wine64)
set(PELMO14_WINE_ARCH win64)
include(${CMAKE_CURRENT_LIST_DIR}/wine-scripts.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PELMO14_WINE_RUN})

# Before any Windows test program is listed at build time, and before the
# tests run: the prefix made (about a minute the first time) and the server
# up. The last test stops it.
add_custom_target(wine_start ALL COMMAND ${PELMO14_WINE_CONTROL} start
                  COMMENT "Starting wine in ${PELMO14_WINE_PREFIX}")
add_test(NAME wine_start COMMAND ${PELMO14_WINE_CONTROL} start)
add_test(NAME wine_stop COMMAND ${PELMO14_WINE_CONTROL} stop)
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
set(PELMO14_TEST_FIXTURE wine)
