# Run by cpack after each generator, with the packages it just made in
# CPACK_PACKAGE_FILES: their lines in SHA256SUMS beside the packages are put in
# or replaced, in the form that `sha256sum -c SHA256SUMS` checks.
set(sums_file ${CPACK_PACKAGE_DIRECTORY}/packages/SHA256SUMS)
# The packages that the build makes itself (the WebAssembly build's npm
# package), put beside CPack's and listed with them.
foreach(package IN LISTS CPACK_TARVOK_EXTRA_PACKAGES)
  file(COPY ${package} DESTINATION ${CPACK_PACKAGE_DIRECTORY}/packages)
  get_filename_component(name ${package} NAME)
  list(APPEND CPACK_PACKAGE_FILES ${CPACK_PACKAGE_DIRECTORY}/packages/${name})
endforeach()
set(lines "")
if(EXISTS ${sums_file})
  file(STRINGS ${sums_file} lines)
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${package} NAME)
  file(SHA256 ${package} hash)
  list(FILTER lines EXCLUDE REGEX "  ${name}$")
  list(APPEND lines "${hash}  ${name}")
endforeach()
list(SORT lines)
list(JOIN lines "\n" sums)
file(WRITE ${sums_file} "${sums}\n")
