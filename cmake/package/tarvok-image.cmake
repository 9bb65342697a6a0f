# The build step of tarvok_add_image (tarvokConfig.cmake): objcopy the ELF to a
# raw binary beside the image, prepare it with tarvok, and only then give it the
# image's name.
set(work "${IMAGE}.part")
file(REMOVE "${work}")
execute_process(COMMAND "${OBJCOPY}" -O binary "${ELF}" "${work}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${work}")
  message(FATAL_ERROR "${OBJCOPY} failed on ${ELF}: ${status}")
endif()
# Quoted one by one, so that an empty TITLE or CODE is still passed.
if(HAS_CODE)
  execute_process(COMMAND "${TARVOK}" "${work}" "${TITLE}" "${CODE}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND "${TARVOK}" "${work}" "${TITLE}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
message("${out}${err}")
if(NOT status EQUAL 0)
  file(REMOVE "${work}")
  message(FATAL_ERROR "tarvok failed on ${IMAGE} (status ${status})")
endif()
if(FAIL_ON_BROKEN_HEADER AND out MATCHES "head broken")
  file(REMOVE "${work}")
  message(FATAL_ERROR "tarvok found the header of ${ELF} broken, and left it as it was")
endif()
file(RENAME "${work}" "${IMAGE}")
