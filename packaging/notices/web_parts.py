# SPDX-License-Identifier: GPL-3.0-or-later
"""The parts of the site: the program, emscripten's glue, and the libraries
emcc linked into the WebAssembly, as the linker's trace names them."""
import os
import re
import shutil

import debian
from catalogue import DEBIAN_SOURCE_LICENCES, EMSCRIPTEN_LIBRARIES
from component import Component
from debian import NoticeError
from texts import add_debian_copyright, first_copyright

GLUE = "masse_molaire.js"
WEBASSEMBLY = "masse_molaire.wasm"


def gather(program, site_files, link_trace, build_dir, texts):
    """Every file of the site is the program's; the glue and the WebAssembly
    also hold emscripten's code. Returns the third-party parts."""
    program.files.extend(site_files)
    emcc = shutil.which("emcc")
    if emcc is None:
        raise NoticeError("emcc is not on the PATH")
    root = os.path.dirname(os.path.realpath(emcc))
    package = debian.binary_package(emcc)
    if package is None:
        raise NoticeError(f"{emcc} is not installed by a Debian package")
    source = debian.source_of(package)
    version = debian.installed_version(package)
    upstream = re.sub(r"^\d+:|[~+-].*$", "", version)
    copyright_path = debian.copyright_file(package)
    titles = add_debian_copyright(texts, package, version, copyright_path)
    emscripten = Component(
        key="emscripten", name="emscripten (its JavaScript glue and runtime)", version=upstream,
        supplier="Debian", licence=DEBIAN_SOURCE_LICENCES[source.name], copyright=first_copyright(copyright_path),
        files=[GLUE, WEBASSEMBLY], debian_source=source, built_with="as Debian built it", texts=titles)
    parts = {"emscripten": emscripten}
    for library in _linked_libraries(link_trace, build_dir):
        name, folder, licence = EMSCRIPTEN_LIBRARIES[library]
        if library not in parts:
            parts[library] = Component(
                key=f"emscripten-{library}", name=name, version=_version(root, folder, upstream),
                supplier=f"bundled in emscripten {upstream}", licence=licence,
                copyright=f"see Debian's copyright file of {package}, files {folder}",
                files=[WEBASSEMBLY], debian_source=source,
                built_with="by emcc from emscripten's source, at its first use", texts=titles)
    return list(parts.values())


def _linked_libraries(link_trace, build_dir):
    """The emscripten libraries in the trace, by catalogue name; the project's
    own archives and objects, which the linker names from the build folder it
    runs in, are the program's."""
    found = []
    with open(link_trace, encoding="utf-8") as trace:
        for line in trace:
            path = re.sub(r"\(.*\)$", "", line.strip())
            if not path.endswith(".a") or not os.path.isabs(path) or \
                    os.path.realpath(path).startswith(os.path.realpath(build_dir) + os.sep):
                continue
            stem = os.path.basename(path)[:-2]
            while stem not in EMSCRIPTEN_LIBRARIES and "-" in stem:
                stem = stem.rsplit("-", 1)[0]
            if stem not in EMSCRIPTEN_LIBRARIES:
                raise NoticeError(f"{WEBASSEMBLY}: the linker took {path}, which packaging/notices/catalogue.py "
                                  f"does not name")
            if stem not in found:
                found.append(stem)
    if not found:
        raise NoticeError(f"{link_trace} names no library of emscripten's")
    return found


def _version(root, folder, emscripten_version):
    """The version of the code emscripten took from elsewhere, as its own
    notes give it; emscripten's own code has emscripten's version."""
    for note, pattern in (("VERSION", r"^(\S+)"), ("readme.txt", r"based on release (\S+?)\.?$")):
        path = os.path.join(root, folder, note)
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as text:
                match = re.search(pattern, text.read(), re.M)
            if match:
                return match.group(1)
    return emscripten_version
