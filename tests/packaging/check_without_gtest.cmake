# Without GoogleTest the build leaves its test suite out with one warning that
# names the package, and the README's test line fails there rather than pass
# having run nothing (ctest --no-tests=error).
#
# usage: cmake -DSOURCE=<tree> -DWORK=<folder> -P check_without_gtest.cmake
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring without GoogleTest failed:\n${out}")
endif()
if(NOT out MATCHES "GoogleTest not found" OR NOT out MATCHES "libgtest-dev")
  message(FATAL_ERROR "no warning that names libgtest-dev:\n${out}")
endif()
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK}" --output-on-failure --no-tests=error
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "the test line passed without GoogleTest:\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
message("ok   without GoogleTest: one warning naming libgtest-dev, and the test line fails (${status})")
