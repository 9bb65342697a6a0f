# Cross-compiles tarvok for i686 Linux with Debian's g++-i686-linux-gnu:
#   cmake -S . -B build-i686 --toolchain cmake/i686-linux-gnu.cmake
# An x86-64 machine runs its programs as they are, so it names no emulator: add
# -DTARVOK_BUILD_TESTS=ON to build and run its tests. Its long is 32 bits wide.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TARVOK_CROSS_TRIPLE i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
