# Cross-compiles tarvok.exe for 64-bit Windows with MinGW-w64 (Debian package
# g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-win --toolchain cmake/mingw-w64.cmake && cmake --build build-win
# With Wine installed (wine64), ctest --test-dir build-win runs its tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TARVOK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVOK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVOK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVOK_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TARVOK_MINGW_PREFIX})
# Every program self-contained, the tests too: Wine finds no MinGW runtime DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The build's own tests (unit tests, fuzz-input replays) run under Wine, through
# the launcher that makes a prefix in the build folder on first use.
find_program(TARVOK_WINE_LOADER NAMES wine64 wine HINTS /usr/lib/wine)
if(TARVOK_WINE_LOADER)
  get_filename_component(tarvok_source_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${tarvok_source_dir}/tests/wine/launch.sh
      ${TARVOK_WINE_LOADER} ${CMAKE_BINARY_DIR}/wineprefix)
endif()
