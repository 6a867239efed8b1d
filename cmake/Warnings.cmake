# The warnings that every program of the project is built with, as errors
# with PELMO14_WERROR. Used by the project and by the end-to-end suite's
# project for this machine (tests/e2e/host).
add_library(pelmo14_warnings INTERFACE)
target_compile_options(pelmo14_warnings INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${PELMO14_WERROR}>:-Werror>)
