# Writes the page: page.html with one script inside it, the bundle that esbuild
# makes of web/page.js, the modules it imports (the WASI host's among them) and
# the program's bytes (in base64), one file that needs nothing else. esbuild
# runs in WORK, a folder that holds a copy of web/'s modules and tarvok.wasm
# and nothing else, so that what it writes names no path beyond them. The
# page's Content-Security-Policy allows its one script and its one style by
# their SHA-256, so that nothing else runs or loads in it.
# usage: cmake -DWEB=<web folder> -DWASM=<tarvok.wasm> -DESBUILD=<esbuild> -DWORK=<folder> -DOUT=<file>
#              -P assemble.cmake

# BASE64 <hex> <variable>: the bytes that the hexadecimal digits (small
# letters, as file(READ HEX) gives them) spell, in base64, as a CSP source hash
# wants them and as the page carries the program. Each three hexadecimal digits
# are twelve bits, two base64 letters, looked up in a table made once; the
# letters go into the result a chunk at a time, since each append copies it.
set(_base64_alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
set(_base64_digits 0 1 2 3 4 5 6 7 8 9 a b c d e f)
set(value 0)
foreach(a IN LISTS _base64_digits)
  foreach(b IN LISTS _base64_digits)
    foreach(c IN LISTS _base64_digits)
      math(EXPR high "${value} >> 6")
      math(EXPR low "${value} & 63")
      string(SUBSTRING "${_base64_alphabet}" ${high} 1 first)
      string(SUBSTRING "${_base64_alphabet}" ${low} 1 second)
      set(_base64_${a}${b}${c} "${first}${second}")
      math(EXPR value "${value} + 1")
    endforeach()
  endforeach()
endforeach()
function(hex_to_base64 hex out)
  string(LENGTH "${hex}" digits)
  math(EXPR whole "${digits} / 6 * 6") # the digits of whole groups of three bytes
  set(result "")
  # A block at a time, since each use of a variable copies it: 1024 groups.
  set(start 0)
  while(start LESS whole)
    math(EXPR size "${whole} - ${start}")
    if(size GREATER 6144)
      set(size 6144)
    endif()
    string(SUBSTRING "${hex}" ${start} ${size} block)
    set(chunk "")
    set(at 0)
    while(at LESS size)
      string(SUBSTRING "${block}" ${at} 3 first)
      math(EXPR at "${at} + 3")
      string(SUBSTRING "${block}" ${at} 3 second)
      math(EXPR at "${at} + 3")
      string(APPEND chunk "${_base64_${first}}${_base64_${second}}")
    endwhile()
    string(APPEND result "${chunk}")
    math(EXPR start "${start} + ${size}")
  endwhile()
  # One or two bytes left: padded with zero bits to a group, then "=" for
  # each letter that holds only padding.
  math(EXPR left "${digits} - ${whole}")
  if(left GREATER 0)
    string(SUBSTRING "${hex}000000" ${whole} 6 group)
    string(SUBSTRING "${group}" 0 3 first)
    string(SUBSTRING "${group}" 3 3 second)
    set(letters "${_base64_${first}}${_base64_${second}}")
    if(left EQUAL 2)
      string(SUBSTRING "${letters}" 0 2 letters)
      string(APPEND letters "==")
    else()
      string(SUBSTRING "${letters}" 0 3 letters)
      string(APPEND letters "=")
    endif()
    string(APPEND result "${letters}")
  endif()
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

file(REMOVE_RECURSE "${WORK}")
file(GLOB modules "${WEB}/*.js")
file(COPY ${modules} DESTINATION "${WORK}")
file(COPY_FILE "${WASM}" "${WORK}/tarvok.wasm")
execute_process(COMMAND "${ESBUILD}" page.js --bundle --format=iife --charset=utf8 --loader:.wasm=base64
                        --log-level=warning
                WORKING_DIRECTORY "${WORK}" OUTPUT_VARIABLE script RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "esbuild could not bundle the page's script (status ${status})")
endif()
file(READ "${WEB}/page.html" page)
string(REPLACE "@TARVOK_PAGE_SCRIPT@" "${script}" page "${page}")
element_hash(script "${page}" script_hash)
element_hash(style "${page}" style_hash)
string(REPLACE "@TARVOK_SCRIPT_HASH@" "${script_hash}" page "${page}")
string(REPLACE "@TARVOK_STYLE_HASH@" "${style_hash}" page "${page}")
file(WRITE "${OUT}" "${page}")
