# The warnings that the program and its tests are built with, as errors
# with PELMO14_WERROR: what links pelmo14_warnings, here and in the
# end-to-end suite's project for this machine (tests/e2e/host).
add_library(pelmo14_warnings INTERFACE)
target_compile_options(pelmo14_warnings INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${PELMO14_WERROR}>:-Werror>)
