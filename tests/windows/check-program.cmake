# Fails unless the Windows program imports from KERNEL32 and msvcrt only, so
# that it runs with no DLL beyond the system's own, unless its header asks
# for address-space randomisation (DYNAMIC_BASE, and HIGH_ENTROPY_VA on
# x86_64) and non-executable data (NX_COMPAT), and unless its version
# resource holds each of the strings that Windows shows, read back from the
# file (strings -el: each UTF-16 string of the resource on a line, a key
# then its value).
# Usage: cmake -DOBJDUMP=... -DSTRINGS=... -DPROGRAM=... -DPROCESSOR=i686|x86_64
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

execute_process(COMMAND ${STRINGS} -a -el ${PROGRAM} OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${STRINGS} -a -el ${PROGRAM} failed")
endif()
string(REPLACE ";" "," text "${text}")
string(REPLACE "\n" ";" lines "${text}")
foreach(pair "FileVersion=${VERSION}" "ProductVersion=${VERSION}" "ProductName=pelmo14"
             "FileDescription=${DESCRIPTION}" "LegalCopyright=${COPYRIGHT}"
             "OriginalFilename=pelmo14.exe")
  string(REGEX REPLACE "=.*" "" key "${pair}")
  string(REGEX REPLACE "^[^=]*=" "" wanted "${pair}")
  list(FIND lines "${key}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} has no ${key} in its version resource")
  endif()
  math(EXPR at "${at} + 1")
  list(GET lines ${at} value)
  if(NOT value STREQUAL wanted)
    message(FATAL_ERROR "${PROGRAM}: ${key} is '${value}', not '${wanted}'")
  endif()
  message(STATUS "${key}: ${value}")
endforeach()
