# SPDX-License-Identifier: GPL-3.0-or-later
"""Zips a folder so that the same files always give the same zip: entries in
sorted order, all dated SOURCE_DATE_EPOCH, and no extra fields (which would
carry each file's access and change times).

Usage: SOURCE_DATE_EPOCH=<seconds> make_zip.py ZIP FOLDER (the folder goes in
under its own name)
"""

import os
import sys
import time
import zipfile


def main():
    zip_path, folder = sys.argv[1], os.path.abspath(sys.argv[2])
    base = os.path.dirname(folder)
    date = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    names = []
    for root, _, files in os.walk(folder):
        names += [os.path.relpath(os.path.join(root, file), base) for file in files]
    with zipfile.ZipFile(zip_path, "w") as archive:
        for name in sorted(names):
            entry = zipfile.ZipInfo(name.replace(os.sep, "/"), date)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            with open(os.path.join(base, name), "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)


if __name__ == "__main__":
    main()
