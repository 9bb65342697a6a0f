# Writes the two files that carry tarvok.wasm beyond a native build:
#   the Node runner: the WASI host, then node_main.mjs;
#   the page: page.html with the WASI host, page_model.js, page.js and the
#   program's bytes (in base64) inside it, one file that needs nothing else.
#   Its Content-Security-Policy allows its one script and its one style by
#   their SHA-256, so that nothing else runs or loads in it.
# usage: cmake -DWHAT=runner|page -DWEB=<web folder> -DWASM=<tarvok.wasm> -DOUT=<file> -P assemble.cmake
file(READ "${WEB}/wasi_host.js" host)

# BASE64 <hex> <variable>: the bytes that the hexadecimal digits spell, in
# base64, as a CSP source hash wants them and as the page carries the program.
function(hex_to_base64 hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" digits)
  set(result "")
  set(at 0)
  while(at LESS digits)
    string(SUBSTRING "${hex}" ${at} 6 group) # three bytes, or what is left
    string(LENGTH "${group}" length)
    string(SUBSTRING "${group}000000" 0 6 padded)
    math(EXPR value "0x${padded}")
    foreach(shift IN ITEMS 18 12 6 0)
      math(EXPR index "(${value} >> ${shift}) & 63")
      string(SUBSTRING "${alphabet}" ${index} 1 letter)
      string(APPEND result "${letter}")
    endforeach()
    if(length EQUAL 2)
      string(REGEX REPLACE "..$" "==" result "${result}")
    elseif(length EQUAL 4)
      string(REGEX REPLACE ".$" "=" result "${result}")
    endif()
    math(EXPR at "${at} + 6")
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# TAG <page> <variable>: 'sha256-...' of the text between <TAG> and </TAG>.
function(element_hash tag page out)
  string(FIND "${page}" "<${tag}>" start)
  string(FIND "${page}" "</${tag}>" end)
  if(start EQUAL -1 OR end EQUAL -1)
    message(FATAL_ERROR "page.html holds no <${tag}> element")
  endif()
  string(LENGTH "<${tag}>" open)
  math(EXPR start "${start} + ${open}")
  math(EXPR length "${end} - ${start}")
  string(SUBSTRING "${page}" ${start} ${length} text)
  string(SHA256 digest "${text}")
  hex_to_base64(${digest} base64)
  set(${out} "sha256-${base64}" PARENT_SCOPE)
endfunction()

if(WHAT STREQUAL "runner")
  file(READ "${WEB}/node_main.mjs" main)
  # Run as a command (an npm package's bin) as well as by `node tarvok.mjs`.
  file(WRITE "${OUT}" "#!/usr/bin/env node\n${host}\n${main}")
elseif(WHAT STREQUAL "page")
  file(READ "${WEB}/page.html" page)
  file(READ "${WEB}/page_model.js" model)
  file(READ "${WEB}/page.js" script)
  file(READ "${WASM}" wasm HEX)
  hex_to_base64("${wasm}" wasm)
  string(REPLACE "@TARVOK_WASM_BASE64@" "${wasm}" script "${script}")
  string(REPLACE "@TARVOK_HOST@" "${host}" page "${page}")
  string(REPLACE "@TARVOK_PAGE_MODEL@" "${model}" page "${page}")
  string(REPLACE "@TARVOK_PAGE_SCRIPT@" "${script}" page "${page}")
  element_hash(script "${page}" script_hash)
  element_hash(style "${page}" style_hash)
  string(REPLACE "@TARVOK_SCRIPT_HASH@" "${script_hash}" page "${page}")
  string(REPLACE "@TARVOK_STYLE_HASH@" "${style_hash}" page "${page}")
  file(WRITE "${OUT}" "${page}")
else()
  message(FATAL_ERROR "WHAT is runner or page")
endif()
