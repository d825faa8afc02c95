# SPDX-License-Identifier: GPL-3.0-or-later
# Where the DLLs a Windows build of the program needs are found on this
# machine: those Debian builds, the MinGW runtime's (threads, stack
# protector) and zlib; the Windows Qt and the C++ runtime are linked into the
# program.
# Sets MASSE_WINDOWS_QT_DIR (the Qt prefix), MASSE_WINDOWS_RUNTIME_DLLS (full
# paths) and MASSE_WINDOWS_DLL_PATH (their folders, colon-separated).
find_package(Qt6 REQUIRED COMPONENTS Core)
set(MASSE_WINDOWS_QT_DIR "${QT6_INSTALL_PREFIX}")

set(MASSE_WINDOWS_RUNTIME_DLLS)
set(runtime_dirs)
# GCC's libssp provides the stack protector's checks that the toolchain file
# asks for; zlib is Debian's MinGW build of it, which Qt Core imports.
foreach(dll libwinpthread-1.dll libssp-0.dll zlib1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
    message(FATAL_ERROR "The MinGW runtime's ${dll} is not found")
  endif()
  get_filename_component(dll_path "${dll_path}" REALPATH)
  list(APPEND MASSE_WINDOWS_RUNTIME_DLLS "${dll_path}")
  get_filename_component(dir "${dll_path}" DIRECTORY)
  list(APPEND runtime_dirs "${dir}")
endforeach()
list(REMOVE_DUPLICATES runtime_dirs)
list(JOIN runtime_dirs ":" runtime_path)
set(MASSE_WINDOWS_DLL_PATH "${runtime_path}")
