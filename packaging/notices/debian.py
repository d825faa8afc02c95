# SPDX-License-Identifier: GPL-3.0-or-later
"""What this Debian machine's packages say of a file they installed: the
binary package, the source package it was built from, exactly, and its
copyright file."""
import os
import re
import subprocess

from component import DebianSource


class NoticeError(Exception):
    """A part that ships and cannot be accounted for."""


def binary_package(path):
    """The installed package that owns PATH, following links, or None."""
    result = subprocess.run(["dpkg-query", "-S", os.path.realpath(path)], capture_output=True, text=True)
    if result.returncode != 0:
        return None
    return result.stdout.split(":", 1)[0].strip()


def installed_version(package):
    return _query(package, "${Version}")


def source_of(package):
    """The source package PACKAGE was built from, exactly."""
    return source_package(_query(package, "${source:Package}"), _query(package, "${source:Version}"))


def built_using(package):
    """The further sources Debian built PACKAGE from (its Built-Using field),
    as MinGW's C++ runtime is built from GCC's own source."""
    field = _query(package, "${Built-Using}")
    return [source_package(name, version) for name, version in re.findall(r"([^\s,]+) \(= ([^)]+)\)", field)]


def source_package(name, version):
    """A source package at its version, with the checksum of its .dsc as
    this machine's apt sources give it."""
    dsc = f"{name}_{version.split(':', 1)[-1]}.dsc"
    shown = subprocess.run(["apt-cache", "showsrc", name], capture_output=True, text=True).stdout
    for record in shown.split("\n\n"):
        if re.search(rf"^Version: {re.escape(version)}$", record, re.M):
            match = re.search(rf"^ ([0-9a-f]{{64}}) \d+ {re.escape(dsc)}$", record, re.M)
            if match:
                return DebianSource(name, version, dsc, match.group(1), release())
    raise NoticeError(f"apt knows no source of {name} {version} (no deb-src entry for it): "
                      f"scripts/install-deps adds them")


def copyright_file(package):
    path = f"/usr/share/doc/{package}/copyright"
    if not os.path.isfile(path):
        raise NoticeError(f"{package} has no copyright file at {path}")
    return path


def release():
    with open("/etc/os-release", encoding="utf-8") as os_release:
        match = re.search(r"^VERSION_CODENAME=(\S+)$", os_release.read(), re.M)
    return match.group(1) if match else "unstable"


def _query(package, field):
    return subprocess.run(["dpkg-query", "-W", f"-f={field}", package], capture_output=True, text=True,
                          check=True).stdout.strip()
