# What a Windows program carries and what its zip holds besides it: a
# version resource, a README of its own for a Windows console, and the
# manual rendered from the one manual page, as HTML and as plain text. The
# texts have CR LF line ends.

# The version resource: version, description and name from the project,
# the copyright line from the licence.
enable_language(RC)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE PELMO14_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT PELMO14_COPYRIGHT)
  message(FATAL_ERROR "no copyright line in LICENSE")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/pelmo14.rc.in ${CMAKE_BINARY_DIR}/pelmo14.rc @ONLY)
target_sources(pelmo14 PRIVATE ${CMAKE_BINARY_DIR}/pelmo14.rc)

set(PELMO14_WINDOWS_README ${CMAKE_BINARY_DIR}/README.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt ${PELMO14_WINDOWS_README} @ONLY
               NEWLINE_STYLE CRLF)

find_program(MANDOC mandoc REQUIRED)
set(page ${PROJECT_SOURCE_DIR}/man/pelmo14.1)
set(manual_html ${CMAKE_BINARY_DIR}/pelmo14.html)
set(manual_text ${CMAKE_BINARY_DIR}/pelmo14.txt)
add_custom_command(OUTPUT ${manual_html} ${manual_text}
                   COMMAND ${MANDOC} -T html ${page} > ${manual_html}
                   COMMAND sh -c "'${MANDOC}' -T ascii '${page}' | col -bx | sed 's/$/\\r/' > '${manual_text}'"
                   DEPENDS ${page} VERBATIM)
add_custom_target(windows_manual ALL DEPENDS ${manual_html} ${manual_text})

install(TARGETS pelmo14 RUNTIME DESTINATION .)
install(FILES LICENSE ${PELMO14_WINDOWS_README} ${manual_html} ${manual_text} DESTINATION .)
