#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program and the floor programs by turns on the current X display,
each measured by wait_mapped, and prints the medians and the ratios.
Usage: startup_runs.py <runs> <wait_mapped> <program> <floor> <full-size floor> <widget-set floor>"""
import statistics
import subprocess
import sys

SETTLE_MS = "1000"  # the first paints after the map count towards the peak memory


def measure(wait_mapped, program):
    output = subprocess.run([wait_mapped, SETTLE_MS, program], check=True, capture_output=True, text=True).stdout
    milliseconds, kilobytes, processor_milliseconds = output.split()
    return float(milliseconds), float(processor_milliseconds), int(kilobytes)


def main():
    runs, wait_mapped, program, floor, full_size, widget_set = int(sys.argv[1]), *sys.argv[2:7]
    names = {program: "the program", floor: "one label (the floor)", full_size: "one label, 719 x 585",
             widget_set: "the same controls, plain"}
    results = {name: [] for name in names}
    for name in names:  # a first start fills the caches of the file system and the fonts
        measure(wait_mapped, name)
    for _ in range(runs):
        for name in names:  # by turns, so that a busy moment of the machine hits all alike
            results[name].append(measure(wait_mapped, name))

    # Time to map, processor time to map, peak memory: the median of each.
    median = {name: [statistics.median(column) for column in zip(*runs_)] for name, runs_ in results.items()}
    print(f"{'':24} {'time to map':>12} {'processor':>12} {'peak RSS':>10}   (medians of {runs} runs)")
    for name, label in names.items():
        time, processor, memory = median[name]
        print(f"{label:24} {time:9.1f} ms {processor:9.1f} ms {memory / 1024:6.1f} MiB")
    for name, label in ((floor, "the floor"), (full_size, "the full-size floor"), (widget_set, "the same controls")):
        ratios = [ours / theirs for ours, theirs in zip(median[program], median[name])]
        target = "   (target 1.1x at most)" if name == widget_set else ""
        print(f"program / {label:20} {ratios[0]:9.2f}x {ratios[1]:11.2f}x {ratios[2]:9.2f}x{target}")


main()
