#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In the program's window, active on the X display in DISPLAY with the focus
# on Button1 as it opens, presses VALIDER and copies the log through the
# clipboard, by the keyboard (clicks would depend on where the fonts put the
# controls); prints the log.
set -euo pipefail

design=$(dirname "$0")/../../design/window_design.py
tabs() {
  for _ in $(seq "$("$design" tab-presses "$1" "$2")"); do printf 'Tab '; done
}
# shellcheck disable=SC2046 # one key name per word
xdotool key --delay 50 $(tabs Button1 Button2) space $(tabs Button2 Memo1) ctrl+a ctrl+c
log=
for _ in $(seq 50); do
  log=$(xclip -out -selection clipboard -target UTF8_STRING 2>/dev/null || true)
  [ -n "$log" ] && break
  sleep 0.1
done
printf '%s\n' "$log"
