# Cross-compiles tarvok for s390x Linux with Debian's g++-s390x-linux-gnu:
#   cmake -S . -B build-s390x --toolchain cmake/s390x-linux-gnu.cmake
# Its tests run under qemu-s390x-static (Debian's qemu-user-static). s390x is
# big-endian.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(TARVOK_CROSS_TRIPLE s390x-linux-gnu)
set(TARVOK_CROSS_EMULATOR qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
