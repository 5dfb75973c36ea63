# SPDX-License-Identifier: GPL-3.0-or-later
# Installation as a desktop program: the executable in bin/, the menu's launcher in
# libexec/melvo, the menu entry, the AppStream metadata, the icon, the manual page, the
# README and the examples; `cpack -G DEB` builds a .deb and its debug symbols apart.
include(GNUInstallDirs)
install(TARGETS Melvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/melvo-launch DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/melvo)

# The menu entry starts the launcher by its installed path, which is known only when
# installing: the prefix of `cmake --install --prefix`, or the package's (/usr).
install(CODE "
    file(READ \"${PROJECT_SOURCE_DIR}/packaging/org.melvo.Melvo.desktop.in\" sDesk)
    string(REPLACE \"@MELVO_LAUNCHER@\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/melvo/melvo-launch\"
           sDesk \"\${sDesk}\")
    file(WRITE \"${PROJECT_BINARY_DIR}/packaging/menu/org.melvo.Melvo.desktop\" \"\${sDesk}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
         FILES \"${PROJECT_BINARY_DIR}/packaging/menu/org.melvo.Melvo.desktop\")
")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.melvo.Melvo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The program's own icon, drawn 128 x 128 by tools/melvoIcon.
install(FILES ${PROJECT_SOURCE_DIR}/resources/Imag/melvo.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)

# Debian keeps manual pages and changelogs compressed, without a time stamp.
find_program(MELVO_GZIP gzip REQUIRED)
set(MELVO_PACK ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${MELVO_PACK})
add_custom_command(OUTPUT ${MELVO_PACK}/Melvo.1.gz ${MELVO_PACK}/changelog.gz
    COMMAND ${MELVO_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/Melvo.1 > ${MELVO_PACK}/Melvo.1.gz
    COMMAND ${MELVO_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${MELVO_PACK}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/Melvo.1 ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(melvo_pack_docs ALL DEPENDS ${MELVO_PACK}/Melvo.1.gz ${MELVO_PACK}/changelog.gz)
install(FILES ${MELVO_PACK}/Melvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(MELVO_DOC ${CMAKE_INSTALL_DATADIR}/doc/melvo)
install(FILES ${MELVO_PACK}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/resources/Help/Melvo_Lang_En.txt
        DESTINATION ${MELVO_DOC})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${MELVO_DOC}/examples)

set(CPACK_PACKAGE_NAME melvo)
set(CPACK_PACKAGE_VENDOR "Melvo developers")
set(CPACK_PACKAGE_CONTACT "Melvo developers <developers@melvo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "live subtitle projection for screenings and performances")
set(CPACK_PACKAGE_DESCRIPTION
    "Melvo puts subtitles on a full-screen black surface, live, in front
of an audience. The operator loads a plain-text or SubRip file and shows
each subtitle by hand, or by the file's timecodes with a playback clock
that can be paused, run faster or slower, jumped and re-synchronised.
Around the display are a grid of every subtitle (edit, undo, save, go to,
find, flags), a settings window for fonts, colours, outline, rotation and
position, a file information window and a log of the show.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from the binary itself; the platform plugin and the font are loaded
# at run time, so no library scan finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
# The installed binary is stripped; its debug information stays apart, in Melvo.debug
# beside the built program, which names it (a GNU debug link) for the debugger.
set(CPACK_STRIP_FILES ON)
find_program(MELVO_OBJCOPY NAMES objcopy)
if(MELVO_OBJCOPY)
    add_custom_command(TARGET Melvo POST_BUILD
        COMMAND ${MELVO_OBJCOPY} --only-keep-debug $<TARGET_FILE:Melvo> $<TARGET_FILE:Melvo>.debug
        COMMAND ${MELVO_OBJCOPY} --remove-section=.gnu_debuglink $<TARGET_FILE:Melvo>
        COMMAND ${MELVO_OBJCOPY} --add-gnu-debuglink=$<TARGET_FILE:Melvo>.debug $<TARGET_FILE:Melvo>
        WORKING_DIRECTORY $<TARGET_FILE_DIR:Melvo> VERBATIM)
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package holds the program and its documents only: cpack builds those two targets
# rather than everything (the tests and benchmarks would take minutes for nothing).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CPACK_INSTALL_COMMANDS "${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target Melvo melvo_pack_docs")
include(CPack)
