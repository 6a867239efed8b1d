# Run by cpack after it has made its packages, so that a package is the same
# from every build, on any filesystem. cpack packs a source archive and a zip
# in the order the filesystem lists the staged files. So:
# - a source archive is packed again with its members sorted by name, each
#   as cpack wrote it (owner root, its mode, the stamped time);
# - a zip likewise, by sort-zip.py.
# The tar archives are written by GNU tar and gzip -n, which every Debian
# system has. A command that fails stops cpack.

# pelmo14_pack_tar(ARCHIVE DIR MEMBERS): writes ARCHIVE (tar.gz) anew from
# DIR, holding MEMBERS in that order, each owned by root and of the time that
# cpack stamped (SOURCE_DATE_EPOCH, which the project's cpack settings set).
function(pelmo14_pack_tar archive dir members)
  if(NOT members)
    message(FATAL_ERROR "no members to pack into ${archive}")
  endif()
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no SOURCE_DATE_EPOCH to stamp ${archive} with")
  endif()
  list(JOIN members "\n" list)
  file(WRITE "${dir}.list" "${list}\n")
  execute_process(COMMAND tar --no-recursion --format=gnu --owner=root:0 --group=root:0
                              --mtime=@$ENV{SOURCE_DATE_EPOCH} -cf - -C "${dir}" -T "${dir}.list"
                  COMMAND gzip -9n OUTPUT_FILE "${archive}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${dir}.list")
endfunction()

# pelmo14_tar_members(VAR ARCHIVE): the members of ARCHIVE (tar.gz), in order.
function(pelmo14_tar_members var archive)
  execute_process(COMMAND tar -tzf "${archive}" OUTPUT_VARIABLE listing
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" listing "${listing}")
  set(${var} "${listing}" PARENT_SCOPE)
endfunction()

# pelmo14_repack_tar(ARCHIVE): the archive with its members sorted by name.
function(pelmo14_repack_tar archive)
  set(work "${archive}.members")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  pelmo14_tar_members(members "${archive}")
  list(SORT members)
  execute_process(COMMAND tar -xpzf "${archive}" -C "${work}" COMMAND_ERROR_IS_FATAL ANY)
  pelmo14_pack_tar("${archive}" "${work}" "${members}")
  file(REMOVE_RECURSE "${work}")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.tar\\.gz$")
    pelmo14_repack_tar("${package}")
  elseif(package MATCHES "\\.zip$")
    execute_process(COMMAND "${CPACK_PELMO14_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/sort-zip.py" "${package}"
                    COMMAND_ERROR_IS_FATAL ANY)
  else()
    message(FATAL_ERROR "no repacking for ${package}")
  endif()
endforeach()
