# PELMO14_TAKEN_FLAGS: the stack hardening flags that the C++ compiler
# takes. Each is probed with -Werror: a compiler that only warns about a
# flag (hppa's about stack clash protection, its stack growing upwards)
# does not take it, and the hardening check names it as refused.
include(CheckCXXCompilerFlag)
set(PELMO14_TAKEN_FLAGS)
set(CMAKE_REQUIRED_FLAGS -Werror)
foreach(flag -fstack-protector-strong -fstack-clash-protection)
  string(MAKE_C_IDENTIFIER "PELMO14_TAKES${flag}" takes)
  check_cxx_compiler_flag(${flag} ${takes})
  if(${takes})
    list(APPEND PELMO14_TAKEN_FLAGS ${flag})
  endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)
