# Writes the page: page.html with one script inside it, the bundle that esbuild
# makes of web/page.js, the modules it imports (the WASI host's among them) and
# the program's bytes (in base64), one file that needs nothing else, and the
# notices of the libraries it carries, in a comment. esbuild runs in WORK, a
# folder that holds a copy of web/'s modules, tarvok.wasm and the library
# hash-wasm in node_modules/ and nothing else, so that what it writes names no
# path beyond them. The
# page's Content-Security-Policy allows its one script and its one style by
# their SHA-256, so that nothing else runs or loads in it.
# usage: cmake -DWEB=<web folder> -DWASM=<tarvok.wasm> -DESBUILD=<esbuild> -DLIBRARY=<hash-wasm's folder>
#              -DNOTICES=<THIRD-PARTY-NOTICES.txt> -DWORK=<folder> -DOUT=<file> -P assemble.cmake

# BASE64 <hex> <variable>: the bytes that the hexadecimal digits spell, in
# base64, as a CSP source hash wants them: a SHA-256 here, 32 bytes, so three
# bytes (six digits) at a time, four letters each, "=" for the letters that
# only the last group's padding makes.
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

file(REMOVE_RECURSE "${WORK}")
# web/'s modules, in their folders, as they import one another.
file(COPY "${WEB}/" DESTINATION "${WORK}" FILES_MATCHING PATTERN "*.js")
file(COPY_FILE "${WASM}" "${WORK}/tarvok.wasm")
file(COPY "${LIBRARY}/package.json" "${LIBRARY}/dist" DESTINATION "${WORK}/node_modules/hash-wasm")
# The checksums' worker, a script of its own, which the page's script holds
# as text.
execute_process(COMMAND "${ESBUILD}" digest_worker.js --bundle --format=iife --charset=utf8 --log-level=warning
                        --outfile=digest_worker.iife
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "esbuild could not bundle the checksums' worker (status ${status})")
endif()
execute_process(COMMAND "${ESBUILD}" page.js --bundle --format=iife --charset=utf8 --loader:.wasm=base64
                        --loader:.iife=text --log-level=warning
                WORKING_DIRECTORY "${WORK}" OUTPUT_VARIABLE script RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "esbuild could not bundle the page's script (status ${status})")
endif()
file(READ "${WEB}/page.html" page)
string(REPLACE "@TARVOK_PAGE_SCRIPT@" "${script}" page "${page}")
# An HTML comment ends at the first "-->".
file(READ "${NOTICES}" notices)
string(FIND "${notices}" "-->" end)
if(NOT end EQUAL -1)
  message(FATAL_ERROR "${NOTICES} holds \"-->\", which would end the page's comment of notices")
endif()
string(REPLACE "@TARVOK_NOTICES@" "${notices}" page "${page}")
element_hash(script "${page}" script_hash)
element_hash(style "${page}" style_hash)
string(REPLACE "@TARVOK_SCRIPT_HASH@" "${script_hash}" page "${page}")
string(REPLACE "@TARVOK_STYLE_HASH@" "${style_hash}" page "${page}")
file(WRITE "${OUT}" "${page}")
