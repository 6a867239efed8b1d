# Installing the program: on Linux the program, its manual page and the
# package's documentation under the usual folders; on Windows the program
# with what a Windows user reads beside it in one folder
# (packaging/windows/). Every folder that installing makes gets mode 755,
# whatever the umask.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  include(${PROJECT_SOURCE_DIR}/packaging/windows/Windows.cmake)
else()
  # The manual page and the changelog are installed compressed, as Debian
  # has them; gzip -n keeps the same bytes from build to build.
  set(compressed)
  foreach(file man/pelmo14.1 debian/changelog)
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
  install(FILES debian/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
