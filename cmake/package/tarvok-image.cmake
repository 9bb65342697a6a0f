# The build step of tarvok_add_image (tarvokConfig.cmake): objcopy the ELF to a
# raw binary beside the image, prepare it with tarvok, and only then give it the
# image's name. tarvok's report goes to IMAGE.log, and into the build's output
# only when the step fails, so that a good build shows one line per image.
#
# The title, the code and the start-up file's name come from VALUES, the file
# that tarvok_add_image wrote at configure time, so that no $ or quote in them
# meets make's or Ninja's command line.
#
# A failed step shows what objcopy or tarvok printed, then one line of its own
# that names the image and says why, as written (message(FATAL_ERROR) would
# fold it at its spaces, under "CMake Error at ..."), and ends with no image:
# the command after this script in the step, `cmake -E compare_files` of the
# image with itself, fails without a word where there is none, and so ends the
# step as a failed build step.
include("${VALUES}")
get_filename_component(folder "${IMAGE}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(work "${IMAGE}.part")
set(log "${IMAGE}.log")
# An earlier build's image goes first, so that a failed step leaves none.
file(REMOVE "${IMAGE}" "${work}" "${log}")

# WHY: ends the step with no image and no work file, tarvok's report shown as
# it wrote it where there is one, then the line that says why.
macro(fail_step why)
  file(REMOVE "${work}")
  if(NOT "${report}" STREQUAL "")
    string(REGEX REPLACE "\n$" "" shown "${report}")
    message("${shown}")
  endif()
  message("tarvok_add_image: ${IMAGE} was not made: ${why}")
  return()
endmacro()

execute_process(COMMAND "${OBJCOPY}" -O binary "${ELF}" "${work}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail_step("${OBJCOPY} failed on ${ELF} (${status}).")
endif()
# Quoted one by one, so that an empty TITLE or CODE is still passed (a list
# would drop it). Both streams into one variable keep the lines in the order
# tarvok wrote them.
if(HAS_CODE)
  execute_process(COMMAND "${TARVOK}" "${work}" "${TITLE}" "${CODE}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
else()
  execute_process(COMMAND "${TARVOK}" "${work}" "${TITLE}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
endif()
file(WRITE "${log}" "${report}")
if(NOT status EQUAL 0)
  fail_step("tarvok failed (status ${status}); its report above is kept in ${log}.")
endif()
if(FAIL_ON_BROKEN_HEADER AND report MATCHES "head broken")
  fail_step("its header's check byte was wrong, so tarvok left the header alone (its report above is \
kept in ${log}). Give ${STARTUP} the check byte that is right for its header (0x51 for zeros with 0x96 at 0xB2), \
then build again.")
endif()
file(RENAME "${work}" "${IMAGE}")
