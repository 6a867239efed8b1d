# Fails unless the Windows program imports from KERNEL32 and msvcrt only, so
# that it runs with no DLL beyond the system's own, and unless its header
# asks for address-space randomisation (DYNAMIC_BASE, and HIGH_ENTROPY_VA on
# x86_64) and non-executable data (NX_COMPAT).
# Usage: cmake -DOBJDUMP=... -DPROGRAM=... -DPROCESSOR=i686|x86_64 -P check-windows-program.cmake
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
