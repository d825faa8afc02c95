#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on the X display given in DISPLAY, waits for its window
# with the right caption, closes it the two ways a user would, and checks that
# the program then ends with exit code 0 each time. On the way it checks that
# Qt's own command-line options change nothing, that task bars are given the
# application title, and that a larger font setting leaves the window's size.
# Usage: end_to_end.sh path/to/masse-molaire
set -euo pipefail

program=$1
app_pid=

cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# Waits for the program to end by itself and checks its exit code.
expect_exit_0() {
  local how=$1 status=0
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    echo "end_to_end: the program still runs after $how" >&2
    return 1
  fi
  wait "$app_pid" || status=$?
  app_pid=
  if [ "$status" -ne 0 ]; then
    echo "end_to_end: exit code $status after $how" >&2
    return 1
  fi
  echo "end_to_end: $how ends the program with exit code 0"
}

# Fails unless the window's property has the given value, as xprop prints it.
expect_property() {
  local window=$1 property=$2 expected=$3 actual
  actual=$(LC_ALL=C.UTF-8 xprop -id "$window" "$property" 2>/dev/null | sed -n 's/^[^=]*= //p')
  if [ "$actual" != "$expected" ]; then
    echo "end_to_end: $property is ${actual:-unset}, not $expected" >&2
    return 1
  fi
}

# Mirrored, restyled or recaptioned, the window would not be found, or the
# click would miss the button.
"$program" -reverse -style windows -qwindowtitle X &
app_pid=$!
window=$("$(dirname "$0")/wait_for_window.sh")
design=$(dirname "$0")/../../design/window_design.py
expect_property "$window" _NET_WM_ICON_NAME "\"$("$design" get applicationTitle)\""
# shellcheck disable=SC2046 # x and y
xdotool mousemove --window "$window" $("$design" centre Button3) click 1
expect_exit_0 "Quitter, after starting with Qt's options"

# No window manager maximizes it here, so the window keeps the rectangle that
# restoring gives back.
QT_FONT_DPI=144 "$program" &
app_pid=$!
window=$("$(dirname "$0")/wait_for_window.sh")
geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x "," y " " w "x" h}')
design=$(dirname "$0")/../../design/window_design.py
expected=$("$design" get window.left),$("$design" get window.top)
expected+=" $("$design" get window.width)x$("$design" get window.height)"
if [ "$geometry" != "$expected" ]; then
  echo "end_to_end: with a larger font setting the window is $geometry, not $expected" >&2
  exit 1
fi
python3 "$(dirname "$0")/close_window.py" "$window"
expect_exit_0 "the close box, with a larger font setting"

"$program" &
app_pid=$!
window=$("$(dirname "$0")/wait_for_window.sh")
# What the close box and Alt+F4 ask of the window through a window manager.
python3 "$(dirname "$0")/close_window.py" "$window"
expect_exit_0 "the close box"
