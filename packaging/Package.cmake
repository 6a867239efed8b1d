# The packages made from what installing gives: a Debian package from the
# Linux build, a zip from each Windows build, and the source archive.
set(CPACK_PACKAGE_NAME pelmo14)
set(CPACK_PACKAGE_VENDOR "The pelmo14 authors")
set(CPACK_PACKAGE_CONTACT "The pelmo14 team <team@pelmo14.invalid>")
# The one-line summary is the project's description.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "pelmo14 is an interactive console program that asks for seven integers on\n"
  "standard input and, after each entry, lists all of them in ascending\n"
  "order, each right-aligned in a field of eleven characters. Integers may\n"
  "carry a sign, underscores between digits, a base from 2 to 16 and an\n"
  "exponent. A malformed entry is answered once per prompt; anything else\n"
  "that stops the dialogue ends it with a one-line report and status 1.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
# The same bytes from every build of one commit: the folders that packaging
# makes get fixed modes whatever the umask, the time stamped in is
# SOURCE_DATE_EPOCH (below), each package is packed again in an order and
# with sizes that no filesystem changes, and SHA256SUMS stands beside them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/fix-staged-modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/repack.cmake
                              ${CMAKE_CURRENT_LIST_DIR}/write-sha256sums.cmake)

# The time stamped into packages: the caller's SOURCE_DATE_EPOCH, else the
# last commit's time, else (a source archive, which has no git history) the
# date of the changelog's top entry. cpack runs later and apart from CMake,
# so it reads the time, and UTC for the zips' local times, from a file of
# its own.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(PELMO14_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(PELMO14_SOURCE_DATE_EPOCH)
  execute_process(COMMAND git rev-parse --show-toplevel WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  file(REAL_PATH "${PROJECT_SOURCE_DIR}" source_path)
  if(top)
    file(REAL_PATH "${top}" top)
  endif()
  if(top STREQUAL source_path)
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE PELMO14_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
  else()
    # Read by hand rather than by dpkg-parsechangelog, which comes with
    # dpkg-dev: the release build needs nothing beyond cmake, ninja and g++.
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${trailer}")
    execute_process(COMMAND date -u -d "${changelog_date}" +%s
                    OUTPUT_VARIABLE PELMO14_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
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
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # A cross build's toolchain names the machine's Debian architecture; a
  # native build takes this machine's (dpkg --print-architecture).
  if(PELMO14_DEB_ARCH)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${PELMO14_DEB_ARCH})
  endif()
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
  # Linked statically: it depends on nothing.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # The compiler whose libraries the package names (packaging/repack.cmake).
  set(CPACK_PELMO14_CXX ${CMAKE_CXX_COMPILER})
  # What a plain install gives, and the package's own files besides
  # (cmake/Install.cmake's debian component: the lintian override).
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
                                   "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
endif()
include(CPack)
