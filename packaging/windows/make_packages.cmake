# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the portable zip and the MSI installer of the Windows program.
# Usage: cmake -DPROGRAM=masse-molaire.exe -DDLL_PATH=<dir:dir...>
#   -DICON=<.ico> -DVERSION=<x.y.z> -DVENDOR=<name> -DPRODUCT_NAME=<name> -DOBJDUMP=<tool> -DSTRIP=<tool>
#   -DWIXL=<tool> -DMSIBUILD=<tool> [-DOSSLSIGNCODE=<tool>] -DPYTHON=<python3>
#   -DMAKE_NOTICES=<make_notices.py> -DNOTICE_SETTINGS=<file setting NOTICE_ARGUMENTS>
#   -DOUTPUT_DIR=<dir> -P make_packages.cmake
# With MASSE_SIGNING_PKCS12 in the environment, the program and the installer
# are signed: see sign.sh.
cmake_minimum_required(VERSION 3.25)
set(name masse-molaire-${VERSION}-win64)
# The same files give the same zip: strip writes this date into the headers
# of the program and its DLLs, and the zip gives it to every entry.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} 1577836800)
endif()
set(stage ${OUTPUT_DIR}/${name})
if(DEFINED ENV{MASSE_SIGNING_PKCS12})
  if(NOT OSSLSIGNCODE)
    message(FATAL_ERROR "MASSE_SIGNING_PKCS12 is set, but osslsigncode, which signs, is not installed")
  endif()
  set(sign ${CMAKE_CURRENT_LIST_DIR}/sign.sh ${OSSLSIGNCODE} ${PRODUCT_NAME})
endif()
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})

# The DLLs on the search path, by lower-case name: Windows matches imports
# without regard to case.
string(REPLACE ":" ";" dll_dirs "${DLL_PATH}")
foreach(dir IN LISTS dll_dirs)
  file(GLOB dlls "${dir}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(dll_name "${dll}" NAME)
    string(TOLOWER "${dll_name}" key)
    if(NOT DEFINED available_${key})
      set(available_${key} "${dll}")
    endif()
  endforeach()
endforeach()

# Copies a file into the folder and strips it; what it imports from the search
# path follows, recursively. Imports found nowhere there are Windows' own.
# Where each file came from is kept for the notices.
set(shipped_from ${OUTPUT_DIR}/${name}.shipped-from)
file(WRITE ${shipped_from} "")
function(ship file)
  get_filename_component(file_name "${file}" NAME)
  file(COPY_FILE "${file}" "${stage}/${file_name}")
  file(APPEND ${shipped_from} "${file_name}\t${file}\n")
  execute_process(COMMAND ${STRIP} "${stage}/${file_name}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${OBJDUMP} -p "${file}" OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" import "${import}")
    string(TOLOWER "${import}" key)
    get_property(shipped GLOBAL PROPERTY shipped_${key})
    if(DEFINED available_${key} AND NOT shipped)
      set_property(GLOBAL PROPERTY shipped_${key} TRUE)
      ship("${available_${key}}")
    endif()
  endforeach()
endfunction()

ship("${PROGRAM}")
get_filename_component(program_name "${PROGRAM}" NAME)
if(sign)
  execute_process(COMMAND ${sign} ${stage}/${program_name} COMMAND_ERROR_IS_FATAL ANY)
endif()

# The licence, the notices and the bill of materials, beside the program.
include(${NOTICE_SETTINGS})
execute_process(
  COMMAND ${PYTHON} ${MAKE_NOTICES} windows ${stage} --shipped-from ${shipped_from} --program-origin ${PROGRAM}
    ${NOTICE_ARGUMENTS}
  COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files RELATIVE ${OUTPUT_DIR} ${stage}/*)
list(SORT files)

file(REMOVE ${OUTPUT_DIR}/${name}.zip)
execute_process(
  COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/make_zip.py ${OUTPUT_DIR}/${name}.zip ${stage}
  COMMAND_ERROR_IS_FATAL ANY)

# The installer. Its codes are fixed for a version (a new version gets a new
# product code, which the upgrade code links to the old one) and each file's
# component for its place, so that upgrades replace files rather than leave
# them behind.
set(upgrade_code 4abf6ee6-6b19-4a71-bd48-ef10026a11b6)
string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${VERSION}" TYPE SHA1 UPPER)
string(UUID shortcut_guid NAMESPACE ${upgrade_code} NAME "start menu shortcut" TYPE SHA1 UPPER)
string(UUID uninstall_entry_guid NAMESPACE ${upgrade_code} NAME "uninstall entry" TYPE SHA1 UPPER)

# Every file goes into the one folder.
set(install_files "")
set(component_refs "")
set(installed_bytes 0)
foreach(file IN LISTS files)
  file(SIZE ${OUTPUT_DIR}/${file} size)
  math(EXPR installed_bytes "${installed_bytes} + ${size}")
  string(REGEX REPLACE "^${name}/" "" relative "${file}")
  string(MAKE_C_IDENTIFIER "f_${relative}" id)
  string(UUID guid NAMESPACE ${upgrade_code} NAME "file ${relative}" TYPE SHA1 UPPER)
  string(APPEND install_files
    "  <Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\"><File Id=\"${id}\" Source=\"${file}\" KeyPath=\"yes\"/></Component>\n")
  string(APPEND component_refs "      <ComponentRef Id=\"${id}\"/>\n")
endforeach()
math(EXPR estimated_size_kb "(${installed_bytes} + 1023) / 1024")

# wixl takes sources only relative to the folder of its input.
file(RELATIVE_PATH ICON ${OUTPUT_DIR} ${ICON})
configure_file(${CMAKE_CURRENT_LIST_DIR}/masse-molaire.wxs.in ${OUTPUT_DIR}/${name}.wxs @ONLY)
set(msi ${OUTPUT_DIR}/${name}.msi)
execute_process(
  COMMAND ${WIXL} --arch x64 -o ${msi} ${OUTPUT_DIR}/${name}.wxs
  COMMAND_ERROR_IS_FATAL ANY)
# The uninstall entry's own values are written after the engine registers the
# product, which writes the entry afresh; wixl cannot move a standard action.
execute_process(
  COMMAND ${MSIBUILD} ${msi} -q "UPDATE `InstallExecuteSequence` SET `Sequence` = 6500 WHERE `Action` = 'WriteRegistryValues'"
  COMMAND_ERROR_IS_FATAL ANY)
if(sign)
  execute_process(COMMAND ${sign} ${msi} COMMAND_ERROR_IS_FATAL ANY)
endif()
