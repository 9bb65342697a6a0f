# Writes the two files that carry tarvok.wasm beyond a native build:
#   the Node runner: the WASI host, then node_main.mjs;
#   the page: page.html with the WASI host, page.js and the program's bytes
#   (as hexadecimal) inside it, one file that needs nothing else.
# usage: cmake -DWHAT=runner|page -DWEB=<web folder> -DWASM=<tarvok.wasm> -DOUT=<file> -P assemble.cmake
file(READ "${WEB}/wasi_host.js" host)
if(WHAT STREQUAL "runner")
  file(READ "${WEB}/node_main.mjs" main)
  # Run as a command (an npm package's bin) as well as by `node tarvok.mjs`.
  file(WRITE "${OUT}" "#!/usr/bin/env node\n${host}\n${main}")
elseif(WHAT STREQUAL "page")
  file(READ "${WEB}/page.html" page)
  file(READ "${WEB}/page.js" script)
  file(READ "${WASM}" wasm HEX)
  string(REPLACE "@TARVOK_WASM_HEX@" "${wasm}" script "${script}")
  string(REPLACE "@TARVOK_HOST@" "${host}" page "${page}")
  string(REPLACE "@TARVOK_PAGE_SCRIPT@" "${script}" page "${page}")
  file(WRITE "${OUT}" "${page}")
else()
  message(FATAL_ERROR "WHAT is runner or page")
endif()
