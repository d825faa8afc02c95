#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program and the floor programs by turns on the current X display,
each measured by wait_mapped, and prints the medians and the ratios.
Usage: startup_runs.py <runs> <wait_mapped> <program> <floor> <full-size floor> <widget-set floor>"""
import statistics
import subprocess
import sys
import tempfile

SETTLE_MS = "1000"  # the first paints after the map count towards the peak memory


def measure(wait_mapped, command):
    # A file, not a pipe: what a program leaves running (Wine's own processes)
    # would hold a pipe open long after wait_mapped has answered.
    with tempfile.TemporaryFile(mode="w+") as output:
        subprocess.run([wait_mapped, SETTLE_MS, *command], check=True, stdout=output, stderr=subprocess.DEVNULL)
        output.seek(0)
        milliseconds, kilobytes, processor_milliseconds = output.read().split()
    return float(milliseconds), float(processor_milliseconds), int(kilobytes)


def medians_by_turns(runs, wait_mapped, commands):
    """Time to map, processor time to map and peak memory, the median of each,
    for every command of {name: command}."""
    for command in commands.values():  # a first start fills the caches of the file system and the fonts
        measure(wait_mapped, command)
    results = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():  # by turns, so that a busy moment of the machine hits all alike
            results[name].append(measure(wait_mapped, command))
    return {name: [statistics.median(column) for column in zip(*runs_)] for name, runs_ in results.items()}


def print_medians(medians, runs):
    print(f"{'':24} {'time to map':>12} {'processor':>12} {'peak RSS':>10}   (medians of {runs} runs)")
    for name, (time, processor, memory) in medians.items():
        print(f"{name:24} {time:9.1f} ms {processor:9.1f} ms {memory / 1024:6.1f} MiB")


def print_ratios(medians, program, floors, target_floor):
    print(f"{program} against:")
    for name in floors:
        ratios = [ours / theirs for ours, theirs in zip(medians[program], medians[name])]
        target = "   (target 1.1x at most)" if name == target_floor else ""
        print(f"  {name:24} {ratios[0]:7.2f}x{ratios[1]:12.2f}x{ratios[2]:9.2f}x{target}")


def main():
    runs, wait_mapped, program, floor, full_size, widget_set = int(sys.argv[1]), *sys.argv[2:7]
    commands = {"the program": [program], "one label (the floor)": [floor], "one label, 719 x 585": [full_size],
                "the same controls, plain": [widget_set]}
    medians = medians_by_turns(runs, wait_mapped, commands)
    print_medians(medians, runs)
    print_ratios(medians, "the program", list(commands)[1:], target_floor="the same controls, plain")


if __name__ == "__main__":
    main()
