#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one linter over the project and fails when it finds anything, each
finding given as FILE:LINE:COLUMN: what [check]. A linter that is missing
fails too, naming the Debian package that brings it.

Usage: lint.py shellcheck SOURCE
       lint.py clang-format SOURCE [--fix]
       lint.py clang-tidy SOURCE --build BUILD
       lint.py eslint SOURCE --packages DIR

SOURCE is the tree to check. shellcheck takes every shell script, found by
its first line; clang-format every C++ file, --fix rewrites them; clang-tidy
the translation units of calc/, design/ and ui/ in BUILD's
compile_commands.json; ESLint web/ and tests/web/, with the packages
tests/lint/package-lock.json pins, which npm installs into DIR.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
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
TIDY_FOLDERS = ("calc", "design", "ui")
# Each version of clang-format and clang-tidy lays out and checks differently:
# the one clang-version names, which scripts/install-deps installs.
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


def clang_tool(name):
    """The versioned command of clang-format or clang-tidy, named as its
    package is."""
    return command(f"{name}-{CLANG_VERSION}", f"{name}-{CLANG_VERSION}")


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
    tool = clang_tool("clang-format")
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


class TidyRecord:
    """Which translation units passed clang-tidy, and with what: the tool, its
    configuration, this script, the compile command, and the size and time of
    the source and of every header ninja says it included. Only a pass is
    kept, so a finding shows at every run; a unit whose object is older than
    one of its files is checked again, since its list of headers may be old."""

    def __init__(self, source, build, config, tool):
        self.folder = build / "tests/lint/clang-tidy-passed"
        self.deps = self.ninja_deps(build)
        tool_path = Path(tool)
        self.common = [str(tool_path.resolve()), tool_path.stat().st_mtime_ns, config.read_text(encoding="utf-8"),
                       Path(__file__).read_text(encoding="utf-8"), str(source)]

    @staticmethod
    def ninja_deps(build):
        """Each object's inputs, from ninja's log of them, or none without ninja."""
        ninja = shutil.which("ninja")
        if ninja is None or not (build / "build.ninja").is_file():
            return {}
        text = subprocess.run([ninja, "-C", str(build), "-t", "deps"], capture_output=True, text=True).stdout
        deps, current = {}, None
        for line in text.splitlines():
            if line.startswith("    ") and current is not None:
                deps[current].append(line.strip())
            elif line and not line.startswith(" "):
                current = line.split(":")[0]
                deps[current] = []
        return deps

    def key(self, entry):
        words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        output = words[words.index("-o") + 1] if "-o" in words else None
        inputs = self.deps.get(output)
        if not inputs:
            return None
        try:
            built = (Path(entry["directory"]) / output).stat().st_mtime_ns
            stats = [(name, os.stat(Path(entry["directory"]) / name)) for name in inputs]
        except OSError:
            return None
        if any(stat.st_mtime_ns > built for _, stat in stats):
            return None
        state = self.common + [words] + [(name, stat.st_size, stat.st_mtime_ns) for name, stat in stats]
        return hashlib.sha256(json.dumps(state).encode()).hexdigest()

    def path(self, file):
        return self.folder / hashlib.sha256(file.encode()).hexdigest()

    def passed(self, file, key):
        return key is not None and self.path(file).is_file() and self.path(file).read_text() == key

    def keep(self, file, key):
        if key is not None:
            self.folder.mkdir(parents=True, exist_ok=True)
            self.path(file).write_text(key)


DIAGNOSTIC = re.compile(r"^(?P<file>[^ :][^:]*):(?P<line>\d+):(?P<column>\d+): (?P<level>warning|error): ")
GENERATED = re.compile(r"^\d+ (warning|error)s? (and \d+ errors? )?generated\.$")


def clang_tidy(source, arguments):
    build = Path(arguments.build).resolve()
    database = build / "compile_commands.json"
    if not database.is_file():
        raise Failed(f"{database} is missing: configure the build with CMAKE_EXPORT_COMPILE_COMMANDS=ON")
    config = config_file(source, ".clang-tidy")
    tool = clang_tool("clang-tidy")
    folders = tuple(f"{source / folder}/" for folder in TIDY_FOLDERS)
    units = {}
    for entry in json.loads(database.read_text(encoding="utf-8")):
        file = str((Path(entry["directory"]) / entry["file"]).resolve())
        if file.startswith(folders):
            units.setdefault(file, entry)
    if not units:
        raise Failed(f"clang-tidy: {database} compiles nothing of {', '.join(TIDY_FOLDERS)}")
    record = TidyRecord(source, build, config, tool)
    # The project's own headers, not those the build generates.
    header_filter = "^" + re.escape(str(source)) + "/(" + "|".join(TIDY_FOLDERS) + ")/"

    def check(file):
        key = record.key(units[file])
        if record.passed(file, key):
            return file, None, 0
        result = subprocess.run([tool, "--quiet", f"--config-file={config}", f"--header-filter={header_filter}",
                                 "-p", str(build), file], capture_output=True, text=True)
        if result.returncode == 0 and not any(DIAGNOSTIC.match(line) for line in result.stdout.splitlines()):
            record.keep(file, key)
        return file, result, 1

    # Each finding with its notes, once, though every unit that includes a
    # header reports the header's; then what else a failing run printed.
    findings, other, ran = {}, [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        for file, result, checked in pool.map(check, sorted(units)):
            ran += checked
            if result is None:
                continue
            notes = None
            for line in (result.stdout + result.stderr).splitlines():
                line = line.replace(f"{source}/", "")
                if GENERATED.match(line):
                    continue
                if DIAGNOSTIC.match(line):
                    notes = findings.setdefault(line, [])
                elif notes is not None:
                    notes.append(line)
                elif line.strip():
                    other.append(f"{Path(file).relative_to(source)}: {line}")
            if result.returncode != 0 and notes is None:
                other.append(f"{Path(file).relative_to(source)}: clang-tidy ended with status {result.returncode}")
    for first, notes in findings.items():
        print("\n".join([first] + notes))
    print("\n".join(other), end="\n" if other else "")
    print(f"clang-tidy: {ran} of {counted(len(units), 'unit')} checked, the others unchanged since they passed")
    report("clang-tidy", len(findings) + len(other), len(units), "translation unit",
           " of " + ", ".join(f"{folder}/" for folder in TIDY_FOLDERS))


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
    folders = [folder for folder in ("web", "tests/web") if (source / folder).is_dir()]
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("tool", choices=["shellcheck", "clang-format", "clang-tidy", "eslint"])
    parser.add_argument("source", type=Path)
    parser.add_argument("--fix", action="store_true", help="clang-format: lay the files out")
    parser.add_argument("--build", help="clang-tidy: the build folder with compile_commands.json")
    parser.add_argument("--packages", help="eslint: the folder npm installs ESLint into")
    arguments = parser.parse_args()
    if arguments.tool == "clang-tidy" and not arguments.build:
        parser.error("clang-tidy needs --build")
    if arguments.tool == "eslint" and not arguments.packages:
        parser.error("eslint needs --packages")
    runs = {"shellcheck": shellcheck, "clang-format": clang_format, "clang-tidy": clang_tidy, "eslint": eslint}
    try:
        runs[arguments.tool](arguments.source.resolve(), arguments)
    except Failed as failure:
        sys.stdout.flush()
        sys.exit(f"lint: {failure}")


if __name__ == "__main__":
    main()
