# Run by cpack after it has made its packages. The members of a Debian
# package (debian-binary, control.tar.gz, data.tar.gz) are files that cpack
# writes under the builder's umask, and the archive records their modes.
# Packed again, in the same order, by ar in its deterministic form (owner 0,
# mode 644, time 0), a package is the same from every build.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(members_dir "${package}.members")
  file(REMOVE_RECURSE "${members_dir}")
  file(MAKE_DIRECTORY "${members_dir}")
  execute_process(COMMAND ar t "${package}" OUTPUT_VARIABLE members
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" members "${members}")
  execute_process(COMMAND ar x "${package}" WORKING_DIRECTORY "${members_dir}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${package}")
  execute_process(COMMAND ar rcD "${package}" ${members} WORKING_DIRECTORY "${members_dir}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${members_dir}")
endforeach()
