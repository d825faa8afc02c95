# SPDX-License-Identifier: GPL-3.0-or-later
"""The parts of the Windows packages, found from where each shipped file came
from: the program, Qt's DLLs and plugins (with what Qt's own bill of
materials says they compile in), and the DLLs Debian's packages installed."""
import glob
import os

import debian
from catalogue import DEBIAN_SOURCE_LICENCES
from component import Component
from debian import NoticeError
from qt_sbom import QtSbom
from texts import add_debian_copyright, first_copyright


def gather(program, program_origin, shipped_from, qt_prefix, qt_debian_package, qt_built_with, texts):
    """SHIPPED_FROM maps each shipped file to the file it is a copy of; the
    program's own go to PROGRAM. Returns the third-party parts."""
    documents = glob.glob(os.path.join(qt_prefix, "sbom", "*.spdx"))
    if len(documents) != 1:
        raise NoticeError(f"{qt_prefix}/sbom has {len(documents)} SPDX documents of Qt, not one")
    with open(documents[0], encoding="utf-8") as document:
        qt_sbom = QtSbom(document.read())
    parts = {}
    for shipped, origin in sorted(shipped_from.items()):
        if os.path.realpath(origin) == os.path.realpath(program_origin):
            program.files.append(shipped)
        elif _is_under(origin, qt_prefix):
            qt = _qt_part(parts, qt_sbom, qt_debian_package, qt_built_with, texts)
            _add_qt_file(parts, qt, shipped, os.path.relpath(origin, qt_prefix), qt_sbom, texts)
        else:
            _add_debian_file(parts, shipped, origin, texts)
    return list(parts.values())


def _is_under(path, folder):
    return os.path.commonpath([os.path.realpath(path), os.path.realpath(folder)]) == os.path.realpath(folder)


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


def _add_qt_file(parts, qt, shipped, relative, qt_sbom, texts):
    owner = qt_sbom.owner(relative)
    if owner is None:
        raise NoticeError(f"{shipped}: Qt's bill of materials does not list {relative}")
    qt.files.append(shipped)
    for package in qt_sbom.third_party_in(owner):
        fields = qt_sbom.packages[package]
        if package not in parts:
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
        parts[package].files.append(shipped)


def _add_debian_file(parts, shipped, origin, texts):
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
    parts[package].files.append(shipped)
