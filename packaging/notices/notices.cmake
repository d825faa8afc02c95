# SPDX-License-Identifier: GPL-3.0-or-later
# What every package that leaves this project carries about itself: the
# program's licence, the notices of every part it ships and its bill of
# materials (written by make_notices.py), and, beside it, the project's source
# archive. The names are set once here; the about box says where they are.
set(MASSE_LICENCE_FILE LICENCE.txt)
# The program's licence, whose text LICENCE.txt is; its SPDX id is the name.
set(MASSE_LICENCE_TEXT ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
get_filename_component(MASSE_LICENCE ${MASSE_LICENCE_TEXT} NAME_WLE)
set(MASSE_NOTICES_FILE NOTICES.txt)
set(MASSE_SBOM_FILE sbom.cdx.json)
# The site's page that leads to them all.
set(MASSE_LICENCES_PAGE licences.html)
set(MASSE_SUPPLIER "L'équipe du projet masse molaire")
set(MASSE_SOURCE_ARCHIVE_NAME masse-molaire_${PROJECT_VERSION}.orig.tar.xz)
set(MASSE_MAKE_NOTICES ${CMAKE_CURRENT_LIST_DIR}/make_notices.py)
file(GLOB MASSE_NOTICES_SOURCES ${CMAKE_CURRENT_LIST_DIR}/*.py)

# The holders of the program's copyright, as the licence linter reads them.
file(STRINGS ${PROJECT_SOURCE_DIR}/.reuse/dep5 copyright_lines REGEX "^Copyright: " LIMIT_COUNT 1
  ENCODING UTF-8)
string(REGEX REPLACE "^Copyright: " "Copyright " MASSE_COPYRIGHT "${copyright_lines}")

# The arguments of make_notices.py that every edition gives, the source
# archive at SOURCE_ARCHIVE.
function(masse_notice_arguments variable source_archive)
  set(${variable}
    --name ${PROJECT_NAME} --version ${PROJECT_VERSION} --supplier ${MASSE_SUPPLIER}
    --licence ${MASSE_LICENCE} --licence-text ${MASSE_LICENCE_TEXT}
    --copyright ${MASSE_COPYRIGHT} --source-archive ${source_archive}
    --licence-file ${MASSE_LICENCE_FILE} --notices-file ${MASSE_NOTICES_FILE} --sbom-file ${MASSE_SBOM_FILE}
    PARENT_SCOPE)
endfunction()

# The project's source archive in FOLDER, the very one the Debian source
# package takes (scripts/source-archive), made again at every build and
# replaced only when its content changes.
function(masse_add_source_archive target folder)
  add_custom_target(${target} ALL
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/source-archive ${folder}
    BYPRODUCTS ${folder}/${MASSE_SOURCE_ARCHIVE_NAME}
    COMMENT "The source archive ${MASSE_SOURCE_ARCHIVE_NAME}"
    VERBATIM)
endfunction()
