# A Windows build configured without mandoc still builds tarvok.exe, but its
# package step fails, saying why, and leaves no zip without the manual.
#
# usage: cmake -DSOURCE=<tree> -DTOOLCHAIN=<file> -DWORK=<folder> -P check_zip_needs_mandoc.cmake
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}" --toolchain "${TOOLCHAIN}"
                        -DMANDOC= -DTARVOK_BUILD_TESTS=OFF
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring without mandoc failed:\n${out}")
endif()
if(NOT out MATCHES "mandoc not found")
  message(FATAL_ERROR "configuring without mandoc gave no warning:\n${out}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}" --target package
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB zips "${WORK}/packages/*.zip")
if(status EQUAL 0 OR zips)
  message(FATAL_ERROR "the package step without mandoc passed or made a zip (${zips}):\n${out}")
endif()
if(NOT out MATCHES "no install or package without the manual")
  message(FATAL_ERROR "the failed package step does not say why:\n${out}")
endif()
if(NOT EXISTS "${WORK}/tarvok.exe")
  message(FATAL_ERROR "tarvok.exe was not built without mandoc:\n${out}")
endif()
message("ok   without mandoc tarvok.exe builds, and the package step fails, making no zip")
