#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes, into a package's folder, the program's licence, the notices of every
part that ships and the bill of materials, from what the folder holds and
where each file came from. A file no part accounts for stops it.

Usage:
  make_notices.py windows FOLDER --shipped-from LIST --program-origin EXE --link-trace FILE
      --qt-prefix DIR --qt-debian-package PACKAGE --qt-built-with TEXT COMMON...
  make_notices.py web FOLDER --link-trace FILE --build-dir DIR COMMON...
COMMON: --name --version --supplier --licence SPDX-ID --licence-text FILE
  --copyright TEXT --source-archive FILE --licence-file NAME --notices-file NAME
  --sbom-file NAME
"""
import argparse
import hashlib
import os
import shutil
import sys

import cyclonedx
import notices_file
import web_parts
import windows_parts
from component import Component, Notices
from debian import NoticeError

EDITIONS = {"windows": "Windows", "web": "site web"}


def main():
    arguments = _parser().parse_args()
    folder = arguments.folder
    # What this writes into the folder, which the site's files are not.
    own = {arguments.licence_file, arguments.notices_file, arguments.sbom_file}
    texts = {}
    program = Component(key=arguments.name, name=arguments.name, version=arguments.version,
                        supplier=arguments.supplier, licence=arguments.licence, copyright=arguments.copyright,
                        texts=[arguments.licence_file])
    shutil.copyfile(arguments.licence_text, os.path.join(folder, arguments.licence_file))
    if arguments.edition == "windows":
        shipped_from = {}
        with open(arguments.shipped_from, encoding="utf-8") as listing:
            for line in listing:
                shipped, origin = line.rstrip("\n").split("\t")
                shipped_from[shipped] = origin
        parts = windows_parts.gather(program, arguments.program_origin, arguments.link_trace, shipped_from,
                                     arguments.qt_prefix, arguments.qt_debian_package, arguments.qt_built_with,
                                     texts)
    else:
        site_files = [name for name in _files(folder) if name not in own]
        parts = web_parts.gather(program, site_files, arguments.link_trace, arguments.build_dir, texts)
    program.files += [arguments.licence_file, arguments.notices_file]
    source_archive = {"name": os.path.basename(arguments.source_archive),
                      "sha256": _sha256(arguments.source_archive)}
    notices = Notices(program=program, components=parts, texts=texts)
    notices_file.write(os.path.join(folder, arguments.notices_file), notices, EDITIONS[arguments.edition],
                       arguments.licence_file, source_archive)
    file_sha256 = {name: _sha256(os.path.join(folder, name))
                   for name in _files(folder) if name != arguments.sbom_file}
    unaccounted = set(file_sha256) - {name for part in [program, *parts] for name in part.files}
    if unaccounted:
        raise NoticeError(f"no part accounts for {', '.join(sorted(unaccounted))}")
    cyclonedx.write(os.path.join(folder, arguments.sbom_file), notices, source_archive, file_sha256)


def _files(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
                  for root, _, names in os.walk(folder) for name in names)


def _sha256(path):
    with open(path, "rb") as content:
        return hashlib.file_digest(content, "sha256").hexdigest()


def _parser():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("edition", choices=EDITIONS)
    parser.add_argument("folder")
    for option in ("name", "version", "supplier", "licence", "licence-text", "copyright", "source-archive",
                   "licence-file", "notices-file", "sbom-file"):
        parser.add_argument(f"--{option}", required=True)
    for option in ("shipped-from", "program-origin", "qt-prefix", "qt-debian-package", "qt-built-with",
                   "link-trace", "build-dir"):
        parser.add_argument(f"--{option}")
    return parser


if __name__ == "__main__":
    try:
        main()
    except NoticeError as error:
        sys.exit(f"make_notices: {error}")
