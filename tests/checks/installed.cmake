# The installed program: its manual page (linted, shown, and its examples
# run against the built program) and the install tree.
# A cross-built program runs through its emulator; what does not depend on
# the program's machine is checked by the native build alone. The checks
# of the release judge what is shipped, not the program's behaviour: they
# carry the label full, which the everyday loop leaves out.
set(runner ${CMAKE_CROSSCOMPILING_EMULATOR})
set(page ${PROJECT_SOURCE_DIR}/man/pelmo14.1)
add_test(NAME man_examples
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/examples.sh ${page} $<TARGET_FILE:pelmo14> ${runner})
add_test(NAME readme_example
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/examples.sh ${PROJECT_SOURCE_DIR}/README.md $<TARGET_FILE:pelmo14>
                 ${runner})
add_test(NAME install_tree
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_tree.sh ${CMAKE_BINARY_DIR} linux ${runner})
# The cells are never freed, by design: under AddressSanitizer the leak
# report leaves them out, as in the end-to-end suite.
set_tests_properties(man_examples readme_example install_tree PROPERTIES ENVIRONMENT
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/e2e/lsan.supp:print_suppressions=0")

if(CMAKE_CROSSCOMPILING)
  return()
endif()
pelmo14_find_tool(MANDOC mandoc)
if(MANDOC)
  add_test(NAME man_lint COMMAND ${MANDOC} -T lint ${page})
else()
  pelmo14_missing_tool(man_lint mandoc mandoc)
endif()
pelmo14_find_tool(MAN man)
if(MAN)
  pelmo14_fault_test(man_shown CHECK ${MAN} -l ${page} PASSES "^EXAMPLES$")
  set_tests_properties(man_shown PROPERTIES ENVIRONMENT "MANPAGER=cat;MANWIDTH=80")
else()
  pelmo14_missing_tool(man_shown man man-db)
endif()
# The documents' figures are the same in each, and the program's.
add_test(NAME doc_figures COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/doc_figures.sh $<TARGET_FILE:pelmo14>
                                  ${PROJECT_SOURCE_DIR}/README.md ${page} ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt)
# The README's test command and install line follow the presets and the
# toolchain files.
add_test(NAME platforms COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/platforms.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(platforms PROPERTIES SKIP_RETURN_CODE 77 LABELS full)
add_test(NAME version_shown
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/version.sh ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
set_tests_properties(version_shown PROPERTIES SKIP_RETURN_CODE 77 LABELS full)
# The README's commands, in order, from a copy of the source: run,
# install, package. A release build from nothing.
if(PELMO14_STATIC AND NOT PELMO14_SANITIZE)
  add_test(NAME readme_path
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/readme_path.sh ${PROJECT_SOURCE_DIR})
  set_tests_properties(readme_path PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 LABELS full)
endif()
