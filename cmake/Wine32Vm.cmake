# The tests of the 32-bit Windows build. This machine cannot run 32-bit code
# at all, so one emulated x86_64 machine (qemu-system-x86_64 in software,
# booting Debian's kernel, tests/vm/) runs them under Debian's 32-bit wine,
# over this machine's own files: the unit tests as one program (their list
# cannot be taken here at build time), and the end-to-end suite, built for
# this machine (tests/e2e/host), through CTest. One test here boots it.
find_program(QEMU_SYSTEM qemu-system-x86_64 REQUIRED)
find_program(WINE32_LOADER wine PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
find_program(WINESERVER wineserver REQUIRED)
find_program(SETARCH setarch REQUIRED)
# Where tests/vm/get-kernel.sh puts it by default.
set(home "$ENV{HOME}")
if(home STREQUAL "")
  execute_process(COMMAND sh -c "getent passwd $(id -u) | cut -d: -f6" OUTPUT_VARIABLE home
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(PELMO14_VM_KERNEL "${home}/.cache/pelmo14/kernel" CACHE PATH
    "The unpacked Debian kernel package that the emulated machine boots (tests/vm/get-kernel.sh)")
set(PELMO14_VM_SECONDS 1800 CACHE STRING "How long the emulated machine may run")
set(PELMO14_WINE32_PREFIX ${CMAKE_BINARY_DIR}/wine32-prefix)
set(PELMO14_PROGRAM ${CMAKE_BINARY_DIR}/pelmo14.exe)
set(PELMO14_UNIT_TESTS ${CMAKE_BINARY_DIR}/tests/unit/unit_tests.exe)
set(executable OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
               WORLD_EXECUTE)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine32-run.in ${CMAKE_BINARY_DIR}/wine32-run @ONLY
               FILE_PERMISSIONS ${executable})
configure_file(${CMAKE_CURRENT_LIST_DIR}/vm-inside.sh.in ${CMAKE_BINARY_DIR}/vm/inside.sh @ONLY
               FILE_PERMISSIONS ${executable})
