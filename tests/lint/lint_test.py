#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""lint.py, and clang-tidy as the build runs it (clang_tidy.cmake), on small
trees made for each case, with the project's own configurations: a finding
fails the run or the build and is named by file, line and check; a tree
without one passes; a missing tool fails, naming its package. Without these, a
linter that finds its files wrongly, or a lost configuration, would pass in
silence.

Usage: lint_test.py NPM_FOLDER   (where lint.py installs ESLint)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
PROJECT = HERE.parent.parent
NPM_FOLDER = None
CLANG_VERSION = (HERE / "clang-version").read_text(encoding="utf-8").strip()

CLANG_TIDY_FAULT = """\
int Sign(int value) {
    if (value > 0) {
        return 1;
    } else {
        return 1;
    }
}
"""

# A file's licence line, written so that the tools that read this file do not
# take it for its own.
def licence_line(licence):
    return "// SPDX-License-" + f"Identifier: {licence}\n"


# Every file of a tree ours under the GPL, as the project's .reuse/dep5 says.
DEP5 = ("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n\n"
        "Files: *\nCopyright: 2026 Nous\nLicense: GPL-3.0-or-later\n")
LICENSED = {".reuse/dep5": DEP5, "LICENSES/GPL-3.0-or-later.txt": "GNU GENERAL PUBLIC LICENSE\n"}

# tool, files of the tree, what the report must say
FINDINGS = [
    ("shellcheck", {"scripts/start": "#!/usr/bin/env bash\necho $1\n"}, ["scripts/start:2:6: ", "[SC2086]"]),
    ("shellcheck", {"debian/tests/smoke": "#!/bin/sh\ncd $HOME\n"}, ["debian/tests/smoke:2:4: ", "[SC2086]"]),
    ("clang-format", {"calc/sum.cpp": "int Sum(int a, int b) {\n  return a+b;\n}\n"},
     ["calc/sum.cpp:2:", "[-Wclang-format-violations]", "lint.py clang-format --fix"]),
    ("eslint", {"web/page.js": "const unused = 1;\n"}, ["web/page.js:1:7: error: ", "[no-unused-vars]"]),
    # The template's placeholders leave the lines and columns as they are.
    ("eslint", {"web/sw.js.in": 'const FILES = [@CACHED_FILES@];\nself.oninstall = () => FILES;\nlet later;\n'},
     ["web/sw.js.in:3:5: error: ", "[no-unused-vars]"]),
    ("eslint", {"tests/web/drive.mjs": "notDefined();\n"}, ["tests/web/drive.mjs:1:1: error: ", "[no-undef]"]),
    # A licence named without its text, and a file outside what dep5 covers.
    ("reuse", {**LICENSED, "web/page.js": licence_line("MIT")}, ["Missing licenses: MIT"]),
    ("reuse", {"LICENSES/GPL-3.0-or-later.txt": "GNU GENERAL PUBLIC LICENSE\n",
               "web/page.js": licence_line("GPL-3.0-or-later")},
     ["web/page.js", "Files with copyright information: 0 / "]),
]

# tool, files of a tree without a finding, what the report must say
CLEAN = [
    # Only shell scripts, found by their first line, outside build folders
    # and npm's packages.
    ("shellcheck", {"scripts/start": '#!/bin/sh\necho "$1"\n', "scripts/convert": "#!/usr/bin/env python3\nx = $1\n",
                    "notes.sh.txt": "echo $1\n", "build/release/run": "#!/bin/sh\necho $1\n",
                    "tests/web/node_modules/tool/run": "#!/bin/sh\necho $1\n"},
     ["1 shell script, no finding"]),
    ("clang-format", {"calc/sum.cpp": "int Sum(int a, int b) {\n    return a + b;\n}\n"}, ["1 C++ file, no finding"]),
    # The page's globals in web/; node's and the page's in tests/web/, whose
    # functions run in the page too; the service worker's in its template.
    ("eslint", {"web/page.js": 'document.title = "x";\n',
                "web/sw.js.in": 'const CACHE = "v-@CACHE_VERSION@";\nconst FILES = [@CACHED_FILES@];\n'
                                'self.oninstall = () => caches.open(CACHE).then((cache) => cache.addAll(FILES));\n',
                "tests/web/drive.mjs": "process.exitCode = document.title ? 0 : 1;\n"},
     ["3 JavaScript files of web/ and tests/web/, no finding"]),
    ("reuse", {**LICENSED, "web/page.js": licence_line("GPL-3.0-or-later")}, ["compliant"]),
]


class Tree:
    """A temporary source tree with the project's configurations and the
    given files."""

    def __init__(self, files):
        self.folder = tempfile.TemporaryDirectory(prefix="lint-test-")
        self.root = Path(self.folder.name) / "source"
        self.build = Path(self.folder.name) / "build"
        self.root.mkdir()
        for name in (".clang-format", ".clang-tidy"):
            shutil.copyfile(PROJECT / name, self.root / name)
        self.names = list(files)
        for name, text in files.items():
            self.write(name, text)

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def lint(self, tool, path=None):
        arguments = {"eslint": ["--packages", NPM_FOLDER]}
        environment = dict(os.environ, PATH=path) if path is not None else None
        return subprocess.run([sys.executable, str(HERE / "lint.py"), tool, str(self.root), *arguments.get(tool, [])],
                              capture_output=True, text=True, env=environment)

    def build_checked(self, version=CLANG_VERSION):
        """Configures the tree once, as the project is configured with
        MASSE_LINT, with clang-tidy on its calc/ folder, not on tests/; then
        builds it with ninja."""
        lint = self.root / "lint"
        if not (self.build / "build.ninja").is_file():
            lint.mkdir(exist_ok=True)
            shutil.copyfile(HERE / "clang_tidy.cmake", lint / "clang_tidy.cmake")
            (lint / "clang-version").write_text(f"{version}\n")
            def target(folder):
                units = [name for name in self.names if name.startswith(f"{folder}/") and name.endswith(".cpp")]
                return f"add_library({folder} OBJECT {' '.join(units)})\n" if units else ""

            self.write("CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\nproject(fixture LANGUAGES CXX)\n"
                                         "include(lint/clang_tidy.cmake)\n" + target("calc")
                                         + "unset(CMAKE_CXX_CLANG_TIDY)\n" + target("tests"))
            configured = subprocess.run(["cmake", "-G", "Ninja", "-S", str(self.root), "-B", str(self.build)],
                                        capture_output=True, text=True)
            if configured.returncode != 0:
                return configured
        return subprocess.run(["ninja", "-C", str(self.build)], capture_output=True, text=True)

    def close(self):
        self.folder.cleanup()


class TreeCase(unittest.TestCase):
    """A case on trees of its own, removed after it."""

    def tree(self, files):
        tree = Tree(files)
        self.addCleanup(tree.close)
        return tree

    def assertReports(self, result, status, expected):
        report = result.stdout + result.stderr
        self.assertEqual(result.returncode, status, report)
        for text in expected:
            self.assertIn(text, report)


class LintTest(TreeCase):
    def test_a_finding_fails_with_its_file_line_and_check(self):
        for tool, files, expected in FINDINGS:
            with self.subTest(tool=tool, files=list(files)):
                self.assertReports(self.tree(files).lint(tool), 1, expected)

    def test_a_tree_without_finding_passes(self):
        for tool, files, expected in CLEAN:
            with self.subTest(tool=tool):
                self.assertReports(self.tree(files).lint(tool), 0, expected)

    def test_a_missing_tool_fails_naming_its_package(self):
        # Python is started by its path; nothing else can be found.
        empty = tempfile.TemporaryDirectory()
        self.addCleanup(empty.cleanup)
        packages = {"shellcheck": "shellcheck", "clang-format": f"clang-format-{CLANG_VERSION}", "eslint": "nodejs",
                    "reuse": "reuse"}
        for tool, files, _ in CLEAN:
            with self.subTest(tool=tool):
                self.assertReports(self.tree(files).lint(tool, path=empty.name), 1,
                                   [f"Debian's package {packages[tool]} "])

    def test_nothing_to_check_fails(self):
        for tool in ("shellcheck", "clang-format"):
            with self.subTest(tool=tool):
                self.assertReports(self.tree({"README": "nothing here\n"}).lint(tool), 1, [f"lint: {tool}: "])

    def test_a_missing_configuration_fails(self):
        # Without it, clang-format would use its defaults.
        tree = self.tree(next(files for tool, files, _ in CLEAN if tool == "clang-format"))
        (tree.root / ".clang-format").unlink()
        self.assertReports(tree.lint("clang-format"), 1, [".clang-format is missing"])


class ClangTidyInTheBuild(TreeCase):
    """clang-tidy as the build runs it: on the program's folders, its findings
    failing the build, each unit checked again when it or a header changes.
    ninja and cmake end with status 1 when they fail."""

    def test_a_finding_fails_the_build_with_its_file_line_and_check(self):
        tree = self.tree({"calc/sign.cpp": CLANG_TIDY_FAULT})
        self.assertReports(tree.build_checked(), 1, ["calc/sign.cpp:2:5: error: ", "[bugprone-branch-clone"])

    def test_the_tests_are_not_checked(self):
        tree = self.tree({"calc/sum.cpp": "int Sum(int a, int b) { return a + b; }\n",
                          "tests/sign.cpp": CLANG_TIDY_FAULT})
        self.assertReports(tree.build_checked(), 0, [])

    def test_a_header_changed_after_a_pass_is_checked_again(self):
        tree = self.tree({"calc/sign.h": "inline int Sign(int value) { return value > 0 ? 1 : -1; }\n",
                          "calc/use.cpp": '#include "sign.h"\nint Use() { return Sign(2); }\n'})
        self.assertReports(tree.build_checked(), 0, [])
        self.assertReports(tree.build_checked(), 0, ["no work to do"])
        tree.write("calc/sign.h", "inline " + CLANG_TIDY_FAULT)
        self.assertReports(tree.build_checked(), 1, ["calc/sign.h:2:5: error: ", "[bugprone-branch-clone"])

    def test_a_missing_tool_or_configuration_fails_the_configuration(self):
        tree = self.tree({"calc/sum.cpp": "int Sum(int a, int b) { return a + b; }\n"})
        self.assertReports(tree.build_checked(version="999"), 1,
                          ["clang-tidy-999 is missing: it comes with Debian's package clang-tidy-999"])
        tree = self.tree({"calc/sum.cpp": "int Sum(int a, int b) { return a + b; }\n"})
        (tree.root / ".clang-tidy").unlink()
        self.assertReports(tree.build_checked(), 1, [".clang-tidy is missing"])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    NPM_FOLDER = sys.argv.pop(1)
    unittest.main()
