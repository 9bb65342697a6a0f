# The build step of tarvok_add_image (tarvokConfig.cmake): objcopy the ELF to a
# raw binary beside the image, prepare it with tarvok, and only then give it the
# image's name. tarvok's report goes to IMAGE.log and into the build's output
# only when the step fails, so that a good build shows one line per image.
get_filename_component(folder "${IMAGE}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(work "${IMAGE}.part")
set(log "${IMAGE}.log")
# An earlier build's image goes first, so that a failed step leaves none.
file(REMOVE "${IMAGE}" "${work}" "${log}")
execute_process(COMMAND "${OBJCOPY}" -O binary "${ELF}" "${work}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${work}")
  message(FATAL_ERROR "${OBJCOPY} failed on ${ELF}: ${status}")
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
# Ends a failed step: no work file left, the report shown as tarvok wrote it
# (message(FATAL_ERROR) would fold its lines and spaces), then why.
function(fail_step why)
  file(REMOVE "${work}")
  string(REGEX REPLACE "\n$" "" shown "${report}")
  message("${shown}")
  message(FATAL_ERROR "${why}; its report above is kept in ${log}")
endfunction()
if(NOT status EQUAL 0)
  fail_step("tarvok failed on ${IMAGE} (status ${status})")
endif()
if(FAIL_ON_BROKEN_HEADER AND report MATCHES "head broken")
  fail_step("tarvok found the header of ${ELF} broken, and left it as it was")
endif()
file(RENAME "${work}" "${IMAGE}")
