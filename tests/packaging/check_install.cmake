# Installs the build into a scratch prefix and checks what lands where.
# usage: cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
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
# lintian's overrides belong to the Debian package alone.
if(EXISTS ${PREFIX}/share/lintian)
  message(FATAL_ERROR "installed share/lintian, which only the Debian package should hold")
endif()
execute_process(COMMAND ${PREFIX}/bin/tarvok RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err MATCHES "^TARVOK TARVOK modify tool ")
  message(FATAL_ERROR "the installed tarvok did not show its usage: ${status} '${out}' '${err}'")
endif()
message(STATUS "installed: bin/tarvok, share/man/man1/tarvok.1.gz, share/doc/tarvok/")
