# Cross-compiles tarvok for s390x Linux with Debian's g++-s390x-linux-gnu:
#   cmake -S . -B build-s390x --toolchain cmake/s390x-linux-gnu.cmake
# Its tests run under qemu-s390x-static (Debian's qemu-user-static), unless
# this machine runs s390x programs itself. s390x is big-endian.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(TARVOK_CROSS_TRIPLE s390x-linux-gnu)
set(tarvok_cross_emulator qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
