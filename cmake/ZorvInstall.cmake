# What `cmake --install` puts where: the two programs, and what the desktop needs to offer the
# game (its entry, its icon in the hicolor theme, and its metainfo for software catalogues), all
# named by the program's desktop id.
include(GNUInstallDirs)

install(TARGETS zorv-engine RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(NOT TARGET zorvchess)
    return()
endif()
install(TARGETS zorvchess RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(ZORV_DESKTOP_FILES ${PROJECT_BINARY_DIR}/desktop)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/app.desktop.in
    ${ZORV_DESKTOP_FILES}/${ZORV_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/app.metainfo.xml.in
    ${ZORV_DESKTOP_FILES}/${ZORV_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ZORV_DESKTOP_FILES}/${ZORV_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZORV_DESKTOP_FILES}/${ZORV_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(ZORV_ICONS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/mascot/icon-${size}.png
        DESTINATION ${ZORV_ICONS}/${size}x${size}/apps RENAME ${ZORV_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/mascot/icon.svg
    DESTINATION ${ZORV_ICONS}/scalable/apps RENAME ${ZORV_APP_ID}.svg)
