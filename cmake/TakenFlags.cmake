# PELMO14_TAKEN_FLAGS: the stack hardening flags that the C++ compiler
# takes. Each is probed with -Werror: a compiler that only warns about a
# flag (hppa's about stack clash protection, its stack growing upwards)
# does not take it. Nor does one that takes the protector without a word
# and guards nothing (Debian 13's hppa compiler): the protector counts as
# taken only where the compiler says that it guards frames (__SSP_STRONG__).
include(CheckCXXSourceCompiles)
set(PELMO14_TAKEN_FLAGS)
foreach(flag -fstack-protector-strong -fstack-clash-protection)
  string(MAKE_C_IDENTIFIER "PELMO14_TAKES${flag}" takes)
  set(source "int main() { return 0; }\n")
  if(flag STREQUAL "-fstack-protector-strong")
    string(PREPEND source "#ifndef __SSP_STRONG__\n#error the protector guards nothing here\n#endif\n")
  endif()
  set(CMAKE_REQUIRED_FLAGS "-Werror ${flag}")
  check_cxx_source_compiles("${source}" ${takes})
  if(${takes})
    list(APPEND PELMO14_TAKEN_FLAGS ${flag})
  endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)
