# Cross-compiles tarvok for i686 Linux with Debian's g++-i686-linux-gnu:
#   cmake -S . -B build-i686 --toolchain cmake/i686-linux-gnu.cmake
# An x86-64 machine most often runs its programs as they are; one whose kernel
# does not (built or booted without 32-bit support) runs its tests under
# qemu-i386-static (Debian's qemu-user-static). Its long is 32 bits wide.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TARVOK_CROSS_TRIPLE i686-linux-gnu)
set(tarvok_cross_emulator qemu-i386-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
