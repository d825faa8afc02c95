# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (POSIX threads,
# which C++ threads and Qt need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages come from the MinGW sysroot (and from the
# Windows Qt, whose own toolchain file adds itself, or the libraries built
# for Qt, whose folder Qt's build gives), never from the build machine;
# programs run on the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Debian's pkg-config knows only the build machine's libraries: those built
# for Windows (the ones Qt links) are found by CMake's own search instead.
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "pkg-config, which a Windows build does without")

# Hardened as Debian hardens its own programs: the stack protector, whose
# checks GCC's libssp provides (its DLL ships beside the program), and the
# checked forms of the C library's string and memory functions, which
# MinGW-w64's runtime provides.
set(CMAKE_C_FLAGS_INIT "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
set(CMAKE_CXX_FLAGS_INIT "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
# The C++ runtime is linked into each program, as Qt is: the packages carry
# the part of it the program uses rather than its whole DLL.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libstdc++ -static-libgcc")
