#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one linter over the project and fails when it finds anything, each
finding given as FILE:LINE:COLUMN: what [check]. A linter that is missing
fails too, naming the Debian package that brings it.

Usage: lint.py shellcheck SOURCE
       lint.py clang-format SOURCE [--fix]
       lint.py eslint SOURCE --packages DIR
       lint.py reuse SOURCE

SOURCE is the tree to check. shellcheck takes every shell script, found by
its first line; clang-format every C++ file, --fix rewrites them; ESLint web/,
tests/web/ and tests/sbom/, with the packages tests/lint/package-lock.json pins, which
npm installs into DIR; reuse every file, for its copyright and licence and
the licence's text in LICENSES/. clang-tidy checks as the code compiles
(tests/lint/clang_tidy.cmake).
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

# Left out of every search: what git ignores at the top (the build folders,
# caches) and, anywhere, what npm and Python put beside the sources.
PRUNED_AT_TOP = re.compile(r"^(build.*|\.cache|\.git)$")
PRUNED_ANYWHERE = {"node_modules", "__pycache__", ".git"}
SHELLS = {"sh", "bash", "dash", "ksh"}
CPP_SUFFIXES = {".cpp", ".cc", ".cxx", ".h", ".hpp"}
# Each clang-format version lays out differently: the one clang-version names,
# which scripts/install-deps installs.
CLANG_VERSION = (HERE / "clang-version").read_text(encoding="utf-8").strip()


class Failed(Exception):
    """Ends the run with a failure and its reason."""


def tree_files(source):
    """Every file of the tree, as paths relative to it, in order."""
    for folder, subfolders, names in os.walk(source):
        at_top = Path(folder) == source
        subfolders[:] = sorted(name for name in subfolders if name not in PRUNED_ANYWHERE
                               and not (at_top and PRUNED_AT_TOP.match(name)))
        for name in sorted(names):
            yield (Path(folder) / name).relative_to(source)


def is_shell_script(path):
    """Whether the file's first line starts it with a shell, directly or through env."""
    try:
        with open(path, "rb") as file:
            first = file.readline(256)
    except OSError:
        return False
    if not first.startswith(b"#!"):
        return False
    words = first[2:].decode("utf-8", "replace").split()
    if words and Path(words[0]).name == "env":
        words = [word for word in words[1:] if not word.startswith("-")]
    return bool(words) and Path(words[0]).name in SHELLS


def command(name, package):
    """The command's path, or a failure naming the package to install."""
    path = shutil.which(name)
    if path is None:
        raise Failed(f"{name} is missing: it comes with Debian's package {package} "
                     f"(scripts/install-deps release installs it)")
    return path


def config_file(source, name):
    """A configuration the tool must read: without it, some tools fall back
    to their defaults without a word."""
    path = source / name
    if not path.is_file():
        raise Failed(f"{path} is missing")
    return path


def counted(number, noun):
    return f"{number} {noun}{'' if number == 1 else 's'}"


def report(tool, findings, checked, noun, where=""):
    """The verdict, after the findings themselves."""
    if findings:
        raise Failed(f"{tool}: {counted(findings, 'finding')} in {counted(checked, noun)}{where}, "
                     "each above as FILE:LINE:COLUMN: what [check]")
    print(f"{tool}: {counted(checked, noun)}{where}, no finding")


def shellcheck(source, _):
    scripts = [str(path) for path in tree_files(source) if is_shell_script(source / path)]
    if not scripts:
        raise Failed(f"shellcheck: no shell script under {source}")
    result = subprocess.run([command("shellcheck", "shellcheck"), "--format=gcc", *scripts], cwd=source,
                            capture_output=True, text=True)
    print(result.stdout + result.stderr, end="")
    findings = sum(1 for line in result.stdout.splitlines() if re.match(r"^.+:\d+:\d+: ", line))
    if result.returncode != 0 and findings == 0:
        raise Failed(f"shellcheck ended with status {result.returncode}")
    report("shellcheck", findings, len(scripts), "shell script")


def clang_format(source, arguments):
    files = [str(path) for path in tree_files(source) if path.suffix in CPP_SUFFIXES]
    if not files:
        raise Failed(f"clang-format: no C++ file under {source}")
    style = f"--style=file:{config_file(source, '.clang-format')}"
    tool = command(f"clang-format-{CLANG_VERSION}", f"clang-format-{CLANG_VERSION}")
    if arguments.fix:
        subprocess.run([tool, style, "-i", *files], cwd=source, check=True)
        print(f"clang-format: {counted(len(files), 'C++ file')} laid out")
        return
    result = subprocess.run([tool, style, "--dry-run", "--Werror", *files], cwd=source, capture_output=True,
                            text=True)
    print(result.stderr, end="")
    findings = sum(1 for line in result.stderr.splitlines() if "[-Wclang-format-violations]" in line)
    if result.returncode != 0 and findings == 0:
        raise Failed(f"clang-format ended with status {result.returncode}")
    if findings:
        print(f"{Path(__file__).resolve()} clang-format --fix {source} lays them out")
    report("clang-format", findings, len(files), "C++ file")


def npm_packages(folder):
    """ESLint and what it needs, as the lock file pins them, installed into
    the folder once for each version of the lock file."""
    node = command("node", "nodejs")
    npm = command("npm", "npm")
    folder.mkdir(parents=True, exist_ok=True)
    lock = (HERE / "package-lock.json").read_bytes()
    stamp = folder / "node_modules/.installed-lock-sha256"
    wanted = hashlib.sha256(lock).hexdigest()
    if not stamp.is_file() or stamp.read_text() != wanted:
        for name in ("package.json", "package-lock.json"):
            shutil.copyfile(HERE / name, folder / name)
        result = subprocess.run([npm, "ci", "--no-audit", "--no-fund", "--loglevel=error"], cwd=folder,
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise Failed(f"npm ci in {folder} failed:\n{result.stdout}{result.stderr}")
        stamp.write_text(wanted)
    # The configuration imports its packages from beside it.
    shutil.copyfile(HERE / "eslint.config.js", folder / "eslint.config.js")
    return node, folder / "node_modules/eslint/bin/eslint.js", folder / "eslint.config.js"


def eslint(source, arguments):
    node, eslint_js, config = npm_packages(Path(arguments.packages).resolve())
    folders = [folder for folder in ("web", "tests/web", "tests/sbom") if (source / folder).is_dir()]
    if not folders:
        raise Failed(f"eslint: neither web/ nor tests/web/ under {source}")
    # Run from the tree's root: the configuration's patterns are paths from there.
    result = subprocess.run([node, str(eslint_js), "--config", str(config), "--format", "json", *folders],
                            cwd=source, capture_output=True, text=True)
    try:
        results = json.loads(result.stdout)
    except json.JSONDecodeError:
        raise Failed(f"eslint ended with status {result.returncode}:\n{result.stdout}{result.stderr}") from None
    findings = 0
    for linted in results:
        path = Path(linted["filePath"]).relative_to(source)
        for message in linted["messages"]:
            level = "error" if message["severity"] == 2 else "warning"
            rule = message.get("ruleId") or "parse error"
            print(f"{path}:{message.get('line', 0)}:{message.get('column', 0)}: {level}: {message['message']} [{rule}]")
            findings += 1
    if not results:
        raise Failed(f"eslint: no file linted in {', '.join(folders)}")
    report("eslint", findings, len(results), "JavaScript file", " of " + " and ".join(f"{f}/" for f in folders))


def reuse(source, _):
    result = subprocess.run([command("reuse", "reuse"), "--root", str(source), "lint"], cwd=source,
                            capture_output=True, text=True)
    if result.returncode != 0:
        print(result.stdout + result.stderr, end="")
        raise Failed("reuse: some file lacks its copyright or licence, or a licence its text in LICENSES/ (above)")
    print(f"reuse: {result.stdout.strip().splitlines()[-1]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("tool", choices=["shellcheck", "clang-format", "eslint", "reuse"])
    parser.add_argument("source", type=Path)
    parser.add_argument("--fix", action="store_true", help="clang-format: lay the files out")
    parser.add_argument("--packages", help="eslint: the folder npm installs ESLint into")
    arguments = parser.parse_args()
    if arguments.tool == "eslint" and not arguments.packages:
        parser.error("eslint needs --packages")
    runs = {"shellcheck": shellcheck, "clang-format": clang_format, "eslint": eslint, "reuse": reuse}
    try:
        runs[arguments.tool](arguments.source.resolve(), arguments)
    except Failed as failure:
        sys.stdout.flush()
        sys.exit(f"lint: {failure}")


if __name__ == "__main__":
    main()
