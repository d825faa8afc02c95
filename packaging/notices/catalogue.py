# SPDX-License-Identifier: GPL-3.0-or-later
"""Facts about the parts that ship which no file on the build machine states in
SPDX's terms. A part missing here is refused, never guessed."""

# The licence of each Debian source package whose binaries ship, as SPDX
# expressions: Debian's copyright files give them in words.
DEBIAN_SOURCE_LICENCES = {
    # The runtime of GCC's C++ compiler (libstdc++, libgcc_s, libssp).
    "gcc-mingw-w64": "GPL-3.0-or-later WITH GCC-exception-3.1",
    # winpthreads, in the MinGW-w64 runtime.
    "mingw-w64": "MIT AND BSD-3-Clause",
    "libz-mingw-w64": "Zlib",
    "qt6-base": "LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only",
    # The libraries Qt for Windows is built with from Debian's sources.
    "pcre2": "BSD-3-Clause WITH PCRE2-exception",
    "double-conversion": "BSD-3-Clause",
    "libb2": "CC0-1.0",
    "tinycbor": "MIT",
    # The glue in JavaScript and emscripten's own runtime code.
    "emscripten": "MIT OR NCSA",
}

# What Qt's bill of materials calls the code that Qt for Windows takes from
# Debian's source packages (scripts/build-qt-windows) in place of its own
# copies, by Qt's package name: the Debian source package. Qt's names the
# BLAKE2 and TinyCBOR copies whether it compiles them or not.
QT_PARTS_FROM_DEBIAN_SOURCES = {
    "WrapPCRE2": "pcre2",
    "WrapSystemDoubleConversion": "double-conversion",
    "Libb2": "libb2",
    "Core_Attribution_blake2": "libb2",
    "Core_Attribution_tinycbor": "tinycbor",
}
# The libraries of the build machine that Qt's bill of materials names and
# that compile nothing into Qt: zlib is a DLL of its own, which ships as
# Debian's; atomics are the compiler's.
QT_SYSTEM_LIBRARIES_NOT_COMPILED_IN = {"WrapZLIB", "WrapAtomic"}

# The static libraries of Debian's MinGW-w64 that the Windows program links in
# as its C++ runtime (the toolchain file's -static-libstdc++ -static-libgcc),
# by file name: the notices list them as parts of the program. The start-up
# code and import libraries that every Windows program links are MinGW-w64's,
# whose part ships with winpthreads' DLL and its copyright file whole.
LINKED_IN_RUNTIME = {"libstdc++.a", "libgcc.a", "libgcc_eh.a"}

# The libraries emcc links into the WebAssembly, by archive name without its
# variant (libc-optz is libc): the part's name, its folder in emscripten's
# tree, and its licence.
EMSCRIPTEN_LIBRARIES = {
    "libc": ("musl libc", "system/lib/libc/musl", "MIT"),
    "libc++": ("LLVM libc++", "system/lib/libcxx", "Apache-2.0 WITH LLVM-exception"),
    "libc++abi": ("LLVM libc++abi", "system/lib/libcxxabi", "Apache-2.0 WITH LLVM-exception"),
    "libcompiler_rt": ("LLVM compiler-rt", "system/lib/compiler-rt", "Apache-2.0 WITH LLVM-exception"),
    "libemmalloc": ("emmalloc", "system/lib/emmalloc.c", "MIT OR NCSA"),
    "libembind": ("embind", "system/lib/embind", "MIT OR NCSA"),
    "libstubs": ("emscripten's stubs", "system/lib/libc", "MIT OR NCSA"),
    "libnoexit": ("emscripten's exit for programs that never exit", "system/lib/libc", "MIT OR NCSA"),
}

# The texts Debian's copyright files leave out and name by their place in
# /usr/share/common-licenses, by that name.
COMMON_LICENCES = "/usr/share/common-licenses"
