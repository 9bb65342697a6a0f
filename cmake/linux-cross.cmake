# What the Linux cross toolchain files share: Debian's cross compilers for
# TARVOK_CROSS_TRIPLE, the target's libraries under /usr/TARVOK_CROSS_TRIPLE,
# and TARVOK_CROSS_EMULATOR, the qemu-user program that runs the build's tests
# where this machine cannot run the target's programs itself
# (cmake/cross-emulator.cmake finds out at configure time).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TARVOK_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${TARVOK_CROSS_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${TARVOK_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Every program static, the tests too, so that they run without the target's
# shared libraries and loader on the build machine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# A cache entry, so that -DTARVOK_CROSS_EMULATOR=... names another.
set(TARVOK_CROSS_EMULATOR ${tarvok_cross_emulator} CACHE STRING
    "The program that runs the target's programs where this machine cannot")

# The compiler and the target's static C library, or one line that names
# Debian's package, before CMake's compiler test fails on them less clearly.
find_program(tarvok_cross_cxx NAMES ${CMAKE_CXX_COMPILER} NO_CACHE)
if(NOT tarvok_cross_cxx OR NOT EXISTS /usr/${TARVOK_CROSS_TRIPLE}/lib/libc.a)
  message(FATAL_ERROR "The ${CMAKE_SYSTEM_PROCESSOR} build needs ${CMAKE_CXX_COMPILER} and the target's C "
                      "library in /usr/${TARVOK_CROSS_TRIPLE}: apt-get install g++-${TARVOK_CROSS_TRIPLE}")
endif()
# The Debian package's architecture, in dpkg's names.
set(tarvok_deb_arch_aarch64 arm64)
set(tarvok_deb_arch_i686 i386)
set(tarvok_deb_arch_s390x s390x)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${tarvok_deb_arch_${CMAKE_SYSTEM_PROCESSOR}})
