# The form of the released Linux program, found by linking one: a static
# position-independent executable (its addresses randomised at every
# start) where the toolchain makes one, else a static executable at fixed
# addresses (where Debian's C library has no static-pie start file for the
# architecture), which keeps the rest of the hardening. The link's status
# is not trusted: a toolchain may take -static-pie and make a dynamically
# linked program, so the program made is read (tests/checks/program-form.sh),
# and only one with no program interpreter and of ELF type DYN is taken
# for static-pie. -DPELMO14_STATIC_PIE=OFF forces the fixed form anywhere.
# Sets PELMO14_RELEASE_FORM (pie or fixed), for the link, the hardening
# test and the lintian override.
function(pelmo14_find_release_form)
  if(NOT DEFINED PELMO14_STATIC_PIE)
    set(dir ${CMAKE_BINARY_DIR}/CMakeFiles/static-pie-test)
    file(WRITE ${dir}/main.cpp "int main() { return 0; }\n")
    try_compile(linked ${dir}/build SOURCES ${dir}/main.cpp COMPILE_DEFINITIONS -fPIE
                LINK_OPTIONS -static-pie COPY_FILE ${dir}/program OUTPUT_VARIABLE log)
    set(found "no link")
    if(linked)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env READELF=${CMAKE_READELF}
                              bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tests/checks/program-form.sh
                              ${dir}/program
                      OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    if(found STREQUAL "pie")
      set(static_pie ON)
    else()
      set(static_pie OFF)
      string(REGEX REPLACE "^FAIL: [^:]*: " "" found "${found}")
      set(found "${found}: the fixed form")
    endif()
    message(STATUS "Linking with -static-pie: ${found}")
    set(PELMO14_STATIC_PIE ${static_pie} CACHE BOOL "Link the released program with -static-pie")
  endif()
  if(PELMO14_STATIC_PIE)
    set(PELMO14_RELEASE_FORM pie PARENT_SCOPE)
  else()
    set(PELMO14_RELEASE_FORM fixed PARENT_SCOPE)
  endif()
endfunction()
