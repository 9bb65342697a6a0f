# The README's Makefile recipes and its game CMakeLists.txt are the tested files
# in tests/game, to the byte; the manual page's example is the first recipe.
# usage: cmake -DSOURCE_DIR=... -P check_docs.cmake
file(READ ${SOURCE_DIR}/README.md readme)
file(READ ${SOURCE_DIR}/doc/tarvok.1 manual)
foreach(tested IN ITEMS prepare.mk strict.mk CMakeLists.txt)
  file(READ ${SOURCE_DIR}/tests/game/${tested} text)
  string(FIND "${readme}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not hold tests/game/${tested} as it is:\n${text}")
  endif()
endforeach()
file(READ ${SOURCE_DIR}/tests/game/prepare.mk text)
string(FIND "${manual}" ".Bd -literal -offset indent\n${text}.Ed" at)
if(at EQUAL -1)
  message(FATAL_ERROR "doc/tarvok.1's example is not tests/game/prepare.mk as it is")
endif()
message(STATUS "README.md and doc/tarvok.1 show the tested recipes and CMakeLists.txt")
