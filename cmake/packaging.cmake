# Install rules, and the packages CPack makes from them: on Linux a .tar.gz and a
# Debian package, from the Windows build a .zip. Every package carries a
# stripped tool, the license and the manual page, and SHA256SUMS lists them.
include(GNUInstallDirs)

# The release's changelog, in Debian's form; its newest entry must be this version.
file(STRINGS doc/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^tarvok \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "doc/changelog does not begin with an entry for ${PROJECT_VERSION}")
endif()

# The zips' users have no man: the manual goes into them as a page that a
# browser shows, with mandoc's own stylesheet inside it. Without mandoc the
# programs still build, but the install, and so the zip, stops rather than go
# out without the manual.
if(WIN32 OR CMAKE_SYSTEM_NAME STREQUAL "WASI")
  find_program(MANDOC mandoc)
  if(MANDOC)
    add_custom_command(OUTPUT tarvok.html
      COMMAND ${MANDOC} -T html ${PROJECT_SOURCE_DIR}/doc/tarvok.1 > tarvok.html
      DEPENDS doc/tarvok.1
      COMMENT "Rendering the manual page as tarvok.html"
      VERBATIM)
    add_custom_target(manual_html ALL DEPENDS tarvok.html)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvok.html DESTINATION .)
  else()
    message(WARNING "mandoc not found: the programs build, but their install and package fail without the "
                    "manual (apt-get install mandoc, then configure again)")
    install(CODE [[message(FATAL_ERROR "mandoc was not found when this build was configured, so there is no "
                                      "tarvok.html: no install or package without the manual (apt-get "
                                      "install mandoc, then configure again)")]])
  endif()
endif()

# The README as each package installs it (installed-readme.cmake): its links
# lead to what that package holds, and name the rest as the source package's.
if(WIN32 OR CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(readme_links doc/tarvok.1=tarvok.html LICENSE=LICENSE.txt)
  set(readme_words "")
else()
  set(readme_links examples/README.md=examples/README.md LICENSE=copyright)
  set(readme_words "doc/tarvok.1=`tarvok(1)`")
endif()
set(installed_readme ${PROJECT_BINARY_DIR}/installed/README.md)
add_custom_command(OUTPUT ${installed_readme}
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/README.md -DOUT=${installed_readme}
          "-DLINKS=${readme_links}" "-DWORDS=${readme_words}" -P ${PROJECT_SOURCE_DIR}/cmake/installed-readme.cmake
  DEPENDS README.md cmake/installed-readme.cmake
  COMMENT "Writing the README as the packages install it"
  VERBATIM)
add_custom_target(installed_readme ALL DEPENDS ${installed_readme})

if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  # The WebAssembly build: the program, its Node runner and its page, with the
  # notices of the libraries that the program carries (wasi-libc; LLVM's
  # libc++, libc++abi and compiler builtins) and the page (hash-wasm), all at
  # the top of the zip; the page holds them too.
  install(FILES ${PROJECT_BINARY_DIR}/tarvok.wasm ${PROJECT_BINARY_DIR}/tarvok.mjs
                ${PROJECT_BINARY_DIR}/tarvok-web.html ${installed_readme} DESTINATION .)
  install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
  set(TARVOK_WASI_NOTICES /usr/share/doc/wasi-libc/copyright /usr/share/doc/libc++-14-dev-wasm32/copyright
      CACHE STRING "Copyright files of wasi-libc and of LLVM's libc++, libc++abi and builtins")
  set(notices "The WebAssembly program tarvok.wasm carries code of these libraries, under these terms.\n")
  foreach(file IN LISTS TARVOK_WASI_NOTICES)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file} is not there; set TARVOK_WASI_NOTICES to the libraries' copyright files")
    endif()
    file(READ ${file} text)
    string(APPEND notices "\n==== ${file}\n\n${text}")
  endforeach()
  file(READ ${TARVOK_HASH_WASM}/LICENSE text)
  string(APPEND notices "\nThe page tarvok-web.html carries the library hash-wasm, under these terms.\n"
                        "\n==== hash-wasm (https://github.com/Daninet/hash-wasm)\n\n${text}")
  file(WRITE ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt "${notices}")
  install(FILES ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt DESTINATION .)
elseif(WIN32)
  # Laid out for Windows: everything at the top of the folder.
  install(TARGETS tarvok RUNTIME DESTINATION .)
  install(FILES ${installed_readme} DESTINATION .)
  install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
else()
  install(TARGETS tarvok RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${installed_readme} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # The example games, where a distribution keeps a package's examples and the
  # installed README's link to examples/ leads; their files by name, so that
  # what a build left in the source folders stays out.
  install(FILES examples/README.md examples/Makefile examples/crt0.s examples/gba.ld examples/CMakeLists.txt
                examples/arm-none-eabi.cmake
          DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
  install(FILES examples/c-game/Makefile examples/c-game/crt0.s examples/c-game/gba.ld examples/c-game/main.c
                examples/c-game/video.h examples/c-game/CMakeLists.txt examples/c-game/arm-none-eabi.cmake
          DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/c-game)

  # The license as Debian's machine-readable copyright file, made from LICENSE
  # so that the text stands in one place.
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
  string(REGEX REPLACE "^MIT License\n\nCopyright \\(c\\) [^\n]*\n\n" "" license_body "${license_text}")
  string(REGEX REPLACE "\n$" "" license_body "${license_body}")
  string(REPLACE "\n\n" "\n.\n" license_body "${license_body}")
  string(REPLACE "\n" "\n " license_body "${license_body}")
  file(CONFIGURE OUTPUT copyright @ONLY CONTENT [=[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: tarvok
Comment: The license covers the program. The logo block that the tool writes
 into each header is data that the cartridge format prescribes; it is not the
 project's and the license does not cover it.

Files: *
Copyright: 2026 The tarvok developers
License: Expat
 @license_body@
]=])
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # The manual page and the changelog are installed compressed (Debian's rule;
  # man reads compressed pages everywhere); gzip -n leaves out the name and the
  # time, so that two builds agree.
  find_program(GZIP gzip)
  if(GZIP)
    foreach(doc IN ITEMS tarvok.1 changelog)
      add_custom_command(OUTPUT ${doc}.gz
        COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/doc/${doc} > ${doc}.gz
        DEPENDS doc/${doc}
        COMMENT "Compressing ${doc}"
        VERBATIM)
    endforeach()
    add_custom_target(compressed_docs ALL DEPENDS tarvok.1.gz changelog.gz)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvok.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  else()
    install(FILES doc/tarvok.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES doc/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()

  # The CMake package: find_package(tarvok) gives tarvok::tarvok and
  # tarvok_add_image. It names a program of the build machine, whatever the
  # game is built for, so its version file checks no architecture.
  include(CMakePackageConfigHelpers)
  set(tarvok_cmake_dir lib/cmake/tarvok)
  configure_package_config_file(cmake/package/tarvokConfig.cmake.in tarvokConfig.cmake
    INSTALL_DESTINATION ${tarvok_cmake_dir} PATH_VARS CMAKE_INSTALL_BINDIR)
  write_basic_package_version_file(tarvokConfigVersion.cmake
    COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvokConfig.cmake
                ${CMAKE_CURRENT_BINARY_DIR}/tarvokConfigVersion.cmake
                cmake/package/tarvok-image.cmake
          DESTINATION ${tarvok_cmake_dir})

  # Only the Debian package carries lintian's overrides (cmake/cpack-options.cmake).
  install(FILES cmake/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
          RENAME tarvok COMPONENT lintian EXCLUDE_FROM_ALL)
endif()

set(CPACK_PACKAGE_NAME tarvok)
set(CPACK_PACKAGE_VENDOR "The tarvok developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# CMake's own names for the system and the processor: tarvok-<version>-Linux-x86_64.
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_OUTPUT_FILE_PREFIX packages)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-options.cmake)
set(CPACK_TARVOK_BUILD_DIR ${PROJECT_BINARY_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/folder-modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/checksums.cmake)
if(WIN32 OR CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ DEB)
endif()

# The Debian package: tarvok_<version>_amd64.deb, with the architecture that dpkg
# gives for this machine (or CPACK_DEBIAN_PACKAGE_ARCHITECTURE).
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The project has no mail address of its own yet: a packager sets theirs with
# -DCPACK_DEBIAN_PACKAGE_MAINTAINER="Name <address>".
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The tarvok developers <maintainers@tarvok.invalid>")
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[tarvok rewrites a GBA cartridge image in place after the link step: it checks
the header's check byte as found, fills in the logo block, the game title and
the game code, writes a new check byte (only when the old one was right), and
pads the image with 0xFF to the next multiple of 64 KiB. It reports each step
as a line that a build script can read, and ends with status 0 or 255.]=])
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Source packages: what the tree holds, less build folders, git's own and the
# browser test's installed npm packages.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/\\\\.cache/" "/node_modules/")
include(CPack)
