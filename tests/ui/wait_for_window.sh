#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Waits up to ten seconds for the program's window to show on the X display in
# DISPLAY with its exact caption, and prints the window's id.
set -euo pipefail

caption=$("$(dirname "$0")/../../design/window_design.py" get caption)
# xdotool matches names as extended regular expressions.
pattern=$(printf '%s' "$caption" | sed 's/[][(){}.*+?^$|\]/\\&/g')
for _ in $(seq 100); do
  for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
    name=$(LC_ALL=C.UTF-8 xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    if [ "$name" = "$caption" ]; then
      echo "$id"
      exit 0
    fi
  done
  sleep 0.1
done
echo "wait_for_window: no window captioned \"$caption\" appeared" >&2
exit 1
