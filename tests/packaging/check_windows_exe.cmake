# Checks what tarvok.exe carries besides its code: the manifest (UTF-8 code page,
# long paths) and the version information in its resources, and imports from
# KERNEL32 and msvcrt alone.
# usage: cmake -DEXE=... -DOBJDUMP=... -DWINDRES=... -DVERSION=... -P check_windows_exe.cmake
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump failed: ${status}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]*" imports "${headers}")
if(NOT imports STREQUAL "DLL Name: KERNEL32.dll;DLL Name: msvcrt.dll")
  message(FATAL_ERROR "imports: ${imports}")
endif()
execute_process(COMMAND ${WINDRES} -i ${EXE} -O rc OUTPUT_VARIABLE resources RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "windres could not read the resources: ${status}")
endif()
foreach(expected IN ITEMS
        "1 24 /\\* RT_MANIFEST \\*/"
        "<activeCodePage xmlns=\"\"[^\"]+\"\">UTF-8</activeCodePage>"
        "<longPathAware xmlns=\"\"[^\"]+\"\">true</longPathAware>"
        "1 VERSIONINFO"
        "VALUE \"FileVersion\", \"${VERSION}\""
        "VALUE \"ProductVersion\", \"${VERSION}\""
        "VALUE \"ProductName\", \"tarvok\""
        "VALUE \"FileDescription\", \"[^\"]+\"")
  if(NOT resources MATCHES "${expected}")
    message(FATAL_ERROR "not in the resources of ${EXE}: ${expected}\n${resources}")
  endif()
endforeach()
message(STATUS "${EXE}: imports ${imports}; manifest with UTF-8 and long paths; version ${VERSION}")
