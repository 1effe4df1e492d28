# Installing: the game below libexec, a launcher on the PATH that gives each
# user a working directory of their own, the shipped data, and what desktops
# look for (menu entry, metainfo, icons, man pages) below DATAROOTDIR, where
# menus find them also with the Debian games layout
# (-DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games).
# `cmake --install <build> --prefix <P>`; the tree is relocatable.
include(GNUInstallDirs)

# One application id names the menu entry, the metainfo and the icon.
set(GRIDELLE_APP_ID io.github.gridelle.Gridelle)

foreach(dir BINDIR LIBEXECDIR DATADIR DATAROOTDIR MANDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    message(FATAL_ERROR "CMAKE_INSTALL_${dir} must be relative to the prefix: the launcher finds the game from where it lies")
  endif()
endforeach()
set(GRIDELLE_DATA_REL ${CMAKE_INSTALL_DATADIR}/gridelle)
set(GRIDELLE_LIBEXEC_REL ${CMAKE_INSTALL_LIBEXECDIR})
set(GRIDELLE_DOC_REL ${CMAKE_INSTALL_DATAROOTDIR}/doc/gridelle)
set(GRIDELLE_ICON_SIZES 16 22 24 32 48 64 128 256)
# Directories as Debian wants them, whatever the umask of the one who installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The launcher finds the rest from where it lies.
file(RELATIVE_PATH GRIDELLE_BIN_TO_PREFIX /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
if(GRIDELLE_BIN_TO_PREFIX STREQUAL "")
  set(GRIDELLE_BIN_TO_PREFIX .)
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/gridelle.in ${PROJECT_BINARY_DIR}/packaging/gridelle @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/gridelle DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${GRIDELLE_DATA_REL}/data)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${GRIDELLE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${GRIDELLE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size ${GRIDELLE_ICON_SIZES})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/gridelle-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${GRIDELLE_APP_ID}.png)
endforeach()

# Man pages and the changelog (one for both packages: debian/changelog) go in
# compressed, as Debian wants them; -n keeps the output the same on every build.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(GRIDELLE_COMPRESSED)
foreach(page gridelle.6 gridelle-crosswords.6)
  set(out ${PROJECT_BINARY_DIR}/packaging/man/${page}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/man
    COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/packaging/man/${page} > ${out}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/man/${page} VERBATIM)
  list(APPEND GRIDELLE_COMPRESSED ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/debian/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog VERBATIM)
list(APPEND GRIDELLE_COMPRESSED ${changelog})
add_custom_target(gridelle-compressed-docs ALL DEPENDS ${GRIDELLE_COMPRESSED})
install(FILES ${changelog} DESTINATION ${GRIDELLE_DOC_REL})
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${GRIDELLE_DOC_REL})

if(GRIDELLE_TESTS)
  add_test(NAME install.check
           COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/check-install.sh
                   ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}
                   ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBEXECDIR} ${CMAKE_INSTALL_DATADIR}
                   ${CMAKE_INSTALL_DATAROOTDIR} ${CMAKE_INSTALL_MANDIR} ${PROJECT_VERSION})
  set_tests_properties(install.check PROPERTIES TIMEOUT 120)
  add_test(NAME install.scripts
           COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/check-scripts.sh ${PROJECT_SOURCE_DIR})
  find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
  if(DPKG_SHLIBDEPS_PROGRAM)
    add_test(NAME install.deb
             COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/check-deb.sh
                     ${PROJECT_BINARY_DIR} ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR})
    set_tests_properties(install.deb PROPERTIES TIMEOUT 180)
  endif()
  # The Debian source package, where debhelper is installed (apt-get install debhelper).
  find_program(DPKG_BUILDPACKAGE_PROGRAM dpkg-buildpackage)
  find_program(DH_PROGRAM dh)
  if(DPKG_BUILDPACKAGE_PROGRAM AND DH_PROGRAM AND DPKG_SHLIBDEPS_PROGRAM)
    add_test(NAME install.source_package
             COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/check-source-package.sh
                     ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
    set_tests_properties(install.source_package PROPERTIES TIMEOUT 1800)
  else()
    message(STATUS "debhelper is not installed: the Debian source package is not checked")
  endif()
endif()
