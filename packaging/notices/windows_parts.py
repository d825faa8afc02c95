# SPDX-License-Identifier: GPL-3.0-or-later
"""The parts of the Windows packages, found from where each shipped file came
from: the program, with the parts of Qt and of the C++ runtime the linker
took into it (and what Qt's own bill of materials says they compile in), and
the DLLs Debian's packages installed."""
import glob
import os
import re

import debian
from catalogue import (DEBIAN_SOURCE_LICENCES, LINKED_IN_RUNTIME, QT_PARTS_FROM_DEBIAN_SOURCES,
                       QT_SYSTEM_LIBRARIES_NOT_COMPILED_IN)
from component import Component
from debian import NoticeError
from qt_sbom import QtSbom
from texts import add_debian_copyright, first_copyright


def gather(program, program_origin, link_trace, shipped_from, qt_prefix, qt_debian_package, qt_built_with, texts):
    """SHIPPED_FROM maps each shipped file to the file it is a copy of; the
    copy of PROGRAM_ORIGIN is the program, whose link LINK_TRACE traced.
    Returns the third-party parts."""
    documents = glob.glob(os.path.join(qt_prefix, "sbom", "*.spdx"))
    if len(documents) != 1:
        raise NoticeError(f"{qt_prefix}/sbom has {len(documents)} SPDX documents of Qt, not one")
    with open(documents[0], encoding="utf-8") as document:
        qt_sbom = QtSbom(document.read())
    parts = {}
    for shipped, origin in sorted(shipped_from.items()):
        if os.path.realpath(origin) == os.path.realpath(program_origin):
            program.files.append(shipped)
            qt = _qt_part(parts, qt_sbom, qt_debian_package, qt_built_with, texts)
            _add_linked_in(parts, qt, shipped, _files_linked(link_trace), qt_sbom, qt_prefix, texts)
        else:
            _add_debian_file(parts, shipped, origin, texts)
    return list(parts.values())


def _add_linked_in(parts, qt, shipped, linked, qt_sbom, qt_prefix, texts):
    """SHIPPED holds the files LINKED of Qt's prefix (Qt's own, or those of
    the libraries it is built with) and of the C++ runtime."""
    for path in linked:
        if os.path.basename(path) in LINKED_IN_RUNTIME:
            _add_debian_file(parts, shipped, path, texts)
    qt_files = _under(linked, qt_prefix)
    if not qt_files:
        raise NoticeError(f"{shipped}: the linker's trace names no file of Qt's ({qt_prefix})")
    qt.files.append(shipped)
    library_files = _debian_library_files(qt_prefix)
    for relative in qt_files:
        if relative in library_files:
            name = library_files[relative]
            part = _debian_source_part(parts, name, name, qt, qt_prefix, texts)
            if shipped not in part.files:
                part.files.append(shipped)
        else:
            _add_qt_file(parts, qt, shipped, relative, qt_sbom, qt_prefix, texts)


def _files_linked(link_trace):
    """The files the linker took code from, each once: libraries (whose
    members it names) and objects."""
    found = []
    with open(link_trace, encoding="utf-8") as trace:
        for line in trace:
            path = os.path.realpath(re.sub(r"\(.*\)$", "", line.strip()))
            if path not in found:
                found.append(path)
    return found


def _under(paths, folder):
    """Those of PATHS in FOLDER, relative to it."""
    prefix = os.path.realpath(folder) + os.sep
    return [path[len(prefix):] for path in paths if path.startswith(prefix)]


def _debian_library_files(qt_prefix):
    """The files that Qt's build put into its prefix from the libraries it
    built from Debian's sources, as it recorded them: the source's name of
    each."""
    owners = {}
    for record in glob.glob(os.path.join(glob.escape(qt_prefix), "debian-sources", "*.files")):
        name = os.path.basename(record).split("_")[0]
        with open(record, encoding="utf-8") as listing:
            owners.update(dict.fromkeys(listing.read().split(), name))
    return owners


def _qt_part(parts, qt_sbom, debian_package, built_with, texts):
    if "qt" not in parts:
        qt_document = qt_sbom.packages["SPDXRef-Package-qtbase"]
        source = debian.source_of(debian_package)
        # Debian's copyright file of the source Qt is built from covers every
        # file of it, the third-party code included, with the full texts.
        titles = add_debian_copyright(texts, source.name, source.version, debian.copyright_file(debian_package))
        parts["qt"] = Component(
            key="qt", name="Qt (qtbase)", version=qt_document["PackageVersion"], supplier="The Qt Company",
            licence=DEBIAN_SOURCE_LICENCES[source.name], copyright=qt_document["PackageCopyrightText"],
            debian_source=source, built_with=built_with, texts=titles)
    return parts["qt"]


def _add_qt_file(parts, qt, shipped, relative, qt_sbom, qt_prefix, texts):
    owner = qt_sbom.owner(relative)
    if owner is None:
        # Qt installs the objects a static library cannot carry (its
        # resources, a plugin's registration) beside the libraries, and its
        # bill of materials lists only the libraries: they are Qt's own code.
        if "/objects-" in f"/{relative}":
            return
        raise NoticeError(f"{shipped}: the linker took {relative} from Qt, which Qt's bill of materials does not list")
    for package in qt_sbom.third_party_in(owner):
        qt_name = qt_sbom.packages[package]["PackageName"]
        if qt_name in QT_PARTS_FROM_DEBIAN_SOURCES:
            part = _debian_source_part(parts, QT_PARTS_FROM_DEBIAN_SOURCES[qt_name], qt_name, qt, qt_prefix, texts)
        elif "-system-3rdparty-" in package:
            if qt_name in QT_SYSTEM_LIBRARIES_NOT_COMPILED_IN:
                continue
            raise NoticeError(f"{shipped}: Qt's bill of materials says it links {qt_name}, "
                              f"which packaging/notices/catalogue.py does not name")
        else:
            part = _bundled_part(parts, package, qt, qt_sbom, texts)
        if shipped not in part.files:
            part.files.append(shipped)


def _bundled_part(parts, package, qt, qt_sbom, texts):
    if package not in parts:
        fields = qt_sbom.packages[package]
        licence = fields["PackageLicenseConcluded"]
        titles = list(qt.texts)
        for reference, text in qt_sbom.licence_texts.items():
            if reference in licence.split():
                texts.setdefault(reference, text)
                titles.append(reference)
        parts[package] = Component(
            key=package.removeprefix("SPDXRef-Package-"), name=qt_sbom.name(package),
            version=fields["PackageVersion"], supplier=f"bundled in Qt {qt.version}", licence=licence,
            copyright=fields["PackageCopyrightText"], debian_source=qt.debian_source,
            built_with=f"within {qt.name}", texts=titles)
    return parts[package]


def _debian_source_part(parts, name, qt_name, qt, qt_prefix, texts):
    """A library Qt's build took from Debian's source NAME, as that build
    recorded it: the source's copyright file, named by its version."""
    if name not in parts:
        records = glob.glob(os.path.join(glob.escape(qt_prefix), "debian-sources", f"{name}_*.copyright"))
        if len(records) != 1:
            raise NoticeError(f"Qt's bill of materials names {qt_name}, which Qt is built with from Debian's "
                              f"source {name}, and {qt_prefix}/debian-sources has {len(records)} records of it, "
                              f"not one")
        version = os.path.basename(records[0])[len(name) + 1:-len(".copyright")]
        parts[name] = Component(
            key=name, name=name, version=version, supplier="Debian", licence=DEBIAN_SOURCE_LICENCES[name],
            copyright=first_copyright(records[0]) or f"see Debian's copyright file of {name}",
            debian_source=debian.source_package(name, version),
            built_with=f"from Debian's source by scripts/build-qt-windows, within {qt.name}",
            texts=add_debian_copyright(texts, name, version, records[0]))
    return parts[name]


def _add_debian_file(parts, shipped, origin, texts):
    """SHIPPED holds ORIGIN, a file a Debian package installed."""
    package = debian.binary_package(origin)
    if package is None:
        raise NoticeError(f"{shipped}: no part is known to ship it ({origin} is neither the program's, "
                          f"nor Qt's, nor installed by a Debian package)")
    if package not in parts:
        source = debian.source_of(package)
        if source.name not in DEBIAN_SOURCE_LICENCES:
            raise NoticeError(f"{shipped}: the licence of Debian's {source.name}, which {package} comes from, "
                              f"is not in packaging/notices/catalogue.py")
        copyright_path = debian.copyright_file(package)
        version = debian.installed_version(package)
        parts[package] = Component(
            key=package, name=package, version=version, supplier="Debian", licence=DEBIAN_SOURCE_LICENCES[source.name],
            copyright=first_copyright(copyright_path) or f"see Debian's copyright file of {package}",
            debian_source=source, built_using=debian.built_using(package), built_with="as Debian built it",
            texts=add_debian_copyright(texts, package, version, copyright_path))
    if shipped not in parts[package].files:
        parts[package].files.append(shipped)
