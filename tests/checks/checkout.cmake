# No test may write into the source tree. In the native build of a git
# checkout, checkout_untouched (tests/checks) runs after every other test,
# as the cleanup of the fixture "checkout" that they all require: the
# discovered tests through PELMO14_TEST_FIXTURE, the others through
# pelmo14_guard_checkout(), which each folder of tests calls last.
include_guard(GLOBAL)
set(PELMO14_GUARD_CHECKOUT OFF)
if(NOT CMAKE_CROSSCOMPILING AND NOT PELMO14_SANITIZE AND NOT PELMO14_COVERAGE
   AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  set(PELMO14_GUARD_CHECKOUT ON)
  set(PELMO14_TEST_FIXTURE checkout)
endif()

# Makes every test of the calling folder but checkout_untouched require
# the fixture, beside any it requires already.
function(pelmo14_guard_checkout)
  if(NOT PELMO14_GUARD_CHECKOUT)
    return()
  endif()
  get_property(tests DIRECTORY PROPERTY TESTS)
  list(REMOVE_ITEM tests checkout_untouched)
  foreach(test IN LISTS tests)
    get_test_property(${test} FIXTURES_REQUIRED fixtures)
    if(NOT fixtures)
      set(fixtures)
    endif()
    list(APPEND fixtures checkout)
    list(REMOVE_DUPLICATES fixtures)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${fixtures}")
  endforeach()
endfunction()
