# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack` in a build directory makes
# masse-molaire_<version>_<architecture>.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME masse-molaire)
set(CPACK_PACKAGE_VENDOR "L'équipe du projet masse molaire")
set(CPACK_PACKAGE_CONTACT "L'équipe du projet masse molaire <masse-molaire@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calcul de masses molaires pour les élèves de seconde")
set(CPACK_PACKAGE_DESCRIPTION [=[On écrit jusqu'à cinq symboles d'éléments avec leur nombre d'entités,
les deux derniers dans un groupe entre parenthèses avec son multiplicateur.
Le programme donne la masse molaire en g/mol, arrondie au dixième, et le
détail des masses partielles.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_like_debian.cmake)

# dpkg-shlibdeps finds the Qt libraries the program links with, at the versions
# its symbols need. What is loaded at run time no linker sees, so it is named
# here: Qt's platform plugins, and the faces that stand in for the window's
# design fonts (a system without them would lay the window out in whatever
# font it has). Wayland sessions run it natively with Qt's Wayland plugin, and
# through XWayland without it.
find_program(MASSE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(MASSE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(WARNING "dpkg-shlibdeps (Debian's dpkg-dev) is missing: the package will not depend on the Qt libraries")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
