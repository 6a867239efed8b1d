# The packages made from what installing gives: a zip from each Windows
# build, and the source archive. (The Debian package is dpkg-buildpackage's:
# debian/.)
set(CPACK_PACKAGE_NAME pelmo14)
set(CPACK_PACKAGE_VENDOR "The pelmo14 authors")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
# The same bytes from every build of one commit: the folders that packaging
# makes get fixed modes whatever the umask, the time stamped in is
# SOURCE_DATE_EPOCH (below), each package is packed again in an order and
# with sizes that no filesystem changes, and SHA256SUMS stands beside them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/fix-staged-modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/repack.cmake
                              ${CMAKE_CURRENT_LIST_DIR}/write-sha256sums.cmake)

# The time stamped into packages: the caller's SOURCE_DATE_EPOCH, else, as
# dpkg-buildpackage takes it for the Debian package, the date of the
# changelog's top entry. cpack runs later and apart from CMake, so it
# reads the time, and UTC for the zips' local times, from a file of its
# own.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(PELMO14_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  # Read by hand rather than by dpkg-parsechangelog, which comes with
  # dpkg-dev: the release build needs nothing beyond cmake, ninja and g++.
  file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
  string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${trailer}")
  execute_process(COMMAND date -u -d "${changelog_date}" +%s
                  OUTPUT_VARIABLE PELMO14_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT PELMO14_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "no time for the packages: set SOURCE_DATE_EPOCH")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake.in
               ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)

# The source archive: one pelmo14-VERSION.tar.gz of the source folder
# without git's folder and the build folders, that is the tracked files in
# a clean clone (tests/checks/distcheck.sh checks it).
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME pelmo14-${PROJECT_VERSION})
# Patterns on whole paths: the source folder's own dots and pluses are taken
# as they are. Each backslash is doubled, since the patterns are read once
# more from the file that CPack is given.
string(REPLACE "." "\\\\." source_pattern "${PROJECT_SOURCE_DIR}")
string(REPLACE "+" "\\\\+" source_pattern "${source_pattern}")
set(CPACK_SOURCE_IGNORE_FILES "^${source_pattern}/\\\\.git(/|$)" "^${source_pattern}/build/")

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # The zip's repacking (sort-zip.py).
  find_package(Python3 COMPONENTS Interpreter)
  pelmo14_require(Python3_Interpreter_FOUND python3 python3)
  set(CPACK_PELMO14_PYTHON ${Python3_EXECUTABLE})
  set(CPACK_PACKAGE_FILE_NAME
      pelmo14-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
endif()
include(CPack)
