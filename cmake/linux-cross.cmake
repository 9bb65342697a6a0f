# What the Linux cross toolchain files share: Debian's cross compilers for
# TARVOK_CROSS_TRIPLE, the target's libraries under /usr/TARVOK_CROSS_TRIPLE,
# and TARVOK_CROSS_EMULATOR, found on the PATH, to run the build's tests.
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
if(TARVOK_CROSS_EMULATOR)
  find_program(TARVOK_CROSS_EMULATOR_PATH ${TARVOK_CROSS_EMULATOR})
  if(TARVOK_CROSS_EMULATOR_PATH)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVOK_CROSS_EMULATOR_PATH})
  endif()
endif()
# The Debian package's architecture, in dpkg's names.
set(tarvok_deb_arch_aarch64 arm64)
set(tarvok_deb_arch_i686 i386)
set(tarvok_deb_arch_s390x s390x)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${tarvok_deb_arch_${CMAKE_SYSTEM_PROCESSOR}})
