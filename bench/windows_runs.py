#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build under Wine, on the current X display: the program's
start-up against the floor programs built the same way, then the size of the
program, of the DLLs it loads and of its packages.
Usage: windows_runs.py <runs> <wait_mapped> <windows build dir>"""
import contextlib
import os
import pathlib
import re
import subprocess
import sys
import tempfile

import startup_runs

PACKAGE_TARGET_BYTES = 6_500_000
# Wine's trace of a DLL (or the program) loaded from a file rather than built into Wine.
NATIVE_LOAD = re.compile(r'Loaded L"Z:(.*?)" at \S+: native')


def wine_command(build):
    dll_path = (build / "bench" / "dll_path.txt").read_text().strip()
    return ["scripts/with-wine", f"--prefix={build / 'bench' / 'wine'}", f"--path={dll_path}"]


@contextlib.contextmanager
def warm_wine(wine, prefix):
    """Keeps one Wine server running for the prefix through all the runs, so
    that each start pays for the program and Wine's per-process start, not for
    bringing up Wine's server, services and desktop process again."""
    subprocess.run([*wine, "wineboot"], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    environment = dict(os.environ, WINEPREFIX=str(prefix))
    subprocess.run(["wineserver", "--wait"], env=environment, check=True)
    subprocess.run(["wineserver", "--persistent"], env=environment, check=True)
    try:
        yield
    finally:
        subprocess.run(["wineserver", "--kill"], env=environment, check=False)


def files_loaded_from_outside_wine(wait_mapped, command):
    """The program and the DLLs Wine loads for it from files until its window is mapped."""
    with tempfile.TemporaryFile(mode="w+") as trace:
        subprocess.run([wait_mapped, "0", *command], check=True, stdout=subprocess.DEVNULL, stderr=trace,
                       env=dict(os.environ, WINEDEBUG="+loaddll"))
        trace.seek(0)
        paths = {pathlib.Path(match.replace("\\\\", "/")) for match in NATIVE_LOAD.findall(trace.read())}
    return sorted(paths, key=lambda path: -path.stat().st_size)


def print_sizes(files, package_dir):
    print("Files loaded from outside Wine until the window is mapped:")
    for path in files:
        print(f"  {path.name:30} {path.stat().st_size:>12,} B")
    print(f"  {'total':30} {sum(path.stat().st_size for path in files):>12,} B")
    packages = sorted(package_dir.glob("masse-molaire-*-win64.zip")) + sorted(package_dir.glob("masse-molaire-*-win64.msi"))
    if not packages:
        print(f"No zip or installer in {package_dir}.")
    for package in packages:
        size = package.stat().st_size
        target = f"(target 6.5 MB at most: {'met' if size <= PACKAGE_TARGET_BYTES else 'NOT MET'})"
        print(f"  {package.name:30} {size:>12,} B = {size / 1e6:5.2f} MB   {target}")


def main():
    runs, wait_mapped, build = int(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3]).resolve()
    wine = wine_command(build)
    program = [*wine, str(build / "ui" / "masse-molaire.exe")]
    commands = {"the program": program,
                "one label (the floor)": [*wine, str(build / "bench" / "label_window.exe")],
                "one label, 719 x 585": [*wine, str(build / "bench" / "label_window_full_size.exe")],
                "the same controls, plain": [*wine, str(build / "bench" / "widget_set_window.exe")],
                "an empty window, no Qt": [*wine, str(build / "bench" / "win32_window.exe")]}
    with warm_wine(wine, build / "bench" / "wine"):
        medians = startup_runs.medians_by_turns(runs, wait_mapped, commands)
        files = files_loaded_from_outside_wine(wait_mapped, program)
    if b"QWindowsIntegrationPlugin" not in (build / "ui" / "masse-molaire.exe").read_bytes():
        # Qt, which is linked in, then shows its error box, whose window maps just as well.
        sys.exit("windows_runs.py: the program has no platform plugin linked in: what was timed is Qt's error box")
    print("Start-up under Wine, its server kept running between the starts:")
    startup_runs.print_medians(medians, runs)
    startup_runs.print_ratios(medians, "the program", list(commands)[1:], target_floor="one label (the floor)")
    print()
    print_sizes(files, build / "package")


main()
