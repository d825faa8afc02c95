#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Waits for a window of the program to show on the X display in DISPLAY with
# its exact caption, the main window's unless told another, and prints the
# window's id.
# Usage: wait_for_window.sh [--caption TEXT] [--timeout SECONDS] [--pid PID] [--quiet]
#   --caption TEXT     the caption to wait for, a message box's for instance
#   --timeout SECONDS  about how long to wait, 10 by default: a start under
#                      valgrind, or Wine's first in a prefix, takes longer
#   --pid PID          the program's process: once it has ended, no window of
#                      it will come, and the wait stops
#   --quiet            no message on failure: the caller gives its own
# Exit status: 0 the window showed, 1 it did not in time, 3 the process given
# by --pid ended first, 2 a wrong argument.
set -euo pipefail

usage() {
  echo "wait_for_window: $1" >&2
  echo "usage: wait_for_window.sh [--caption TEXT] [--timeout SECONDS] [--pid PID] [--quiet]" >&2
  exit 2
}

caption=
timeout=10
pid=
quiet=
while [ $# -gt 0 ]; do
  case $1 in
    --caption|--timeout|--pid)
      [ $# -ge 2 ] || usage "$1 needs a value"
      case $1 in
        --caption) caption=$2 ;;
        --timeout) timeout=$2 ;;
        --pid) pid=$2 ;;
      esac
      shift 2 ;;
    --quiet) quiet=1; shift ;;
    *) usage "unknown argument \"$1\"" ;;
  esac
done
[[ $timeout =~ ^[1-9][0-9]*$ ]] || usage "the timeout must be a whole number of seconds, not \"$timeout\""
[[ -z $pid || $pid =~ ^[0-9]+$ ]] || usage "the process must be given by its number, not \"$pid\""
if [ -z "$caption" ]; then
  caption=$("$(dirname "$0")/../../design/window_design.py" get caption)
fi

say() {
  [ -n "$quiet" ] || echo "wait_for_window: $*" >&2
}

# A process that has ended but that its parent has not yet reaped still takes
# signals: its state tells.
ended() {
  local stat
  kill -0 "$pid" 2>/dev/null || return 0
  stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" = Z ]
}

# xdotool matches names as extended regular expressions.
pattern=$(printf '%s' "$caption" | sed 's/[][(){}.*+?^$|\]/\\&/g')
for _ in $(seq $((timeout * 10))); do
  for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
    name=$(LC_ALL=C.UTF-8 xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    if [ "$name" = "$caption" ]; then
      echo "$id"
      exit 0
    fi
  done
  if [ -n "$pid" ] && ended; then
    say "the program ended before a window captioned \"$caption\" showed"
    exit 3
  fi
  sleep 0.1
done
say "no window captioned \"$caption\" appeared"
exit 1
