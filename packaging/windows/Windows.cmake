# What a Windows zip holds beside the program: a README of its own for a
# Windows console, which is the whole manual there (the manual page's
# examples are a Linux shell's), the licence as LICENSE.txt, so that
# Explorer opens it, and the notices of what it holds (notices.cmake); the
# texts with CR LF line ends.
set(PELMO14_WINDOWS_README ${CMAKE_BINARY_DIR}/README.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt ${PELMO14_WINDOWS_README} @ONLY
               NEWLINE_STYLE CRLF)
set(license_text ${CMAKE_BINARY_DIR}/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${license_text} @ONLY NEWLINE_STYLE CRLF)

install(TARGETS pelmo14 RUNTIME DESTINATION .)
install(FILES ${PELMO14_WINDOWS_README} ${license_text} DESTINATION .)
# The notices of the runtime libraries that the program holds (NOTICES.txt).
install(CODE "set(COMPILER \"${CMAKE_CXX_COMPILER}\")
set(BUILD_DIR \"${CMAKE_BINARY_DIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/notices.cmake)
