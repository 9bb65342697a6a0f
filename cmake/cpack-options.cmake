# Read by cpack once for each generator: the Debian package also installs the
# component that holds lintian's overrides; the archive does not. Both from
# the build, also where cpack -B puts the packages elsewhere.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS
      "${CPACK_TARVOK_BUILD_DIR};tarvok;Unspecified;/"
      "${CPACK_TARVOK_BUILD_DIR};tarvok;lintian;/")
endif()
