# Installing: the game below libexec, a launcher on the PATH that gives each
# user a working directory of their own, the shipped data, a menu entry and
# the icon. `cmake --install <build> --prefix <P>`; the tree is relocatable.
include(GNUInstallDirs)

foreach(dir BINDIR LIBEXECDIR DATADIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    message(FATAL_ERROR "CMAKE_INSTALL_${dir} must be relative to the prefix: the launcher finds the game from where it lies")
  endif()
endforeach()
set(GRIDELLE_DATA_REL ${CMAKE_INSTALL_DATADIR}/gridelle)
set(GRIDELLE_LIBEXEC_REL ${CMAKE_INSTALL_LIBEXECDIR})
# The launcher finds the rest from where it lies.
file(RELATIVE_PATH GRIDELLE_BIN_TO_PREFIX /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
if(GRIDELLE_BIN_TO_PREFIX STREQUAL "")
  set(GRIDELLE_BIN_TO_PREFIX .)
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/gridelle.in ${PROJECT_BINARY_DIR}/packaging/gridelle @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/gridelle DESTINATION ${CMAKE_INSTALL_BINDIR})

if(EXISTS ${PROJECT_SOURCE_DIR}/data)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${GRIDELLE_DATA_REL}/data)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/gridelle.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(EXISTS ${PROJECT_SOURCE_DIR}/resources/gridelle.png)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/gridelle.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
endif()

if(GRIDELLE_TESTS)
  add_test(NAME install.check
           COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/check-install.sh
                   ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
  set_tests_properties(install.check PROPERTIES TIMEOUT 120)
endif()
