#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the Windows program under Wine on the X display given in DISPLAY (run
# it under scripts/with-window-manager), and uses it as a pupil would: waits for
# its window with the right caption, presses VALIDER, copies the log through
# the clipboard to check what VALIDER wrote there, and closes the window with
# Alt+F4, after which the program must end with exit code 0.
# The program finds its DLLs beside itself only: Wine is given no search path.
# Usage: drive_program.sh WINE_PREFIX path/to/masse-molaire.exe
set -euo pipefail

prefix=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
with_wine=$here/../../scripts/with-wine
caption=$("$here/../../design/window_design.py" get caption)
app_pid=

cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
  fi
  WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
}
trap cleanup EXIT

# What the screen showed goes beside the test's output, for the one who reads it.
fail() {
  echo "drive_program: $*" >&2
  import -window root "$PWD/drive_program_failure.png" 2>/dev/null &&
    echo "drive_program: the screen is in $PWD/drive_program_failure.png" >&2
  exit 1
}

# Qt's plugins must come from beside the program, whatever the caller's
# environment says (Wine passes it on).
started=$SECONDS
env -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH -u QT_QPA_PLATFORM \
  "$with_wine" --prefix="$prefix" "$program" &
app_pid=$!

# The first start in a prefix takes Wine a while.
status=0
window=$("$here/../ui/wait_for_window.sh" --timeout 60 --pid "$app_pid" --quiet) || status=$?
case $status in
  0) ;;
  3) fail "the program ended before its window showed" ;;
  *) fail "no window captioned \"$caption\" appeared" ;;
esac
echo "drive_program: the window showed after $((SECONDS - started)) s"
LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_STATE | grep '_NET_WM_STATE_MAXIMIZED_HORZ' >/dev/null ||
  fail "the window is not maximized"

# A click on the window's background makes it active without moving the focus
# from Button1.
xdotool mousemove --window "$window" 4 4 click 1
log=$("$here/../ui/validate_and_copy_log.sh")
# The block the other editions' tests expect too (never empty:
# golden_text.cmake accepts no such file).
expected=$(<"$here/../golden/initial_formula.txt")
[[ $log == *"$expected"* ]] || fail "after VALIDER the log holds:
$log"
echo "drive_program: VALIDER wrote the initial formula's calculation into the log"

xdotool key alt+F4
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program still runs after Alt+F4"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit code $status after Alt+F4"
echo "drive_program: Alt+F4 ends the program with exit code 0"
