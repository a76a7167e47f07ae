# Installation and the Debian package.
#
# `cmake --install` puts the program in bin/, the manual page in
# share/man/man6 and the bash completion in share/bash-completion/completions
# under any prefix. `cpack -G DEB` packs the same installation
# in the layout Debian expects of a game (see deb_layout.cmake): the program
# in /usr/games, the manual page gzipped, the copyright and changelog in
# /usr/share/doc/orbitry.

include(GNUInstallDirs)
install(TARGETS orbitry RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/orbitry.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Bash completion of the calculators' subcommands and options, where
# bash-completion looks for a command's own file.
if(NOT WIN32)
  install(FILES packaging/orbitry.bash-completion
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME orbitry)
endif()

# The person who answers for a package built here: whoever builds one to hand
# on names themselves with -DORBITRY_MAINTAINER="Name <address>". The default
# is the maker's name with an address under the reserved .invalid domain,
# which says plainly that nobody reads it.
set(ORBITRY_MAINTAINER "ZARQUELL <zarquell@orbitry.invalid>" CACHE STRING
    "The Debian package's maintainer: name <address>")

# The machine-readable copyright file, its notice and licence text taken from
# LICENSE (the licence from "Permission" on, each line indented, blank lines
# as " .").
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE _orbitry_licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _orbitry_notice "${_orbitry_licence}")
set(_orbitry_notice "${CMAKE_MATCH_1}")
string(FIND "${_orbitry_licence}" "Permission" _orbitry_from)
string(SUBSTRING "${_orbitry_licence}" ${_orbitry_from} -1 _orbitry_licence)
string(STRIP "${_orbitry_licence}" _orbitry_licence)
string(REPLACE "\n\n" "\n.\n" _orbitry_licence "${_orbitry_licence}")
string(REPLACE "\n" "\n " _orbitry_licence "${_orbitry_licence}")
file(WRITE ${CMAKE_BINARY_DIR}/packaging/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Orbitry
Comment: The MIT licence, in the Expat wording; the source's file LICENSE.

Files: *
Copyright: ${_orbitry_notice}
License: Expat
 ${_orbitry_licence}
")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/description.txt)

set(CPACK_PACKAGE_NAME orbitry)
set(CPACK_PACKAGE_VENDOR "ZARQUELL")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculators for players of VGA Planets")
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_CONTACT "${ORBITRY_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_ORBITRY_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
set(CPACK_ORBITRY_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(CPACK_ORBITRY_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/deb_layout.cmake)
include(CPack)
