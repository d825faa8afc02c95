#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the figures of Google Benchmark JSON reports as ratios against their
baselines from the same run. Usage: ratios.py number_texts.json calculation.json"""
import json
import sys

# (ours, baseline, what): each ratio is ours / baseline, per item converted.
PAIRS = [
    ("GeneralText", "snprintf_g6", 'GeneralText vs snprintf("%.6g")'),
    ("GeneralText", "to_chars_general6", "GeneralText vs to_chars(general, 6)"),
    ("FixedText", "snprintf_g6", 'FixedText vs snprintf("%.6g")'),
    ("FixedText", "to_chars_general6", "FixedText vs to_chars(general, 6)"),
    ("ParseCount", "from_chars", "ParseCount vs from_chars"),
    ("RunCalculation", "five_snprintf_g6", 'RunCalculation vs five snprintf("%.6g")'),
]


def medians(paths):
    """Median CPU time per item, in ns, of every benchmark in the reports."""
    result = {}
    for path in paths:
        with open(path) as report:
            for run in json.load(report)["benchmarks"]:
                if run.get("aggregate_name") != "median":
                    continue
                items_per_second = run.get("items_per_second")
                seconds = 1 / items_per_second if items_per_second else run["cpu_time"] * 1e-9
                result[run["run_name"]] = seconds * 1e9
    return result


def main():
    times = medians(sys.argv[1:])
    print(f"{'comparison':44} {'ours':>10} {'baseline':>10} {'ratio':>7}")
    for ours, baseline, what in PAIRS:
        if ours in times and baseline in times:
            print(f"{what:44} {times[ours]:8.1f}ns {times[baseline]:8.1f}ns {times[ours] / times[baseline]:6.2f}x")
    if "RunCalculation" in times:
        print(f"RunCalculation per run: {times['RunCalculation'] / 1000:.2f} us (target under 2 us)")


main()
