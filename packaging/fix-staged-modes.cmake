# Run by cpack after it has installed the files into its staging folder and
# before it packs them: cpack makes that folder's subfolders under the
# builder's umask (under umask 077, ./usr/ would be packed as drwx------),
# so every folder gets the mode that installing gives its folders
# (CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS, which CPack hands on) and a
# package is the same from every build.
if(NOT CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS)
  message(FATAL_ERROR "no folder mode set for installing")
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}")
    file(CHMOD "${entry}" PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
  endif()
endforeach()
