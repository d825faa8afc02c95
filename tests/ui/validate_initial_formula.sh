#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on the X display given in DISPLAY and uses it as a pupil
# would, by the keyboard: presses VALIDER on the formula the window opens with,
# copies the log through the clipboard and checks that it ends on the molar
# mass written with the locale's decimal separator; then closes the window.
# Usage: validate_initial_formula.sh path/to/masse-molaire SEPARATOR
set -euo pipefail

program=$1
separator=$2
app_pid=
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

"$program" &
app_pid=$!
window=$("$(dirname "$0")/wait_for_window.sh")

xdotool windowfocus --sync "$window"
log=$("$(dirname "$0")/validate_and_copy_log.sh")
expected="on trouve M =249${separator}7 g/mol"
if [[ $log != *"$expected"* ]]; then
  echo "validate_initial_formula: after VALIDER the log does not say \"$expected\" but:" >&2
  echo "$log" >&2
  exit 1
fi
echo "validate_initial_formula: VALIDER wrote \"$expected\""

python3 "$(dirname "$0")/close_window.py" "$window"
wait "$app_pid"
app_pid=
