include_guard(GLOBAL)
set(PELMO14_EXPECT ${CMAKE_CURRENT_LIST_DIR}/expect.py)
# The judge, and many checks, are Python.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Require.cmake)
find_package(Python3 COMPONENTS Interpreter)
pelmo14_require(Python3_Interpreter_FOUND python3 python3)

# A check fed its fault, or shown what it must pass, as one row: the
# check's command (@COPY@ in it names the copy that holds the fault), the
# fault (tests/checks/expect.py's options: a copy of a file with changes),
# and the line the check must print. With FAILS, the test passes only when
# the check refuses (a status from 1 to 125) with a line matching it; with
# PASSES, only when the check exits 0 with one; with STATUS too, only when
# it ends with that status and prints it. A check that cannot run here, or
# lacks a tool where CI is not set (status 77), is skipped with its reason.
#   pelmo14_fault_test(NAME CHECK command... [FAULT option...] [STATUS n] FAILS|PASSES regex)
function(pelmo14_fault_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FAILS;PASSES;STATUS" "CHECK;FAULT")
  if(arg_FAILS AND NOT arg_PASSES)
    set(wanted --fails ${arg_FAILS})
  elseif(arg_PASSES AND NOT arg_FAILS)
    set(wanted --passes ${arg_PASSES})
  endif()
  if(NOT arg_CHECK OR NOT wanted OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "pelmo14_fault_test(${name}): CHECK and one of FAILS or PASSES, and nothing else")
  endif()
  if(DEFINED arg_STATUS)
    list(APPEND wanted --status ${arg_STATUS})
  endif()
  add_test(NAME ${name} COMMAND ${Python3_EXECUTABLE} ${PELMO14_EXPECT} ${arg_FAULT} ${wanted} -- ${arg_CHECK})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
