# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the bill of materials as CycloneDX 1.6 JSON: the program as the
subject, each third-party part as a library with where it occurs, and each
shipped file with its checksum."""
import datetime
import json
import os
import urllib.parse
import uuid

CYCLONEDX_VERSION = "1.6"


def write(path, notices, source_archive, file_sha256):
    """FILE_SHA256: the checksum of every file the package holds, by its path
    in the package."""
    program = notices.program
    document = {
        "bomFormat": "CycloneDX",
        "specVersion": CYCLONEDX_VERSION,
        "version": 1,
        "metadata": {
            "timestamp": _timestamp(),
            "tools": {"components": [{"type": "application", "name": "packaging/notices/make_notices.py",
                                      "version": program.version}]},
            "component": _component(program, "application") | {
                "externalReferences": [{"type": "source-distribution", "url": source_archive["name"],
                                        "hashes": [_sha256(source_archive["sha256"])]}]},
        },
        "components": [_component(part, "library") for part in sorted(notices.components, key=lambda p: p.key)]
        + [{"type": "file", "bom-ref": f"file:{name}", "name": name, "hashes": [_sha256(digest)]}
           for name, digest in sorted(file_sha256.items())],
    }
    # The same parts give the same document, serial number included.
    text = json.dumps(document, ensure_ascii=False, indent=1, sort_keys=True)
    document["serialNumber"] = f"urn:uuid:{uuid.uuid5(uuid.NAMESPACE_URL, text)}"
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, ensure_ascii=False, indent=1)
        out.write("\n")


def _component(part, kind):
    component = {
        "type": kind,
        "bom-ref": part.key,
        "name": part.name,
        "version": part.version,
        "supplier": {"name": part.supplier},
        "licenses": [{"expression": part.licence}],
        "copyright": part.copyright,
        "evidence": {"occurrences": [{"location": name} for name in sorted(part.files)]},
    }
    properties = []
    if part.debian_source:
        component["purl"] = _purl(part.debian_source)
        properties += _source_properties(part.debian_source)
    if part.built_using:
        component["pedigree"] = {"ancestors": [
            {"type": "library", "bom-ref": f"{part.key}+{source.name}", "name": source.name,
             "version": source.version, "purl": _purl(source), "properties": _source_properties(source)}
            for source in part.built_using]}
    if part.built_with:
        properties.append({"name": "masse-molaire:built-with", "value": part.built_with})
    if properties:
        component["properties"] = properties
    return component


def _purl(source):
    version = urllib.parse.quote(source.version, safe="~")
    return f"pkg:deb/debian/{source.name}@{version}?arch=source&distro=debian-{source.release}"


def _source_properties(source):
    return [{"name": "debian:source", "value": f"{source.name} {source.version}"},
            {"name": "debian:dsc", "value": source.dsc},
            {"name": "debian:dsc-sha256", "value": source.dsc_sha256}]


def _sha256(digest):
    return {"alg": "SHA-256", "content": digest}


def _timestamp():
    moment = datetime.datetime.fromtimestamp(int(os.environ.get("SOURCE_DATE_EPOCH", "0")), datetime.timezone.utc)
    return moment.strftime("%Y-%m-%dT%H:%M:%SZ")
