# SPDX-License-Identifier: GPL-3.0-or-later
# A package's notices and bill of materials checked against what it holds
# (check_notices.py), the bill of materials validated by CycloneDX's own
# library (tests/sbom, whose packages `npm ci --prefix tests/sbom` installs),
# and every source it names known to apt at its exact version.
find_program(NODE node REQUIRED)

# Adds NAME.notices for each PACKAGE (a folder, a zip or an MSI), and
# NAME.sbom and NAME.sources for the bill of materials SBOM.
function(masse_add_notice_checks name sbom)
  foreach(package IN LISTS ARGN)
    set(kind folder)
    if(package MATCHES "\\.(zip|msi)$")
      set(kind ${CMAKE_MATCH_1})
    endif()
    add_test(NAME ${name}.notices.${kind}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_notices.py ${package}
        --licence-text ${MASSE_LICENCE_TEXT} --licence-file ${MASSE_LICENCE_FILE}
        --notices-file ${MASSE_NOTICES_FILE} --sbom-file ${MASSE_SBOM_FILE})
  endforeach()
  add_test(NAME ${name}.sbom
    COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tests/sbom/validate_sbom.mjs ${sbom})
  add_test(NAME ${name}.sources COMMAND ${PROJECT_SOURCE_DIR}/scripts/gather-sources --dry-run ${sbom})
endfunction()
