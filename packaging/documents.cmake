# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page, the copyright notice and the changelog, where Debian and
# `man` look for them. The manual page and the changelog are compressed with
# gzip -9n: the best compression, and no name or time stamp in the header, so
# that two builds give the same bytes.
include(GNUInstallDirs)

find_program(MASSE_GZIP gzip REQUIRED)
set(compressed_documents)
foreach(document masse-molaire.1 changelog)
  set(copy ${CMAKE_BINARY_DIR}/packaging/${document})
  set(compressed ${copy}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/${document} ${copy}
    COMMAND ${MASSE_GZIP} -9nf ${copy}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${document}
    COMMENT "Compressing ${document}"
    VERBATIM)
  list(APPEND compressed_documents ${compressed})
endforeach()
add_custom_target(compressed_documents ALL DEPENDS ${compressed_documents})

install(FILES ${CMAKE_BINARY_DIR}/packaging/masse-molaire.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
