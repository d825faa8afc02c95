# SPDX-License-Identifier: GPL-3.0-or-later
# What a freedesktop desktop needs besides the program: its menu entry, its
# icon and its entry in software centres, all named after the application id
# the design states (MASSE_APP_ID, from design/CMakeLists.txt).

# The entry takes the product's name and id from the design, and names the
# window's class, which is the application's title.
configure_file(${CMAKE_CURRENT_LIST_DIR}/${MASSE_APP_ID}.desktop.in ${CMAKE_BINARY_DIR}/packaging/${MASSE_APP_ID}.desktop
  @ONLY)

# The software-centre entry keeps its own texts; the build stops if its id,
# name or menu entry is not the design's, and installs the copy it checked.
set(metainfo ${CMAKE_BINARY_DIR}/packaging/${MASSE_APP_ID}.metainfo.xml)
masse_generate_from_design(metainfo ${metainfo} ${CMAKE_CURRENT_LIST_DIR}/${MASSE_APP_ID}.metainfo.xml)
add_custom_target(metainfo ALL DEPENDS ${metainfo})

include(GNUInstallDirs)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${MASSE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${MASSE_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
