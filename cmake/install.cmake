# Installation as a desktop program: the executable in bin/, its menu entry in
# share/applications and its icon in the hicolor theme; `cpack -G DEB` builds a .deb.
include(GNUInstallDirs)
install(TARGETS Melvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/melvo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The program's own icon, drawn 128 x 128 by tools/melvoIcon.
install(FILES ${PROJECT_SOURCE_DIR}/resources/Imag/melvo.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)

set(CPACK_PACKAGE_NAME melvo)
set(CPACK_PACKAGE_VENDOR "Melvo developers")
set(CPACK_PACKAGE_CONTACT "Melvo developers <melvo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Live subtitle projection for screenings and performances")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
