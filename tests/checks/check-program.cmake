# Fails unless the Windows program imports from KERNEL32 and msvcrt only, so
# that it runs with no DLL beyond the system's own, unless its header asks
# for address-space randomisation (DYNAMIC_BASE, and HIGH_ENTROPY_VA on
# x86_64) and non-executable data (NX_COMPAT), and unless its version
# resource, read back from the file by windres, holds the version as
# numbers (FILEVERSION, PRODUCTVERSION) and each string that Windows shows.
# The imports and the header's flags stop it at the first problem; the
# version resource's problems are all reported, then it fails.
# Usage: cmake -DOBJDUMP=... -DWINDRES=... -DPROGRAM=... -DPROCESSOR=i686|x86_64
#              -DVERSION=... -DDESCRIPTION=... -DCOPYRIGHT=... -P check-program.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "no imports found in ${PROGRAM}")
endif()
foreach(import ${imports})
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll MATCHES "^(kernel32|msvcrt)\\.dll$")
    message(FATAL_ERROR "${PROGRAM} imports ${dll}")
  endif()
  message(STATUS "imports ${dll}")
endforeach()

# The flags stand one to a line after the DllCharacteristics value.
string(REGEX MATCH "DllCharacteristics[^\n]*\n([ \t]+[A-Z_]+\n)*" flags "${dump}")
set(wanted DYNAMIC_BASE NX_COMPAT)
if(PROCESSOR STREQUAL "x86_64")
  list(APPEND wanted HIGH_ENTROPY_VA)
endif()
foreach(flag ${wanted})
  if(NOT flags MATCHES "[ \t]${flag}\n")
    message(FATAL_ERROR "${PROGRAM} lacks ${flag}: ${flags}")
  endif()
  message(STATUS "has ${flag}")
endforeach()

execute_process(COMMAND ${WINDRES} -i ${PROGRAM} -J coff -O rc OUTPUT_VARIABLE resource
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${WINDRES} could not read the resources of ${PROGRAM}")
endif()
set(problems)
# The numbers: the version's three parts and 0, as Explorer shows them.
string(REPLACE "." "," numbers "${VERSION},0")
foreach(key FILEVERSION PRODUCTVERSION)
  if(NOT resource MATCHES "\n *${key} ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)\n")
    list(APPEND problems "no ${key} in the version resource")
    continue()
  endif()
  set(value "${CMAKE_MATCH_1},${CMAKE_MATCH_2},${CMAKE_MATCH_3},${CMAKE_MATCH_4}")
  if(NOT value STREQUAL numbers)
    list(APPEND problems "${key} is ${value}, not ${numbers}")
  endif()
  message(STATUS "${key}: ${value}")
endforeach()
# The strings, one VALUE "Key", "value" line each.
foreach(pair "FileVersion=${VERSION}" "ProductVersion=${VERSION}" "ProductName=pelmo14"
             "FileDescription=${DESCRIPTION}" "LegalCopyright=${COPYRIGHT}"
             "OriginalFilename=pelmo14.exe")
  string(REGEX REPLACE "=.*" "" key "${pair}")
  string(REGEX REPLACE "^[^=]*=" "" wanted "${pair}")
  if(NOT resource MATCHES "\n *VALUE \"${key}\", \"([^\"]*)\"\n")
    list(APPEND problems "no ${key} in the version resource")
    continue()
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL wanted)
    list(APPEND problems "${key} is '${CMAKE_MATCH_1}', not '${wanted}'")
  endif()
  message(STATUS "${key}: ${CMAKE_MATCH_1}")
endforeach()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${PROGRAM}:\n  ${text}")
endif()
