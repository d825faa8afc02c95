#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under valgrind's memcheck on the X display in DISPLAY: starts,
# computes the initial formula, shows the error report for a bad count, and
# quits by its close box. Fails on any memory error or definite leak.
# Usage: memcheck.sh path/to/masse-molaire
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
log=$(mktemp)
app_pid=
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  rm -f "$log"
}
trap cleanup EXIT

design=$here/../../design/window_design.py

# Prints the id of the program's window captioned $1, given the minute a start
# under valgrind may take; if the program ends first, valgrind's log says why.
wait_for_window() {
  local status=0
  "$here/../ui/wait_for_window.sh" --caption "$1" --timeout 60 --pid "$app_pid" --quiet || status=$?
  case $status in
    0) ;;
    3)
      echo "memcheck: the program ended before a window named \"$1\" showed" >&2
      cat "$log" >&2
      return 1 ;;
    *)
      echo "memcheck: no window named \"$1\" appeared" >&2
      return 1 ;;
  esac
}

valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --num-callers=40 --suppressions="$here/memcheck.supp" \
  --log-file="$log" "$program" &
app_pid=$!
window=$(wait_for_window "$("$design" get caption)")
xdotool windowfocus --sync "$window"

# "commencer" has the focus: Tab reaches VALIDER, on the initial formula.
keys() {
  for _ in $(seq "$("$design" "$1" "$2" "$3")"); do printf '%s ' "$4"; done
}
# shellcheck disable=SC2046 # one key name per word
xdotool key --delay 50 $(keys tab-presses Button1 Button2 Tab) space
# Back to the first count, typed over with a bad one, and VALIDER again.
# shellcheck disable=SC2046
xdotool key --delay 50 $(keys shift-tab-presses Button2 Edit2 shift+Tab) x
# shellcheck disable=SC2046
xdotool key --delay 50 $(keys tab-presses Edit2 Button2 Tab) space
title=$("$design" get applicationTitle)
report=$(wait_for_window "$title")
# On a loaded machine the box can be mapped before it takes keys: press until
# it has gone, or the close below would meet a window that a box still blocks.
for _ in $(seq 60); do
  xdotool key --window "$report" Return 2>/dev/null || true
  sleep 0.5
  xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 || break
done
sleep 1

python3 "$here/../ui/close_window.py" "$window"
if ! timeout 60 tail --pid="$app_pid" -f /dev/null; then
  echo "memcheck: the program did not end within 60 s of its close box" >&2
  exit 1
fi
status=0
wait "$app_pid" || status=$?
app_pid=
if [ "$status" -ne 0 ]; then
  echo "memcheck: the program ended with exit code $status" >&2
  cat "$log" >&2
  exit 1
fi
grep -E "ERROR SUMMARY|definitely lost" "$log"
