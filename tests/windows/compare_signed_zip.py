#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that signing changes nothing in the portable zip but the program's
signature: the same entries with the same dates and modes, the same bytes in
every one but the program and the bill of materials, the same program once
the signature, its place in the header, the header's checksum (which signing
recomputes) and the padding before it are taken out, and the same bill of
materials but for the signed program's checksum, which it gives. Prints what
differs.

Usage: compare_signed_zip.py UNSIGNED.zip SIGNED.zip PROGRAM_NAME
"""

import hashlib
import json
import struct
import sys
import zipfile

CHECKSUM = 64  # offsets in the PE32+ optional header
CERTIFICATE_TABLE = 112 + 4 * 8


def without_signature(image):
    """The image with its Authenticode signature and what signing writes
    about it zeroed or cut off."""
    image = bytearray(image)
    optional_header = struct.unpack_from("<I", image, 0x3C)[0] + 24
    if struct.unpack_from("<H", image, optional_header)[0] != 0x20B:
        sys.exit("compare_signed_zip: the program is not a 64-bit PE image")
    struct.pack_into("<I", image, optional_header + CHECKSUM, 0)
    offset, size = struct.unpack_from("<II", image, optional_header + CERTIFICATE_TABLE)
    if size:
        del image[offset:]
    struct.pack_into("<II", image, optional_header + CERTIFICATE_TABLE, 0, 0)
    # The signature starts on an 8-byte boundary.
    return bytes(image).rstrip(b"\0")


def bill_without_program(text, program):
    """The bill of materials with the program's checksum, and the serial
    number derived from the whole, left out; and that checksum."""
    bill = json.loads(text)
    bill.pop("serialNumber")
    (entry,) = [component for component in bill["components"]
                if component["type"] == "file" and component["name"] == program]
    digest = entry.pop("hashes")[0]["content"]
    return bill, digest


def main():
    unsigned_path, signed_path, program = sys.argv[1:]
    with zipfile.ZipFile(unsigned_path) as unsigned, zipfile.ZipFile(signed_path) as signed:
        before = {entry.filename: entry for entry in unsigned.infolist()}
        after = {entry.filename: entry for entry in signed.infolist()}
        if list(before) != list(after):
            sys.exit(f"compare_signed_zip: the entries differ: {sorted(set(before) ^ set(after))}")
        programs = [name for name in before if name.rsplit("/", 1)[-1] == program]
        if len(programs) != 1:
            sys.exit(f"compare_signed_zip: {program} is in the zip {len(programs)} times")
        for name, entry in before.items():
            other = after[name]
            if (entry.date_time, entry.external_attr) != (other.date_time, other.external_attr):
                sys.exit(f"compare_signed_zip: {name}'s date or mode differs")
            old, new = unsigned.read(name), signed.read(name)
            if name in programs:
                if old == new:
                    sys.exit(f"compare_signed_zip: {name} is not signed")
                if without_signature(old) != without_signature(new):
                    sys.exit(f"compare_signed_zip: {name} differs beyond its signature")
                print(f"compare_signed_zip: only {name} differs: {len(new) - len(old)} bytes of "
                      "signature and padding at its end, their place in its header, and the "
                      "header's checksum")
            elif name.endswith(".cdx.json"):
                (before_bill, _), (after_bill, digest) = (bill_without_program(old, program),
                                                          bill_without_program(new, program))
                if before_bill != after_bill:
                    sys.exit(f"compare_signed_zip: {name} differs beyond the program's checksum")
                if digest != hashlib.sha256(signed.read(programs[0])).hexdigest():
                    sys.exit(f"compare_signed_zip: {name} does not give the signed program's checksum")
            elif old != new:
                sys.exit(f"compare_signed_zip: {name} differs")


if __name__ == "__main__":
    main()
