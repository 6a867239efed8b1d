# pelmo14_find_tool(VAR PROGRAM): finds a tool that tests call on the PATH
# alone, as the tests' scripts see it, not in the system's folders as well:
# a tool hidden from the PATH is then missing for both, and its tests are
# skipped with its name instead of failing.
macro(pelmo14_find_tool var program)
  find_program(${var} ${program} NO_CMAKE_SYSTEM_PATH)
endmacro()

# pelmo14_require(VAR PROGRAM PACKAGE): stops configure where find_program
# found no PROGRAM for VAR, naming the Debian package that brings it.
function(pelmo14_require var program package)
  if(NOT ${var})
    message(FATAL_ERROR "${program} is not installed (Debian package ${package})")
  endif()
endfunction()
