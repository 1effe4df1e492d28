# `cpack -G DEB` in a build folder makes a Debian package of what
# cmake/Install.cmake installs, below /usr. scripts/deb.sh builds one with the
# Debian games layout and Debian's compiler flags.
set(CPACK_PACKAGE_NAME gridelle)
set(CPACK_PACKAGE_VENDOR "The Gridelle team")
set(CPACK_PACKAGE_CONTACT "The Gridelle team <gridelle@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-logic puzzle game with a crossword editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Gridelle is a game of picture-logic puzzles (nonograms). Every row and
column of the board carries clue numbers, the lengths of its runs of filled
cells; fill the cells until every line agrees with its clues, against the
clock. A record table keeps the ten best scores.
.
A built-in editor checks new crosswords as their clues are typed and adds
them to the game; skins change the buttons, and the game speaks English or
Russian. The gridelle-crosswords tool checks, imports and exports crosswords.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/gridelle/gridelle)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
find_program(CPACK_OBJCOPY_PROGRAM objcopy)
if(CPACK_OBJCOPY_PROGRAM)
  set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StripComments.cmake)
endif()
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's games section is for programs in /usr/games: the games layout.
if(CMAKE_INSTALL_BINDIR STREQUAL "games")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
else()
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
endif()
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from dpkg-shlibdeps; Qt's translations are loaded by name, so it
# cannot see them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
