include_guard(GLOBAL)
set(PELMO14_EXPECT ${CMAKE_CURRENT_LIST_DIR}/expect.py)

# A check fed its fault, as one row: the check's command (@COPY@ in it
# names the copy that holds the fault), the fault (tests/checks/expect.py's
# options: a copy of a file with changes), and the line the check must
# print. The test passes only when the check fails: a status other than 0,
# and a line matching FAILS. A check whose tool is missing (status 77) is
# skipped with its reason, and fails in CI.
#   pelmo14_fault_test(NAME CHECK command... [FAULT option...] FAILS regex)
function(pelmo14_fault_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FAILS" "CHECK;FAULT")
  if(NOT arg_CHECK OR NOT arg_FAILS OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "pelmo14_fault_test(${name}): CHECK and FAILS, and nothing else")
  endif()
  add_test(NAME ${name} COMMAND python3 ${PELMO14_EXPECT} ${arg_FAULT}
                                --fails ${arg_FAILS} -- ${arg_CHECK})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
