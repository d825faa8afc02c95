#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test suite under Wine and prints its log once it ends, however it
# ends: under Wine the log reaches a console but not a pipe, so ctest would
# show nothing of it. The suite writes it to a file instead.
# Usage: print_log_after.sh launcher... suite.exe [arguments...]
set -euo pipefail

log=$(mktemp --suffix=.txt)
trap 'cat "$log"; rm -f "$log"' EXIT
# Wine sees the whole Unix tree as drive Z:.
"$@" -o "Z:${log//\//\\},txt"
