#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices' making and checking, on small fixtures: what Qt's bill of
materials is read to compile in, which linked libraries are emscripten's, a
shipped file no part accounts for, and the faults the package check finds."""
import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE.parents[1] / "packaging" / "notices"), str(HERE)]

import check_notices  # noqa: E402
import cyclonedx  # noqa: E402
import notices_file  # noqa: E402
import web_parts  # noqa: E402
import windows_parts  # noqa: E402
from component import Component, DebianSource, Notices  # noqa: E402
from debian import NoticeError  # noqa: E402
from qt_sbom import QtSbom  # noqa: E402

PREFIX = "SPDXRef-Package-qtbase-qt-"
SYSTEM = "SPDXRef-Package-qtbase-system-3rdparty-"
QT_DOCUMENT = f"""SPDXVersion: SPDX-2.3
DocumentName: qtbase-6.8.2

PackageName: qtbase
SPDXID: SPDXRef-Package-qtbase
PackageVersion: 6.8.2
PackageCopyrightText: Copyright (C) The Qt Company Ltd.

PackageName: Core
SPDXID: {PREFIX}module-Core
PackageVersion: 6.8.2

PackageName: Core_Attribution_md5
SPDXID: {PREFIX}3rdparty-sources-Core-Attribution-md5
PackageVersion: unknown
PackageLicenseConcluded: CC0-1.0
PackageCopyrightText: <text>Written by Colin Plumb in 1993.
No copyright is claimed.</text>
PackageComment: <text>
    Name: MD5
    Qt usage: QCryptographicHash.
</text>

PackageName: BundledPcre2
SPDXID: {PREFIX}bundled-3rdparty-module-BundledPcre2
PackageVersion: 10.44
PackageLicenseConcluded: LicenseRef-PCRE2-Exception
PackageCopyrightText: University of Cambridge

PackageName: BundledPcre2_Attribution_sljit
SPDXID: {PREFIX}3rdparty-sources-BundledPcre2-Attribution-sljit
PackageVersion: 10.44
PackageLicenseConcluded: BSD-2-Clause
PackageCopyrightText: Zoltan Herczeg

PackageName: Core_Attribution_tinycbor
SPDXID: {PREFIX}3rdparty-sources-Core-Attribution-tinycbor
PackageVersion: 0.6.0

PackageName: WrapPCRE2
SPDXID: {SYSTEM}WrapPCRE2
PackageVersion: 10.46.0

PackageName: WrapZLIB
SPDXID: {SYSTEM}WrapZLIB

PackageName: Platform
SPDXID: {PREFIX}module-Platform

PackageName: EntryPointPrivate
SPDXID: {PREFIX}module-EntryPointPrivate

PackageName: Platform_Attribution_kwin
SPDXID: {PREFIX}3rdparty-sources-Platform-Attribution-kwin

FileName: ./lib/libQt6Core.a
SPDXID: SPDXRef-PackagedFile-qt-module-Core
Relationship: {PREFIX}module-Core CONTAINS SPDXRef-PackagedFile-qt-module-Core
Relationship: {PREFIX}module-Core DEPENDS_ON {PREFIX}3rdparty-sources-Core-Attribution-md5
Relationship: {PREFIX}module-Core DEPENDS_ON {PREFIX}bundled-3rdparty-module-BundledPcre2
Relationship: {PREFIX}module-Core DEPENDS_ON {PREFIX}module-Platform
Relationship: {PREFIX}module-Core DEPENDS_ON {PREFIX}3rdparty-sources-Core-Attribution-tinycbor
Relationship: {PREFIX}module-Core DEPENDS_ON {SYSTEM}WrapPCRE2
Relationship: {PREFIX}module-Core DEPENDS_ON {SYSTEM}WrapZLIB
Relationship: {PREFIX}bundled-3rdparty-module-BundledPcre2 DEPENDS_ON {PREFIX}3rdparty-sources-BundledPcre2-Attribution-sljit
Relationship: {PREFIX}module-Platform DEPENDS_ON {PREFIX}3rdparty-sources-Platform-Attribution-kwin

LicenseID: LicenseRef-PCRE2-Exception
ExtractedText: <text>Redistribution and use in source and binary forms</text>
"""


class QtBillOfMaterials(unittest.TestCase):
    def setUp(self):
        self.sbom = QtSbom(QT_DOCUMENT)

    def test_a_library_is_its_modules_and_holds_its_own_and_its_bundled_librarys_third_party_code(self):
        core = self.sbom.owner("lib/libQt6Core.a")
        self.assertEqual(core, f"{PREFIX}module-Core")
        # Platform's attributions are build-system files, never compiled in.
        self.assertEqual(self.sbom.third_party_in(core), [
            f"{PREFIX}3rdparty-sources-BundledPcre2-Attribution-sljit",
            f"{PREFIX}3rdparty-sources-Core-Attribution-md5",
            f"{PREFIX}3rdparty-sources-Core-Attribution-tinycbor",
            f"{PREFIX}bundled-3rdparty-module-BundledPcre2",
            f"{SYSTEM}WrapPCRE2",
            f"{SYSTEM}WrapZLIB",
        ])

    def test_names_copyrights_and_licence_texts_are_read_whole(self):
        md5 = f"{PREFIX}3rdparty-sources-Core-Attribution-md5"
        self.assertEqual(self.sbom.name(md5), "MD5")
        self.assertEqual(self.sbom.name(f"{PREFIX}bundled-3rdparty-module-BundledPcre2"), "BundledPcre2")
        self.assertEqual(self.sbom.packages[md5]["PackageCopyrightText"],
                         "Written by Colin Plumb in 1993.\nNo copyright is claimed.")
        self.assertEqual(self.sbom.licence_texts,
                         {"LicenseRef-PCRE2-Exception": "Redistribution and use in source and binary forms"})

    def test_a_module_named_without_its_file_owns_its_library(self):
        self.assertEqual(self.sbom.owner("lib/libQt6EntryPoint.a"), f"{PREFIX}module-EntryPointPrivate")

    def test_a_file_qt_did_not_install_has_no_owner(self):
        self.assertIsNone(self.sbom.owner("lib/libQt6Network.a"))


class LinkedLibraries(unittest.TestCase):
    BUILD = "/work/build"
    LIBRARIES = "/usr/share/emscripten/cache/sysroot/lib/wasm32-emscripten"

    def linked(self, *lines):
        with tempfile.NamedTemporaryFile("w", suffix=".trace", delete=False) as trace:
            trace.write("".join(f"{line}\n" for line in lines))
        self.addCleanup(os.remove, trace.name)
        return web_parts._linked_libraries(trace.name, self.BUILD)

    def test_emscriptens_libraries_by_name_without_their_variant_and_the_projects_left_out(self):
        self.assertEqual(self.linked(
            "web/CMakeFiles/masse_molaire.dir/binding.cpp.o",
            "calc/libcalc.a(parser.o)",
            f"{self.BUILD}/design/libmasse_design.a(texts.o)",
            f"{self.LIBRARIES}/libc-optz.a(memcpy.o)",
            f"{self.LIBRARIES}/libc++-noexcept.a(string.o)",
            f"{self.LIBRARIES}/libc-optz.a(strlen.o)",
        ), ["libc", "libc++"])

    def test_a_library_nobody_named_is_refused(self):
        with self.assertRaisesRegex(NoticeError, "libpng16.a, which packaging/notices/catalogue.py does not name"):
            self.linked(f"{self.LIBRARIES}/libc.a(a.o)", f"{self.LIBRARIES}/libpng16.a(png.o)")

    def test_a_trace_without_emscriptens_libraries_is_refused(self):
        with self.assertRaisesRegex(NoticeError, "names no library"):
            self.linked("calc/libcalc.a(parser.o)")


class WindowsParts(unittest.TestCase):
    """The program with Qt linked in, as the linker's trace names its files,
    and the libraries Qt's build took from Debian's sources, with Debian's own
    queries answered as on a machine that has them."""

    RUNTIME = "/usr/lib/gcc/x86_64-w64-mingw32/14-posix"

    def setUp(self):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        self.work = work
        self.qt = f"{work}/qt"
        os.makedirs(f"{self.qt}/sbom")
        os.makedirs(f"{self.qt}/debian-sources")
        # The program's own objects, Qt Core's members, an object Qt installs
        # beside its libraries, PCRE2 built from Debian's source, the C++
        # runtime linked in and an import library.
        self.trace = [
            "CMakeFiles/masse-molaire.dir/main.cpp.obj",
            f"{self.qt}/lib/libQt6Core.a(qstring.cpp.obj)",
            f"{self.qt}/lib/objects-Release/Gui_resources_1/.qt/rcc/qrc_gui_shaders_init.cpp.obj",
            f"{self.qt}/lib/libQt6Core.a(qregularexpression.cpp.obj)",
            f"{self.qt}/lib/libQt6EntryPoint.a(qtentrypoint_win.cpp.obj)",
            f"{self.qt}/lib/libpcre2-16.a(pcre2_compile.c.obj)",
            f"{self.RUNTIME}/libstdc++.a(string-inst.o)",
            "/usr/x86_64-w64-mingw32/lib/libkernel32.a(dkcmbs00012.o)",
        ]
        self.shipped = {"masse-molaire.exe": f"{self.work}/masse-molaire.exe"}
        Path(f"{work}/copyright").write_text("Copyright: The Qt Company\n", encoding="utf-8")
        for name, version in (("pcre2", "10.46-1~deb13u3"), ("tinycbor", "0.6.1-1")):
            Path(f"{self.qt}/debian-sources/{name}_{version}.copyright").write_text(
                f"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n\n"
                f"Files: *\nCopyright: the authors of {name}\n", encoding="utf-8")
        Path(f"{self.qt}/debian-sources/pcre2_10.46-1~deb13u3.files").write_text(
            "include/pcre2.h\nlib/libpcre2-16.a\n", encoding="utf-8")
        self.document = QT_DOCUMENT
        sources = {"qt6-base-dev-tools": "qt6-base", "g++-mingw-w64-x86-64-posix": "gcc-mingw-w64"}
        for query, answer in (
                ("source_of", lambda package: self.source(sources[package], "1")),
                ("binary_package", lambda path: "g++-mingw-w64-x86-64-posix" if path.startswith(self.RUNTIME) else None),
                ("installed_version", lambda package: "14.2.0-19+27"),
                ("built_using", lambda package: []),
                ("copyright_file", lambda package: f"{work}/copyright"),
                ("source_package", self.source)):
            patcher = mock.patch.object(windows_parts.debian, query, answer)
            patcher.start()
            self.addCleanup(patcher.stop)

    @staticmethod
    def source(name, version):
        return DebianSource(name, version, f"{name}_{version}.dsc", "0" * 64, "trixie")

    def gather(self):
        Path(f"{self.qt}/sbom/qtbase-6.8.2.spdx").write_text(self.document, encoding="utf-8")
        Path(f"{self.work}/trace").write_text("".join(f"{line}\n" for line in self.trace), encoding="utf-8")
        self.program = Component(key="p", name="p", version="1", supplier="s", licence="GPL-3.0-or-later",
                                 copyright="c")
        return {part.key: part for part in windows_parts.gather(
            self.program, f"{self.work}/masse-molaire.exe", f"{self.work}/trace",
            self.shipped, self.qt, "qt6-base-dev-tools", "", {})}

    def test_the_program_holds_what_the_linker_took_of_qt(self):
        parts = self.gather()
        # zlib compiles nothing in: its DLL ships on its own.
        self.assertEqual(sorted(parts), [
            "g++-mingw-w64-x86-64-posix", "pcre2", "qt", "qtbase-qt-3rdparty-sources-BundledPcre2-Attribution-sljit",
            "qtbase-qt-3rdparty-sources-Core-Attribution-md5", "qtbase-qt-bundled-3rdparty-module-BundledPcre2",
            "tinycbor"])
        self.assertEqual(self.program.files, ["masse-molaire.exe"])
        self.assertEqual({key: part.files for key, part in parts.items()},
                         dict.fromkeys(parts, ["masse-molaire.exe"]))

    def test_the_libraries_from_debians_sources_take_the_place_of_qts_names_for_them(self):
        parts = self.gather()
        pcre2 = parts["pcre2"]
        self.assertEqual((pcre2.version, pcre2.supplier, pcre2.licence, pcre2.copyright),
                         ("10.46-1~deb13u3", "Debian", "BSD-3-Clause WITH PCRE2-exception", "the authors of pcre2"))
        self.assertEqual(pcre2.debian_source, self.source("pcre2", "10.46-1~deb13u3"))
        self.assertEqual(parts["tinycbor"].version, "0.6.1-1")

    def test_a_file_of_qts_that_its_bill_of_materials_does_not_list_is_refused(self):
        self.trace.append(f"{self.qt}/plugins/platforms/libqdirect2d.a(qwindowsdirect2dintegration.cpp.obj)")
        with self.assertRaisesRegex(NoticeError, "masse-molaire.exe: the linker took "
                                                 "plugins/platforms/libqdirect2d.a from Qt, which Qt's bill of "
                                                 "materials does not list"):
            self.gather()

    def test_a_trace_that_names_no_file_of_qts_is_refused(self):
        self.trace = [line for line in self.trace if self.qt not in line]
        with self.assertRaisesRegex(NoticeError, "trace names no file of Qt's"):
            self.gather()

    def test_a_library_qt_links_that_its_build_did_not_record_is_refused(self):
        os.remove(f"{self.qt}/debian-sources/pcre2_10.46-1~deb13u3.copyright")
        with self.assertRaisesRegex(NoticeError, "names WrapPCRE2, which Qt is built with from Debian's source "
                                                 "pcre2, and .*/debian-sources has 0 records of it"):
            self.gather()

    def test_a_library_qt_links_that_nobody_named_is_refused(self):
        self.document = self.document.replace("WrapZLIB", "WrapPNG")
        with self.assertRaisesRegex(NoticeError, "masse-molaire.exe: Qt's bill of materials says it links WrapPNG, "
                                                 "which packaging/notices/catalogue.py does not name"):
            self.gather()

    def test_a_shipped_file_that_no_part_accounts_for_is_refused(self):
        Path(f"{self.work}/stray.dll").write_bytes(b"MZ")
        self.shipped["stray.dll"] = f"{self.work}/stray.dll"
        with self.assertRaisesRegex(NoticeError, f"stray.dll: no part is known to ship it \\({self.work}/stray.dll"):
            self.gather()


class PackageCheck(unittest.TestCase):
    """A package made by the writers, then spoilt one way at a time."""

    NAMES = {"licence_file": "LICENCE.txt", "notices_file": "NOTICES.txt", "sbom_file": "sbom.cdx.json"}

    def setUp(self):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        self.licence = Path(work, "GPL.txt")
        self.licence.write_text("GNU GENERAL PUBLIC LICENSE\n", encoding="utf-8")
        self.folder = Path(work, "package")
        self.folder.mkdir()
        shutil.copyfile(self.licence, self.folder / "LICENCE.txt")
        (self.folder / "masse-molaire.exe").write_bytes(b"MZ program")
        (self.folder / "zlib1.dll").write_bytes(b"MZ zlib")
        program = Component(key="masse-molaire", name="masse-molaire", version="1.0", supplier="s",
                            licence="GPL-3.0-or-later", copyright="c",
                            files=["LICENCE.txt", "NOTICES.txt", "masse-molaire.exe"])
        zlib = Component(key="zlib", name="zlib", version="1.3", supplier="Debian", licence="Zlib",
                         copyright="Jean-loup Gailly and Mark Adler", files=["zlib1.dll"], texts=["zlib"])
        self.notices = Notices(program=program, components=[zlib], texts={"zlib": "zlib licence"})
        self.write()

    def write(self):
        archive = {"name": "masse-molaire_1.0.orig.tar.xz", "sha256": "0" * 64}
        notices_file.write(self.folder / "NOTICES.txt", self.notices, "Windows", "LICENCE.txt", archive)
        file_sha256 = {path.name: check_notices.hashlib.sha256(path.read_bytes()).hexdigest()
                       for path in self.folder.iterdir() if path.name != "sbom.cdx.json"}
        cyclonedx.write(self.folder / "sbom.cdx.json", self.notices, archive, file_sha256)

    def problems(self):
        return check_notices.problems(str(self.folder), str(self.licence), **self.NAMES)

    def test_a_package_as_made_passes(self):
        self.assertEqual(self.problems(), [])

    def test_each_fault_is_found(self):
        def stray(folder):
            (folder / "libpng16.dll").write_bytes(b"MZ png")

        def changed(folder):
            (folder / "zlib1.dll").write_bytes(b"MZ another zlib")

        def other_licence(folder):
            (folder / "LICENCE.txt").write_text("MIT\n", encoding="utf-8")

        def no_entry(folder):
            notices = folder / "NOTICES.txt"
            notices.write_bytes(notices.read_bytes().replace(b"--- zlib 1.3", b"--- zlib 1.2"))

        def removed(folder):
            (folder / "zlib1.dll").unlink()

        cases = [
            (stray, ["libpng16.dll is not in sbom.cdx.json", "libpng16.dll: no part in sbom.cdx.json accounts for it"]),
            (changed, ["zlib1.dll: its checksum in sbom.cdx.json is not the file's"]),
            (other_licence, ["LICENCE.txt is not the project's licence",
                             "LICENCE.txt: its checksum in sbom.cdx.json is not the file's"]),
            (no_entry, ["NOTICES.txt: its checksum in sbom.cdx.json is not the file's",
                        "zlib 1.3 is in sbom.cdx.json but has no entry in NOTICES.txt"]),
            (removed, ["sbom.cdx.json lists zlib1.dll, which the package does not hold"]),
        ]
        for fault, expected in cases:
            with self.subTest(fault.__name__):
                self.setUp()
                fault(self.folder)
                self.assertEqual(sorted(self.problems()), sorted(expected))


if __name__ == "__main__":
    unittest.main()
