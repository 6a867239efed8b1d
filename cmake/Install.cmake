# Installing the program, and the packages made from it: a Debian package
# from the Linux build, a zip from each Windows build.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_PACKAGE_NAME pelmo14)
set(CPACK_PACKAGE_VENDOR "The pelmo14 authors")
set(CPACK_PACKAGE_CONTACT "The pelmo14 team <team@pelmo14.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "read seven integers and list them in ascending order")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "pelmo14 is an interactive console program that asks for seven integers on\n"
  "standard input and, after each entry, lists all of them in ascending\n"
  "order, each right-aligned in a field of eleven characters. Integers may\n"
  "carry a sign, underscores between digits, a base from 2 to 16 and an\n"
  "exponent. A malformed entry is answered once per prompt; anything else\n"
  "that stops the dialogue ends it with a one-line report and status 1.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  # Windows has no manual pages: the program with the README and the licence.
  install(TARGETS pelmo14 RUNTIME DESTINATION .)
  install(FILES README.md LICENSE DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME
      pelmo14-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
else()
  # The manual page and the changelog are installed compressed, as Debian
  # has them; gzip -n keeps the same bytes from build to build.
  set(compressed)
  foreach(file man/pelmo14.1 packaging/changelog)
    get_filename_component(name ${file} NAME)
    set(out ${CMAKE_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${out}
                       COMMAND sh -c "gzip -9n -c '${PROJECT_SOURCE_DIR}/${file}' > '${out}'"
                       DEPENDS ${PROJECT_SOURCE_DIR}/${file} VERBATIM)
    list(APPEND compressed ${out})
  endforeach()
  add_custom_target(compressed_docs ALL DEPENDS ${compressed})
  list(GET compressed 0 man_page)
  list(GET compressed 1 changelog)

  install(TARGETS pelmo14 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES packaging/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME pelmo14)

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
  # Linked statically: it depends on nothing.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()
include(CPack)
