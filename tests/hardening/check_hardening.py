#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads shipped binaries and fails on a missing protection.

  check_hardening.py pe [--debian-built NAME]... FILE|FOLDER...
      Windows programs and DLLs (a folder: every one in it, at any depth): ASLR (DYNAMIC_BASE, HIGH_ENTROPY_VA),
      DEP (NX_COMPAT) and the stack protector (__stack_chk_fail imported, or
      exported by the DLL that provides it). A --debian-built DLL (the
      compiler's runtime, zlib: shipped as Debian builds them) is held to
      ASLR and DEP only.
  check_hardening.py elf [--cet-asked COMPILER] FILE...
      Linux programs: PIE, RELRO, BIND_NOW and the stack protector; with
      --cet-asked (the build's flags ask for -fcf-protection), the IBT and
      SHSTK marking too, wherever the start files that COMPILER links into
      every program carry it: the linker keeps a marking only when every
      object it links has it.

Prints one line per binary and protection; exits 1 if any is missing.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

PE_FLAGS = {"HIGH_ENTROPY_VA": 0x20, "DYNAMIC_BASE": 0x40, "NX_COMPAT": 0x100}
START_FILES = ["Scrt1.o", "crti.o", "crtbeginS.o", "crtendS.o", "crtn.o"]


def output(command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def objdump():
    for name in ("x86_64-w64-mingw32-objdump", "objdump"):
        if shutil.which(name):
            return name
    sys.exit("check_hardening: no objdump that reads Windows binaries (binutils-mingw-w64-x86-64)")


def pe_findings(path, debian_built):
    """(protection, present) pairs for a Windows binary."""
    text = output([objdump(), "-p", path])
    match = re.search(r"^DllCharacteristics\s+([0-9a-fA-F]+)", text, re.MULTILINE)
    characteristics = int(match.group(1), 16) if match else 0
    findings = [(name, bool(characteristics & bit)) for name, bit in PE_FLAGS.items()]
    if not debian_built:
        # Imported where the program calls it, exported by the runtime DLL
        # that provides it; either way it is in the tables objdump prints.
        findings.append(("stack protector", re.search(r"\b__stack_chk_fail\b", text) is not None))
    return findings


def elf_cet(text):
    match = re.search(r"x86 feature: (.*)", text)
    features = match.group(1) if match else ""
    return "IBT" in features and "SHSTK" in features


def start_files_without_cet(compiler):
    """The start files that lack the marking, as COMPILER names them."""
    lacking = []
    for name in START_FILES:
        path = os.path.normpath(output([compiler, f"-print-file-name={name}"]).strip())
        if not os.path.isabs(path):
            sys.exit(f"check_hardening: {compiler} knows no {name}")
        if not elf_cet(output(["readelf", "-nW", path])):
            lacking.append(path)
    return lacking


def elf_findings(path, cet_compiler):
    text = output(["readelf", "-W", "--file-header", "--program-headers", "--dynamic", "--dyn-syms",
                   "--notes", path])
    findings = [
        ("PIE", re.search(r"Type:\s+DYN\b", text) is not None and re.search(r"FLAGS_1\).*\bPIE\b", text) is not None),
        ("RELRO", "GNU_RELRO" in text),
        ("BIND_NOW", re.search(r"\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b", text) is not None),
        ("stack protector", re.search(r"\b__stack_chk_fail\b", text) is not None),
    ]
    if cet_compiler:
        lacking = start_files_without_cet(cet_compiler)
        if lacking:
            print(f"{path}: IBT and SHSTK not checked: asked for, but the C library's start files "
                  f"carry no marking, so no program linked with them keeps it: {', '.join(lacking)}")
        else:
            findings.append(("IBT and SHSTK", elf_cet(text)))
    else:
        print(f"{path}: IBT and SHSTK not checked: the build's flags do not ask for them")
    return findings


def windows_binaries(paths):
    for path in paths:
        if os.path.isdir(path):
            for folder, _, names in sorted(os.walk(path)):
                yield from (os.path.join(folder, name) for name in sorted(names)
                            if name.lower().endswith((".exe", ".dll")))
        else:
            yield path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("format", choices=["pe", "elf"])
    parser.add_argument("--debian-built", action="append", default=[], metavar="NAME",
                        help="the file name of a DLL Debian builds (pe)")
    parser.add_argument("--cet-asked", metavar="COMPILER", help="the build asks for IBT and SHSTK (elf)")
    parser.add_argument("files", nargs="+")
    arguments = parser.parse_args()

    missing = 0
    files = list(windows_binaries(arguments.files)) if arguments.format == "pe" else arguments.files
    if not files:
        sys.exit("check_hardening: no binary to read")
    for path in files:
        if arguments.format == "pe":
            findings = pe_findings(path, os.path.basename(path) in arguments.debian_built)
        else:
            findings = elf_findings(path, arguments.cet_asked)
        for protection, present in findings:
            print(f"{path}: {protection}: {'yes' if present else 'MISSING'}")
            missing += not present
    if missing:
        print(f"check_hardening: {missing} protection(s) missing", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
