# The end-to-end suite: a program for this machine that runs the built
# pelmo14 as a user does, through RUNNER when that is given (wine's loader
# script, qemu). Used by the native build and by the host project that the
# cross builds make (host/).
#   PROGRAM the released program; DYNAMIC and SHIM, the dynamically linked
#   build and the malloc-refusing library preloaded into it (native only);
#   WINDOWS_TEXT, ON for a Windows program (CR LF line ends, Ctrl-Z);
#   README, the Windows README whose examples run in wine's cmd.
set(PELMO14_E2E_DIR ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/../checks/fault_test.cmake)

# Properties that every test of the including build carries: with
# PELMO14_TEST_FIXTURE set (wine's start and stop), that fixture.
set(PELMO14_TEST_PROPERTIES)
if(PELMO14_TEST_FIXTURE)
  set(PELMO14_TEST_PROPERTIES FIXTURES_REQUIRED ${PELMO14_TEST_FIXTURE})
endif()

function(pelmo14_e2e_suite)
  cmake_parse_arguments(E "WINDOWS_TEXT" "PROGRAM;DYNAMIC;SHIM;RUNNER;README" "" ${ARGN})
  set(dir ${PELMO14_E2E_DIR})
  cmake_path(GET dir PARENT_PATH tests_dir)
  cmake_path(GET tests_dir PARENT_PATH source_dir)
  set(sources ${dir}/run_program.cpp ${dir}/dialogue_test.cpp ${dir}/faults_test.cpp
              ${dir}/interactive_test.cpp ${dir}/raising_points_test.cpp
              ${tests_dir}/support/source_dir.cpp)
  if(E_WINDOWS_TEXT)
    list(APPEND sources ${dir}/windows_test.cpp)
  endif()
  add_executable(e2e_tests ${sources})
  target_link_libraries(e2e_tests PRIVATE pelmo14_warnings GTest::gtest_main util)
  target_include_directories(e2e_tests PRIVATE ${dir}/../support ${source_dir})
  # The program's and the runner's paths go into run_program.cpp alone, the
  # source folder into source_dir.cpp: every other file compiles the same
  # for each program of one kind, from any source folder, which a compiler
  # cache (PELMO14_CCACHE, the cross builds) then serves.
  set_property(SOURCE ${dir}/run_program.cpp APPEND PROPERTY COMPILE_DEFINITIONS
               PELMO14_BINARY="${E_PROGRAM}" PELMO14_RUNNER="${E_RUNNER}")
  set_property(SOURCE ${tests_dir}/support/source_dir.cpp APPEND PROPERTY COMPILE_DEFINITIONS
               PELMO14_SOURCE_DIR="${source_dir}")
  target_compile_definitions(e2e_tests PRIVATE
    PELMO14_WINDOWS_TEXT=$<BOOL:${E_WINDOWS_TEXT}>
    $<$<BOOL:${E_DYNAMIC}>:PELMO14_DYNAMIC_BINARY="${E_DYNAMIC}">
    $<$<BOOL:${E_SHIM}>:REFUSE_MALLOC_SHIM="${E_SHIM}">
    $<$<BOOL:${PELMO14_SANITIZE}>:PELMO14_SANITIZE>
    $<$<BOOL:${PELMO14_COVERAGE}>:PELMO14_COVERAGE>)
  gtest_discover_tests(e2e_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${dir}/lsan.supp:print_suppressions=0" ${PELMO14_TEST_PROPERTIES})
  if(E_README)
    add_test(NAME windows_readme_examples
             COMMAND bash ${tests_dir}/checks/readme_examples.sh ${E_README} ${E_PROGRAM}
                     ${E_RUNNER})
    set_tests_properties(windows_readme_examples PROPERTIES TIMEOUT 300
                         ${PELMO14_TEST_PROPERTIES})
    # An example indented otherwise is not skipped in silence: the first
    # prompt moved two spaces right.
    pelmo14_fault_test(windows_readme_examples_refuses_a_misplaced_prompt
      CHECK bash ${tests_dir}/checks/readme_examples.sh @COPY@ ${E_PROGRAM} ${E_RUNNER}
      FAULT --copy ${E_README} --replace-first "    C:\\pelmo14>" "      C:\\pelmo14>"
      FAILS "^FAIL: an example whose prompt is not indented by four spaces")
  endif()
endfunction()
