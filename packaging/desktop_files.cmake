# SPDX-License-Identifier: GPL-3.0-or-later
# What a freedesktop desktop needs besides the program: its menu entry, its
# icon and its entry in software centres, all named after the application id.
set(MASSE_APP_ID org.example.MasseMolaire)

# The entry names the window's class, which is the application's title.
configure_file(${CMAKE_CURRENT_LIST_DIR}/${MASSE_APP_ID}.desktop.in ${CMAKE_BINARY_DIR}/packaging/${MASSE_APP_ID}.desktop
  @ONLY)

include(GNUInstallDirs)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${MASSE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${MASSE_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${MASSE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
