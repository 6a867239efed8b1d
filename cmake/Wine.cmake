# Wine for the tests of the 64-bit Windows build. The wine64 loader is
# called directly: the wine wrapper would pick a 32-bit loader where one is
# installed. A prefix of the build's own keeps wine out of the home folder.
find_program(WINE64_LOADER wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_DEFAULT_PATH REQUIRED)
find_program(WINESERVER wineserver REQUIRED)
find_program(SETARCH setarch REQUIRED)
set(PELMO14_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
foreach(script wine-run wine-control)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${script}.in ${CMAKE_BINARY_DIR}/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# Before any Windows test program is listed at build time, and before the
# tests run: the prefix made (about a minute the first time) and the server
# up. The last test stops it.
add_custom_target(wine_start ALL COMMAND ${CMAKE_BINARY_DIR}/wine-control start
                  COMMENT "Starting wine in ${PELMO14_WINE_PREFIX}")
add_test(NAME wine_start COMMAND ${CMAKE_BINARY_DIR}/wine-control start)
add_test(NAME wine_stop COMMAND ${CMAKE_BINARY_DIR}/wine-control stop)
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
set(PELMO14_TEST_FIXTURE wine)
