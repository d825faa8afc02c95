# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's icon and version information, and its two packages in
# build/windows/package/: a portable zip (the program, Qt linked in, with the
# DLLs it needs beside it) and an MSI installer made with wixl, each with the
# program's licence, the notices of all it ships and its bill of materials,
# and the project's source archive beside them.
enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/runtime.cmake)

find_program(MASSE_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(MASSE_IMAGEMAGICK_CONVERT convert REQUIRED)
find_program(MASSE_WIXL wixl REQUIRED)
find_program(MASSE_MSIBUILD msibuild REQUIRED)
# Only a publisher who signs needs it.
find_program(MASSE_OSSLSIGNCODE osslsigncode)
find_program(MASSE_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
find_program(MASSE_STRIP x86_64-w64-mingw32-strip REQUIRED)
find_program(MASSE_PYTHON python3 REQUIRED)

set(windows_dir ${CMAKE_BINARY_DIR}/packaging/windows)

# The icon, drawn again at each size Windows asks for, so that the small
# ones stay sharp rather than being scaled down from the largest.
set(icon_svg ${PROJECT_SOURCE_DIR}/packaging/${MASSE_APP_ID}.svg)
set(icon ${windows_dir}/masse-molaire.ico)
set(icon_pngs)
set(icon_commands)
foreach(size 16 24 32 48 256)
  list(APPEND icon_pngs ${windows_dir}/icon-${size}.png)
  list(APPEND icon_commands COMMAND ${MASSE_RSVG_CONVERT} -w ${size} -h ${size} -o ${windows_dir}/icon-${size}.png ${icon_svg})
endforeach()
add_custom_command(OUTPUT ${icon}
  ${icon_commands}
  COMMAND ${MASSE_IMAGEMAGICK_CONVERT} ${icon_pngs} ${icon}
  DEPENDS ${icon_svg}
  COMMENT "Windows icon from ${icon_svg}"
  VERBATIM)
add_custom_target(masse-molaire-icon DEPENDS ${icon})

configure_file(${CMAKE_CURRENT_LIST_DIR}/masse-molaire.rc.in ${windows_dir}/masse-molaire.rc @ONLY)
target_sources(masse-molaire PRIVATE ${windows_dir}/masse-molaire.rc)
set_source_files_properties(${windows_dir}/masse-molaire.rc TARGET_DIRECTORY masse-molaire
  PROPERTIES OBJECT_DEPENDS ${icon})
add_dependencies(masse-molaire masse-molaire-icon)

# The files the linker takes, for the notices: the parts of Qt and of the C++
# runtime linked in.
set(link_trace ${windows_dir}/masse-molaire.link-trace)
target_link_options(masse-molaire PRIVATE -Wl,--trace)
set_target_properties(masse-molaire PROPERTIES
  CXX_LINKER_LAUNCHER "${MASSE_PYTHON};${PROJECT_SOURCE_DIR}/packaging/notices/link_trace.py;${link_trace}")
# What makes the packages, but for the version and the output folder (the
# tests make a later version with it).
set(MASSE_WINDOWS_PACKAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_packages.cmake)
set(MASSE_WINDOWS_PACKAGE_DEFINES
  -DPROGRAM=$<TARGET_FILE:masse-molaire>
  -DDLL_PATH=${MASSE_WINDOWS_DLL_PATH}
  -DICON=${icon}
  "-DVENDOR=${MASSE_SUPPLIER}" "-DPRODUCT_NAME=${MASSE_APPLICATION_NAME}"
  -DOBJDUMP=${MASSE_OBJDUMP} -DSTRIP=${MASSE_STRIP} -DWIXL=${MASSE_WIXL} -DMSIBUILD=${MASSE_MSIBUILD}
  -DOSSLSIGNCODE=${MASSE_OSSLSIGNCODE} -DPYTHON=${MASSE_PYTHON})

set(package_dir ${CMAKE_BINARY_DIR}/package)
masse_add_source_archive(source-archive ${package_dir})

# What the notices say of Qt: the Debian package whose source it is built
# from, and how it was built.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-qt-windows --describe
  OUTPUT_VARIABLE qt_description OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" qt_description "${qt_description}")
list(GET qt_description 0 qt_debian_package)
list(GET qt_description 1 qt_options)
masse_notice_arguments(notice_arguments ${package_dir}/${MASSE_SOURCE_ARCHIVE_NAME})
list(APPEND notice_arguments --link-trace ${link_trace}
  --qt-prefix ${MASSE_WINDOWS_QT_DIR} --qt-debian-package ${qt_debian_package}
  --qt-built-with "scripts/build-qt-windows, in this project's source archive, with ${qt_options}")
# Passed in a file of their own: a list on the command line would be split.
set(notice_settings ${windows_dir}/notice_settings.cmake)
file(CONFIGURE OUTPUT ${notice_settings} CONTENT "set(NOTICE_ARGUMENTS [==[${notice_arguments}]==])\n")
list(APPEND MASSE_WINDOWS_PACKAGE_DEFINES -DMAKE_NOTICES=${MASSE_MAKE_NOTICES} -DNOTICE_SETTINGS=${notice_settings})

set(package_name masse-molaire-${PROJECT_VERSION}-win64)
# The folder the zip holds, kept beside it.
set(MASSE_WINDOWS_FOLDER ${package_dir}/${package_name})
set(MASSE_WINDOWS_ZIP ${MASSE_WINDOWS_FOLDER}.zip)
set(MASSE_WINDOWS_MSI ${package_dir}/${package_name}.msi)
add_custom_command(
  OUTPUT ${MASSE_WINDOWS_ZIP} ${MASSE_WINDOWS_MSI}
  COMMAND ${CMAKE_COMMAND} ${MASSE_WINDOWS_PACKAGE_DEFINES}
    -DVERSION=${PROJECT_VERSION} -DOUTPUT_DIR=${package_dir} -P ${MASSE_WINDOWS_PACKAGE_SCRIPT}
  DEPENDS masse-molaire ${icon} ${package_dir}/${MASSE_SOURCE_ARCHIVE_NAME} ${MASSE_NOTICES_SOURCES}
    ${notice_settings}
    ${MASSE_WINDOWS_PACKAGE_SCRIPT} ${CMAKE_CURRENT_LIST_DIR}/make_zip.py ${CMAKE_CURRENT_LIST_DIR}/masse-molaire.wxs.in
    ${CMAKE_CURRENT_LIST_DIR}/sign.sh
  COMMENT "Windows packages ${package_name}.zip and .msi"
  VERBATIM)
add_custom_target(windows-packages ALL DEPENDS ${MASSE_WINDOWS_ZIP} ${MASSE_WINDOWS_MSI})
