# Run by cpack after it has put the files into its staging folder and
# before it packs them. The staged modes follow the builder's umask: under
# umask 077, cpack makes a zip's folders drwx------, and a clone's files, which
# the source archive copies, are -rw-------. So every folder gets the mode
# that installing gives its folders (CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS,
# which CPack hands on), and every file its owner's bits for all, less
# write for others (644, or 755 where the owner may run it): a package is
# then the same from every build.
if(NOT CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS)
  message(FATAL_ERROR "no folder mode set for installing")
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}")
    file(CHMOD "${entry}" PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
  endif()
endforeach()
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -type f
                        -exec chmod u+w,go=u,go-w {} +
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not set the staged files' modes")
endif()
