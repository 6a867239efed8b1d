# Prints, one to a line, each platform that the project releases for: the
# name of a package preset of CMakePresets.json and the configure preset it
# packages, separated by a space. The source archive (a package preset with
# a configFile of its own) is no platform. The rebuild check and CI take
# their lists from here, so that a platform is its presets and nothing else.
# Usage: cmake -P packaging/platforms.cmake   (in the source folder)
cmake_minimum_required(VERSION 3.25)
file(READ CMakePresets.json json)
string(JSON count LENGTH "${json}" packagePresets)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" packagePresets ${i} name)
  string(JSON configure GET "${json}" packagePresets ${i} configurePreset)
  string(JSON own_config ERROR_VARIABLE none GET "${json}" packagePresets ${i} configFile)
  if(none)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name} ${configure}")
  endif()
endforeach()
