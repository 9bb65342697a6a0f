# Installs the build into a scratch prefix and checks what lands where.
# usage: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file IN ITEMS bin/tarvok share/man/man1/tarvok.1.gz share/doc/tarvok/README.md share/doc/tarvok/copyright
                     share/doc/tarvok/changelog.gz lib/cmake/tarvok/tarvokConfig.cmake
                     lib/cmake/tarvok/tarvokConfigVersion.cmake lib/cmake/tarvok/tarvok-image.cmake)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The example games, whole and as they stand in the source, beside the README
# whose link to examples/ leads there.
file(GLOB_RECURSE examples RELATIVE ${SOURCE_DIR}/examples ${SOURCE_DIR}/examples/*)
# Less what a build of a game left there (tests/support/example.sh's `built`).
list(FILTER examples EXCLUDE REGEX "\\.(o|d|args|elf|gba|log|part)$")
file(GLOB_RECURSE installed_examples RELATIVE ${PREFIX}/share/doc/tarvok/examples
     ${PREFIX}/share/doc/tarvok/examples/*)
if(NOT examples STREQUAL installed_examples)
  message(FATAL_ERROR "share/doc/tarvok/examples/ holds '${installed_examples}', not examples/'s '${examples}'")
endif()
foreach(file IN LISTS examples)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE_DIR}/examples/${file}
                          ${PREFIX}/share/doc/tarvok/examples/${file} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "share/doc/tarvok/examples/${file} is not examples/${file}")
  endif()
endforeach()
# Every link of the installed README to a file leads to one installed beside
# it (examples/README.md; the others name the source package's copies). A list
# takes a [ or ] as its own, so each "](" is made a word of its own first.
file(READ ${PREFIX}/share/doc/tarvok/README.md readme)
string(REPLACE "](" " link-to:" readme "${readme}")
string(REGEX MATCHALL " link-to:[^)#:]+" links "${readme}")
list(FIND links " link-to:examples/README.md" examples_link)
if(examples_link EQUAL -1)
  message(FATAL_ERROR "the installed README has no link to examples/")
endif()
foreach(link IN LISTS links)
  string(REPLACE " link-to:" "" target "${link}")
  if(NOT EXISTS ${PREFIX}/share/doc/tarvok/${target})
    message(FATAL_ERROR "the installed README links to ${target}, which is not installed")
  endif()
endforeach()
# lintian's overrides belong to the Debian package alone.
if(EXISTS ${PREFIX}/share/lintian)
  message(FATAL_ERROR "installed share/lintian, which only the Debian package should hold")
endif()
execute_process(COMMAND ${PREFIX}/bin/tarvok RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err MATCHES "^TARVOK TARVOK modify tool ")
  message(FATAL_ERROR "the installed tarvok did not show its usage: ${status} '${out}' '${err}'")
endif()
message(STATUS "installed: bin/tarvok, share/man/man1/tarvok.1.gz, share/doc/tarvok/ with examples/")
