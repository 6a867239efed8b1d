# The checks of what this build made, before its tests run: a Windows
# program's imports, flags and version resource, and what its zip holds;
# a Linux program's hardening. Included by tests/CMakeLists.txt.

# A Windows program imports nothing beyond the system's own DLLs, keeps its
# hardening flags and carries the project's version in its version resource.
if(WIN32)
  set(check_program ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DWINDRES=${CMAKE_RC_COMPILER}
      -DPROCESSOR=${CMAKE_SYSTEM_PROCESSOR} -DVERSION=${PROJECT_VERSION}
      -DDESCRIPTION=${PELMO14_FILE_DESCRIPTION} -DCOPYRIGHT=${PELMO14_COPYRIGHT})
  set(check_script ${CMAKE_CURRENT_LIST_DIR}/check-program.cmake)
  add_test(NAME windows_program
           COMMAND ${check_program} -DPROGRAM=$<TARGET_FILE:pelmo14> -P ${check_script})
  # The check reads the numbers and short strings too: shown a resource made
  # from the same template with the version's minor number one higher (a
  # version that differs from the project's whatever it is) and a
  # three-letter product name, it reports both.
  math(EXPR wrong_minor "${PROJECT_VERSION_MINOR} + 1")
  function(pelmo14_wrong_resource)
    set(PROJECT_VERSION_MINOR ${wrong_minor})
    set(PROJECT_NAME pel)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/pelmo14.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/wrong_version.rc @ONLY)
  endfunction()
  pelmo14_wrong_resource()
  add_executable(wrong_version ${PROJECT_SOURCE_DIR}/tests/windows/empty_program.c ${CMAKE_CURRENT_BINARY_DIR}/wrong_version.rc)
  set(right ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  set(wrong_version ${PROJECT_VERSION_MAJOR},${wrong_minor},${PROJECT_VERSION_PATCH},0)
  set(wrong_program ${check_program} -DPROGRAM=$<TARGET_FILE:wrong_version> -P ${check_script})
  pelmo14_fault_test(windows_program_check_finds_a_wrong_file_version
                     CHECK ${wrong_program} FAILS "FILEVERSION is ${wrong_version}, not ${right}")
  pelmo14_fault_test(windows_program_check_finds_a_wrong_product_name
                     CHECK ${wrong_program} FAILS "ProductName is 'pel', not 'pelmo14'")
  # What the zip holds.
  add_test(NAME windows_install_tree
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_tree.sh ${CMAKE_BINARY_DIR}
                   windows)
endif()

# The released Linux program's hardening, in the form its link promises
# (read from its file here, so a cross-built one is checked without an
# emulator).
if(NOT WIN32 AND PELMO14_STATIC AND NOT PELMO14_SANITIZE)
  set(PELMO14_HARDENING_CHECK ${CMAKE_CURRENT_LIST_DIR}/hardening.sh)
  set(PELMO14_COMPILE_COMMANDS ${CMAKE_BINARY_DIR}/compile_commands.json)
  set(hardening bash ${PELMO14_HARDENING_CHECK} $<TARGET_FILE:pelmo14>)
  add_test(NAME hardening COMMAND ${hardening} $<TARGET_FILE:pelmo14_core>
                                  ${PELMO14_COMPILE_COMMANDS} ${PELMO14_RELEASE_FORM})
  # The check tells the forms apart: the program fails the other form's.
  if(PELMO14_RELEASE_FORM STREQUAL "pie")
    set(other_form fixed)
  else()
    set(other_form pie)
  endif()
  pelmo14_fault_test(hardening_refuses_the_other_form
                     CHECK ${hardening} $<TARGET_FILE:pelmo14_core> ${PELMO14_COMPILE_COMMANDS} ${other_form}
                     FAILS "^FAIL: .*not (position-independent|a fixed-address)")
  # A check of the release, not of the program's behaviour: the full run's.
  set_tests_properties(hardening hardening_refuses_the_other_form PROPERTIES
                       ENVIRONMENT "READELF=${CMAKE_READELF};NM=${CMAKE_NM}" LABELS full)
endif()
