# For a Linux cross build: whether this machine runs the target's programs, and
# if not, the emulator that runs its tests (TARVOK_CROSS_EMULATOR, qemu-user).
# A tiny program is built and started: try_run starts nothing when cross
# compiling, and a kernel may refuse even i686 programs on an x86-64 machine.
# TARVOK_CROSS_RUNS_HERE says which it was, ON where this machine runs them
# itself, for CI, which then runs the tests once more under the emulator.
set(TARVOK_CROSS_RUNS_HERE OFF CACHE INTERNAL "Whether this machine runs the cross target's programs itself")
if(NOT CMAKE_CROSSCOMPILING OR NOT TARVOK_CROSS_EMULATOR OR CMAKE_CROSSCOMPILING_EMULATOR
   OR (DEFINED TARVOK_BUILD_TESTS AND NOT TARVOK_BUILD_TESTS))
  return()
endif()
option(TARVOK_CROSS_FORCE_EMULATOR
       "Run the target's programs under TARVOK_CROSS_EMULATOR even where this machine runs them itself" OFF)

set(probe_dir ${CMAKE_BINARY_DIR}/CMakeFiles/tarvok-runs-here)
file(WRITE ${probe_dir}/runs_here.cpp "int main() { return 42; }\n")
try_compile(probe_built ${probe_dir}/build ${probe_dir}/runs_here.cpp
            COPY_FILE ${probe_dir}/runs_here OUTPUT_VARIABLE probe_output)
if(NOT probe_built)
  message(FATAL_ERROR "a program for ${CMAKE_SYSTEM_PROCESSOR} does not build:\n${probe_output}")
endif()
execute_process(COMMAND ${probe_dir}/runs_here RESULT_VARIABLE probe_status OUTPUT_QUIET ERROR_QUIET)

if(probe_status STREQUAL "42" AND NOT TARVOK_CROSS_FORCE_EMULATOR)
  message(STATUS "${CMAKE_SYSTEM_PROCESSOR} programs: this machine runs them itself, and so the tests")
  set(TARVOK_CROSS_RUNS_HERE ON CACHE INTERNAL "Whether this machine runs the cross target's programs itself")
  return()
endif()
if(probe_status STREQUAL "42")
  set(why "run under an emulator by TARVOK_CROSS_FORCE_EMULATOR")
else()
  set(why "this machine cannot run them (one started here ended with: ${probe_status})")
endif()
find_program(TARVOK_CROSS_EMULATOR_PATH NAMES ${TARVOK_CROSS_EMULATOR} NO_CACHE)
if(NOT TARVOK_CROSS_EMULATOR_PATH)
  message(FATAL_ERROR "${CMAKE_SYSTEM_PROCESSOR} programs: ${why}, and the tests need "
                      "${TARVOK_CROSS_EMULATOR}, which is not on the PATH: apt-get install qemu-user-static "
                      "(or configure with -DTARVOK_BUILD_TESTS=OFF to build the tool alone)")
endif()
execute_process(COMMAND ${TARVOK_CROSS_EMULATOR_PATH} ${probe_dir}/runs_here RESULT_VARIABLE probe_status
                OUTPUT_QUIET ERROR_QUIET)
if(NOT probe_status STREQUAL "42")
  message(FATAL_ERROR "${CMAKE_SYSTEM_PROCESSOR} programs: ${TARVOK_CROSS_EMULATOR_PATH} does not run them "
                      "either (${probe_status})")
endif()
message(STATUS "${CMAKE_SYSTEM_PROCESSOR} programs: ${why}; the tests run under ${TARVOK_CROSS_EMULATOR_PATH}")
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVOK_CROSS_EMULATOR_PATH})
