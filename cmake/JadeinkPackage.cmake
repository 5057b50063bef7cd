# The Debian package of the game: `cpack -G DEB` in a build folder makes jadeink_<version>_<arch>.deb.
#
# Included at the end of JadeinkInstall.cmake. The package holds what `cmake --install` puts
# under /usr; its dependencies are the libraries the program links (dpkg-shlibdeps) and the
# sound font and the fonts it needs at run time: the Chinese face and DejaVu Sans for pinyin.

set(CPACK_PACKAGE_NAME jadeink)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${JADEINK_STUDIO}")
# The package's maintainer. The project has no mail address yet: the reserved .invalid domain
# says so plainly. Whoever builds a package to publish sets their own name and address here and
# signs the changelog's entries with it.
set(JADEINK_PACKAGE_MAINTAINER "Jade Ink Board <maintainer@jadeink.invalid>" CACHE STRING
    "The Debian package's maintainer, as 'Name <address>'")
if(NOT JADEINK_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "JADEINK_PACKAGE_MAINTAINER must read 'Name <name@host>'; it is \"${JADEINK_PACKAGE_MAINTAINER}\"")
endif()
set(CPACK_PACKAGE_CONTACT "${JADEINK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of Chinese four-character idioms")
# CPack puts the summary above it. One string: CMake would join several with ';'. Lines stay
# under 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Jade Ink Board (翰墨方阵) is a puzzle on a board of 9 by 9 cells, where
every bead carries one Chinese character. Move beads along free paths
until four in a row spell an idiom of the game's table of twelve
thousand, in any order, and they vanish. Every idiom cleared goes into
a notebook with its pinyin and meaning, to search and export as flash
cards. The game keeps the ten best scores and finds the longest chain of
idioms, each beginning with the character that ends the one before.")
# Without a home page the package names none.
if(NOT JADEINK_HOME_PAGE STREQUAL "")
  set(CPACK_PACKAGE_HOMEPAGE_URL "${JADEINK_HOME_PAGE}")
endif()

set(CPACK_GENERATOR DEB)
# Installed with DESTDIR and the prefix /usr, so that the link goes to /usr/games as Debian wants.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-arphic-uming, fonts-dejavu-core")
# The voice that speaks the idioms runs as a program of its own; the game works without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "espeak-ng")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
