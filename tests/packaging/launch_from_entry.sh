#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program the way an applications menu does, from the Exec line of
# its installed menu entry, and hands it to a run on the X display in DISPLAY,
# by default the end-to-end one: the window must show with its caption and
# close with exit code 0.
# Usage: launch_from_entry.sh ROOT ENTRY [DRIVER [ARGUMENTS...]]
#   ROOT: the installed tree whose bin/ is searched first (a prefix, or usr/
#         of an unpacked package); ENTRY: its .desktop file; DRIVER: a script
#         of tests/ui run as DRIVER COMMAND ARGUMENTS...
set -euo pipefail

root=$1
entry=$2
driver=${3:-end_to_end.sh}
shift $(($# < 3 ? $# : 3))
fail() {
  echo "launch_from_entry: $*" >&2
  exit 1
}

exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$exec_line" ] || fail "$entry has no Exec line"

# The program takes no command line: the line may hold only field codes
# (%f, %U, ...) after the command, which a menu replaces with nothing here.
read -r -a words <<<"$exec_line"
for word in "${words[@]:1}"; do
  [[ $word =~ ^%[a-zA-Z]$ ]] || fail "unexpected argument '$word' in Exec=$exec_line"
done

# The command must be the installed program, not another one on the way.
export PATH="$root/bin:$PATH"
program=$(command -v "${words[0]}") || fail "Exec=${words[0]} is not found in $root/bin nor on PATH"
[ "$program" -ef "$root/bin/masse-molaire" ] || fail "Exec=${words[0]} runs $program, not $root/bin/masse-molaire"

exec "$(dirname "$0")/../ui/$driver" "${words[0]}" "$@"
