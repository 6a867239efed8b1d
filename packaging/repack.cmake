# Run by cpack after it has made its packages, so that a package is the same
# from every build, on any filesystem. cpack packs a source archive and a zip
# in the order the filesystem lists the staged files; it counts a Debian
# package's Installed-Size with each folder at its size on that filesystem;
# and the members of a Debian package (debian-binary, control.tar.gz,
# data.tar.gz) are files that it writes under the builder's umask, which the
# archive records. So:
# - a Debian package gets an Installed-Size from its files alone, as dpkg
#   counts it (each file's length in KiB rounded up, 1 for anything else),
#   names the source packages of the libraries linked into its program, and
#   is packed again, in the same order, by ar in its deterministic form
#   (owner 0, mode 644, time 0);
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

# pelmo14_installed_size(VAR DIR): dpkg's count of the files under DIR, in KiB.
function(pelmo14_installed_size var dir)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${dir}/*")
  set(kib 0)
  foreach(entry IN LISTS entries)
    if(IS_SYMLINK "${entry}" OR IS_DIRECTORY "${entry}")
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE "${entry}" bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()
  set(${var} ${kib} PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/linked.cmake)
# pelmo14_linked_source(VAR LIBRARY): "SOURCE (= VERSION)", the source
# package and version of the Debian package that holds LIBRARY as the
# build's compiler (CPACK_PELMO14_CXX) links it, as dpkg knows them now.
function(pelmo14_linked_source var library)
  pelmo14_linked_package(owner "${CPACK_PELMO14_CXX}" ${library})
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})" "${owner}"
                  OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
  set(${var} "${source}" PARENT_SCOPE)
endfunction()

# pelmo14_built_using(VAR): the control fields that name what the program
# holds statically (Debian policy 7.8): the C library, whose licence asks
# that its source be kept, in Built-Using; GCC's runtime libraries, under
# its runtime exception, in Static-Built-Using.
function(pelmo14_built_using var)
  pelmo14_linked_source(c_library libc.a)
  set(runtime)
  foreach(library IN ITEMS libstdc++.a libgcc.a libgcc_eh.a)
    pelmo14_linked_source(source ${library})
    list(APPEND runtime "${source}")
  endforeach()
  list(REMOVE_DUPLICATES runtime)
  list(JOIN runtime ", " runtime)
  set(${var} "Built-Using: ${c_library}\nStatic-Built-Using: ${runtime}\n" PARENT_SCOPE)
endfunction()

# pelmo14_repack_deb(PACKAGE): the package with its Installed-Size counted
# from its files and what it holds statically named, packed again.
function(pelmo14_repack_deb package)
  set(work "${package}.members")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}/control" "${work}/data")
  execute_process(COMMAND ar t "${package}" OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" members "${members}")
  execute_process(COMMAND ar x "${package}" WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND tar -xpzf "${work}/data.tar.gz" -C "${work}/data" COMMAND_ERROR_IS_FATAL ANY)
  pelmo14_installed_size(kib "${work}/data")
  pelmo14_tar_members(control_members "${work}/control.tar.gz")
  execute_process(COMMAND tar -xpzf "${work}/control.tar.gz" -C "${work}/control" COMMAND_ERROR_IS_FATAL ANY)
  file(READ "${work}/control/control" control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
  # A package whose build names no compiler holds no program of ours (the
  # repacking's own test packs such a one); check-deb.sh wants the fields
  # in every package of the project.
  if(CPACK_PELMO14_CXX)
    pelmo14_built_using(fields)
    string(REPLACE "\nDescription: " "\n${fields}Description: " control "${control}")
  endif()
  file(WRITE "${work}/control/control" "${control}")
  pelmo14_pack_tar("${work}/control.tar.gz" "${work}/control" "${control_members}")
  file(REMOVE "${package}")
  execute_process(COMMAND ar rcD "${package}" ${members} WORKING_DIRECTORY "${work}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${work}")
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
  if(package MATCHES "\\.deb$")
    pelmo14_repack_deb("${package}")
  elseif(package MATCHES "\\.tar\\.gz$")
    pelmo14_repack_tar("${package}")
  elseif(package MATCHES "\\.zip$")
    execute_process(COMMAND "${CPACK_PELMO14_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/sort-zip.py" "${package}"
                    COMMAND_ERROR_IS_FATAL ANY)
  else()
    message(FATAL_ERROR "no repacking for ${package}")
  endif()
endforeach()
