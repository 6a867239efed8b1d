include_guard(GLOBAL)
# pelmo14_find_tool(VAR PROGRAM): finds a tool that tests call on the PATH
# alone, as the tests' scripts see it, not in the system's folders as well:
# a tool hidden from the PATH is then missing for both, and its tests are
# skipped with its name instead of failing.
macro(pelmo14_find_tool var program)
  find_program(${var} ${program} NO_CMAKE_SYSTEM_PATH)
endmacro()

# pelmo14_require(VAR WHAT PACKAGE): stops configure where VAR is false
# (find_program found no program WHAT, or find_package no library WHAT:
# its _FOUND), naming the Debian package that brings it. A test's own
# tool stops nothing: pelmo14_missing_tool (tests/CMakeLists.txt) stands
# for its test.
function(pelmo14_require var program package)
  if(NOT ${var})
    message(FATAL_ERROR "${program} is not installed (Debian package ${package})")
  endif()
endfunction()
