# Writes the README as a package installs it: README.md's links to files of the
# source tree lead to the package's own copies of them, beside the installed
# README, or, where the package holds no copy, become plain words, so that no
# link of an installed README leads nowhere. Links within the README stay.
#
# usage: cmake -DIN=<README.md> -DOUT=<file> "-DLINKS=<source>=<installed>;..."
#              "-DWORDS=<source>=<words>;..." -P installed-readme.cmake
#   LINKS: a file the package holds, by its path in the tree and its path beside
#     the installed README; a link text that names the source path names the
#     installed one instead.
#   WORDS: the words that stand for a link to a file the package holds under no
#     path a link can give (the manual page, which man finds by its name).
#   Any other link to a file of the tree becomes its text and "in the source
#   package", which holds the whole tree.

file(READ "${IN}" text)
# [text](target), the target a path: not an anchor (#...) and not an address.
string(REGEX MATCHALL "\\[[^]\n]*\\]\\([^)#:\n][^):\n]*\\)" links "${text}")
list(REMOVE_DUPLICATES links)
foreach(link IN LISTS links)
  string(REGEX REPLACE "^\\[([^]]*)\\]\\(([^)]*)\\)$" "\\1" words "${link}")
  string(REGEX REPLACE "^\\[([^]]*)\\]\\(([^)]*)\\)$" "\\2" target "${link}")
  set(replacement "${words} in the source package")
  foreach(entry IN LISTS LINKS)
    string(REGEX REPLACE "=.*" "" source "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" installed "${entry}")
    if(source STREQUAL target)
      string(REPLACE "`${source}`" "`${installed}`" shown "${words}")
      set(replacement "[${shown}](${installed})")
    endif()
  endforeach()
  foreach(entry IN LISTS WORDS)
    string(REGEX REPLACE "=.*" "" source "${entry}")
    if(source STREQUAL target)
      string(REGEX REPLACE "^[^=]*=" "" replacement "${entry}")
    endif()
  endforeach()
  string(REPLACE "${link}" "${replacement}" text "${text}")
endforeach()
file(WRITE "${OUT}" "${text}")
