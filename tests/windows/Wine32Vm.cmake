# The tests of the 32-bit Windows build. This machine cannot run 32-bit code
# at all, so one emulated x86_64 machine (qemu-system-x86_64 in software,
# booting Debian's kernel) runs them under Debian's 32-bit wine, over this
# machine's own files: the unit tests as one program (their list cannot be
# taken here at build time), and the end-to-end suite, built for this
# machine (tests/e2e/host), through CTest. One test here boots it
# (run-vm.sh); inside, vm-inside.sh runs the tests.
set(PELMO14_WINE_LOADER_NAME wine)
set(PELMO14_WINE_ARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/wine-scripts.cmake)
find_program(QEMU_SYSTEM qemu-system-x86_64)
pelmo14_require(QEMU_SYSTEM qemu-system-x86_64 qemu-system-x86)
execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/get-kernel.sh --where
                OUTPUT_VARIABLE kernel_dir OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(PELMO14_VM_KERNEL "${kernel_dir}" CACHE PATH
    "The unpacked Debian kernel package that the emulated machine boots (get-kernel.sh)")
set(PELMO14_VM_SECONDS 1800 CACHE STRING "How long the emulated machine may run")
# The records that the runners inside leave: beside this build's CTest
# record (test-results/, as the test presets name it), where CI counts them.
set(PELMO14_VM_UNIT_RECORD ${CMAKE_BINARY_DIR}/test-results/vm-unit-tests.xml)
set(PELMO14_VM_E2E_RECORD ${CMAKE_BINARY_DIR}/test-results/vm-end-to-end.xml)
# The script inside, with the build's paths filled in, then the programs'
# own paths as the targets name them.
configure_file(${CMAKE_CURRENT_LIST_DIR}/vm-inside.sh.in ${CMAKE_BINARY_DIR}/vm/inside.sh.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/vm/inside.sh INPUT ${CMAKE_BINARY_DIR}/vm/inside.sh.in)
