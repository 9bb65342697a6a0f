# A Linux cross build says at configure time who runs its tests: this machine,
# or the emulator, which TARVOK_CROSS_FORCE_EMULATOR asks for even where this
# machine could; one whose emulator is needed and missing stops, naming
# Debian's package. Configures only, in scratch folders.
#
# usage: cmake -DSOURCE=<tree> -DWORK=<folder> -P check_cross_emulator.cmake
#        (a line "SKIPPED: ..." where the cross compiler is missing)
find_program(cross_cxx i686-linux-gnu-g++)
if(NOT cross_cxx)
  message("SKIPPED: no i686-linux-gnu-g++ (apt-get install g++-i686-linux-gnu)")
  return()
endif()
# NAME OUT [ARG...]: configures the i686 build with those arguments; OUT gets
# its status and output.
function(configure name out)
  file(REMOVE_RECURSE "${WORK}/${name}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}/${name}"
                          --toolchain "${SOURCE}/cmake/i686-linux-gnu.cmake" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # CMake folds an error's lines: compared with its spaces and line ends as one.
  string(REGEX REPLACE "[ \n]+" " " folded "${output}")
  set(${out} "${status}\n${output}\n${folded}" PARENT_SCOPE)
endfunction()

configure(forced forced -DTARVOK_CROSS_FORCE_EMULATOR=ON)
if(NOT forced MATCHES "^0\n" OR NOT forced MATCHES "-- i686 programs: [^\n]*the tests run under [^\n]*qemu-i386-static")
  message(FATAL_ERROR "TARVOK_CROSS_FORCE_EMULATOR did not put the tests under qemu-i386-static:\n${forced}")
endif()
configure(missing missing -DTARVOK_CROSS_FORCE_EMULATOR=ON -DTARVOK_CROSS_EMULATOR=tarvok-no-such-emulator)
if(missing MATCHES "^0\n" OR NOT missing MATCHES "tarvok-no-such-emulator, which is not on the PATH: apt-get install qemu-user-static")
  message(FATAL_ERROR "a missing emulator was not named with its package:\n${missing}")
endif()
configure(tool-alone alone -DTARVOK_CROSS_EMULATOR=tarvok-no-such-emulator -DTARVOK_BUILD_TESTS=OFF)
if(NOT alone MATCHES "^0\n" OR alone MATCHES "i686 programs:")
  message(FATAL_ERROR "a build of the tool alone asked for the emulator:\n${alone}")
endif()
file(REMOVE_RECURSE "${WORK}")
message("ok   i686: forced under qemu-i386-static; a missing emulator named with qemu-user-static; "
        "the tool alone needs none")
