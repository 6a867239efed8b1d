# 32-bit PA-RISC Linux: a stack that grows upwards, so that GCC refuses
# stack clash protection here and guards no frame with the stack protector
# (Debian 12's refuses it, Debian 13's takes it without a word): the build's
# probe leaves both out, the hardening check names them. The unit tests
# are skipped by name, for the reason PELMO14_NO_GTEST gives; the rest
# runs.
set(PELMO14_TRIPLET hppa-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR hppa)
set(PELMO14_DEB_ARCH hppa)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-hppa-static)
set(PELMO14_NO_GTEST "GoogleTest programs crash under Debian 12's qemu-hppa-static")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
