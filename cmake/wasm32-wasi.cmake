# tarvok as WebAssembly for WASI, with Debian's clang 14 and its WASI packages
# (wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32,
# libclang-rt-14-dev-wasm32), which need no sysroot. The build also writes the
# Node runner tarvok.mjs and the page tarvok-web.html (web/), whose library
# hash-wasm `npm ci` at the top of the tree installs first.
#   cmake -S . -B build-wasm --toolchain cmake/wasm32-wasi.cmake
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/wasi") # Platform/WASI.cmake
# What the build needs of Debian's packages, each found by a file it installs,
# or one line naming those to install, before CMake's compiler test fails on
# them with a linker's message.
find_program(CMAKE_CXX_COMPILER NAMES clang++-14 clang++)
find_program(tarvok_wasi_esbuild esbuild NO_CACHE) # the page and the runner are bundled with it
file(GLOB tarvok_wasi_builtins /usr/lib/llvm-14/lib/clang/*/lib/wasi/libclang_rt.builtins-wasm32.a)
set(tarvok_wasi_missing "")
foreach(need IN ITEMS "clang-14|${CMAKE_CXX_COMPILER}" "wasi-libc|/usr/lib/wasm32-wasi/libc.a"
                      "libc++-14-dev-wasm32|/usr/lib/wasm32-wasi/libc++.a"
                      "libc++abi-14-dev-wasm32|/usr/lib/wasm32-wasi/libc++abi.a"
                      "libclang-rt-14-dev-wasm32|${tarvok_wasi_builtins}" "esbuild|${tarvok_wasi_esbuild}")
  string(REPLACE "|" ";" need "${need}")
  list(GET need 0 package)
  list(LENGTH need fields)
  if(fields LESS 2)
    list(APPEND tarvok_wasi_missing ${package})
  else()
    list(GET need 1 file)
    if(NOT file OR NOT EXISTS "${file}")
      list(APPEND tarvok_wasi_missing ${package})
    endif()
  endif()
endforeach()
if(tarvok_wasi_missing)
  list(JOIN tarvok_wasi_missing " " tarvok_wasi_missing)
  message(FATAL_ERROR "The WebAssembly build needs Debian's clang 14, its WASI libraries and esbuild: "
                      "apt-get install ${tarvok_wasi_missing}")
endif()
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# WASI has no signals; the C library emulates signal(), which the tool calls.
set(CMAKE_CXX_FLAGS_INIT "-D_WASI_EMULATED_SIGNAL")
set(CMAKE_CXX_STANDARD_LIBRARIES "-lwasi-emulated-signal")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-all")

# gcc takes __DATE__ and __TIME__ from SOURCE_DATE_EPOCH, clang 14 does not: a
# header given to every compile does it here, so that two builds of one commit
# give the same bytes. string(TIMESTAMP) reads SOURCE_DATE_EPOCH itself.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP tarvok_date "%b %d %Y" UTC)
  string(TIMESTAMP tarvok_time "%H:%M:%S" UTC)
  string(REGEX REPLACE " 0([0-9]) " "  \\1 " tarvok_date "${tarvok_date}") # "Dec  8 2026"
  file(WRITE "${CMAKE_BINARY_DIR}/source-date-epoch.h"
       "#pragma clang diagnostic ignored \"-Wbuiltin-macro-redefined\"\n"
       "#undef __DATE__\n#define __DATE__ \"${tarvok_date}\"\n"
       "#undef __TIME__\n#define __TIME__ \"${tarvok_time}\"\n")
  string(APPEND CMAKE_CXX_FLAGS_INIT " -include \"${CMAKE_BINARY_DIR}/source-date-epoch.h\"")
endif()
