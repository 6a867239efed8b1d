# Run by cpack after it has installed the files into its staging folder and
# before it packs them: cpack makes that folder's subfolders under the
# builder's umask (under umask 077, ./usr/ would be packed as drwx------),
# so every folder gets mode 755 here and a package is the same from every
# build.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}")
    file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
