# Read by cpack once for each generator: the Debian package also installs the
# component that holds lintian's overrides; the archive does not.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS
      "${CPACK_PACKAGE_DIRECTORY};tarvok;Unspecified;/"
      "${CPACK_PACKAGE_DIRECTORY};tarvok;lintian;/")
endif()
