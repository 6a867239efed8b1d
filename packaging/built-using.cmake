# Prints the substitution variables pelmo14:Built-Using and
# pelmo14:Static-Built-Using for debian/rules: what the program holds
# statically, as Debian's policy (7.8) asks. Built-Using names the C
# library, whose licence asks that its source be kept; Static-Built-Using
# names GCC's runtime libraries, under its runtime exception. Each is the
# source package and version of the Debian package that holds the library
# as COMPILER links it, as dpkg knows them now. With DH_BUILTUSING set, a
# variable names that package for dh_builtusing to resolve instead
# (${dh-builtusing:libc6-dev}).
# Usage: cmake -DCOMPILER=CXX [-DDH_BUILTUSING=ON] -P built-using.cmake
include(${CMAKE_CURRENT_LIST_DIR}/linked.cmake)

# pelmo14_linked_sources(VAR LIBRARIES): the sources of LIBRARIES, each once.
function(pelmo14_linked_sources var)
  set(sources)
  foreach(library IN LISTS ARGN)
    pelmo14_linked_package(owner "${COMPILER}" ${library})
    if(DH_BUILTUSING)
      # dh_builtusing spells a dot D and a plus P.
      string(REPLACE "." "D" owner "${owner}")
      string(REPLACE "+" "P" owner "${owner}")
      set(source "\${dh-builtusing:${owner}}")
    else()
      execute_process(COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})" "${owner}"
                      OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(APPEND sources "${source}")
  endforeach()
  list(REMOVE_DUPLICATES sources)
  list(JOIN sources ", " sources)
  set(${var} "${sources}" PARENT_SCOPE)
endfunction()

pelmo14_linked_sources(c_library libc.a)
pelmo14_linked_sources(runtime libstdc++.a libgcc.a libgcc_eh.a)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "pelmo14:Built-Using=${c_library}")
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "pelmo14:Static-Built-Using=${runtime}")
