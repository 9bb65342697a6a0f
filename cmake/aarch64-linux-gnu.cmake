# Cross-compiles tarvok for aarch64 Linux with Debian's g++-aarch64-linux-gnu:
#   cmake -S . -B build-aarch64 --toolchain cmake/aarch64-linux-gnu.cmake
# Its tests run under qemu-aarch64-static (Debian's qemu-user-static), unless
# this machine runs aarch64 programs itself.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TARVOK_CROSS_TRIPLE aarch64-linux-gnu)
set(tarvok_cross_emulator qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
